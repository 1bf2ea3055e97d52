// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Diagram.h"

#include <gtest/gtest.h>

namespace {

// Plays Black's stone the way the move handler does: count it, then settle.
void Play(GameState& gs, int x, int y)
{
    ++gs.moveCount;
    gs.SettleBlackMove(x, y);
}


}  // namespace

TEST(SettleBlackMove, ScriptedAnswerToTheFirstStoneIsNotJudged)
{
    // (5, 1) would make five, but it carries the scripted answer (9, 9).
    auto gs = FromDiagram({"XXXX...........", "P.............."});
    gs->board[5][1] = Marker(9, 9);
    gs->board[3][3] = Marker(4, 4);
    Play(*gs, 5, 1);
    EXPECT_EQ(gs->moveOutcome, moContinue);
    EXPECT_EQ(gs->gameOver, 0);
    EXPECT_EQ(gs->whiteMove, (TPoint{9, 9}));
    EXPECT_EQ(gs->board[5][1], ceBlack);
    EXPECT_EQ(gs->board[9][9], ceWhite);
    EXPECT_EQ(gs->board[3][3], Marker(4, 4)) << "other markers stay until the second stone";
    EXPECT_EQ(gs->board[1][2], cePresetWhite);

    Play(*gs, 3, 3);  // a former marker point is judged like an empty one
    EXPECT_EQ(gs->board[1][2], ceWhite);
    EXPECT_EQ(gs->board[3][3], ceBlack);
}

TEST(SettleBlackMove, FirstStoneOnAnEmptyPointConvertsTheProblemCodes)
{
    auto gs = FromDiagram({"...............", ".P............."});
    gs->board[10][10] = Marker(1, 1);
    Play(*gs, 5, 5);
    EXPECT_EQ(gs->board[2][2], ceWhite);
    EXPECT_EQ(gs->board[10][10], ceEmpty);
    EXPECT_NE(gs->board[1][1], ceWhite);
}

TEST(SettleBlackMove, Outcomes)
{
    const struct {
        const char* name;
        std::vector<std::string> diagram;
        int moveCountBefore;
        TPoint move;
        int outcome;
        bool stoneStays;
    } cases[] = {
        {"five solves", {"XXXX..........."}, 1, {5, 1}, moSolved, false},
        {"double three", {"...............", "....XX.........", "......X........", "......X........"}, 0, {7, 2}, moDoubleThree, false},
        {"double four", {"...X.X.X.X....."}, 0, {7, 1}, moDoubleFour, false},
        {"overline", {".XXXXX.X......."}, 0, {7, 1}, moOverline, false},
        {"fourth stone", {"X.............."}, 3, {3, 3}, moOutOfStones, true},
        {"white makes five", {"...............", "OOOO..........."}, 1, {9, 9}, moWhiteFive, true},
        {"play goes on", {"..............."}, 1, {3, 3}, moContinue, true},
    };
    for (const auto& c : cases) {
        auto gs = FromDiagram(c.diagram);
        gs->moveCount = c.moveCountBefore;
        Play(*gs, c.move.x, c.move.y);
        EXPECT_EQ(gs->moveOutcome, c.outcome) << c.name;
        EXPECT_EQ(gs->gameOver, c.outcome == moContinue ? 0 : 1) << c.name;
        EXPECT_EQ(gs->board[c.move.x][c.move.y], c.stoneStays ? ceBlack : ceEmpty) << c.name;
        const bool answered = c.outcome == moContinue || c.outcome == moWhiteFive;
        EXPECT_EQ(gs->whiteMove.x != 0, answered) << c.name;
        if (answered) {
            EXPECT_EQ(gs->board[gs->whiteMove.x][gs->whiteMove.y], ceWhite) << c.name;
        }
    }
}

TEST(SettleBlackMove, WhitePassesWhenNoReplyPointExists)
{
    auto gs = MakeState();
    FillFallbackBlock(*gs);
    auto before = MakeState();
    std::copy(&gs->board[0][0], &gs->board[0][0] + kBoardCells * kBoardCells, &before->board[0][0]);
    gs->moveCount = 1;
    Play(*gs, 1, 1);
    EXPECT_EQ(gs->moveOutcome, moContinue);
    EXPECT_EQ(gs->whiteMove, (TPoint{0, 0}));
    before->board[1][1] = ceBlack;
    EXPECT_TRUE(SameBoard(*before, *gs)) << "nothing written for White, the ring intact";
}
