// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Help for a stuck player, from the solver and never from a file of answers:
// the stone to try next, the winning line to watch, and the way back by one
// stone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/Attempt.h"
#include "play/History.h"
#include "rules/GameState.h"
#include "solver/Solver.h"

namespace play {

inline constexpr const char* kNoWinLeft = lang::TrNoop("Attempt", "もう勝てません。やり直しましょう");
inline constexpr const char* kUndoWins = lang::TrNoop("Attempt", "一手戻せば勝てます (Ctrl+Z)");

// Before Black's first stone, the problem's key first stone; later, the next
// black stone that still wins against the program's White. Nothing once no
// stone wins any more or the attempt is over. gs is left as it was.
std::optional<TPoint> HintStone(const GameState& gs);

// The winning line of problem currentProblem from a fresh attempt, Black's
// stones with the program's answers; empty when the problem has no win.
SolverLine SolutionLine(const GameState& gs);

// The progress view's title: "解いた問題 37 / 101".
lang::Text ProgressTitle(const GameState& gs);

// Whether taking back Black's last stone gives a position that still wins.
bool UndoWins(const GameState& gs, const History& history);

}  // namespace play
