// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The measures of a problem's quality: the order a player tries first stones
// in, and the kinds of key.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Diagram.h"
#include "solver/HumanOrder.h"
#include "solver/Quality.h"

namespace {

// Black: an open three (J9 J10 J11), a two (E8 F8) and two twos meeting at
// C5, a double three.
const Diagram kShapes = {
    "...............",  // 15
    "...............",  // 14
    "...............",  // 13
    "...............",  // 12
    ".........X.....",  // 11
    ".........X.....",  // 10
    ".........X.....",  //  9
    "....XX.........",  //  8
    "...............",  //  7
    "...............",  //  6
    "...XX..........",  //  5
    "..X............",  //  4
    "..X............",  //  3
};

TEST(PlayerOrder, FoursThenThreesThenQuietStonesNearBlack)
{
    auto gs = FromDiagram(kShapes);
    const std::vector<TPoint> order = PlayerOrder(gs->attempt);
    ASSERT_FALSE(order.empty());
    int last = 0;
    for (const TPoint p : order) {
        const int judge = gs->attempt.board.JudgeMove(p.x, p.y);
        ASSERT_TRUE(judge == jdPlain || judge == jdThree) << p.x << "," << p.y;
        const int group = gs->attempt.board.CountFours(p.x, p.y, 0) != 0 ? 0 : judge == jdThree ? 1 : 2;
        EXPECT_GE(group, last) << p.x << "," << p.y;
        last = group;
        if (group == 2) {
            bool near = false;
            ForEachPoint([&](int x, int y) { near = near || (gs->attempt.board[x][y] == ceBlack && std::abs(x - p.x) <= 2 && std::abs(y - p.y) <= 2); });
            EXPECT_TRUE(near) << p.x << "," << p.y;
        }
    }
    // Both straight-four points of the three come first; the double three at
    // C5 is never tried.
    EXPECT_EQ(KindOfKey(gs->attempt, order[0]), KeyKind::kFour);
    EXPECT_EQ(std::count_if(order.begin(), order.end(), [&](TPoint p) { return p == TPoint{10, 4} || p == TPoint{10, 8}; }), 2);
    EXPECT_EQ(std::find(order.begin(), order.end(), TPoint{3, 11}), order.end());
    EXPECT_EQ(gs->attempt.board.JudgeMove(3, 11), jdDoubleThree);
    EXPECT_EQ(KindOfKey(gs->attempt, {7, 8}), KeyKind::kThree);
    EXPECT_EQ(KindOfKey(gs->attempt, {12, 12}), KeyKind::kQuiet);
}

}  // namespace
