// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glicko2.h"

#include <cmath>
#include <numbers>

namespace train {

namespace {

// Ratings move to and from the system's own scale by this factor.
constexpr double kScale = 173.7178;
constexpr double kEpsilon = 0.000001;

// Weight of a result: 1 when the opponent's deviation is 0, falling towards 0 as it grows.
double G(double phi) { return 1 / std::sqrt(1 + 3 * phi * phi / (std::numbers::pi * std::numbers::pi)); }

double E(double mu, double muJ, double phiJ) { return 1 / (1 + std::exp(-G(phiJ) * (mu - muJ))); }

// The new volatility by the Illinois method of the published algorithm.
double NewVolatility(double phi, double sigma, double v, double delta, double tau)
{
    // The search runs over x, the logarithm of the squared volatility, so sigma and tau must be
    // above zero.
    const double a = std::log(sigma * sigma);
    auto f = [&](double x) {
        const double ex = std::exp(x), d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2 * d * d) - (x - a) / (tau * tau);
    };
    double A = a, B = 0;
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        int k = 1;
        // Steps down from a by tau until f is no longer negative, so that A and B enclose the
        // root.
        while (f(a - k * tau) < 0)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A), fB = f(B);
    while (std::abs(B - A) > kEpsilon) {
        const double C = A + (A - B) * fA / (fB - fA), fC = f(C);
        // A sign change between B and C moves A up to B; otherwise A stays and its value is
        // halved, which keeps the end that stays from slowing the search.
        if (fC * fB <= 0)
            A = B, fA = fB;
        else
            fA /= 2;
        B = C, fB = fC;
    }
    return std::exp(A / 2);
}

}  // namespace

double ExpectedScore(const Rating& a, const Game& b)
{
    // Only b's deviation counts; equal ratings give 0.5.
    return E((a.rating - 1500) / kScale, (b.rating - 1500) / kScale, b.deviation / kScale);
}

Rating Rate(const Rating& before, std::span<const Game> games, double tau)
{
    const double mu = (before.rating - 1500) / kScale, phi = before.deviation / kScale;
    // Without games the rating stays and the deviation grows: 200 with volatility 0.06 becomes
    // about 200.27. Returning here also avoids dividing by a zero vInverse below.
    if (games.empty())
        return {before.rating, std::sqrt(phi * phi + before.volatility * before.volatility) * kScale,
                before.volatility};
    double vInverse = 0, sum = 0;
    for (const Game& g : games) {
        // Each game is measured against the rating from before the whole batch, not one updated
        // game by game.
        const double muJ = (g.rating - 1500) / kScale, phiJ = g.deviation / kScale, e = E(mu, muJ, phiJ);
        vInverse += G(phiJ) * G(phiJ) * e * (1 - e);
        sum += G(phiJ) * (g.score - e);
    }
    const double v = 1 / vInverse, delta = v * sum;
    const double sigma = NewVolatility(phi, before.volatility, v, delta, tau);
    const double phiStar = std::sqrt(phi * phi + sigma * sigma);
    // The volatility first widens the deviation, then the games' information 1 / v narrows it.
    const double phiNew = 1 / std::sqrt(1 / (phiStar * phiStar) + 1 / v);
    const double muNew = mu + phiNew * phiNew * sum;
    return {muNew * kScale + 1500, phiNew * kScale, sigma};
}

}  // namespace train
