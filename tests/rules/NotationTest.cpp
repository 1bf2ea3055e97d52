// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Points in renju notation, both ways, and the names that name no point.
#include "rules/Notation.h"

#include <gtest/gtest.h>

namespace {

TEST(Notation, NamesRoundTrip)
{
    // Renju notation: rows count from the bottom, the board's y from the top.
    const struct { TPoint p; const char* name; } cases[] = {
        {{8, 8}, "H8"}, {{1, 15}, "A1"}, {{1, 1}, "A15"}, {{15, 1}, "O15"}, {{15, 15}, "O1"}, {{3, 9}, "C7"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PointName(c.p), c.name);
        EXPECT_EQ(ParsePointName(c.name), c.p) << c.name;
    }
    for (const char* bad : {"", "H", "P8", "H0", "H16", "H8x", "88"})
        EXPECT_FALSE(ParsePointName(bad).has_value()) << bad;
    EXPECT_EQ(ParsePointName("o15"), (TPoint{15, 1}));
    EXPECT_EQ(PointName({0, 5}), "pass");
}

}  // namespace
