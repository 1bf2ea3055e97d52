// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// How much a person reads before finding a problem's key. A player tries
// first stones in a natural order, fours, then threes, then quiet stones
// near Black's shapes, and reads each try until it is refuted or proved;
// White's defences are read the likeliest first, as the full-width solver
// orders them. The count of positions read up to the proof of the key is
// the search part of the problem's difficulty.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Attempt.h"

// First stones in the order a player tries them on the prepared board
// (ordinary codes): fours, threes, then quiet stones near Black's stones,
// the ones in Black's fullest lines first. Forbidden points are left out.
std::vector<TPoint> PlayerOrder(rules::Attempt& gs);

struct Reading {
    int64_t positions = 0;  // black stones tried, over every first stone read
    int tries = 0;          // first stones read before the key
};

// The reading up to and including the proof of key on the prepared board.
Reading ReadUntilKey(rules::Attempt& gs, TPoint key);

struct DifficultyParts {
    Reading reading;
    bool quietKey = false, counterFour = false, forbiddenTurn = false;
};
// The difficulty a player feels; the weights are explained with the code.
int Difficulty(const DifficultyParts& d);
