// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Diagram.h"

#include <gtest/gtest.h>

namespace {

// One position, Black's move and the expected answers. The move is not among the stones: the
// counters get it as an empty point and have to leave it empty. Cases that do not expect jdThree
// give an empty last field.
struct JudgeCase {
    const char* name;
    std::vector<TPoint> black, white;
    TPoint move;
    int fours;      // CountFours(move, 0), -1 to skip
    int judge;
    TPoint three;   // threePoint after jdThree
};

// A second call with the same case gives an untouched position, which serves as the reference once
// the first has been judged.
std::unique_ptr<GameState> Build(const JudgeCase& c) { return FromPoints(c.black, c.white); }

// The 10 is the code for a straight four, not a tally: 4 to 7 in a row can be finished at 3 or at
// 8, yet the move is plain. Stones on 4, 6, 7, 8 and 10 count 2, since 5 completes 4 to 8 and 9
// completes 6 to 10. With stones on 2 and 4 to 7, the point 3 would make six, so just 8 counts.
const JudgeCase kCases[] = {
    {"straight four", {{4, 8}, {5, 8}, {6, 8}}, {}, {7, 8}, 10, jdPlain, {}},
    {"four closed by the border", {{1, 8}, {2, 8}, {3, 8}}, {}, {4, 8}, 1, jdPlain, {}},
    {"end that would make six is no four", {{2, 8}, {4, 8}, {5, 8}, {6, 8}}, {}, {7, 8}, 1, jdPlain, {}},
    {"two fours in one line", {{4, 8}, {6, 8}, {8, 8}, {10, 8}}, {}, {7, 8}, 2, jdDoubleFour, {}},
    {"overline", {{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {8, 8}}, {}, {7, 8}, -1, jdOverline, {}},
    {"five beats two threes", {{3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 6}, {7, 7}, {8, 9}, {9, 10}}, {}, {7, 8}, -1, jdFive, {}},
    {"three, backward point recorded", {{5, 8}, {6, 8}}, {}, {7, 8}, 0, jdThree, {4, 8}},
    {"split three", {{6, 8}, {8, 8}}, {}, {7, 8}, 0, jdThree, {5, 8}},
    {"closed line is no three", {{5, 8}, {6, 8}}, {{4, 8}}, {7, 8}, 0, jdPlain, {}},
    {"double three", {{5, 8}, {6, 8}, {7, 6}, {7, 7}}, {}, {7, 8}, 0, jdDoubleThree, {}},
    {"four-three", {{4, 8}, {5, 8}, {6, 8}, {7, 6}, {7, 7}}, {{3, 8}}, {7, 8}, 1, jdThree, {7, 5}},
    {"straight four and three", {{4, 8}, {5, 8}, {6, 8}, {7, 6}, {7, 7}}, {}, {7, 8}, 10, jdThree, {7, 5}},
    {"four and two threes", {{4, 8}, {5, 8}, {6, 8}, {7, 6}, {7, 7}, {8, 9}, {9, 10}}, {{3, 8}}, {7, 8}, 1, jdDoubleThree, {}},
    {"false three (double four at its point)", {{8, 5}, {9, 7}, {11, 8}, {11, 9}, {11, 10}, {12, 7}}, {}, {10, 7}, 0, jdThree, {9, 6}},
    {"two false threes", {{6, 8}, {8, 7}, {8, 9}, {8, 10}, {9, 5}, {9, 9}, {10, 10}}, {}, {7, 7}, 0, jdPlain, {}},
    {"threePoint from the nested judgement", {{5, 6}, {7, 6}, {5, 8}, {6, 8}, {7, 8}, {6, 9}}, {}, {6, 6}, 0, jdThree, {4, 9}},
};

}  // namespace

TEST(JudgeMove, Table)
{
    for (const auto& c : kCases) {
        auto gs = Build(c);
        if (c.fours >= 0) {
            EXPECT_EQ(gs->attempt.board.CountFours(c.move.x, c.move.y, 0), c.fours) << c.name;
        }
        // Cleared so that a point found below must come from JudgeMove and not from an earlier
        // count.
        gs->attempt.board.threePoint = {};
        EXPECT_EQ(gs->attempt.board.JudgeMove(c.move.x, c.move.y), c.judge) << c.name;
        // The other verdicts have no single point to compare, so the table makes no claim about
        // threePoint there.
        if (c.judge == jdThree) {
            EXPECT_EQ(gs->attempt.board.threePoint, c.three) << c.name << ": threePoint " << gs->attempt.board.threePoint.x << "," << gs->attempt.board.threePoint.y;
        }
        EXPECT_TRUE(SameBoard(*Build(c), *gs)) << c.name << " left a stone behind";
    }
}

TEST(CountFours, SingleDirectionAndLastFourDir)
{
    // Through (8, 8): a vertical four closed by White at the top, and a
    // horizontal three that is no four.
    auto gs = FromDiagram({
        "...............",
        "...............",
        "...............",
        ".......O.......",
        ".......X.......",
        ".......X.......",
        ".......X.......",
        ".....XX........",
    });
    // Direction 1 sees 6 and 7 plus the counted point, three stones in all, so there is no four
    // and lastFourDir goes to 0.
    EXPECT_EQ(gs->attempt.board.CountFours(8, 8, 1), 0);
    EXPECT_EQ(gs->attempt.board.lastFourDir, 0);
    EXPECT_EQ(gs->attempt.board.CountFours(8, 8, 2), 1);
    EXPECT_EQ(gs->attempt.board.lastFourDir, 2);
    // With White gone, (8, 4) completes five as (8, 9) does. The two points lie five steps apart,
    // which turns the single four into a straight one.
    gs->attempt.board[8][4] = ceEmpty;
    EXPECT_EQ(gs->attempt.board.CountFours(8, 8, 0), kStraightFour);
    EXPECT_EQ(gs->attempt.board.lastFourDir, 2);
}

TEST(CountThrees, ExcludedDirectionAndFarPoints)
{
    auto gs = FromPoints({{5, 8}, {6, 8}, {7, 6}, {7, 7}});
    // The last argument names the direction to leave out, unlike in CountFours, where it names the
    // one to examine. Here 0 leaves out none, so both threes count.
    EXPECT_EQ(gs->attempt.board.CountThrees(7, 8, 0), 2);
    EXPECT_EQ(gs->attempt.board.CountThrees(7, 8, 1), 1);
    EXPECT_EQ(gs->attempt.board.CountThrees(7, 8, 2), 1);
    // A three whose straight-four point is four steps away is not looked for:
    // X X X . on the left is found at distance 1 only.
    auto far = FromPoints({{3, 8}, {5, 8}});
    EXPECT_EQ(far->attempt.board.CountThrees(6, 8, 0), 1);  // X . X P: the gap at (4, 8) makes the straight four
    // Going back from (6, 8), the first empty point is (4, 8). A stone there makes 3 to 6 with
    // both 2 and 7 open.
    EXPECT_EQ(far->attempt.board.threePoint, (TPoint{4, 8}));
}
