// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Lines.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// Only windows holding a black stone can matter, so the sixes are found
// from the black stones; each is counted from its first black stone only,
// so no six through the stone starts at or below an earlier black stone of
// its line. Every point of a six's middle must be empty or black, its two
// ends empty; off the board no bit is empty or black, so no six leaves it.
// Bit s of a mask below is the six starting at s. Calls six(w) for every
// six, stone by stone, each direction 1..4, the highest start first.
template <typename Six>
void ForEachSix(const rules::Patterns& patterns, const std::vector<TPoint>& stones, Six&& six)
{
    for (const TPoint s : stones)
        for (int d = 1; d <= 4; ++d) {
            const rules::LineBits& line = patterns.Line(d, s.x, s.y);
            const int c = rules::Patterns::Bit(d, s.x, s.y);
            const uint32_t open = line.black | line.empty;
            const uint32_t earlier = line.black & ((1u << c) - 1);
            const int lowest = std::max(c - 4, earlier != 0 ? 32 - std::countl_zero(earlier) : 0);
            const uint32_t from = ~0u << lowest;
            const uint32_t middle = open >> 1 & open >> 2 & open >> 3 & open >> 4;
            uint32_t starts = line.empty & line.empty >> 5 & middle & from & ((1u << c) - 1);
            while (starts != 0) {
                const int start = 31 - std::countl_zero(starts);
                starts &= ~(1u << start);
                six(Window{s, d, c, start, rules::kBitsIn5[line.black >> start & 0x1Eu]});
            }
        }
}

void Raise(int8_t& cell, int8_t blacks) { cell = std::max(cell, blacks); }

// Raises the five table along every line that holds a black stone: each
// open five with k black stones covers its points with k, and a point takes
// the most of the fives covering it, in all four directions.
void RaiseFives(const rules::Patterns& patterns, int8_t (&table)[kBoardCells][kBoardCells])
{
    struct Raise {
        int8_t (&table)[kBoardCells][kBoardCells];
        int8_t blacks;
        void Add(int x, int y) { table[x][y] = std::max(table[x][y], blacks); }
    };
    for (int d = 1; d <= 4; ++d)
        for (uint32_t lines = patterns.LinesWith(false, 1, d); lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            const rules::LineBits& l = patterns.LineAt(d, line);
            const uint32_t open = l.black | l.empty;
            uint32_t covered[6] = {};
            for (uint32_t starts = open & open >> 1 & open >> 2 & open >> 3 & open >> 4; starts != 0;
                 starts &= starts - 1) {
                const int start = std::countr_zero(starts);
                covered[rules::kBitsIn5[l.black >> start & 0x1Fu]] |= 0x1Fu << start;
            }
            uint32_t done = 0;
            for (int k = 5; k >= 1; --k) {
                Raise raise{table, static_cast<int8_t>(k)};
                rules::AddLinePoints(raise, d, line, covered[k] & ~done);
                done |= covered[k];
            }
        }
}

void ClearTables(Lines& l)
{
    std::memset(l.five, 0, sizeof l.five);
    std::memset(l.six, 0, sizeof l.six);
}

}  // namespace

Lines MeasureLines(rules::Attempt& gs, const std::vector<TPoint>& stones, bool perPoint)
{
    return MeasureLines(gs.board.LinePatterns(), stones, perPoint);
}

Lines MeasureLines(const rules::Patterns& patterns, const std::vector<TPoint>& stones, bool perPoint)
{
    Lines l;
    MeasureLines(patterns, stones, perPoint, l);
    return l;
}

void MeasureLines(const rules::Patterns& patterns, const std::vector<TPoint>& stones, bool perPoint, Lines& l)
{
    l.sixes.clear(), l.mostSix = 0;
    l.sixes.reserve(4 * stones.size());
    ForEachSix(patterns, stones, [&](const Window& w) {
        l.mostSix = std::max<int>(l.mostSix, w.blacks);
        l.sixes.push_back({w.At(w.start), w.d, w.blacks});
    });
    if (perPoint)
        AddPointTables(patterns, stones, l);
}

void AddPointTables(const rules::Patterns& patterns, const std::vector<TPoint>&, Lines& lines)
{
    ClearTables(lines);
    RaiseFives(patterns, lines.five);
    for (const Lines::Six& six : lines.sixes)
        for (int k = 1; k < 5; ++k)
            Raise(lines.six[six.start.x + k * kDX[six.d]][six.start.y + k * kDY[six.d]],
                  static_cast<int8_t>(six.blacks));
}

PointFigures FiguresAt(const rules::Patterns& patterns, TPoint p)
{
    PointFigures f;
    for (int d = 1; d <= 4; ++d) {
        const rules::LineBits& line = patterns.Line(d, p.x, p.y);
        const int c = rules::Patterns::Bit(d, p.x, p.y);
        const uint32_t open = line.black | line.empty;
        const uint32_t middle = open >> 1 & open >> 2 & open >> 3 & open >> 4;
        // The fives starting at c - 4 .. c, the sixes at c - 4 .. c - 1.
        for (uint32_t starts = open & middle & 0x1Fu << (c - 4); starts != 0; starts &= starts - 1)
            f.five = std::max<int>(f.five, rules::kBitsIn5[line.black >> std::countr_zero(starts) & 0x1Fu]);
        for (uint32_t starts = line.empty & line.empty >> 5 & middle & 0xFu << (c - 4); starts != 0;
             starts &= starts - 1)
            f.six = std::max<int>(f.six, rules::kBitsIn5[line.black >> std::countr_zero(starts) & 0x1Eu]);
    }
    return f;
}

bool HasSix(rules::Attempt& gs, int need, TPoint black) { return HasSix(gs.board.LinePatterns(), need, black); }

bool HasSix(const rules::Patterns& patterns, int need, TPoint black)
{
    for (int d = 1; d <= 4; ++d) {
        // The line through the added stone is read with it, whatever its count.
        const int through = black.x != 0 ? rules::kLineMap.at[d][black.x][black.y].line : -1;
        uint32_t lines = patterns.LinesWith(false, std::min(need, 4), d);
        if (through >= 0)
            lines |= 1u << through;
        for (; lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            rules::LineBits l = patterns.LineAt(d, line);
            int blacks = patterns.BlacksOn(d, line);
            if (line == through)
                l = rules::WithBlack(l, rules::Patterns::Bit(d, black.x, black.y)), ++blacks;
            if (blacks < need)
                continue;
            const uint32_t open = l.black | l.empty;
            for (uint32_t starts = l.empty & l.empty >> 5 & open >> 1 & open >> 2 & open >> 3 & open >> 4; starts != 0;
                 starts &= starts - 1)
                if (rules::kBitsIn5[l.black >> std::countr_zero(starts) & 0x1Eu] >= need)
                    return true;
        }
    }
    return false;
}

SixLines LinesWithSix(const rules::Patterns& patterns, int need)
{
    SixLines found;
    for (int d = 1; d <= 4; ++d)
        for (uint32_t lines = patterns.LinesWith(false, std::min(need, 4), d); lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            const rules::LineBits& l = patterns.LineAt(d, line);
            const uint32_t open = l.black | l.empty;
            for (uint32_t starts = l.empty & l.empty >> 5 & open >> 1 & open >> 2 & open >> 3 & open >> 4; starts != 0;
                 starts &= starts - 1)
                if (rules::kBitsIn5[l.black >> std::countr_zero(starts) & 0x1Eu] >= need) {
                    found.in[d - 1] |= 1u << line;
                    break;
                }
        }
    return found;
}

bool SixLines::AwayFrom(TPoint p) const
{
    for (int d = 1; d <= 4; ++d)
        if ((in[d - 1] & ~(1u << rules::kLineMap.at[d][p.x][p.y].line)) != 0)
            return true;
    return false;
}
