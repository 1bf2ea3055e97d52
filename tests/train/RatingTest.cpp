// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The rating system against its author's worked example, how an attempt
// counts, and the calendar the trainer counts days with.
#include <gtest/gtest.h>

#include "train/Calendar.h"
#include "train/Glicko2.h"
#include "train/Record.h"

using namespace train;

// The example of the published description of Glicko-2: a player of 1500
// (deviation 200, volatility 0.06) beats 1400 and loses to 1550 and 1700.
TEST(Glicko2, PublishedWorkedExample)
{
    // Each game holds the opponent's rating, the opponent's deviation and the score, 1 for a win
    // and 0 for a loss.
    const Game games[] = {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}};
    const Rating after = Rate({1500, 200, 0.06}, games);
    EXPECT_NEAR(after.rating, 1464.06, 0.01);
    EXPECT_NEAR(after.deviation, 151.52, 0.01);
    EXPECT_NEAR(after.volatility, 0.05999, 0.00001);
}

TEST(Glicko2, PeriodWithoutGamesOnlyWidensTheDeviation)
{
    // With no games the volatility alone widens the deviation: 0.06 is about 10.42 on the rating
    // scale, and the root of 200² + 10.42² is about 200.27.
    const Rating after = Rate({1500, 200, 0.06}, {});
    EXPECT_EQ(after.rating, 1500);
    EXPECT_NEAR(after.deviation, 200.27, 0.01);
}

TEST(Glicko2, WinsRaiseLossesLower)
{
    const Game win{1500, 60, 1}, loss{1500, 60, 0};
    EXPECT_GT(Rate({}, {&win, 1}).rating, 1500);
    EXPECT_LT(Rate({}, {&loss, 1}).rating, 1500);
    EXPECT_LT(Rate({}, {&win, 1}).deviation, 350);
}

TEST(Attempts, HowEachCountsForTheRating)
{
    // An s in the help voids the attempt, whether solved or lost and even beside another letter.
    // An h or e alone turns a solve into a loss.
    struct Case {
        const char* outcome;
        const char* help;
        Result result;
    } const cases[] = {
        {"solved", "-", Result::Win},        {"solved", "h", Result::Loss},
        {"solved", "e", Result::Loss},       {"solved", "s", Result::None},
        {"solved", "hs", Result::None},      {"double-three", "-", Result::Loss},
        {"out-of-stones", "h", Result::Loss}, {"white-five", "-", Result::Loss},
        {"abandoned", "-", Result::None},    {"overline", "es", Result::None},
    };
    for (const Case& c : cases) {
        files::Attempt a;
        a.outcome = c.outcome, a.help = c.help;
        EXPECT_EQ(ResultOf(a), c.result) << c.outcome << " " << c.help;
    }
}

TEST(Attempts, ProblemRatingsPlaceTheSections)
{
    // The three values lie on one line, 1110 + 10 × difficulty: 39 gives 1500, 10 gives 1210, 115
    // gives 2260.
    EXPECT_EQ(ProblemRating(39), 1500);
    EXPECT_EQ(ProblemRating(10), 1210);
    EXPECT_EQ(ProblemRating(115), 2260);
    EXPECT_EQ(SectionOfDifficulty(10), 0);
    EXPECT_EQ(SectionOfDifficulty(39), 1);
    EXPECT_EQ(SectionOfDifficulty(80), 2);
    EXPECT_EQ(SectionOfDifficulty(500), 2);
}

TEST(Calendar, DatesAndDayNumbers)
{
    EXPECT_EQ(DayNumber("1970-01-01"), 0);
    EXPECT_EQ(DayNumber("2026-12-18T13:50:09"), DayNumber("2026-12-18"));
    EXPECT_EQ(*DayNumber("2027-01-01") - *DayNumber("2026-12-31"), 1);
    // 2028 is a leap year, so February 29 lies between the two dates.
    EXPECT_EQ(*DayNumber("2028-03-01") - *DayNumber("2028-02-28"), 2);
    EXPECT_EQ(DateOf(*DayNumber("2026-12-18")), "2026-12-18");
    // Failure is an empty optional, which keeps it apart from day 0, a valid date. A day or month
    // that does not exist fails just like a wrong shape.
    for (const char* bad : {"2026-02-30", "2026-13-01", "26-12-18", "2026/12/18", "", "2026-12-1x"})
        EXPECT_FALSE(DayNumber(bad)) << bad;
}
