// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A collection of problems as the problem file holds them: each problem's
// stored cells and its author.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/Board.h"

namespace rules {

struct Collection {
    // Indexed by the problem number 1..101 and [x][y] 1..15; slot 0 and
    // row and column 0 are never used.
    int32_t problemBoard[kMaxProblems + 1][16][16] = {};
    std::array<std::string, kMaxProblems + 1> problemAuthor;  // code page 932 bytes
    int32_t problemCount = 0;

    // Puts problem n into the playing area; an empty board for n outside
    // 1..101.
    void PutOnBoard(int n, Board& board) const;
};

}  // namespace rules
