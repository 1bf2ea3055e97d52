// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-update on real files in a temporary game folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/Diagram.h"
#include "files/FolderLock.h"
#include "files/Processes.h"

namespace fs = std::filesystem;

namespace {

// One record: Black on the given columns of row 8, White at A15 and B15 (B15
// a preset white stone when preset is set).
std::string Record(const std::string& author, const std::vector<int>& blackColumns, bool preset = false)
{
    // Index 0 is row 15, so index 7 is row 8 and eight strings reach down to the last row used.
    Diagram rows(8, std::string(15, '.'));
    rows[0][0] = 'O';
    rows[0][1] = preset ? 'P' : 'O';
    // Columns count from 1, as on the board: 3 and 4 fill indexes 2 and 3, the points C8 and D8.
    // They must stay within 1 to 15, the length of a row.
    for (int x : blackColumns)
        rows[7][x - 1] = 'X';
    return ProblemRecord("[" + author + "]", rows);
}

// Gives each test a folder of its own, with the new collection in shipped and the player's files
// in game. The real program runs on the two, and the tests judge it by its exit status, its error
// text and the files it leaves.
class Update : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("porkar-update-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_ / "shipped");
        fs::create_directories(root_ / "game");
        ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_STATE_HOME");
        fs::remove_all(root_);
    }

    // Replaces the whole file. The stream is a temporary, so it is flushed and closed by the end
    // of the statement, before a following Run can read the file.
    void Put(const std::string& where, const std::string& name, const std::string& text)
    {
        std::ofstream(root_ / where / name, std::ios::binary) << text;
    }
    // A file that can't be opened reads as an empty string, the same as an empty file; Has is what
    // tells whether a name exists.
    std::string Get(const std::string& where, const std::string& name)
    {
        std::ifstream in(root_ / where / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Has(const std::string& name) { return fs::exists(root_ / "game" / name); }

    int Run()
    {
        // A hang shows as timeout's status 124, not as a stuck test.
        const std::string command = "timeout 20 " + std::string(PORKAR_UPDATE) + " " + (root_ / "shipped").string() + " " +
                                    (root_ / "game").string() + " 2>" + (root_ / "stderr").string();
        // The shell truncates stderr on each start, so Err shows the latest run alone. When the
        // program ends in time, timeout hands on its exit status.
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Err() { return Get("", "stderr"); }

    fs::path root_;
};

// The old collection: A, B, C; the new one: B (its white stone now preset,
// which is the same position), D, A. The player solved A and B, not C.
const std::string kOld = Record("a", {3, 4}) + Record("b", {5, 6}) + Record("c", {7, 8});
// Order and authors both differ from kOld, so neither a problem's number nor its author can lead a
// date to its new place; only the stones can.
const std::string kNew = Record("b2", {5, 6}, true) + Record("d", {9, 10}) + Record("a2", {3, 4});
// After the first line comes one line per problem in the collection's order, with dashes for an
// unsolved one, so three problems need four lines. The lines belong to places in PORKAR21.REN,
// which is why the two files must change together.
const std::string kOldProgress = "00000000\n26/01/02\n26/01/03\n--------\n";

TEST_F(Update, CarriesEachDateToTheSamePositionAndKeepsTheOldFiles)
{
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", kOldProgress);
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kNew);
    // B moves from second to first and A from first to third, each with its date; D, in second
    // place, is new and gets dashes.
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_EQ(Get("game", "PORKAR21.REN.old"), kOld);
    EXPECT_EQ(Get("game", "PORKAR21.DAT.old"), kOldProgress);
    EXPECT_NE(Err().find("2 of 2 solved dates carried over"), std::string::npos) << Err();

    // The same collection again changes nothing.
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_FALSE(Has("PORKAR21.REN.old.2"));

    // A later collection that drops A: its date stays in the second copy,
    // and the first copy is untouched.
    const std::string third = Record("b3", {5, 6}) + Record("e", {11, 12});
    Put("shipped", "PORKAR21.REN", third);
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n");
    EXPECT_EQ(Get("game", "PORKAR21.REN.old"), kOld);
    // Copies are numbered: the first pair ends in .old, the next in .old.2, and a name already
    // taken isn't written again.
    EXPECT_EQ(Get("game", "PORKAR21.REN.old.2"), kNew);
    EXPECT_EQ(Get("game", "PORKAR21.DAT.old.2"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_NE(Err().find("1 of 2 solved dates carried over"), std::string::npos) << Err();
}

TEST_F(Update, AnEarlierCopyNeverTakesTheProgressOfANewerSolve)
{
    // A to B, back to A, a solve, then B again: the copies of the first
    // update equal the live files' collection but hold older progress.
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", kOldProgress);
    ASSERT_EQ(Run(), 0) << Err();
    Put("shipped", "PORKAR21.REN", kOld);
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), kOldProgress);
    Put("game", "PORKAR21.DAT", "00000000\n26/01/02\n26/01/03\n26/12/16\n");  // C solved today
    Put("shipped", "PORKAR21.REN", kNew);
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kNew);
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n26/01/02\n");
    // Each of the three updates left a pair, so the last one is .old.3. C is not in kNew, which
    // leaves this copy as the one place that still holds its new date.
    EXPECT_EQ(Get("game", "PORKAR21.DAT.old.3"), "00000000\n26/01/02\n26/01/03\n26/12/16\n")
        << "today's solve is kept in the newest copy";
}

TEST_F(Update, KilledAtAnyMomentTheNextRunFinishesTheSameUpdate)
{
    const std::string expected = "00000000\n26/01/03\n--------\n26/01/02\n";
    // The fixed seed gives the same delays on each test run, though where the child is when the
    // kill lands still varies.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 40; ++trial) {
        fs::remove_all(root_ / "game");
        fs::create_directories(root_ / "game");
        Put("shipped", "PORKAR21.REN", kNew);
        Put("game", "PORKAR21.REN", kOld);
        Put("game", "PORKAR21.DAT", kOldProgress);
        // Started directly and not through Run, so that the pid is the updater's own and SIGKILL
        // hits it, not a shell or timeout in between.
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(PORKAR_UPDATE, PORKAR_UPDATE, (root_ / "shipped").c_str(), (root_ / "game").c_str(), nullptr);
            ::_exit(127);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(rng));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Whatever the kill left, the live pair belongs together.
        const std::string ren = Get("game", "PORKAR21.REN"), dat = Get("game", "PORKAR21.DAT");
        // Three states are allowed: the old pair, the finished new pair, or another mix as long as
        // the journal PORKAR21.UPD is there for the next run to finish from.
        EXPECT_TRUE((ren == kOld && dat == kOldProgress) || (ren == kNew && dat == expected) ||
                    Has("PORKAR21.UPD"))
            << "trial " << trial;
        ASSERT_EQ(Run(), 0) << Err();
        EXPECT_EQ(Get("game", "PORKAR21.REN"), kNew) << "trial " << trial;
        EXPECT_EQ(Get("game", "PORKAR21.DAT"), expected) << "trial " << trial;
        for (const auto& entry : fs::directory_iterator(root_ / "game")) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.starts_with("PORKAR21.REN") || name.starts_with("PORKAR21.DAT")) << name;
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
            // PORKAR21.REN has 12 characters, so this catches a dot and six more after it. The
            // copies pass: with .old a name has 16 characters, with .old.2 it has 18.
            EXPECT_FALSE(name.size() == 19 && name[12] == '.') << "a temporary file stayed: " << name;
            if (name.starts_with("PORKAR21.DAT.old")) {
                EXPECT_TRUE(Has("PORKAR21.REN" + name.substr(12))) << "a lone copy: " << name;
            }
        }
    }
}

TEST_F(Update, AFolderARunningGameHoldsIsLeftAlone)
{
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", kOldProgress);
    Holder game([&] {
        // Static, so that the lock outlives the lambda; a plain local would be destroyed on
        // return, before Run starts.
        static files::FolderLock lock(root_ / "game");
        return lock.Held();
    });
    ASSERT_TRUE(game.Ok());
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(Err().find("a game is running"), std::string::npos) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kOld);
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), kOldProgress);
    EXPECT_FALSE(Has("PORKAR21.REN.old"));
}

// Any user who can read the files can lock them: that is no running game.
TEST_F(Update, AnotherUsersLocksOnTheFilesHoldNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", kOldProgress);
    fs::permissions(root_, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    Holder other(
        [&] {
            bool all = true;
            // The empty name stands for the game folder itself, so the folder is locked as well as
            // both files.
            for (const char* name : {"", "PORKAR21.REN", "PORKAR21.DAT"}) {
                // The descriptors must stay open, since closing one would drop its flock lock.
                const int fd = ::open((root_ / "game" / name).c_str(), O_RDONLY);
                all = all && fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            }
            return all;
        },
        true);
    ASSERT_TRUE(other.Ok());
    EXPECT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kNew) << Err();
}

// A damaged journal is set aside with a word, and the update goes on; a copy
// of the old files that a killed update left alone gets its pair.
TEST_F(Update, NeitherADamagedJournalNorALoneCopyBlocksTheNextUpdate)
{
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", kOldProgress);
    Put("game", "PORKAR21.UPD", "PORKAR21 update journal\n12 9");
    // There is no PORKAR21.REN.old beside it. The update has to add that file and use this pair,
    // not start a second one, as the last check shows.
    Put("game", "PORKAR21.DAT.old", kOldProgress);
    EXPECT_EQ(Run(), 0) << Err();
    EXPECT_NE(Err().find("PORKAR21.UPD.bad"), std::string::npos) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.UPD.bad"), "PORKAR21 update journal\n12 9");
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kNew);
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_EQ(Get("game", "PORKAR21.REN.old"), kOld);
    EXPECT_EQ(Get("game", "PORKAR21.DAT.old"), kOldProgress);
    EXPECT_FALSE(Has("PORKAR21.DAT.old.2"));
}

TEST_F(Update, FifosAndEndlessFilesNeitherHoldNorFeedIt)
{
    // With fifo set the name becomes a pipe, whose reader waits for a writer that never comes;
    // otherwise it links to /dev/zero, which has no end.
    const struct { const char* where; const char* name; bool fifo; } cases[] = {
        {"game", "PORKAR21.REN", true},
        {"game", "PORKAR21.DAT", true},
        {"shipped", "PORKAR21.REN", true},
        {"game", "PORKAR21.REN", false},
        {"shipped", "PORKAR21.REN", false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.where) + "/" + c.name + (c.fifo ? " as a FIFO" : " linked to /dev/zero");
        Put("shipped", "PORKAR21.REN", kNew);
        Put("game", "PORKAR21.REN", kOld);
        Put("game", "PORKAR21.DAT", kOldProgress);
        const fs::path odd = root_ / c.where / c.name;
        fs::remove(odd);
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", odd);
        }
        const int status = Run();
        // Refusing and carrying on are both accepted; a hang is not, since timeout would give 124.
        EXPECT_TRUE(status == 0 || status == 1) << what << ": status " << status;
        for (const char* name : {"PORKAR21.REN", "PORKAR21.DAT"}) {
            // The odd path is left out because Get would itself hang on the FIFO or read /dev/zero
            // without end.
            if (root_ / "game" / name != odd) {
                EXPECT_EQ(Get("game", name), std::string(name) == "PORKAR21.REN" ? kOld : kOldProgress) << what;
            }
        }
        // Left in place, it would catch the next round's Put, which would wait on the FIFO or
        // write into /dev/zero.
        fs::remove(odd);
    }
}

TEST_F(Update, BadOrMissingFilesLoseNothing)
{
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", "00000000\n26/01/02\n");  // a line short
    // Three problems need four lines and there are two, so the dates can't be matched to problems
    // and the update refuses with status 1.
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Err().find("left as they were"), std::string::npos) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kOld);
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/02\n");

    // A first start (no files yet) is the launcher's to fill.
    fs::remove(root_ / "game" / "PORKAR21.REN");
    fs::remove(root_ / "game" / "PORKAR21.DAT");
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(Has("PORKAR21.REN"));
}

}  // namespace
