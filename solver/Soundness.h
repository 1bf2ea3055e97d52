// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a problem is sound: exactly one first stone wins against every
// defence, and it is the only first stone that wins against the program's
// own White too.
#pragma once

#include <string>
#include <vector>

#include "rules/GameState.h"
#include "solver/FullWidth.h"
#include "solver/Solver.h"

struct Soundness {
    std::vector<FirstStoneProof> sound;        // first stones winning against every defence
    std::vector<FirstStoneWin> programWins;    // first stones winning against the program's White
    std::vector<FirstStoneProof> programOnly;  // of those, the ones some defence refutes
    // Empty when the problem is sound; else why not, naming the refuting
    // White answers.
    std::string fault;
};

// Examines problem n of the collection in gs. The search for sound first
// stones stops at the second one.
Soundness ExamineProblem(GameState& gs, int n);
