// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Diagram.h"

#include <gtest/gtest.h>

namespace {

// Plays Black's stone the way the move handler does: count it, then settle.
void Play(GameState& gs, int x, int y)
{
    // The count goes up first because settling reads it as the number of the stone being played: 1
    // is the first stone, 4 the last.
    ++gs.attempt.moveCount;
    gs.attempt.SettleBlackMove(x, y);
}


}  // namespace

TEST(SettleBlackMove, ScriptedAnswerToTheFirstStoneIsNotJudged)
{
    // (5, 1) would make five, but it carries the scripted answer (9, 9).
    auto gs = FromDiagram({"XXXX...........", "P.............."});
    // The marker sits on the point Black will play, and its value names White's answer.
    gs->attempt.board[5][1] = Marker(9, 9);
    gs->attempt.board[3][3] = Marker(4, 4);
    Play(*gs, 5, 1);
    EXPECT_EQ(gs->attempt.moveOutcome, moContinue);
    EXPECT_EQ(gs->attempt.gameOver, 0);
    EXPECT_EQ(gs->attempt.whiteMove, (TPoint{9, 9}));
    EXPECT_EQ(gs->attempt.board[5][1], ceBlack);
    EXPECT_EQ(gs->attempt.board[9][9], ceWhite);
    EXPECT_EQ(gs->attempt.board[3][3], Marker(4, 4)) << "other markers stay until the second stone";
    // The scripted answer returns before the problem codes are converted, so the preset stone
    // keeps its code for now.
    EXPECT_EQ(gs->attempt.board[1][2], cePresetWhite);

    // The second stone runs the conversion, which clears the marker on (3, 3) before the point is
    // judged.
    Play(*gs, 3, 3);  // a former marker point is judged like an empty one
    EXPECT_EQ(gs->attempt.board[1][2], ceWhite);
    EXPECT_EQ(gs->attempt.board[3][3], ceBlack);
}

TEST(SettleBlackMove, FirstStoneOnAnEmptyPointConvertsTheProblemCodes)
{
    auto gs = FromDiagram({"...............", ".P............."});
    // A marker away from Black's stone must vanish without its answer being played, so (1, 1) must
    // not turn white.
    gs->attempt.board[10][10] = Marker(1, 1);
    Play(*gs, 5, 5);
    EXPECT_EQ(gs->attempt.board[2][2], ceWhite);
    EXPECT_EQ(gs->attempt.board[10][10], ceEmpty);
    EXPECT_NE(gs->attempt.board[1][1], ceWhite);
}

TEST(SettleBlackMove, Outcomes)
{
    const struct {
        const char* name;
        std::vector<std::string> diagram;
        // Play adds one to this, so 3 makes the move the fourth stone and 0 makes it the first.
        int moveCountBefore;
        TPoint move;
        int outcome;
        // False for verdicts that end the attempt on Black's own stone, five included: that stone
        // is not written to the board.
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
        gs->attempt.moveCount = c.moveCountBefore;
        Play(*gs, c.move.x, c.move.y);
        EXPECT_EQ(gs->attempt.moveOutcome, c.outcome) << c.name;
        EXPECT_EQ(gs->attempt.gameOver, c.outcome == moContinue ? 0 : 1) << c.name;
        EXPECT_EQ(gs->attempt.board[c.move.x][c.move.y], c.stoneStays ? ceBlack : ceEmpty) << c.name;
        // White replies when play goes on or when the reply itself makes five. In the other
        // endings whiteMove.x stays 0, which means no reply.
        const bool answered = c.outcome == moContinue || c.outcome == moWhiteFive;
        EXPECT_EQ(gs->attempt.whiteMove.x != 0, answered) << c.name;
        if (answered) {
            EXPECT_EQ(gs->attempt.board[gs->attempt.whiteMove.x][gs->attempt.whiteMove.y], ceWhite) << c.name;
        }
    }
}

TEST(SettleBlackMove, WhitePassesWhenNoReplyPointExists)
{
    auto gs = MakeState();
    FillFallbackBlock(*gs);
    auto before = MakeState();
    // Copies the whole grid with its ring as one run of cells, taken before the move.
    std::copy(&gs->attempt.board[0][0], &gs->attempt.board[0][0] + kBoardCells * kBoardCells, &before->attempt.board[0][0]);
    gs->attempt.moveCount = 1;
    Play(*gs, 1, 1);
    EXPECT_EQ(gs->attempt.moveOutcome, moContinue);
    EXPECT_EQ(gs->attempt.whiteMove, (TPoint{0, 0}));
    // Black's stone is the one difference expected. A white stone written at the pass value (0, 0)
    // would land on the ring.
    before->attempt.board[1][1] = ceBlack;
    EXPECT_TRUE(SameBoard(*before, *gs)) << "nothing written for White, the ring intact";
}
