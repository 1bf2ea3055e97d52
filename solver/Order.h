// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Orders the points of a search by a small figure, the highest first: the
// order std::stable_sort gives, counted out in one pass without its buffer.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "rules/GameState.h"

// key(p) must lie in 0..63 for every point; equal keys keep their order.
template <typename Key>
void OrderByFigure(std::vector<TPoint>::iterator first, std::vector<TPoint>::iterator last, Key&& key)
{
    constexpr size_t kMost = kBoardSize * kBoardSize;
    const auto n = static_cast<size_t>(last - first);
    if (n < 2)
        return;
    if (n > kMost) {
        std::stable_sort(first, last, [&](TPoint a, TPoint b) { return key(a) > key(b); });
        return;
    }
    std::array<uint8_t, kMost> keys;
    std::array<uint16_t, 65> at{};
    for (size_t i = 0; i < n; ++i) {
        keys[i] = static_cast<uint8_t>(key(first[static_cast<std::ptrdiff_t>(i)]));
        ++at[63 - keys[i] + 1];
    }
    for (size_t k = 1; k < at.size(); ++k)
        at[k] = static_cast<uint16_t>(at[k] + at[k - 1]);
    std::array<TPoint, kMost> sorted;
    for (size_t i = 0; i < n; ++i)
        sorted[at[63 - keys[i]]++] = first[static_cast<std::ptrdiff_t>(i)];
    std::copy(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n), first);
}
