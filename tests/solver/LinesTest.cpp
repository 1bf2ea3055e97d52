// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Black's lines of five and six: which windows count (open points, empty
// ends, the board's edge, a white stone) and what each point then carries.
#include <gtest/gtest.h>

#include <vector>

#include "common/Diagram.h"
#include "solver/Lines.h"

namespace {

struct PointFigures {
    TPoint point;
    int five, six;
};

struct LinesCase {
    const char* row;  // row 8 of an otherwise empty board
    int mostSix;
    std::vector<PointFigures> points;
};

TEST(Lines, WindowsOfFiveAndSixThroughBlackStones)
{
    const LinesCase cases[] = {
        // Two sixes hold all three stones: x 3..8 and 4..9; the ends of the
        // first carry no six, the windows of five fade to the right.
        {"....XXX........", 3, {{{4, 8}, 3, 3}, {{8, 8}, 3, 3}, {{3, 8}, 3, 0}, {{9, 8}, 3, 0}, {{11, 8}, 1, 0},
                                {{12, 8}, 0, 0}, {{5, 5}, 1, 1}}},
        // White stones on both sides leave four open points: no five, no
        // six in the row; only the single stones' other lines remain.
        {"...OXXX.O......", 1, {{{8, 8}, 0, 0}, {{5, 8}, 1, 1}, {{5, 5}, 1, 1}}},
        // At the edge no six can hold the stones (its end would be off the
        // board or black), while the five from the edge still counts.
        {"XXX............", 1, {{{5, 8}, 3, 0}, {{4, 8}, 3, 0}, {{6, 8}, 2, 0}, {{1, 5}, 1, 1}}},
    };
    for (const LinesCase& c : cases) {
        Diagram rows(7, "");
        rows.push_back(c.row);
        auto gs = FromDiagram(rows);
        std::vector<TPoint> blacks;
        ForEachPoint([&](int x, int y) {
            if (gs->board[x][y] == ceBlack)
                blacks.push_back({x, y});
        });
        const Lines lines = MeasureLines(*gs, blacks, true);
        EXPECT_EQ(lines.mostSix, c.mostSix) << c.row;
        for (const PointFigures& p : c.points) {
            EXPECT_EQ(lines.five[p.point.x][p.point.y], p.five) << c.row << " at " << p.point.x << "," << p.point.y;
            EXPECT_EQ(lines.six[p.point.x][p.point.y], p.six) << c.row << " at " << p.point.x << "," << p.point.y;
        }
        for (int need = 1; need <= 4; ++need)
            EXPECT_EQ(HasSix(*gs, need), c.mostSix >= need) << c.row << " need " << need;
        EXPECT_EQ(MeasureLines(*gs, blacks, false).sixes.size(), lines.sixes.size()) << c.row;
    }
}

}  // namespace
