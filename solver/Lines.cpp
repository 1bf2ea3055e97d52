// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Lines.h"

#include <algorithm>

namespace {

bool Open(int32_t cell) { return cell == ceEmpty || cell == ceBlack; }

}  // namespace

// Only windows holding a black stone can matter, so the windows are found
// from the black stones; each is counted from its first black stone only.
Lines MeasureLines(const GameState& gs, const std::vector<TPoint>& stones, bool perPoint)
{
    Lines l;
    auto cell = [&](TPoint s, int k, int d) { return gs.board[s.x + k * gs.dirX[d]][s.y + k * gs.dirY[d]]; };
    auto window = [&](TPoint s, int off, int d, int length) {
        const TPoint start{s.x - off * gs.dirX[d], s.y - off * gs.dirY[d]};
        const int last = length - 1;
        if (!OnBoard(start.x, start.y) || !OnBoard(start.x + last * gs.dirX[d], start.y + last * gs.dirY[d]))
            return -1;
        int blacks = 0;
        for (int k = 0; k < length; ++k) {
            const int32_t c = cell(start, k, d);
            // A six's two ends must be empty; every other point may hold Black.
            const bool middle = length == 5 || (k > 0 && k < last);
            if (middle ? !Open(c) : c != ceEmpty)
                return -1;
            if (c == ceBlack && k < off)
                return -1;  // counted from an earlier stone
            blacks += c == ceBlack;
        }
        return blacks;
    };
    for (const TPoint s : stones)
        for (int d = 1; d <= 4; ++d) {
            for (int off = 0; off < 5 && perPoint; ++off)
                if (const int blacks = window(s, off, d, 5); blacks >= 0)
                    for (int k = 0; k < 5; ++k) {
                        int8_t& f = l.five[s.x + (k - off) * gs.dirX[d]][s.y + (k - off) * gs.dirY[d]];
                        f = std::max<int8_t>(f, static_cast<int8_t>(blacks));
                    }
            for (int off = 1; off < 5; ++off)
                if (const int blacks = window(s, off, d, 6); blacks >= 0) {
                    l.mostSix = std::max(l.mostSix, blacks);
                    l.sixes.push_back({{s.x - off * gs.dirX[d], s.y - off * gs.dirY[d]}, d, blacks});
                    for (int k = 1; k < 5 && perPoint; ++k) {
                        int8_t& m = l.six[s.x + (k - off) * gs.dirX[d]][s.y + (k - off) * gs.dirY[d]];
                        m = std::max<int8_t>(m, static_cast<int8_t>(blacks));
                    }
                }
        }
    return l;
}
