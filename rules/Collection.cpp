// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Collection.h"

namespace rules {

void Collection::PutOnBoard(int n, Board& board) const
{
    if (n >= 1 && n <= kMaxProblems)
        board.PutProblem(problemBoard[n]);
    else
        ForEachPoint([&](int x, int y) { board[x][y] = ceEmpty; });
}

}  // namespace rules
