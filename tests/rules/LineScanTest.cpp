// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The board itself: the border ring around the playing area and the line
// scans that the rules walk.
#include "common/Diagram.h"

#include <gtest/gtest.h>

#include <utility>

// A scan may step off the playing area without a range check as long as the ring stops it, so
// every cell of the grid is looked at here.
TEST(BoardModel, InitBoardRingsThePlayingArea)
{
    auto gs = MakeState();
    int border = 0, empty = 0;
    for (int x = 0; x < kBoardCells; ++x)
        for (int y = 0; y < kBoardCells; ++y) {
            // Playing coordinates run from 1 to 15, which leaves index 0 and index 16 on both axes
            // for the ring.
            const bool ring = x == 0 || y == 0 || x == 16 || y == 16;
            EXPECT_EQ(gs->attempt.board[x][y], ring ? ceBorder : ceEmpty) << x << "," << y;
            (ring ? border : empty)++;
        }
    // The grid has 17 x 17 = 289 cells. Taking away the 15 x 15 = 225 playing points leaves 64 for
    // the ring.
    EXPECT_EQ(border, 64);
    EXPECT_EQ(empty, 225);
}

TEST(BoardModel, MarkerCoding)
{
    // A marker packs a point as 15 * x + y, so (8, 8) is 120 + 8 = 128. The lowest is 16 for (1,
    // 1) and the highest 240 for (15, 15), which keeps markers clear of the stone codes 0, 1, 2
    // and 9.
    const struct { int32_t v; TPoint p; } cases[] = {{16, {1, 1}}, {30, {1, 15}}, {31, {2, 1}}, {240, {15, 15}}, {128, {8, 8}}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules::Board::DecodeMarker(c.v), c.p) << c.v;
        EXPECT_EQ(rules::Board::EncodeMarker(c.p), c.v) << c.v;
    }
    // Covers every playing point, so no two points can share a marker.
    ForEachPoint([](int x, int y) {
        const int32_t v = rules::Board::EncodeMarker({x, y});
        EXPECT_TRUE(rules::Board::IsReplyMarker(v)) << x << "," << y;
        EXPECT_EQ(rules::Board::DecodeMarker(v), (TPoint{x, y}));
    });
}

TEST(BoardModel, CodesWithoutMeaningEnterTheBoardAsEmpty)
{
    // The stone codes and the marker range 16 to 240 pass unchanged. The other values sit in the
    // gaps, just past the ends or far outside, and become empty.
    const struct { int32_t stored, onBoard; } cases[] = {
        {0, ceEmpty}, {1, ceBlack}, {2, ceWhite}, {9, cePresetWhite}, {16, 16}, {240, 240},
        {3, ceEmpty}, {8, ceEmpty}, {-1, ceEmpty}, {-7, ceEmpty}, {10, ceEmpty}, {15, ceEmpty}, {241, ceEmpty}, {1 << 30, ceEmpty}};
    for (const auto& c : cases)
        EXPECT_EQ(rules::Board::BoardCode(c.stored), c.onBoard) << c.stored;

    auto gs = MakeState();
    // Selects which stored board PutProblemOnBoard copies, so it has to be set before that call.
    gs->attempt.currentProblem = 101;
    gs->collection.problemBoard[101][1][1] = -1;  // would overwrite the ring if copied as is
    gs->collection.problemBoard[101][2][1] = 9;
    gs->collection.problemBoard[101][3][1] = 250;
    gs->PutProblemOnBoard();
    EXPECT_EQ(gs->attempt.board[1][1], ceEmpty);
    EXPECT_EQ(gs->attempt.board[2][1], cePresetWhite);
    EXPECT_EQ(gs->attempt.board[3][1], ceEmpty);
    EXPECT_EQ(gs->attempt.board[0][1], ceBorder);
}

TEST(BoardModel, ConversionBeforeTheFirstJudgement)
{
    auto gs = FromDiagram({"XP"});
    // 100 lies in the marker range, so the conversion has to drop it instead of taking it for a
    // stone.
    gs->attempt.board[5][5] = 100;
    // Preset white becomes ordinary white and markers become empty. The line scans compare with
    // the ordinary codes, so a preset stone would not count in a run before this step.
    gs->attempt.board.ConvertProblemCodes();
    EXPECT_EQ(gs->attempt.board[1][1], ceBlack);
    EXPECT_EQ(gs->attempt.board[2][1], ceWhite);
    EXPECT_EQ(gs->attempt.board[5][5], ceEmpty);
}

// However a cell changes, the next judgement and the empty five points the
// lines keep see it: a write by hand after a judgement, Set, nested Apply and
// Undo, and a copy of a board written by hand.
TEST(BoardModel, EveryWriteReachesTheNextJudgement)
{
    auto gs = FromPoints({{4, 8}, {5, 8}, {6, 8}}, {});
    rules::Board& board = gs->attempt.board;
    // Keeps just the empty cells among the five points reported. The cell is read through
    // as_const, so that looking at it is no writable access to the board under test.
    auto fivePoints = [](rules::Board& b) {
        std::vector<TPoint> points;
        b.FivePoints(false).ForEach([&](int x, int y) {
            if (std::as_const(b)[x][y] == ceEmpty)
                points.push_back({x, y});
        });
        return points;
    };
    const std::vector<TPoint> none, bothEnds{{3, 8}, {8, 8}};
    // Judging before the first write matters: a result kept from this call would be out of date
    // after the next line.
    EXPECT_EQ(board.JudgeMove(7, 8), jdPlain);
    EXPECT_EQ(fivePoints(board), none);

    // Black now holds 4 to 7, and a stone on 3 or on 8 makes exactly five.
    board[7][8] = ceBlack;
    EXPECT_EQ(board.JudgeMove(8, 8), jdFive);
    EXPECT_EQ(fivePoints(board), bothEnds);
    board.Set(7, 8, ceEmpty);
    EXPECT_EQ(fivePoints(board), none);

    // Two Apply calls are stacked here, and each Undo below takes back the latest one still
    // standing.
    board.Apply(7, 8, ceBlack);
    EXPECT_EQ(fivePoints(board), bothEnds);
    board.Apply(3, 8, ceBlack);  // five on the board: either end makes six
    EXPECT_EQ(fivePoints(board), none);
    // Black holds 3 to 7, so a stone on 8 makes six.
    EXPECT_EQ(board.JudgeMove(8, 8), jdOverline);
    board.Undo();
    EXPECT_EQ(fivePoints(board), bothEnds);
    board.Undo();
    EXPECT_EQ(fivePoints(board), none);
    EXPECT_EQ(board[7][8], ceEmpty);

    // The copy is taken before anything is asked of the board, so the write by hand has to travel
    // with it.
    board[7][8] = ceBlack;
    rules::Board copy = board;
    EXPECT_EQ(fivePoints(copy), bothEnds);
    EXPECT_EQ(copy.JudgeMove(3, 8), jdFive);
}

// One position and one question about the point at. A dir of 0 asks about all four directions, 1
// to 4 about that one alone.
struct FiveCase {
    const char* name;
    std::vector<TPoint> black, white;
    TPoint at;
    int dir;
    // For Black, 0 is no five, 1 exactly five and 2 an overline. For White the answer is 0 or 1,
    // since six or more wins as well.
    int expected;
};

std::unique_ptr<GameState> Build(const FiveCase& c) { return FromPoints(c.black, c.white); }

TEST(CheckBlackFive, Table)
{
    // The result follows from the black stones touching the point on both sides. Stones on 3 to 6
    // and on 8 are five neighbours of 7, so the line would be six and the answer is 2. An exact
    // five in another direction outranks that and gives 1.
    const FiveCase cases[] = {
        {"open four, left end", {{4, 8}, {5, 8}, {6, 8}, {7, 8}}, {}, {3, 8}, 0, 1},
        {"open four, right end", {{4, 8}, {5, 8}, {6, 8}, {7, 8}}, {}, {8, 8}, 0, 1},
        {"four and one beyond: six", {{3, 8}, {4, 8}, {5, 8}, {6, 8}, {8, 8}}, {}, {7, 8}, 0, 2},
        {"vertical five beats horizontal overline", {{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {8, 8}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}, {}, {7, 8}, 0, 1},
        {"three and one closed by the point", {{4, 8}, {5, 8}, {6, 8}, {8, 8}}, {}, {7, 8}, 0, 1},
        {"two and one", {{5, 8}, {6, 8}, {8, 8}}, {}, {7, 8}, 0, 0},
        {"white stone interrupts", {{3, 8}, {4, 8}, {5, 8}, {8, 8}}, {{6, 8}}, {7, 8}, 0, 0},
        {"gap interrupts", {{2, 8}, {3, 8}, {4, 8}, {5, 8}}, {}, {7, 8}, 0, 0},
        {"at the border", {{2, 8}, {3, 8}, {4, 8}, {5, 8}}, {}, {1, 8}, 0, 1},
        {"dir 2 ignores a horizontal five", {{4, 8}, {5, 8}, {6, 8}, {7, 8}}, {}, {8, 8}, 2, 0},
        {"dir 1 alone", {{4, 8}, {5, 8}, {6, 8}, {7, 8}}, {}, {8, 8}, 1, 1},
        {"upper-right diagonal", {{4, 12}, {5, 11}, {6, 10}, {7, 9}}, {}, {8, 8}, 0, 1},
        {"lower-right diagonal at the corner", {{2, 2}, {3, 3}, {4, 4}, {5, 5}}, {}, {1, 1}, 0, 1},
        {"nine in a row is an overline", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}, {}, {5, 1}, 0, 2},
    };
    for (const auto& c : cases) {
        auto gs = Build(c);
        EXPECT_EQ(gs->attempt.board.CheckBlackFive(c.at.x, c.at.y, c.dir), c.expected) << c.name;
        gs->attempt.board[c.at.x][c.at.y] = ceBlack;  // the point's own cell is never read
        EXPECT_EQ(gs->attempt.board.CheckBlackFive(c.at.x, c.at.y, c.dir), c.expected) << c.name << " (stone on the point)";
    }
}

TEST(CheckWhiteFive, Table)
{
    // Four neighbours or more are enough for White: 5, 6, 8 and 9 around 7 give 1, while 5, 6 and
    // 8 are one short.
    const FiveCase cases[] = {
        {"two on each side", {}, {{5, 8}, {6, 8}, {8, 8}, {9, 8}}, {7, 8}, 0, 1},
        {"three in all", {}, {{5, 8}, {6, 8}, {8, 8}}, {7, 8}, 0, 0},
        {"white overline counts", {}, {{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}}, {7, 8}, 0, 1},
        {"black stone interrupts", {{6, 8}}, {{3, 8}, {4, 8}, {5, 8}, {8, 8}}, {7, 8}, 0, 0},
        {"vertical", {}, {{7, 1}, {7, 2}, {7, 3}, {7, 4}}, {7, 5}, 0, 1},
        {"dir 1 ignores vertical", {}, {{7, 1}, {7, 2}, {7, 3}, {7, 4}}, {7, 5}, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Build(c)->attempt.board.CheckWhiteFive(c.at.x, c.at.y, c.dir), c.expected) << c.name;

    // The same stones as in the first case above, where ordinary white gives 1, so the changed
    // answer comes from the cell code alone.
    auto gs = MakeState();
    Place(*gs, {{5, 8}, {6, 8}, {8, 8}, {9, 8}}, cePresetWhite);
    EXPECT_EQ(gs->attempt.board.CheckWhiteFive(7, 8, 0), 0) << "preset white does not extend a run";
}
