// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a problem, from the full-width solver and never from
// stored answers: the key with Black's win against each of White's defences,
// and every tempting wrong first stone (a four, a three, or the stone the
// player tried) with White's refutation and why it works.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lang/Text.h"
#include "rules/GameState.h"

namespace play {

struct Stone {
    TPoint at;
    int32_t colour;  // ceBlack or ceWhite
};

struct Entry {
    lang::Text text;
    std::vector<Stone> stones;        // the line it plays, in order
    std::optional<TPoint> forbidden;  // a forbidden point its reason names
};

struct Explanation {
    std::optional<TPoint> key;   // a first stone that wins against every defence; none without one
    std::vector<Entry> entries;  // the key's lines first, then the wrong tries
};

// Explains problem currentProblem of gs; tried, when given, is explained too
// even when it is quiet. gs is left as it was.
Explanation Explain(const GameState& gs, std::optional<TPoint> tried = std::nullopt);

}  // namespace play
