// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The searches' point order: by figure, the highest first, ties in the order
// given, as std::stable_sort puts them; the search lines depend on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "solver/Order.h"

namespace {

TEST(Order, ByFigureAsStableSortPutsThem)
{
    std::mt19937 rng(5);
    // Lists empty, of one point, all of one figure, of the whole board, and
    // with the figures from 0 to the highest allowed, 63.
    const std::vector<std::pair<size_t, int>> shapes = {{0, 1}, {1, 5}, {40, 1}, {225, 6}, {225, 64}, {90, 38}};
    for (const auto& [size, figures] : shapes) {
        int key[kBoardCells][kBoardCells] = {};
        std::vector<TPoint> points;
        ForEachPoint([&](int x, int y) { points.push_back({x, y}); });
        std::shuffle(points.begin(), points.end(), rng);
        points.resize(size);
        for (const TPoint p : points)
            key[p.x][p.y] = std::uniform_int_distribution<int>(0, figures - 1)(rng);
        // Only the part after the first point is ordered.
        const auto from = static_cast<std::ptrdiff_t>(size > 0);
        std::vector<TPoint> expected = points;
        std::stable_sort(expected.begin() + from, expected.end(),
                         [&](TPoint a, TPoint b) { return key[a.x][a.y] > key[b.x][b.y]; });
        OrderByFigure(points.begin() + from, points.end(), [&](TPoint p) { return key[p.x][p.y]; });
        EXPECT_EQ(points, expected) << size << " points, " << figures << " figures";
    }
}

}  // namespace
