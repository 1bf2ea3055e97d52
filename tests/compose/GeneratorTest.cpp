// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A problem taken as it stands: its key and every stone's role, nothing
// taken away or added.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "compose/Generator.h"
#include "files/ProblemFile.h"
#include "solver/Soundness.h"

using namespace compose;

namespace {

TEST(Generator, DescribeKeepsEveryStoneAndNamesTheIdleOne)
{
    auto gs = std::make_unique<GameState>();
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    const Soundness s = ExamineProblem(*gs, 1);
    ASSERT_EQ(s.sound.size(), 1u);
    // Problem 1 with a white stone in the far corner, where it plays no part.
    ASSERT_EQ(gs->collection.problemBoard[1][1][1], ceEmpty);
    Position pos;
    ForEachPoint([&](int x, int y) { pos.cell[x][y] = gs->collection.problemBoard[1][x][y]; });
    pos.cell[1][1] = ceWhite;

    Generator generator(1);
    Problem p;
    ASSERT_TRUE(generator.Describe(pos, p));
    EXPECT_EQ(p.first, s.sound[0].first);
    EXPECT_EQ(PositionText(p.position), PositionText(pos));
    EXPECT_EQ(p.line.front().black, p.first);
    EXPECT_EQ(std::ssize(p.roles), p.stones);
    EXPECT_NE(std::find(p.idle.begin(), p.idle.end(), TPoint{1, 1}), p.idle.end());
    EXPECT_NE(std::find(p.roles.begin(), p.roles.end(), "A15 plays no part"), p.roles.end());

    // A lone black stone has no key.
    Position lone;
    lone.cell[8][8] = ceBlack;
    EXPECT_FALSE(generator.Describe(lone, p));
}

// Aims for quiet keys only: a candidate whose narrowed key makes a four or a
// three ends there, and every problem kept has a quiet key.
TEST(Generator, KeysOfAnUnwantedKindEndAfterNarrowing)
{
    Generator generator(1);
    Generator::Aims aims = kEconomyAims;
    aims.favoured = KeyKind::kQuiet, aims.kinds = KindBit(KeyKind::kQuiet);
    generator.SetAims(aims);
    std::vector<Problem> kept;
    generator.Examine(100, kept);
    EXPECT_GT(generator.stats().otherKind, 0);
    for (const Problem& p : kept)
        EXPECT_EQ(p.kind, KeyKind::kQuiet);
}

}  // namespace
