// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer offers, from small histories over a pool of eleven
// problems of difficulty 10, 20, ... 110 (problem n has difficulty 10 n).
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "train/Calendar.h"
#include "train/Plan.h"

using namespace train;

namespace {

// A fixed day instead of the clock, so the expected picks and due days stay the same whenever the
// tests run.
const int kToday = *DayNumber("2026-12-18");

std::vector<Problem> Pool()
{
    std::vector<Problem> pool;
    // Problem n sits at index n - 1, has "p" and its number as the key that histories match on,
    // and has the four-turn motif when odd, the quiet-key motif when even.
    for (int n = 1; n <= 11; ++n)
        pool.push_back({"", n, "p" + std::to_string(n),
                        {10 * n, n % 2 ? Motif::kFourTurn : Motif::kQuietKey}});
    return pool;
}

// One history line: problem n, days from today, outcome and help.
struct Line {
    int n;
    int day;
    const char* outcome;
    const char* help = "-";
};

// Attempts keep the order of the lines, and those of one day get the same time, so within a day
// only their order tells which came first.
std::vector<files::Attempt> History(const std::vector<Line>& lines)
{
    std::vector<files::Attempt> history;
    for (const Line& l : lines) {
        files::Attempt a;
        a.when = DateOf(kToday + l.day) + "T10:00:00";
        a.stones = "p" + std::to_string(l.n), a.number = l.n, a.outcome = l.outcome, a.help = l.help;
        history.push_back(a);
    }
    return history;
}

PlayerRecord RecordOf(const std::vector<files::Attempt>& history)
{
    const std::vector<Problem> pool = Pool();
    return ReadRecord(history, [pool](const files::Attempt& a) -> std::optional<Facts> {
        for (const Problem& p : pool)
            if (p.stones == a.stones)
                return p.facts;
        return std::nullopt;
    });
}

// The picks as "n:why" words, in order.
std::string Offered(const std::vector<Line>& lines, Request request, std::optional<int> daily = std::nullopt)
{
    const auto history = History(lines);
    const std::vector<Problem> pool = Pool();
    std::string text;
    for (const Pick& p : Plan(RecordOf(history), pool, history, daily, request))
        text += (text.empty() ? "" : " ") + std::to_string(pool[p.index].number) + ":" + WhyName(p.why);
    return text;
}

Request Ask(int count, Aim aim = Aim::Same)
{
    Request r;
    r.today = kToday, r.count = count, r.aim = aim;
    return r;
}

// Just the last line is a clean solve: the solves of 1 and 4 before it had help, which counts as a
// miss.
const std::vector<Line> kWeak = {{1, -3, "solved", "h"}, {2, -3, "double-three"}, {3, -2, "out-of-stones"},
                                 {4, -2, "solved", "e"}, {1, -1, "solved"}};
const std::vector<Line> kStrong = {{6, -3, "solved"}, {7, -3, "solved"}, {8, -2, "solved"}, {9, -2, "solved"},
                                   {10, -1, "solved"}};

}  // namespace

TEST(Plan, RatingsAndNewProblemsFollowTheHistory)
{
    const double weak = RecordOf(History(kWeak)).rating.rating, empty = RecordOf({}).rating.rating,
                 strong = RecordOf(History(kStrong)).rating.rating;
    EXPECT_LT(weak, empty);
    EXPECT_EQ(empty, 1500);
    EXPECT_LT(empty, strong);
    // The weak player's misses are due for review first.
    EXPECT_EQ(Offered({}, Ask(3)), "4:new 3:new 5:new");
    EXPECT_EQ(Offered(kStrong, Ask(2)), "11:new 5:new");
    // Problem 1, missed and then solved when due, waits three days more.
    EXPECT_EQ(Offered(kWeak, Ask(5)), "2:review 3:review 4:review 5:new 6:new");
}

TEST(Plan, AimsAndThemesChooseAmongNewProblems)
{
    // For an empty history Aim::Same starts at problem 4; Easier and Harder move the first pick to
    // 2 and 6.
    EXPECT_EQ(Offered({}, Ask(2, Aim::Easier)), "2:new 1:new");
    EXPECT_EQ(Offered({}, Ask(2, Aim::Harder)), "6:new 5:new");
    Request quiet = Ask(3);
    quiet.theme = Motif::kQuietKey;
    // The even problems carry this motif, so 3 and 5 drop out and 2 and 6 take their places.
    EXPECT_EQ(Offered({}, quiet), "4:new 2:new 6:new");
}

TEST(Plan, SolvedProblemsNeverComeAsNew)
{
    // Asking for 11, the whole pool, means a missing problem was ruled out and not just ranked too
    // low.
    const std::string offered = Offered({{4, -1, "solved"}, {3, -1, "solved", "s"}, {5, 0, "abandoned"}}, Ask(11));
    EXPECT_EQ(offered.find("4:"), std::string::npos) << offered;
    // Watched or abandoned: still new.
    EXPECT_NE(offered.find("3:new"), std::string::npos) << offered;
    EXPECT_NE(offered.find("5:new"), std::string::npos) << offered;
}

// A missed problem's waits: a miss, then clean solves on the days it is due.
TEST(Plan, MissedProblemsComeBackAfterGrowingWaits)
{
    // A miss is due the next day; clean solves when due then lead to waits of 3, 7 and 21 days.
    // The long last row solves after 1, 3, 7 and 21 days, which ends the review. In the row before
    // it a second miss four days ago starts over, so the problem was due three days ago; the old
    // wait would have run to two days from now.
    struct Case {
        std::vector<Line> lines;  // of problem 2, days before today
        bool dueToday;
    } const cases[] = {
        {{{2, -1, "double-four"}}, true},
        {{{2, 0, "double-four"}}, false},                              // due tomorrow
        {{{2, -1, "solved", "h"}}, true},                              // help is a miss
        {{{2, -1, "white-five"}, {2, -1, "solved"}}, true},            // a retry at once changes nothing
        {{{2, -4, "overline"}, {2, -3, "solved"}}, true},              // due 3 days after
        {{{2, -3, "overline"}, {2, -2, "solved"}}, false},
        {{{2, -6, "overline"}, {2, -5, "solved"}, {2, -2, "solved"}}, false},  // now in 7
        {{{2, -9, "overline"}, {2, -8, "solved"}, {2, -5, "solved"}, {2, -4, "double-three"}}, true},
        {{{2, -40, "overline"}, {2, -39, "solved"}, {2, -36, "solved"}, {2, -29, "solved"}, {2, -8, "solved"}},
         false},  // its review is over
    };
    for (const Case& c : cases) {
        const std::string offered = Offered(c.lines, Ask(11));
        EXPECT_EQ(offered.find("2:review") != std::string::npos, c.dueToday) << offered;
        EXPECT_EQ(offered.find("2:new"), std::string::npos) << offered;
    }
    const PlayerRecord r = RecordOf(History({{2, -6, "overline"}, {2, -5, "solved"}, {2, -2, "solved"}}));
    ASSERT_TRUE(r.reviews.contains("p2"));
    // Missed at -6, due and solved at -5, due and solved at -2; the next wait is 7 days, so it is
    // due at +5.
    EXPECT_EQ(r.reviews.at("p2").due, kToday - 2 + 7);
}

TEST(Plan, TheDaysProblemComesFirstUntilSolvedThatDay)
{
    // 10 is an index, so the day's problem is number 11, and it takes one of the two places asked
    // for.
    EXPECT_EQ(Offered({}, Ask(2), 10), "11:daily 4:new");
    EXPECT_EQ(Offered({{11, 0, "double-three"}}, Ask(2), 10), "11:daily 4:new");
    // A solve with help is enough to take the day's problem off the list; its review is due
    // tomorrow, so a new problem comes.
    EXPECT_EQ(Offered({{11, 0, "solved", "h"}}, Ask(1), 10), "4:new");
    EXPECT_EQ(Offered({{11, -1, "solved"}}, Ask(1), 10), "11:daily") << "the day's, though solved before";
    Request theme = Ask(1);
    theme.theme = Motif::kFourTurn;
    // Problem 11 has this motif too, so it is asking for a theme at all that keeps the day's
    // problem out.
    EXPECT_EQ(Offered({}, theme, 10), "3:new");
}

TEST(Plan, DailyNumberIsTheDatesAlone)
{
    for (const int count : {1, 2, 7, 10, 101}) {
        std::set<int> cycle;
        for (int day = kToday; day < kToday + count; ++day) {
            const int n = DailyNumber(day, count);
            EXPECT_EQ(n, DailyNumber(day, count));
            EXPECT_TRUE(n >= 1 && n <= count) << n;
            if (count > 1) {
                EXPECT_NE(n, DailyNumber(day + 1, count)) << count;
            }
            cycle.insert(n);
        }
        EXPECT_EQ(static_cast<int>(cycle.size()), count) << "every problem has its day";
    }
    EXPECT_EQ(DailyNumber(kToday, 0), 0);
}

TEST(Plan, StreaksOfCleanSolvesAndOfDays)
{
    // Solving problem 1 again the same day adds nothing, so the first run is 2, not 3; the miss
    // ends it, and problems 4 and 5 make another 2.
    const PlayerRecord r = RecordOf(History({{1, -3, "solved"}, {2, -3, "solved"}, {1, -3, "solved"},
                                             {3, -2, "double-three"}, {4, -1, "solved"}, {5, 0, "solved"}}));
    EXPECT_EQ(r.run, 2);
    EXPECT_EQ(r.bestRun, 2);
    Request streak = Ask(1);
    streak.streak = true;
    const auto history = History({{4, -1, "solved"}, {5, 0, "solved"}});
    const std::vector<Problem> pool = Pool();
    const PlayerRecord two = RecordOf(history);
    const int first = Plan(RecordOf({}), pool, {}, std::nullopt, streak)[0].index;
    const int later = Plan(two, pool, history, std::nullopt, streak)[0].index;
    EXPECT_GT(pool[later].facts.difficulty, pool[first].facts.difficulty) << "a run aims higher as it grows";

    // The day's problem is problem 1 on even days and 2 on odd ones.
    auto daily = [](int day) { return "p" + std::to_string(1 + day % 2); };
    auto days = [&](const std::vector<Line>& lines) { return DaysInARow(History(lines), daily, kToday); };
    // even is the problem for today and days an even number back, odd the other, whatever kToday's
    // own parity is.
    const int even = kToday % 2 == 0 ? 1 : 2, odd = 3 - even;  // today's and yesterday's
    EXPECT_EQ(days({}).current, 0);
    EXPECT_EQ(days({{odd, -1, "solved"}, {even, 0, "solved"}}).current, 2);
    EXPECT_EQ(days({{odd, -1, "solved"}}).current, 1) << "today's still open";
    EXPECT_EQ(days({{even, -2, "solved"}, {even, 0, "solved"}}).current, 1);
    // Days -5 to -3 make the best run of 3. Day -2 has no solve and the one on day -1 had help, so
    // no run reaches today.
    const DayStreak gap = days({{odd, -5, "solved"}, {even, -4, "solved"}, {odd, -3, "solved"}, {odd, -1, "solved", "s"}});
    EXPECT_EQ(gap.current, 0);
    EXPECT_EQ(gap.best, 3);
}
