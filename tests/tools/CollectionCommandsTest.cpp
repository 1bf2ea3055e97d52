// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-check on the whole shipped collection: explain names every
// problem's key; train gives the rating a history gives and the problems
// offered next, as a script would read them.
#include <map>
#include <memory>
#include <set>

#include "CheckTool.h"
#include "files/History.h"
#include "files/ProblemFile.h"
#include "rules/GameState.h"
#include "rules/Notation.h"
#include "solver/FullWidth.h"

namespace {

// Builds history files from real problems, runs train on them with the shipped collection, and
// checks the rating and the problems offered; a last test compares explain with the full-width
// search. The fixture first loads every problem's stones, History turns short test lines into
// attempts carrying those stones, and Train parses the printed output into an Offer. Cases that
// must fail go through Check directly, because Train expects status 0.
constexpr const char* kShipped = PORKAR_ASSETS_DIR "/PORKAR21.REN";

class ShippedCollection : public CheckTool {
protected:
    // The base SetUp comes first because it makes the folder that Write needs. If the collection
    // cannot be read, the ASSERT fails here and GoogleTest skips the test body, so no test runs
    // with stones_ empty.
    void SetUp() override
    {
        CheckTool::SetUp();
        auto gs = std::make_unique<GameState>();
        ASSERT_EQ(files::ReadProblemFile(kShipped, gs->collection), lsOk);
        for (int n = 1; n <= gs->collection.problemCount; ++n)
            stones_.push_back(files::ProblemStones(gs->collection, n));
    }

    struct Line {
        int n;
        const char* date;
        const char* outcome;
        const char* help = "-";
    };

    // A history file of the lines, each played in some other folder.
    std::string History(const std::string& name, const std::vector<Line>& lines)
    {
        std::string text;
        for (const Line& l : lines) {
            files::Attempt a;
            // Problem n's stones sit at stones_[n - 1], so problem 71 takes stones_[70]; n must be
            // a number in the shipped collection.
            a.when = std::string(l.date) + "T21:00:00", a.stones = stones_[l.n - 1], a.folder = "/elsewhere";
            a.number = l.n, a.outcome = l.outcome, a.help = l.help, a.moves = 2, a.seconds = 30;
            text += files::AttemptLine(a) + "\n";
        }
        return Write(name, text);
    }

    struct Offer {
        int rating = 0;
        std::vector<std::pair<int, std::string>> problems;  // number, why
        std::map<int, int> difficulty;
    };

    Offer Train(const std::string& history, const std::string& more = "--date 2026-12-18")
    {
        const ToolRun r = Check("train " + history + " " + kShipped + " " + more);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(r.status, 0) << r.err;
        Offer o;
        std::istringstream in(r.out);
        std::string word;
        int deviation = 0;
        in >> word >> o.rating >> deviation;
        EXPECT_EQ(word, "rating") << r.out;
        // A line such as "40 1600 new" adds {40, "new"} to problems and sets difficulty[40] to
        // 1600; the loop ends when no further complete triple can be read.
        for (int n, d; in >> n >> d >> word;)
            o.problems.push_back({n, word}), o.difficulty[n] = d;
        return o;
    }

    // Leaves out the daily problem and the reviews, and gives 0 when nothing offered is new.
    static double MeanNewDifficulty(const Offer& o)
    {
        double sum = 0;
        int count = 0;
        for (const auto& [n, why] : o.problems)
            if (why == "new")
                sum += o.difficulty.at(n), ++count;
        return count ? sum / count : 0;
    }

    static std::string ReadText(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::vector<std::string> stones_;
};

}  // namespace

TEST_F(ShippedCollection, StrongerHistoriesRateHigherAndAreOfferedHarderProblems)
{
    // Problem 2 is solved, but with help, and is expected among the reviews below beside the three
    // failures; problem 6 is the only solve without help.
    const std::string weak = History("weak", {{1, "2026-12-10", "double-three"},
                                              {2, "2026-12-10", "solved", "h"},
                                              {3, "2026-12-11", "out-of-stones"},
                                              {5, "2026-12-11", "white-five"},
                                              {6, "2026-12-12", "solved"}});
    const std::string strong = History("strong", {{71, "2026-12-10", "solved"},
                                                  {80, "2026-12-10", "solved"},
                                                  {90, "2026-12-11", "solved"},
                                                  {95, "2026-12-11", "solved"},
                                                  {101, "2026-12-12", "solved"}});
    // The middle run names a history file that does not exist; train must still succeed and give
    // 1500, the rating the other two are measured against.
    const Offer w = Train(weak), e = Train(dir_.string() + "/none"), s = Train(strong);
    EXPECT_LT(w.rating, e.rating);
    EXPECT_EQ(e.rating, 1500);
    EXPECT_LT(e.rating, s.rating);
    EXPECT_LT(MeanNewDifficulty(w), MeanNewDifficulty(s));
    for (const auto& [n, why] : s.problems)
        EXPECT_FALSE(why == "new" && (n == 71 || n == 80 || n == 90 || n == 95 || n == 101)) << n;
    // The weak history's misses, all due by now, come back first after the
    // day's problem; the clean solve does not come as new.
    ASSERT_GE(w.problems.size(), 5u);
    EXPECT_EQ(w.problems[0].second, "daily");
    // Entry 0 is the daily problem, so the reviews are entries 1 to 4; a set is compared so that
    // their order does not matter.
    const std::set<int> reviewed = {w.problems[1].first, w.problems[2].first, w.problems[3].first,
                                     w.problems[4].first};
    EXPECT_EQ(reviewed, (std::set<int>{1, 2, 3, 5}));
    for (const auto& [n, why] : w.problems)
        EXPECT_NE(n, 6) << why;
}

TEST_F(ShippedCollection, TheDaysProblemIsTheDatesAndOutputIsRepeatable)
{
    const std::string some = History("some", {{40, "2026-12-01", "solved"}, {41, "2026-12-02", "overline"}});
    const std::string other = History("other", {{70, "2026-12-01", "solved"}});
    std::set<int> week;
    // Days 14 to 20 have two digits, so the date needs no padding. With --count 1 only the daily
    // problem is offered, and the seven dates must give seven different ones.
    for (int day = 14; day <= 20; ++day) {
        const Offer a = Train(some, "--count 1 --date 2026-12-" + std::to_string(day));
        ASSERT_EQ(a.problems.size(), 1u);
        EXPECT_EQ(a.problems[0].second, "daily");
        week.insert(a.problems[0].first);
    }
    const std::string date = "--count 3 --date 2026-12-18";
    EXPECT_EQ(Train(some, date).problems[0], Train(other, date).problems[0]) << "the same for two players";
    const ToolRun once = Check("train " + some + " " + kShipped + " " + date);
    EXPECT_EQ(once.out, Check("train " + some + " " + kShipped + " " + date).out);
    EXPECT_EQ(OutputLines(once.out).size(), 4u) << once.out;
    EXPECT_EQ(week.size(), 7u);
}

TEST_F(ShippedCollection, BadInputIsToldAndNothingIsLost)
{
    // A damaged line is skipped; the rest counts.
    const std::string mixed = Write("mixed", "not a history line\n" + ReadText(History("one", {{90, "2026-12-10", "solved"}})));
    // 1500 is the rating without any history, so a higher one shows that the solve after the
    // damaged line was counted.
    EXPECT_GT(Train(mixed).rating, 1500);
    const std::string folder = (dir_ / "folder").string();
    std::filesystem::create_directory(folder);
    // A folder in the history's place is not fatal: train reports it on stderr, exits with 0 and
    // rates as if there were no history.
    const ToolRun r = Check("train " + folder + " " + kShipped + " --count 1");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    EXPECT_EQ(OutputLines(r.out)[0], "rating 1500 350");
    // In turn: a date that does not exist, a negative count, an unknown value, an option without
    // its value and an unknown option.
    for (const char* wrong : {"--date 2026-02-30", "--count -1", "--aim sideways", "--count", "--colour red"})
        EXPECT_EQ(Check(std::string("train ") + mixed + " " + kShipped + " " + wrong).status, 2) << wrong;
    EXPECT_EQ(Check("train " + mixed + " " + dir_.string() + "/missing.REN").status, 2);
}

// Every shipped problem's explanation names its key first, the one stone
// the full-width search proves, and says more than the key.
TEST_F(ShippedCollection, ExplainNamesTheKeyFirstForEveryShippedProblem)
{
    auto gs = std::make_unique<GameState>();
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    for (int n = 1; n <= gs->collection.problemCount; ++n) {
        FullWidth full(gs->attempt);
        full.Prepare(gs->collection, n);
        // The expected key is worked out afresh for each problem, and can be compared only if
        // exactly one sound first stone is found.
        const std::vector<FirstStoneProof> sound = full.SoundFirstStones(2);
        ASSERT_EQ(sound.size(), 1u) << n;
        const ToolRun r = Check("explain " PORKAR_ASSETS_DIR "/PORKAR21.REN " + std::to_string(n));
        EXPECT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> lines = OutputLines(r.out);
        ASSERT_GE(lines.size(), 2u) << n;
        EXPECT_EQ(lines[0], "正解 " + PointName(sound[0].first)) << n;
    }
    EXPECT_EQ(Check("explain " PORKAR_ASSETS_DIR "/PORKAR21.REN 102").status, 2);
}
