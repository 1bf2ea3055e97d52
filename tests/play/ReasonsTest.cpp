// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The reason each wrong try gets, one small position per reason: 'p' is
// Black's try, 'w' White's answer, both empty on the board.
#include "play/Reasons.h"

#include <gtest/gtest.h>

#include "common/Diagram.h"
#include "rules/Notation.h"

namespace {

// Ties a board to the two points marked on its diagram. The board is held through a unique_ptr, so
// a Position can be moved but not copied.
struct Position {
    std::unique_ptr<GameState> gs;
    TPoint p, w;
};

Position Read(const Diagram& rows)
{
    // Both points start value-initialised and stay so when their letter is absent, as 'w' is in
    // the double-three diagram below.
    Position pos{FromDiagram(rows), {}, {}};
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // Columns and rows count from 1 at the top left: a 'p' at index 10 of the third row
            // becomes {11, 3}, which is K13.
            const TPoint at{static_cast<int>(c) + 1, static_cast<int>(r) + 1};
            if (rows[r][c] == 'p')
                pos.p = at;
            if (rows[r][c] == 'w')
                pos.w = at;
        }
    return pos;
}

struct Case {
    const char* reason;
    Diagram rows;
    const char* expected;
};

}  // namespace

TEST(Reasons, EachWrongTryGetsTheReasonItsPositionShows)
{
    // In the third case D11 makes B11–C11–D11, so E11 would complete a four along that row and
    // another down E14–E13–E12: the double four its text names.
    const Case cases[] = {
        {"White answers with a four", {"OOOw", "", "          p"}, "K13? 白 D15 で白の四 (A15–B15–C15–D15)。黒が止めた後、四三が残りません"},
        {"White's three leaves Black only fours",
         {"", "   OOOw", "", "          p"},
         "K12? 白に三 (D14–E14–F14) があり、黒は四で攻めるしかありません。白 G14 で白の四"},
        {"the point Black needs is forbidden",
         {"    O", "    X", "    X", "    X", " XXp", "", "", "", "", "", "", "", "", "", "              w"},
         "D11? 白 O1 の後、黒の狙う E11 は四々禁で打てません"},
        {"White blocks the four", {"XXXpw"}, "D15? 白 E15 が四を止め、四三が残りません"},
        {"White takes Black's winning point", {"", "", "", "", "", "", "", ".....XXpw"},
         "H8? 白 I8 が黒の勝ちの点を先に取ります"},
        {"nothing else is left", {"", "", "", "", "", "", "w", "       p"}, "H8? 白 A9 で止められ、二つ目の狙いが残りません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Position pos = Read(c.rows);
        // Taken before either stone is placed, so it describes the threes White already has, such
        // as D14–E14–F14 in the second case.
        const auto three = play::WhiteThree(pos.gs->attempt);
        const GameState before = *pos.gs;
        const std::string text = play::WhyRefuted(pos.gs->attempt, pos.p, pos.w, three).text.Str();
        // The first case's try stands far off; its name comes from the diagram.
        EXPECT_EQ(text.substr(text.find('?')), std::string(c.expected).substr(std::string(c.expected).find('?')));
        // Only the part from '?' on is compared with the table; the point name before it is
        // checked against the diagram's 'p'. A text without '?' makes substr throw.
        EXPECT_EQ(text.substr(0, text.find('?')), PointName(pos.p));
        EXPECT_TRUE(SameBoard(before, *pos.gs)) << "the board is left as it was";
    }
}

TEST(Reasons, AForbiddenTryAndWhatTheKeysWinsShow)
{
    // H7 joins F7–G7 along the row and H9–H8 down the column, two open threes at once.
    Position forbidden = Read({"", "", "", "", "", "", "       X", "       X", "     XXp"});
    EXPECT_EQ(play::LosesByItself(forbidden.gs->attempt, forbidden.p).text.Str(), "H7? 三々禁です");
    EXPECT_EQ(play::LosesByItself(forbidden.gs->attempt, forbidden.p).forbidden, forbidden.p);

    // White's answer makes a four: Black blocks it first.
    Position counter = Read({"OOOw", "", "          p"});
    // Each step pairs a black stone with White's answer. D15 completes A15–D15 against the left
    // edge, so {5, 1}, E15, is the only block.
    const SolverLine blocked = {{counter.p, counter.w, moContinue}, {{5, 1}, {}, moContinue}};
    EXPECT_EQ(play::WhatTheWinShows(counter.gs->attempt, blocked).text.Str(), "白の四を E15 で止めてから");

    // The line's stone on a point forbidden at the start: White's answer
    // closes one of its threes, or nothing does.
    Position opened = Read({"", "", "", "", "", "", "       X", "       X", "     XX.w", "", "", "", "", "p"});
    // I7 stands at the end of the row F7–G7–H7, which leaves only the column as an open three when
    // {8, 9}, H7, is played.
    const SolverLine answered = {{opened.p, opened.w, moContinue}, {{8, 9}, {}, moContinue}};
    const GameState before = *opened.gs;
    EXPECT_EQ(play::WhatTheWinShows(opened.gs->attempt, answered).text.Str(), "初め三々禁の H7 が 白 I7 の後は打てます");
    EXPECT_TRUE(SameBoard(before, *opened.gs)) << "the board is left as it was";
    Position turned = Read({"", "", "", "", "", "", "       X", "       X", "     XX.", "", "", "", "", "p", "w"});
    // Here White's answer is A1, away from both threes, so the expected text names no white stone.
    const SolverLine line = {{turned.p, turned.w, moContinue}, {{8, 9}, {}, moContinue}};
    EXPECT_EQ(play::WhatTheWinShows(turned.gs->attempt, line).text.Str(), "初め三々禁の H7 がここでは打てます");
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(play::WhatTheWinShows(turned.gs->attempt, line).forbidden, (TPoint{8, 9}));
    // A15 was not forbidden at the start, so there is nothing to tell and the text stays empty.
    const SolverLine plain = {{turned.p, turned.w, moContinue}, {{1, 1}, {}, moContinue}};
    EXPECT_TRUE(play::WhatTheWinShows(turned.gs->attempt, plain).text.Empty());
}
