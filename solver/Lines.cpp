// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Lines.h"

#include <algorithm>

#include "rules/LineScans.h"

using rules::kDX;
using rules::kDY;

namespace {

// One open window through a black stone: its line word, the stone's bit c
// and the window's first bit.
struct Window {
    TPoint stone;
    int d, c, start;
    int8_t blacks;
    TPoint At(int bit) const { return {stone.x + (bit - c) * kDX[d], stone.y + (bit - c) * kDY[d]}; }
};

// Only windows holding a black stone can matter, so the windows are found
// from the black stones; each is counted from its first black stone only.
// Each window is a mask on the line word through the stone: every point of a
// five and the middle of a six must be empty or black, a six's two ends
// empty. Off the board no bit is empty or black, so no window leaves it.
// Calls five(w) (only when fives) and six(w) for every window, stone by
// stone, each direction 1..4, the window starting at the stone first.
template <typename Five, typename Six>
void ForEachWindow(GameState& gs, const std::vector<TPoint>& stones, bool fives, Five&& five, Six&& six)
{
    const rules::Patterns& patterns = gs.LinePatterns();
    for (const TPoint s : stones)
        for (int d = 1; d <= 4; ++d) {
            const rules::LineBits& line = patterns.Line(d, s.x, s.y);
            const int c = rules::Patterns::Bit(d, s.x, s.y);
            const uint32_t open = line.black | line.empty;
            const uint32_t earlier = line.black & ((1u << c) - 1);
            for (int start = c; start > c - 5 && fives; --start) {
                const uint32_t window = 0x1Fu << start;
                if ((open & window) == window && (earlier & window) == 0)
                    five(Window{s, d, c, start, rules::kBitsIn5[line.black >> start & 0x1Fu]});
            }
            for (int start = c - 1; start > c - 5; --start) {
                const uint32_t ends = 0x21u << start, middle = 0x1Eu << start;
                if ((line.empty & ends) == ends && (open & middle) == middle && (earlier & middle) == 0)
                    six(Window{s, d, c, start, rules::kBitsIn5[line.black >> start & 0x1Eu]});
            }
        }
}

void Raise(int8_t& cell, int8_t blacks) { cell = std::max(cell, blacks); }

}  // namespace

Lines MeasureLines(GameState& gs, const std::vector<TPoint>& stones, bool perPoint)
{
    Lines l;
    ForEachWindow(
        gs, stones, perPoint,
        [&](const Window& w) {
            for (int k = 0; k < 5; ++k)
                Raise(l.five[w.At(w.start + k).x][w.At(w.start + k).y], w.blacks);
        },
        [&](const Window& w) {
            l.mostSix = std::max<int>(l.mostSix, w.blacks);
            l.sixes.push_back({w.At(w.start), w.d, w.blacks});
            for (int k = 1; k < 5 && perPoint; ++k)
                Raise(l.six[w.At(w.start + k).x][w.At(w.start + k).y], w.blacks);
        });
    return l;
}

int MostSix(GameState& gs, const std::vector<TPoint>& stones)
{
    int most = 0;
    ForEachWindow(gs, stones, false, [](const Window&) {}, [&](const Window& w) { most = std::max<int>(most, w.blacks); });
    return most;
}
