// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the attempt for work that changes the board in place: the hint,
// the solution, the explanation and the marks search on it, never on the
// window's own state.
#pragma once

#include <memory>

#include "rules/GameState.h"

namespace play {

// A state of its own for a search or judgement that works in place: the
// attempt's board, problem and counts, nothing the window shows.
std::unique_ptr<GameState> Scratch(const GameState& gs);

}  // namespace play
