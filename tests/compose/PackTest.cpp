// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Packs of new problems: made, written as a collection folder, read back with
// the game's own readers and proved again from the file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "compose/Pack.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "files/TextCodec.h"
#include "solver/Quality.h"
#include "solver/Soundness.h"

namespace fs = std::filesystem;
using namespace compose;

namespace {

// Gives each test a new folder under a random name and removes it with all it holds afterwards,
// also when an ASSERT ends the test early.
class Pack : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("porkar-pack-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Everything below root_, by relative name. Directory iteration has no set order, so the names
    // are sorted to let two snapshots be compared. Only names count: a file whose contents changed
    // looks the same here.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(root_))
            names.push_back(fs::relative(e.path(), root_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;
};

// One small pack, made once; it takes minutes.
struct Made {
    std::vector<Problem> problems;
    std::vector<int> reported;  // done, call by call
};
// The static is filled on the first call and shared from then on, so callers must only read it. If
// MakePack gives nothing, the problems stay empty and the size check in the test reports it.
const Made& SmallPack()
{
    static const Made made = [] {
        Made m;
        const auto problems = MakePack({Level::kEasy, 2, 3}, [&](int done, int count) {
            EXPECT_EQ(count, 2);
            m.reported.push_back(done);
            // True lets the work go on; CancelGivesNoPack shows what false does.
            return true;
        });
        if (problems)
            m.problems = *problems;
        return m;
    }();
    return made;
}

// Follows a pack from MakePack through WritePack and LoadProblems, then judges what was loaded,
// not what was in memory. The problems in memory serve for comparison and for the kind and
// difficulty, which are taken from there.
TEST_F(Pack, WrittenPackReadsBackSoundWithOneKeyEqualCountsAndFewIdleStones)
{
    const Made& made = SmallPack();
    ASSERT_EQ(made.problems.size(), 2u);
    // The count of finished problems may repeat between calls but never fall, and it ends at the
    // full two.
    EXPECT_TRUE(std::is_sorted(made.reported.begin(), made.reported.end()));
    EXPECT_EQ(made.reported.back(), 2);

    const fs::path folder = root_ / "pack";
    ASSERT_EQ(WritePack(made.problems, folder.string()), "");
    // The exact list also shows that writing left no temporary file behind.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"pack", "pack/PORKAR21.DAT", "pack/PORKAR21.REN"}));

    auto gs = std::make_unique<GameState>();
    // Set to the opposite of what is expected, so that true after loading can only have come from
    // the file.
    gs->progress.soundOn = false;
    ASSERT_EQ(files::LoadProblems(folder, *gs), lsOk);
    EXPECT_TRUE(gs->progress.soundOn);
    ASSERT_EQ(gs->collection.problemCount, 2);
    std::set<std::string> seen;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("problem " + std::to_string(n));
        // The collection numbers its problems from 1, the vector from 0.
        const Problem& p = made.problems[static_cast<size_t>(n - 1)];
        // Authors are held in CP932, the bytes of the file, so the UTF-8 literal is converted
        // before comparing.
        EXPECT_EQ(gs->collection.problemAuthor[n], files::Utf8ToCp932("ポルカラ"));
        EXPECT_EQ(gs->progress.solved[n], 0);
        EXPECT_EQ(gs->progress.solvedDate[n], kUnsolvedText);

        const Soundness s = ExamineProblem(*gs, n);
        EXPECT_EQ(s.fault, "");
        // Exactly one sound first stone means exactly one key. The ASSERT also guards the index on
        // the next line.
        ASSERT_EQ(s.sound.size(), 1u);
        const TPoint key = s.sound[0].first;
        EXPECT_EQ(key, p.first);
        const Stones stones = CountStones(*gs, n);
        EXPECT_EQ(stones.black, stones.white);
        EXPECT_LE(IdleStones(*gs, n, key).size(), static_cast<size_t>(kMostIdlePerProblem));
        // Asks the solver about the key directly, with secondStoneFourThree switched on, besides
        // the examination above.
        EXPECT_TRUE(Solver(gs->attempt, gs->collection, {.secondStoneFourThree = true}).FirstStoneWins(n, key, nullptr));
        EXPECT_NE(p.kind, KeyKind::kQuiet);  // 初級 takes fours and threes
        EXPECT_GE(p.difficulty, SectionOf(Level::kEasy).least);
        EXPECT_LE(p.difficulty, SectionOf(Level::kEasy).most);

        Position pos;
        ForEachPoint([&](int x, int y) { pos.cell[x][y] = gs->collection.problemBoard[n][x][y]; });
        EXPECT_FALSE(IsShipped(pos));
        // insert gives false for a key already in the set. StonesKey is the same for a turned
        // position, so the second problem may not be the first one turned either.
        EXPECT_TRUE(seen.insert(StonesKey(pos)).second);
    }
}

// A shipped problem turned or mirrored is still the shipped problem.
TEST_F(Pack, ShippedProblemsAreKnownUnderTheSymmetries)
{
    auto gs = std::make_unique<GameState>();
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    Position pos, turned;
    ForEachPoint([&](int x, int y) { pos.cell[x][y] = gs->collection.problemBoard[40][x][y]; });
    // A quarter turn: (x, y) goes to (16 - y, x) on the board of 15, so the corner (1, 1) lands on
    // (15, 1) and every point stays within 1 to 15.
    ForEachPoint([&](int x, int y) { turned.cell[kBoardSize + 1 - y][x] = pos.cell[x][y]; });
    EXPECT_TRUE(IsShipped(pos));
    EXPECT_TRUE(IsShipped(turned));
    EXPECT_EQ(StonesKey(pos), StonesKey(turned));
    // Whatever the corner holds, this changes it, so the position differs from the shipped one by
    // a single point.
    turned.cell[1][1] = turned.cell[1][1] == ceEmpty ? ceWhite : ceEmpty;
    EXPECT_FALSE(IsShipped(turned));
}

// The callback answers false while nothing is done. One call in all shows that MakePack asks
// before the first problem is finished and stops at the first false.
TEST_F(Pack, CancelGivesNoPack)
{
    int calls = 0;
    const auto problems = MakePack({Level::kMedium, 3, 1}, [&](int done, int) { return ++calls, done > 0; });
    EXPECT_FALSE(problems.has_value());
    EXPECT_EQ(calls, 1);
}

// A refused or failed write leaves the folder as it was and nothing beside it.
TEST_F(Pack, RefusedWriteLeavesNothing)
{
    // Any position will do: writing checks nothing of the problems.
    std::vector<Problem> problems(2);
    // The two stones lie on different points, so the last check of the test can tell that the
    // second problem was written in second place.
    problems[0].position.cell[8][8] = problems[1].position.cell[7][7] = ceBlack;
    fs::create_directories(root_ / "full");
    std::ofstream(root_ / "full" / "note") << "mine";
    std::ofstream(root_ / "file") << "mine";
    const std::vector<std::string> before = Entries();
    // Three reasons to refuse: a folder with something in it, a plain file under that name, and a
    // parent that does not exist.
    for (const char* target : {"full", "file", "missing/pack"}) {
        SCOPED_TRACE(target);
        EXPECT_NE(WritePack(problems, (root_ / target).string()), "");
        EXPECT_EQ(Entries(), before);
    }
    // A pack without problems is refused even where the folder itself could be made.
    EXPECT_NE(WritePack({}, (root_ / "empty").string()), "");
    // An empty folder takes the pack.
    fs::create_directories(root_ / "empty");
    EXPECT_EQ(WritePack(problems, (root_ / "empty").string()), "");
    auto gs = std::make_unique<GameState>();
    ASSERT_EQ(files::LoadProblems(root_ / "empty", *gs), lsOk);
    EXPECT_EQ(gs->collection.problemCount, 2);
    EXPECT_EQ(gs->collection.problemBoard[2][7][7], ceBlack);
}

// The folder check asked before a pack is made: it names what WritePack
// would refuse, and tries without leaving a trace.
TEST_F(Pack, FolderCheckAgreesWithTheWriteAndLeavesNothing)
{
    fs::create_directories(root_ / "empty");
    fs::create_directories(root_ / "full");
    std::ofstream(root_ / "full" / "note") << "mine";
    std::ofstream(root_ / "file") << "mine";
    const std::vector<std::string> before = Entries();
    // An empty error means the folder is accepted; otherwise the text need only occur somewhere in
    // the answer, since the full message holds the random path.
    const struct { const char* target; const char* error; } rows[] = {
        {"new", ""},
        {"new/", ""},
        {"empty", ""},
        {"full", "full exists and is not an empty folder"},
        {"file", "file exists and is not an empty folder"},
        {"file/pack", "cannot make a folder in "},
        {"missing/pack", "cannot make a folder in "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.target);
        const std::string error = PackFolderError((root_ / row.target).string());
        // Needed beside the search below: an empty string is found in every text, so that search
        // alone would pass an accepted row that came back with an error.
        EXPECT_EQ(error.empty(), *row.error == '\0') << error;
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
        // Compared after every row, so a folder made while trying "new" and not removed would show
        // at once.
        EXPECT_EQ(Entries(), before);
    }
    // A trailing slash names the same folder to the write.
    std::vector<Problem> problems(1);
    problems[0].position.cell[8][8] = ceBlack;
    ASSERT_EQ(WritePack(problems, (root_ / "new/").string()), "");
    EXPECT_TRUE(fs::exists(root_ / "new" / files::kProblemFileName));
}

// One run of the tool. OUT and FULL in the arguments stand for paths known only when the test
// runs, and the message is a part of what standard error must hold.
struct BadArguments {
    const char* arguments;
    int status;
    const char* message;
};

// Status 2 is for arguments that are wrong in themselves, 1 for a folder that cannot take the
// pack.
TEST_F(Pack, CommandLineRefusesBadArguments)
{
    fs::create_directories(root_ / "full");
    std::ofstream(root_ / "full" / "note") << "mine";
    // Made before the snapshot, since every run redirects into it; otherwise the first run would
    // seem to have left a file.
    std::ofstream(root_ / "stderr");
    const std::vector<std::string> before = Entries();
    // The folder out is never made here, so it would show in the listing if a refused run created
    // it.
    const std::string out = (root_ / "out").string(), full = (root_ / "full").string();
    const BadArguments rows[] = {
        {"--count 0 --level 1 --out OUT", 2, "--count takes a number from 1 to 101"},
        {"--count 102 --level 1 --out OUT", 2, "--count takes"},
        {"--count 5x --level 1 --out OUT", 2, "--count takes"},
        {"--count 5 --level 4 --out OUT", 2, "--level takes 1, 2 or 3"},
        {"--count 5 --level 1 --seed -1 --out OUT", 2, "--seed takes"},
        {"--count 5 --level 1", 2, "--count, --level and --out are needed"},
        {"--count 5 --level 1 --out", 2, "--out needs a value"},
        {"--count 5 --level 1 --colour black --out OUT", 2, "unknown option --colour"},
        {"--count 5 --level 1 --out FULL", 1, "exists and is not an empty folder"},
        // A folder that cannot be made is refused before any problem is
        // made (which takes minutes at 101 and level 3), not after.
        {"--count 101 --level 3 --out /proc/porkar-pack", 1, "cannot make a folder in /proc"},
        {"--count 101 --level 3 --out FULL/../missing/pack", 1, "cannot make a folder in "},
        {"--count 101 --level 3 --out FULL/note/pack", 1, "cannot make a folder in "},
    };
    for (const BadArguments& row : rows) {
        SCOPED_TRACE(row.arguments);
        std::string arguments = row.arguments;
        // The search minds case, so it finds the placeholder and not the option --out. Rows
        // without a placeholder go through unchanged.
        if (const size_t at = arguments.find("OUT"); at != std::string::npos)
            arguments.replace(at, 3, out);
        if (const size_t at = arguments.find("FULL"); at != std::string::npos)
            arguments.replace(at, 4, full);
        // A hang shows as timeout's status 124, not as a stuck test.
        const std::string command =
            "timeout 20 " + std::string(PORKAR_GENERATE) + " " + arguments + " 2>" + (root_ / "stderr").string();
        const auto start = std::chrono::steady_clock::now();
        const int raw = std::system(command.c_str());
        // Much tighter than the 20 seconds of timeout: a tool that started on the problems before
        // checking its arguments fails here even if it then refuses correctly.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "refused at once";
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, row.status);
        std::ifstream in(root_ / "stderr");
        const std::string err(std::istreambuf_iterator<char>(in), {});
        EXPECT_NE(err.find(row.message), std::string::npos) << err;
        EXPECT_EQ(Entries(), before);
    }
}

}  // namespace
