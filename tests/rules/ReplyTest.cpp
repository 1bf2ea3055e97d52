// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Diagram.h"

#include <gtest/gtest.h>

namespace {

// A position after Black's stone, with the state the reply depends on. The verdict and threePoint
// are given by hand, so each rule can be tried without a judgement that leads to it.
struct ReplyCase {
    const char* name;
    std::vector<std::string> diagram;
    int judge;
    TPoint three;       // threePoint left by the judgement
    int problem, moves; // currentProblem, moveCount
    TPoint reply;
    // True when the reply itself completes White's five, not when it blocks Black's.
    bool five;
};

// Black's three on the top row, White on (9, 8): the fixed answer's shape.
const std::vector<std::string> kThreeAndWhiteOn9_8 = {
    "XXX............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "........O......",
};

// The cases follow the order in which replies are tried: White's five, Black's five, the fixed
// answer, threePoint, a four-three point, the fallback. Scans go column by column, so (1, 5) comes
// before (2, 2). In XXX.XX the gap makes six and needs no block, so the fallback starts at (8, 8).
// With White on (1, 4), Black on (5, 4) gets one four and one three. Without White the four is
// straight, and the point no longer qualifies.
const ReplyCase kCases[] = {
    {"white five before blocking black's",
     {"XXXX...........",
      "...............",
      "OOOO..........."},
     jdPlain, {}, 1, 2, {5, 3}, true},
    {"black's five blocked, first in scan order",
     {"...............",
      "..XXXX.........",
      "...............",
      "...............",
      "...............",
      "X..............",
      "X..............",
      "X..............",
      "X.............."},
     jdPlain, {}, 1, 2, {1, 5}, false},
    {"an overline point is not blocked",
     {"XXX.XX........."},
     jdPlain, {}, 1, 2, {8, 8}, false},
    {"problem 7, second stone: fixed answer",
     kThreeAndWhiteOn9_8,
     jdThree, {4, 1}, 7, 2, {6, 11}, false},
    {"problem 7, third stone: no fixed answer",
     kThreeAndWhiteOn9_8,
     jdThree, {4, 1}, 7, 3, {4, 1}, false},
    {"problem 6, second stone: no fixed answer",
     {"...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "........O......"},
     jdPlain, {}, 6, 2, {8, 8}, false},
    {"a three is blocked at threePoint before a four-three point",
     {"...............",
      "...............",
      "...............",
      ".XXX...........",
      "...............",
      "....X..........",
      "....X.........."},
     jdThree, {10, 10}, 1, 2, {10, 10}, false},
    {"four-three point taken",
     {"...............",
      "...............",
      "...............",
      "OXXX...........",
      "...............",
      "....X..........",
      "....X.........."},
     jdPlain, {}, 1, 2, {5, 4}, false},
    {"straight four with a three is no four-three point",
     {"...............",
      "...............",
      "...............",
      ".XXX...........",
      "...............",
      "....X..........",
      "....X.........."},
     jdPlain, {}, 1, 2, {8, 8}, false},
    {"fallback skips an occupied column head",
     {"...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      ".......O.......",
      ".......X.......",
      ".......O.......",
      ".......X.......",
      ".......O.......",
      ".......X.......",
      ".......O.......",
      ".......X......."},
     jdPlain, {}, 1, 2, {9, 8}, false},
};

}  // namespace

TEST(ChooseWhiteReply, Table)
{
    for (const auto& c : kCases) {
        auto gs = FromDiagram(c.diagram);
        // Set directly because no judgement runs here, and the reply reads it when the verdict is
        // jdThree.
        gs->attempt.board.threePoint = c.three;
        gs->attempt.currentProblem = c.problem;
        gs->attempt.moveCount = c.moves;
        // A second build of the diagram shows whether the search for a reply took back all its
        // trial stones.
        auto before = FromDiagram(c.diagram);
        const WhiteReply r = gs->attempt.ChooseWhiteReply(c.judge);
        EXPECT_EQ(r.point, c.reply) << c.name << ": got " << r.point.x << "," << r.point.y;
        EXPECT_EQ(r.five, c.five) << c.name;
        EXPECT_TRUE(SameBoard(*before, *gs)) << c.name;
    }
}

TEST(ChooseWhiteReply, NoPointWhenTheFallbackBlockIsFull)
{
    auto gs = MakeState();
    FillFallbackBlock(*gs);
    // Checks the setup first: if some empty point made five for either side, White would reply
    // there and the full fallback block would not be reached.
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (gs->attempt.board[x][y] == ceEmpty) {
                ASSERT_EQ(gs->attempt.board.CheckWhiteFive(x, y, 0), 0);
                ASSERT_EQ(gs->attempt.board.CheckBlackFive(x, y, 0), 0);
            }
    // A leftover four-three point must not be returned when the search finds none.
    gs->attempt.board.fourPoint = {3, 3};
    const WhiteReply r = gs->attempt.ChooseWhiteReply(jdPlain);
    // (0, 0) lies outside the playing area and tells the caller that White has no reply.
    EXPECT_EQ(r.point, (TPoint{0, 0}));
    EXPECT_FALSE(r.five);
}
