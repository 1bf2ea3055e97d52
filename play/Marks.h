// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board's optional marks show, and the attempt as text: all read
// from the game state with the rules, nothing kept of their own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lang/Text.h"
#include "rules/GameState.h"

namespace play {

// Where Black's next stone would be forbidden (double three, double four,
// overline), judged as the move handler would judge it. A reply marker
// before the first stone is never forbidden: that stone is not judged.
std::vector<TPoint> ForbiddenPoints(const GameState& gs);

// The five stones of the line of exactly five through Black's winning
// stone black, if any.
std::optional<std::array<TPoint, 5>> WinningFive(const GameState& gs, TPoint black);

// "第12問 黒H8 白J9 黒K10": the problem and the stones played so far.
lang::Text AttemptText(int problem, const std::vector<std::pair<TPoint, TPoint>>& moves);

}  // namespace play
