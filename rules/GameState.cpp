// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameState.h"

#include <algorithm>
#include <bit>

namespace {

// The directions a scan examines: dir alone when it is 1..4, else all four.
struct DirRange {
    int first, last;
};
DirRange Directions(int dir) { return dir >= 1 && dir <= 4 ? DirRange{dir, dir} : DirRange{1, 4}; }

// The outcome of a judgement that ends the attempt on Black's own stone (the
// stone is then not written into the board); moContinue for any other.
int EndingOutcome(int judge)
{
    switch (judge) {
    case jdDoubleThree: return moDoubleThree;
    case jdDoubleFour: return moDoubleFour;
    case jdOverline: return moOverline;
    case jdFive: return moSolved;
    default: return moContinue;
    }
}

}  // namespace

void GameState::InitBoard()
{
    for (auto& column : board)
        for (auto& cell : column)
            cell = ceBorder;
    ForEachPoint([this](int x, int y) { board[x][y] = ceEmpty; });
}

void GameState::InitDirections()
{
    dirX[1] = 1, dirY[1] = 0;
    dirX[2] = 0, dirY[2] = 1;
    dirX[3] = 1, dirY[3] = 1;
    dirX[4] = 1, dirY[4] = -1;
}

TPoint GameState::DecodeMarker(int32_t v) { return {(v - 1) / kBoardSize, (v - 1) % kBoardSize + 1}; }

int32_t GameState::BoardCode(int32_t stored)
{
    switch (stored) {
    case ceEmpty:
    case ceBlack:
    case ceWhite:
    case cePresetWhite: return stored;
    default: return IsReplyMarker(stored) ? stored : ceEmpty;
    }
}

void GameState::PutProblemOnBoard()
{
    const bool stored = currentProblem >= 1 && currentProblem <= kMaxProblems;
    ForEachPoint([&](int x, int y) { board[x][y] = stored ? BoardCode(problemBoard[currentProblem][x][y]) : ceEmpty; });
}

void GameState::ConvertProblemCodes()
{
    // Searches call this at every second stone: a board without such codes,
    // the common case, is told by one branch-free pass.
    // The columns are read whole, ring included (it holds ceBorder), and
    // one ring cell more: a count of 256 the compiler reads in vectors.
    static_assert(kBoardSize * kBoardCells + 1 <= kBoardCells * (kBoardCells - 1));
    int32_t any = 0;
    const int32_t* cells = &board[1][0];
    for (int i = 0; i < 256; ++i)
        any |= static_cast<int32_t>(cells[i] >= cePresetWhite);
    if (any == 0)
        return;
    ForEachPoint([this](int x, int y) {
        if (board[x][y] == cePresetWhite)
            board[x][y] = ceWhite;
        else if (board[x][y] > cePresetWhite)
            board[x][y] = ceEmpty;
    });
}

void GameState::SettleBlackMove(int x, int y)
{
    const int32_t cell = board[x][y];
    if (moveCount == 1 && IsReplyMarker(cell)) {
        SetCell(x, y, ceBlack);
        whiteMove = DecodeMarker(cell);
        SetCell(whiteMove.x, whiteMove.y, ceWhite);
        moveOutcome = moContinue;
        return;
    }
    if (moveCount == 1 || moveCount == 2)
        ConvertProblemCodes();

    TPoint reply;
    const int j = JudgeMove(x, y);
    if (const int ending = EndingOutcome(j); ending != moContinue) {
        gameOver = 1, moveOutcome = ending;
    } else {
        SetCell(x, y, ceBlack);
        if (moveCount == 4) {
            gameOver = 1, moveOutcome = moOutOfStones;
        } else {
            const WhiteReply r = ChooseWhiteReply(j);
            reply = r.point;
            if (r.five)
                gameOver = 1, moveOutcome = moWhiteFive;
        }
    }
    // No reply point at all (the fallback block is full): White passes.
    if (reply.x != 0)
        SetCell(reply.x, reply.y, ceWhite);
    whiteMove = reply;
    if (gameOver == 0)
        moveOutcome = moContinue;
}

namespace {

// Stones of colour next to (x, y) on both sides of direction d, at most
// reach on each side; the cell at (x, y) itself is not read.
int RunThrough(const GameState& gs, int x, int y, int d, int32_t colour, int reach)
{
    int n = 0;
    for (int k = 1; k <= reach && gs.board[x - k * gs.dirX[d]][y - k * gs.dirY[d]] == colour; ++k)
        ++n;
    for (int k = 1; k <= reach && gs.board[x + k * gs.dirX[d]][y + k * gs.dirY[d]] == colour; ++k)
        ++n;
    return n;
}

}  // namespace

int GameState::CheckBlackFive(int x, int y, int dir) const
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

int GameState::CheckWhiteFive(int x, int y, int dir) const
{
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d)
        if (RunThrough(*this, x, y, d, ceWhite, 4) >= 4)
            return 1;
    return 0;
}

// Walks one side of the line through (x, y) in direction d (sign -1
// backward, +1 forward) over black stones. Returns the distance of the first
// empty point within reach, or 0 when a white stone or the border ends the
// side first. Only that first empty point can complete a shape.
int GameState::FirstEmpty(int x, int y, int d, int sign, int reach) const
{
    for (int k = 1; k <= reach; ++k) {
        const int32_t cell = board[x + sign * k * dirX[d]][y + sign * k * dirY[d]];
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
bool GameState::HasShapeRoom(int x, int y) const
{
    for (int d = 1; d <= 4; ++d) {
        int blacks = 0;
        for (int side = -1; side <= 1; side += 2)
            for (int k = 1; k <= 4; ++k) {
                const int32_t cell = board[x + side * k * dirX[d]][y + side * k * dirY[d]];
                if (cell == ceBorder)
                    break;
                blacks += cell == ceBlack;
            }
        if (blacks >= 2)
            return true;
    }
    return false;
}
