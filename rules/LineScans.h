// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The line scans of the judge on one line word of rules::Patterns: a run of
// black stones is a count of leading ones, the first empty point of a side
// the nearest empty-or-stop bit. The examined point is at bit c, 9..23.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "rules/Patterns.h"

namespace rules {

// The directions a scan examines: dir alone when it is 1..4, else all four.
struct DirRange {
    int first, last;
};
inline DirRange Directions(int dir) { return dir >= 1 && dir <= 4 ? DirRange{dir, dir} : DirRange{1, 4}; }

inline constexpr int kDX[5] = {0, 1, 0, 1, 1};
inline constexpr int kDY[5] = {0, 0, 1, 1, -1};

// The line with a black stone at bit c.
inline LineBits WithBlack(LineBits l, int c)
{
    const uint32_t m = 1u << c;
    l.black |= m, l.white &= ~m, l.empty &= ~m, l.stop &= ~m;
    return l;
}

// Stones of a kind next to bit c on the backward (lower bits) and forward
// side; bit c itself is not read. c is 9..23.
inline int RunBack(uint32_t bits, int c) { return std::countl_one(bits << (32 - c)); }
inline int RunForward(uint32_t bits, int c) { return std::countr_one(bits >> (c + 1)); }

// CheckBlackFive in one direction: 1 exactly five, 2 six or more, else 0.
inline int LineBlackFive(const LineBits& l, int c)
{
    const int n = std::min(RunBack(l.black, c), 5) + std::min(RunForward(l.black, c), 5);
    return n == 4 ? 1 : n > 4 ? 2 : 0;
}

// FirstEmpty on the line: the distance of the first empty point within
// reach, black stones and other codes stepped over; 0 when a stop bit
// (white, negative, off the board) comes first. The bits below 9 and above
// 23 are stop bits, so both masks are never zero.
inline int LineFirstEmptyBack(const LineBits& l, int c, int reach)
{
    const uint32_t m = (l.empty | l.stop) & ((1u << c) - 1);
    const int h = 31 - std::countl_zero(m);
    const int k = c - h;
    return k <= reach && (l.empty >> h & 1u) ? k : 0;
}
inline int LineFirstEmptyForward(const LineBits& l, int c, int reach)
{
    const uint32_t m = (l.empty | l.stop) >> (c + 1);
    const int k = std::countr_zero(m) + 1;
    return k <= reach && (l.empty >> (c + k) & 1u) ? k : 0;
}
inline int LineFirstEmpty(const LineBits& l, int c, int sign, int reach)
{
    return sign < 0 ? LineFirstEmptyBack(l, c, reach) : LineFirstEmptyForward(l, c, reach);
}

// CountFours in one direction, the stone already at bit c.
struct LineFours {
    int count = 0;
    bool straight = false;
    bool completion = false;  // lastFourDir becomes this direction
};
inline LineFours FoursInLine(const LineBits& l, int c)
{
    LineFours f;
    int b = LineFirstEmptyBack(l, c, 4);
    if (b > 0 && LineBlackFive(l, c - b) == 1)
        ++f.count, f.completion = true;
    else
        b = 0;
    const int k = LineFirstEmptyForward(l, c, 4);
    if (k > 0 && LineBlackFive(l, c + k) == 1) {
        f.completion = true;
        if (b > 0 && b + k == 5)
            f.straight = true;
        else
            ++f.count;
    }
    return f;
}

// At least n (1..4) bits set: cheaper than a bit count on processors
// without POPCNT, the default of the distribution's x86-64 flags.
inline bool AtLeast(uint32_t m, int n)
{
    for (int i = 1; i < n && m != 0; ++i)
        m &= m - 1;
    return m != 0;
}

// The bits set in a value below 32: a window of five points at most.
inline constexpr int8_t kBitsIn5[32] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                        1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};

// The black stones within four points on both sides of bit c.
inline uint32_t BlacksNear(const LineBits& l, int c) { return l.black & (0x1EFu << (c - 4)); }

// Adds the points of the bits of one line (playing-area bits only).
template <typename Set>
void AddLinePoints(Set& set, int d, int line, uint32_t bits)
{
    for (; bits != 0; bits &= bits - 1) {
        const int pos = std::countr_zero(bits) - 8;
        switch (d) {
        case 1: set.Add(pos, line); break;
        case 2: set.Add(line, pos); break;
        case 3: set.Add(pos, pos - line + 15); break;
        default: set.Add(pos, line + 1 - pos); break;
        }
    }
}

}  // namespace rules
