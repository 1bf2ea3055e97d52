// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// One problem measured as a composer and a trainer see it: its single key,
// the kind of key, the idea it shows, the reading a player needs and the
// difficulty that follows.
#pragma once

#include <optional>

#include "rules/GameState.h"
#include "solver/HumanOrder.h"
#include "solver/Quality.h"

struct ProblemMeasure {
    TPoint key;
    KeyKind kind = KeyKind::kThree;
    Motif motif = Motif::kThreeAside;
    bool counterFour = false;
    Reading reading;
    int difficulty = 0;
};

// Problem n of gs.collection measured; none when it has no single sound
// first stone. The attempt's board is used as scratch.
std::optional<ProblemMeasure> MeasureProblem(GameState& gs, int n);
