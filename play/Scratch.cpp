// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Scratch.h"

#include <cstring>

namespace play {

// Copies field by field into a fresh state that the caller owns. Of the problem boards only the
// current one is copied; what is not listed here keeps its initial value.
std::unique_ptr<GameState> Scratch(const GameState& gs)
{
    auto s = std::make_unique<GameState>();
    std::memcpy(s->board, gs.board, sizeof s->board);
    std::memcpy(s->dirX, gs.dirX, sizeof s->dirX);
    std::memcpy(s->dirY, gs.dirY, sizeof s->dirY);
    const int n = gs.currentProblem;
    // A number outside the array is still copied below, but no problem board is.
    if (n >= 1 && n <= kMaxProblems)
        std::memcpy(s->problemBoard[n], gs.problemBoard[n], sizeof s->problemBoard[n]);
    s->problemCount = gs.problemCount;
    s->currentProblem = n;
    s->moveCount = gs.moveCount;
    s->gameOver = gs.gameOver;
    s->moveOutcome = gs.moveOutcome;
    s->whiteMove = gs.whiteMove;
    return s;
}

}  // namespace play
