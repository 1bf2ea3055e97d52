// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Attempt.h"

#include <utility>

namespace rules {

namespace {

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

void Attempt::SettleBlackMove(int x, int y)
{
    const int32_t cell = std::as_const(board)[x][y];
    if (moveCount == 1 && Board::IsReplyMarker(cell)) {
        board.Set(x, y, ceBlack);
        whiteMove = Board::DecodeMarker(cell);
        board.Set(whiteMove.x, whiteMove.y, ceWhite);
        moveOutcome = moContinue;
        return;
    }
    if (moveCount == 1 || moveCount == 2)
        board.ConvertProblemCodes();

    TPoint reply;
    const int j = board.JudgeMove(x, y);
    if (const int ending = EndingOutcome(j); ending != moContinue) {
        gameOver = 1, moveOutcome = ending;
    } else {
        board.Set(x, y, ceBlack);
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
        board.Set(reply.x, reply.y, ceWhite);
    whiteMove = reply;
    if (gameOver == 0)
        moveOutcome = moContinue;
}

}  // namespace rules
