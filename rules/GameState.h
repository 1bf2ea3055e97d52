// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game a window shows: the attempt at the current problem, the
// collection it comes from and the player's progress through it.
#pragma once

#include <cstdint>

#include "rules/Attempt.h"
#include "rules/Collection.h"
#include "rules/Progress.h"

// Result of loading the two data files (loadStatus).
enum LoadStatus : int32_t {
    lsOk = 0,
    lsNoProblemFile = 1,
    lsBadDataFile = 2,
};

class GameState {
public:
    rules::Attempt attempt;
    rules::Collection collection;
    rules::Progress progress;
    int32_t loadStatus = lsOk;
    int32_t progressChanged = 0;

    // Puts problem attempt.currentProblem on the board.
    void PutProblemOnBoard() { collection.PutOnBoard(attempt.currentProblem, attempt.board); }
};
