// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// One attempt at a problem: the board in play, the stones Black has used,
// how the last one ended and White's answer to it. Small enough to copy
// for a search; nothing of the collection or the progress.
#pragma once

#include <cstdint>

#include "rules/Board.h"

// Outcome of the last black move (moveOutcome).
enum MoveOutcome : int32_t {
    moContinue = 0,
    moWhiteFive = 1,
    moSolved = 2,
    moOutOfStones = 3,
    moDoubleThree = 4,
    moDoubleFour = 5,
    moOverline = 6,
};

namespace rules {

struct Attempt {
    Board board;
    int32_t currentProblem = 0;  // the collection's slot, 1..101 (White's reply looks at it)
    int32_t moveCount = 0;       // Black's stones so far, the one being settled included
    int32_t gameOver = 0;
    int32_t moveOutcome = moContinue;
    TPoint whiteMove;  // White's last answer, (0, 0) for none

    // Settles Black's stone at (x, y) after the move handler has counted it
    // in moveCount: the scripted answer to a first stone on a reply marker,
    // or the conversion of the problem's codes, the judgement and White's
    // reply. Sets gameOver, moveOutcome and whiteMove and writes the
    // stones that stay into the board. The solved mark and its date are the
    // caller's, on moveOutcome == moSolved.
    void SettleBlackMove(int x, int y);
    // White's answer to Black's stone just judged `judge` (jdPlain, jdThree).
    WhiteReply ChooseWhiteReply(int judge) { return board.ChooseWhiteReply(judge, currentProblem, moveCount); }
};

}  // namespace rules
