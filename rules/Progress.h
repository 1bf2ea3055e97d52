// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress through a collection, as the progress file holds
// it: a solved mark and its date per problem, and whether stones sound.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/Board.h"

// The progress text of an unsolved problem.
inline constexpr const char* kUnsolvedText = "--------";

namespace rules {

struct Progress {
    // Indexed by the problem number 1..101; slot 0 is never used.
    std::array<std::string, kMaxProblems + 1> solvedDate;  // "--------" or a date
    int32_t solved[kMaxProblems + 1] = {};
    bool soundOn = true;
    // The first problem the progress file lists unsolved, 0 when it lists
    // none: where the game goes on.
    int32_t firstUnsolved = 0;
};

}  // namespace rules
