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

// The same for a caller that wants no more than the fault when the problem
// has not exactly one sound first stone: the program's White is then not
// searched (programWins stays empty). A caller that knows the sound first
// stones of this very board (in board-scan order, at most two) passes them
// as known and spares their search; every figure is the same as above.
// A caller that has proved one first stone sound on this very board passes
// it as soundKey: the others are then looked for only among the stones that
// win against the program's White and the points carrying a scripted reply
// (a stone there is not judged), since a stone that wins against every
// defence wins against the program's White too. The program's White is
// searched first; the figures are the same as above, but a refutation may
// name another of White's refuting answers.
struct Examination {
    bool onlyWithOneSound = false;
    const std::vector<TPoint>* known = nullptr;
    TPoint soundKey = {};
    // The quick full-width search: the same verdicts, but refutations may
    // name other White answers.
    bool quick = false;
};
Soundness ExamineProblem(GameState& gs, int n, const Examination& how);
