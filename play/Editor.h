// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Composing a problem: the stones a composer sets, and the full-width
// solver's verdict on them as a problem of the collection.
#pragma once

#include <string>
#include <vector>

#include "lang/Text.h"
#include "rules/GameState.h"

namespace play {

// A position being composed, [x][y] with x, y 1..15: ceEmpty, ceBlack or
// ceWhite.
struct Composition {
    int32_t cell[16][16] = {};
    friend bool operator==(const Composition&, const Composition&) = default;
};

// Problem n's stones; reply markers are dropped, the verdict adds its own.
Composition CompositionOf(const GameState& gs, int n);

// A left press sets a black stone, a right press a white one; pressing a
// stone of the colour the press sets takes it away.
void EditPoint(Composition& c, int x, int y, bool white);

enum class VerdictKind {
    kSound,        // one first stone wins against every defence
    kSeveralKeys,  // more than one does
    kProgramOnly,  // none does, but one beats the program's White
    kNoWin,
    kImpossible,  // no game reaches it, or Black wins at once
};

struct Verdict {
    VerdictKind kind = VerdictKind::kNoWin;
    std::vector<TPoint> keys;  // the sound first stones found
    TPoint tempting;           // kProgramOnly: that first stone
    TPoint refutation;         // and White's answer that stops it
    // kSound: the problem's record, white stones and the scripted answers
    // that keep the program's White from losing to a tempting first stone.
    int32_t record[16][16] = {};
    lang::Text text;  // one line for the window
};

inline constexpr const char* kJudging = lang::TrNoop("Editor", "判定中…");

// The verdict on c as problem `slot` of a collection (White's reply rules
// depend on the slot). Takes a few milliseconds to some tens of them.
Verdict JudgeComposition(const Composition& c, int slot = 1);

// The text board of a composed problem, in the form porkar21-check show
// prints and porkar21-check import reads; author in UTF-8.
std::string CompositionText(const Verdict& v, const std::string& author);

}  // namespace play
