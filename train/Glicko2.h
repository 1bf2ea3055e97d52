// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The Glicko-2 rating system as published by its author: a rating, its
// deviation (how sure it is) and its volatility, updated once per rating
// period from the games of that period.
#pragma once

#include <span>

namespace train {

struct Rating {
    double rating = 1500, deviation = 350, volatility = 0.06;
};

// One game of the period: the opponent's rating and deviation, and the score
// (1 a win, 0 a loss, 0.5 a draw).
struct Game {
    double rating = 1500, deviation = 350, score = 0;
};

// The system constant that limits how fast the volatility moves; the
// author suggests 0.3 to 1.2.
inline constexpr double kTau = 0.5;

// The rating after one period with the given games; a period without games
// only widens the deviation.
Rating Rate(const Rating& before, std::span<const Game> games, double tau = kTau);

// The expected score of a player of rating a against b (b's deviation
// counted), as the system predicts it.
double ExpectedScore(const Rating& a, const Game& b);

}  // namespace train
