// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Invariants over many random positions: no operation leaves a stone behind,
// and the judgement does not depend on which way the board is turned.
#include "common/Diagram.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The number counts draws, not stones on the board: a later draw may hit a taken cell and replace
// its colour.
std::unique_ptr<GameState> RandomPosition(std::mt19937& rng, int stones)
{
    auto gs = MakeState();
    std::uniform_int_distribution<int> coord(1, 15), colour(0, 1);
    // Stones gather in a 9 x 9 centre so that shapes actually form.
    std::uniform_int_distribution<int> centre(4, 12);
    for (int i = 0; i < stones; ++i) {
        // Sparse positions stay in the centre, while crowded ones use the whole board and so bring
        // the border into play.
        const bool near = stones < 40;
        const int x = near ? centre(rng) : coord(rng), y = near ? centre(rng) : coord(rng);
        gs->attempt.board[x][y] = colour(rng) ? ceBlack : ceWhite;
    }
    return gs;
}

// (x, y) -> (16 - x, y) and (x, y) -> (y, x).
std::unique_ptr<GameState> Transformed(const GameState& gs, bool transpose)
{
    // Starts from a fresh state, so the ring is already there and just the playing area needs
    // copying.
    auto t = MakeState();
    ForEachPoint([&](int x, int y) { (transpose ? t->attempt.board[y][x] : t->attempt.board[kBoardSize + 1 - x][y]) = gs.attempt.board[x][y]; });
    return t;
}

}  // namespace

TEST(RulesInvariants, BoardUnchangedAndJudgementSymmetric)
{
    // A fixed seed makes a failing round come up again on the next run.
    std::mt19937 rng(20261216);
    for (int round = 0; round < 120; ++round) {
        // Every third round is crowded with 60 to 90 draws, the others sparse with 8 to 27. Both
        // ranges keep well away from the limit of 40 in RandomPosition.
        const int stones = round % 3 == 0 ? 60 + round % 31 : 8 + round % 20;
        auto gs = RandomPosition(rng, stones);
        auto mirror = Transformed(*gs, false);
        auto transposed = Transformed(*gs, true);
        // Transposing twice restores the position in a separate state, which gives a copy to
        // compare with.
        auto snapshot = Transformed(*Transformed(*gs, true), true);
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                if (gs->attempt.board[x][y] != ceEmpty)
                    continue;
                const int j = gs->attempt.board.JudgeMove(x, y);
                ASSERT_TRUE(SameBoard(*snapshot, *gs)) << "JudgeMove " << x << "," << y;
                ASSERT_EQ(mirror->attempt.board.JudgeMove(kBoardSize + 1 - x, y), j) << "mirror " << x << "," << y << " round " << round;
                ASSERT_EQ(transposed->attempt.board.JudgeMove(y, x), j) << "transpose " << x << "," << y << " round " << round;
                const int fours = gs->attempt.board.CountFours(x, y, 0);
                const int threes = gs->attempt.board.CountThrees(x, y, 0);
                // The result is not needed. The call is here for its trial stones, which the
                // comparison below must find taken back.
                gs->attempt.board.CountTrueThrees(x, y, 0);
                if (!gs->attempt.board.HasShapeRoom(x, y)) {
                    // The judge's shortcut must agree with the full scans.
                    ASSERT_EQ(fours, 0) << x << "," << y;
                    ASSERT_EQ(threes, 0) << x << "," << y;
                    ASSERT_EQ(gs->attempt.board.CheckBlackFive(x, y, 0), 0) << x << "," << y;
                }
                ASSERT_TRUE(SameBoard(*snapshot, *gs)) << "counters " << x << "," << y;
                // Just these two verdicts let Black's stone stand and lead to a reply. CountThrees
                // may have moved threePoint since the judgement, so the reply is checked for its
                // range and not for an exact point.
                if (j == jdPlain || j == jdThree) {
                    gs->attempt.board[x][y] = ceBlack;
                    // The snapshot gets the same stone, and loses it again below, so that any
                    // difference found is one the reply left behind.
                    snapshot->attempt.board[x][y] = ceBlack;
                    const WhiteReply r = gs->attempt.ChooseWhiteReply(j);
                    ASSERT_TRUE(SameBoard(*snapshot, *gs)) << "reply " << x << "," << y;
                    // An x of 0 means that White passes, and then there is no point to check.
                    if (r.point.x != 0) {
                        ASSERT_GE(r.point.x, 1);
                        ASSERT_LE(r.point.x, 15);
                        ASSERT_GE(r.point.y, 1);
                        ASSERT_LE(r.point.y, 15);
                    }
                    gs->attempt.board[x][y] = ceEmpty;
                    snapshot->attempt.board[x][y] = ceEmpty;
                }
            }
    }
}
