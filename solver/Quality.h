// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a composer asks of a sound problem beyond its soundness: stones that
// each have a role, the kind of key, the idea (motif) it shows, and whether
// White's defence makes a four Black has to see.
#pragma once

#include <string>
#include <vector>

#include "rules/GameState.h"
#include "solver/Solver.h"

enum class KeyKind { kFour, kThree, kQuiet };
const char* KeyKindName(KeyKind k);
// Kinds of key as a set: bit 1 << kind.
constexpr unsigned KindBit(KeyKind k) { return 1u << static_cast<int>(k); }
inline constexpr unsigned kAnyKind = KindBit(KeyKind::kFour) | KindBit(KeyKind::kThree) | KindBit(KeyKind::kQuiet);

// The kind of Black's first stone p on the prepared board (ordinary codes).
KeyKind KindOfKey(rules::Attempt& gs, TPoint p);

// The ideas the generator tells apart, one per problem, the first that fits
// in this order.
enum class Motif {
    kForbiddenTurn,  // a second stone stands on a point forbidden at the start
    kCounterFour,    // a White defence makes a four Black has to block
    kQuietKey,       // the key threatens nothing
    kFourSlide,      // a four, then the four-three's four on the same line
    kFourTurn,       // a four, then the four-three on other lines
    kThreeToFour,    // the key's three becomes the four of the four-three
    kThreeToThree,   // the key's line is the three of the four-three
    kThreeAside,     // the key's three forces White; the four-three is elsewhere
};
constexpr int kMotifCount = 8;
const char* MotifName(Motif m);

struct Stones {
    int black = 0, white = 0;
};
// Black and white stones of problem n as stored (preset white counts white).
Stones CountStones(const GameState& gs, int n);

// Whether some white stone of the lines (each one Black's win against one
// White answer to the key, played from the prepared board) makes a four
// that Black has to block. The board is left as it was.
bool WhiteCounterFour(rules::Attempt& gs, const std::vector<SolverLine>& wins);

// The motif of a problem whose key is line[0].black, line its win against
// the program's White (the second stone a four-three), seconds Black's
// second stones against White's every answer; the board prepared.
Motif MotifOf(rules::Attempt& gs, const SolverLine& line, const std::vector<TPoint>& seconds, bool counterFour);

// Why the stone at p of problem n, sound with the given key, is there: what
// goes wrong without it (the reason a try fails, a second key, the key lost);
// empty when nothing does: the stone is idle.
std::string RoleOfStone(GameState& gs, int n, TPoint key, TPoint p);
// The idle stones of problem n: without any one of them the problem is still
// sound with the same key, and the key is still the only first stone that
// beats the program's White.
std::vector<TPoint> IdleStones(GameState& gs, int n, TPoint key);
