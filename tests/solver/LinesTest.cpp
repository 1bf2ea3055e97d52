// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Black's lines of five and six: which windows count (open points, empty
// ends, the board's edge, a white stone) and what each point then carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Diagram.h"
#include "rules/Notation.h"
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

std::vector<TPoint> BlackStones(const GameState& gs)
{
    std::vector<TPoint> blacks;
    ForEachPoint([&](int x, int y) {
        if (gs.attempt.board[x][y] == ceBlack)
            blacks.push_back({x, y});
    });
    return blacks;
}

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
        const std::vector<TPoint> blacks = BlackStones(*gs);
        const Lines lines = MeasureLines(gs->attempt, blacks, true);
        EXPECT_EQ(lines.mostSix, c.mostSix) << c.row;
        for (const PointFigures& p : c.points) {
            EXPECT_EQ(lines.five[p.point.x][p.point.y], p.five) << c.row << " at " << p.point.x << "," << p.point.y;
            EXPECT_EQ(lines.six[p.point.x][p.point.y], p.six) << c.row << " at " << p.point.x << "," << p.point.y;
        }
        for (int need = 1; need <= 4; ++need) {
            EXPECT_EQ(HasSix(gs->attempt, need), c.mostSix >= need) << c.row << " need " << need;
            const SixLines sixes = LinesWithSix(gs->attempt.board.LinePatterns(), need);
            EXPECT_EQ((sixes.in[0] | sixes.in[1] | sixes.in[2] | sixes.in[3]) != 0, c.mostSix >= need)
                << c.row << " need " << need;
        }
        EXPECT_EQ(MeasureLines(gs->attempt, blacks, false).sixes.size(), lines.sixes.size()) << c.row;
    }
}

// The searches read single points, a stone about to be played and a white
// answer from the lines as they stand; each reading must agree with
// measuring the board again, at every empty point of a few crowded boards.
TEST(Lines, PointReadingsAgreeWithMeasuringAgain)
{
    const Diagram boards[] = {
        {"...............", "..X.X.........", "...XX..O.......", "..X.XX.........", "...O..X........",
         ".......X.......", "XXX.........O.."},
        {".....O.........", ".....X.X.......", "....X.X........", "...XO.X.X......", ".....XX.O......",
         "....X..X.......", "...O...........", "..........XX.X.", "..........O...."},
    };
    for (const Diagram& rows : boards) {
        auto gs = FromDiagram(rows);
        const std::vector<TPoint> blacks = BlackStones(*gs);
        const Lines before = MeasureLines(gs->attempt, blacks, true);
        ForEachPoint([&](int x, int y) {
            if (gs->attempt.board[x][y] != ceEmpty)
                return;
            const std::string at = PointName({x, y});
            const auto f = FiguresAt(gs->attempt.board.LinePatterns(), {x, y});
            EXPECT_EQ(f.five, before.five[x][y]) << at;
            EXPECT_EQ(f.six, before.six[x][y]) << at;
            bool withStone[5];
            for (int need = 1; need <= 4; ++need) {
                withStone[need] = HasSix(gs->attempt, need, {x, y});
                // A six away from the point stays whatever stands on it.
                if (LinesWithSix(gs->attempt.board.LinePatterns(), need).AwayFrom({x, y})) {
                    EXPECT_TRUE(withStone[need]) << at << " need " << need;
                }
            }
            gs->attempt.board[x][y] = ceBlack;
            for (int need = 1; need <= 4; ++need)
                EXPECT_EQ(withStone[need], HasSix(gs->attempt, need)) << at << " need " << need;
            // A white stone keeps every other six, in the same order.
            gs->attempt.board[x][y] = ceWhite;
            std::vector<std::string> kept, measured;
            auto text = [](const Lines::Six& six) {
                return PointName(six.start) + " " + std::to_string(six.d) + " " + std::to_string(six.blacks);
            };
            for (const Lines::Six& six : before.sixes) {
                bool holds = false;
                for (int k = 0; k < 6; ++k)
                    holds = holds || (six.start.x + k * dirX[six.d] == x && six.start.y + k * dirY[six.d] == y);
                if (!holds)
                    kept.push_back(text(six));
            }
            for (const Lines::Six& six : MeasureLines(gs->attempt, blacks, false).sixes)
                measured.push_back(text(six));
            EXPECT_EQ(kept, measured) << at;
            // Measured again into the lines of the board before, whose
            // sixes and most must give way to the new ones.
            Lines reused = before;
            MeasureLines(gs->attempt.board.LinePatterns(), blacks, false, reused);
            measured.clear();
            for (const Lines::Six& six : reused.sixes)
                measured.push_back(text(six));
            EXPECT_EQ(kept, measured) << at;
            EXPECT_EQ(reused.mostSix, MeasureLines(gs->attempt, blacks, false).mostSix) << at;
            gs->attempt.board[x][y] = ceEmpty;
        });
    }
}

}  // namespace
