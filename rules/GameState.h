// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game a window shows: the attempt at the current problem, the
// collection it comes from and the player's progress through it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/Attempt.h"
#include "rules/Collection.h"

// Result of loading the two data files (loadStatus).
constexpr int lsOk = 0;
constexpr int lsNoProblemFile = 1;
constexpr int lsBadDataFile = 2;

// The progress text of an unsolved problem.
inline constexpr const char* kUnsolvedText = "--------";

class GameState {
public:
    rules::Attempt attempt;
    rules::Collection collection;
    // Per-problem progress, indexed by the problem number 1..101.
    std::array<std::string, kMaxProblems + 1> solvedDate;  // "--------" or a date
    int32_t solved[kMaxProblems + 1] = {};
    int32_t loadStatus = lsOk;
    int32_t progressChanged = 0;

    // Puts problem attempt.currentProblem on the board.
    void PutProblemOnBoard() { collection.PutOnBoard(attempt.currentProblem, attempt.board); }
};
