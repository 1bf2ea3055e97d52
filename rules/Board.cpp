// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Board.h"

#include <algorithm>

#include "rules/LineScans.h"

namespace rules {

void Board::InitBoard()
{
    for (auto& column : cells_)
        for (auto& cell : column)
            cell = ceBorder;
    cellsWritten_ = true;
    ForEachPoint([this](int x, int y) { cells_[x][y] = ceEmpty; });
}

TPoint Board::DecodeMarker(int32_t v) { return {(v - 1) / kBoardSize, (v - 1) % kBoardSize + 1}; }

int32_t Board::BoardCode(int32_t stored)
{
    switch (stored) {
    case ceEmpty:
    case ceBlack:
    case ceWhite:
    case cePresetWhite: return stored;
    default: return IsReplyMarker(stored) ? stored : ceEmpty;
    }
}

void Board::PutProblem(const int32_t (&stored)[16][16])
{
    cellsWritten_ = true;
    ForEachPoint([&](int x, int y) { cells_[x][y] = BoardCode(stored[x][y]); });
}

void Board::ConvertProblemCodes()
{
    // Searches call this at every second stone: a board without such codes,
    // the common case, is told by one branch-free pass.
    // The columns are read whole, ring included (it holds ceBorder), and
    // one ring cell more: a count of 256 the compiler reads in vectors.
    static_assert(kBoardSize * kBoardCells + 1 <= kBoardCells * (kBoardCells - 1));
    int32_t any = 0;
    const int32_t* cells = &cells_[1][0];
    for (int i = 0; i < 256; ++i)
        any |= static_cast<int32_t>(cells[i] >= cePresetWhite);
    if (any == 0)
        return;
    cellsWritten_ = true;
    ForEachPoint([this](int x, int y) {
        if (cells_[x][y] == cePresetWhite)
            cells_[x][y] = ceWhite;
        else if (cells_[x][y] > cePresetWhite)
            cells_[x][y] = ceEmpty;
    });
}

namespace {

// Stones of colour next to (x, y) on both sides of direction d, at most
// reach on each side; the cell at (x, y) itself is not read.
int RunThrough(const Board& board, int x, int y, int d, int32_t colour, int reach)
{
    int n = 0;
    for (int k = 1; k <= reach && board[x - k * dirX[d]][y - k * dirY[d]] == colour; ++k)
        ++n;
    for (int k = 1; k <= reach && board[x + k * dirX[d]][y + k * dirY[d]] == colour; ++k)
        ++n;
    return n;
}

}  // namespace

int Board::CheckBlackFive(int x, int y, int dir) const
{
    int result = 0;
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d) {
        const int n = RunThrough(*this, x, y, d, ceBlack, 5);
        if (n == 4)
            return 1;
        if (n > 4)
            result = 2;
    }
    return result;
}

int Board::CheckWhiteFive(int x, int y, int dir) const
{
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d)
        if (RunThrough(*this, x, y, d, ceWhite, 4) >= 4)
            return 1;
    return 0;
}

bool HasLineOfFive(const Board& board)
{
    for (int d = 1; d <= 4; ++d)
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const int32_t c = board[x][y];
                if (c != ceBlack && c != ceWhite)
                    continue;
                int run = 1;
                while (board[x + run * dirX[d]][y + run * dirY[d]] == c)
                    ++run;
                if (run >= 5)
                    return true;
            }
    return false;
}

bool HasFiveInOneStone(const Board& board)
{
    return FirstPoint([&](int x, int y) {
               return board[x][y] == ceEmpty &&
                      (board.CheckBlackFive(x, y, 0) == 1 || board.CheckWhiteFive(x, y, 0) == 1);
           }).x != 0;
}

// Walks one side of the line through (x, y) in direction d (sign -1
// backward, +1 forward) over black stones. Returns the distance of the first
// empty point within reach, or 0 when a white stone or the border ends the
// side first. Only that first empty point can complete a shape.
int Board::FirstEmpty(int x, int y, int d, int sign, int reach) const
{
    for (int k = 1; k <= reach; ++k) {
        const int32_t cell = cells_[x + sign * k * dirX[d]][y + sign * k * dirY[d]];
        if (cell == ceEmpty)
            return k;
        if (cell == ceWhite || cell < 0)
            return 0;
    }
    return 0;
}

// Most points of a puzzle have too few black stones near them for any
// shape: a four or a three through (x, y) needs at least two more black
// stones within four steps on one line. Such points are plain at once; the
// full scans would find nothing there either and leave the same state.
bool Board::HasShapeRoom(int x, int y) const
{
    for (int d = 1; d <= 4; ++d) {
        int blacks = 0;
        for (int side = -1; side <= 1; side += 2)
            for (int k = 1; k <= 4; ++k) {
                const int32_t cell = cells_[x + side * k * dirX[d]][y + side * k * dirY[d]];
                if (cell == ceBorder)
                    break;
                blacks += cell == ceBlack;
            }
        if (blacks >= 2)
            return true;
    }
    return false;
}

}  // namespace rules
