// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a wrong first stone fails and why a White defence does not save White,
// in one sentence each, chosen from the few reasons a renju player knows:
// White has a four, White has a three so only fours work, the point Black
// needs is forbidden, White takes Black's winning point, White blocks the
// four, no second threat remains; and on Black's side, White's counter-four
// met first, a point forbidden at the start that can now be played.
#pragma once

#include <optional>
#include <string>

#include "lang/Text.h"
#include "rules/Attempt.h"
#include "solver/Solver.h"

namespace play {

struct Reason {
    Reason() = default;
    Reason(lang::Text t, std::optional<TPoint> f = std::nullopt) : text(std::move(t)), forbidden(f) { }
    lang::Text text;
    std::optional<TPoint> forbidden;  // the forbidden point the reason names
};

// White's three on the board: the white stones of a line that one more
// white stone makes a straight four, "E5–E6–E7"; none without one.
std::optional<std::string> WhiteThree(rules::Attempt& gs);

// Why Black's first stone p loses to White's answer w (whiteThree as
// WhiteThree gave it before p). The board is left as it was.
Reason WhyRefuted(rules::Attempt& gs, TPoint p, TPoint w, const std::optional<std::string>& whiteThree);

// Why p loses by itself: the forbidden kind, or no win against any answer.
Reason LosesByItself(rules::Attempt& gs, TPoint p);

// What Black has to see in the win `line` (key, White's answer, then on) on
// the prepared board: White's counter-four met first, or a point forbidden
// at the start that the line can play; an empty text when it is a plain
// four-three.
Reason WhatTheWinShows(rules::Attempt& gs, const SolverLine& line);

}  // namespace play
