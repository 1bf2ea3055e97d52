// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The walks that keep a position from being a problem: a line of five already
// on the board, or a five one stone away.
#include "common/Diagram.h"

#include <gtest/gtest.h>

TEST(Fives, LinesOfFiveAndFivesInOneStone)
{
    const struct {
        const char* what;
        Diagram rows;
        bool line, inOneStone;
    } cases[] = {
        // A stone more makes six, which is no five for Black.
        {"black five against the right edge", {"..........XXXXX"}, true, false},
        {"black overline of six, diagonal",
         {"X", ".X", "..X", "...X", "....X", ".....X"},
         true,
         false},
        {"white five down a column", {".......O", ".......O", ".......O", ".......O", ".......O"}, true, true},
        {"open black four", {"...XXXX"}, false, true},
        {"black four whose fifth stone makes six", {"XXXX.X"}, false, false},
        {"white broken four", {"OO.OO"}, false, true},
        {"black four closed by the edge and a white stone", {"XXXXO"}, false, false},
        {"colours mixed in one line", {"XXXOOXX", "OOXXXOO"}, false, false},
    };
    for (const auto& c : cases) {
        const auto gs = FromDiagram(c.rows);
        EXPECT_EQ(rules::HasLineOfFive(gs->attempt.board), c.line) << c.what;
        EXPECT_EQ(rules::HasFiveInOneStone(gs->attempt.board), c.inOneStone) << c.what;
    }
}
