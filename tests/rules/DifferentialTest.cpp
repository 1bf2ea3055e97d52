// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The judge and White's reply on the pattern state against the rules core as
// it was before (reference/ReferenceRules.cpp, kept verbatim): over many
// random positions every operation must give the same result and leave the
// same state (threePoint, fourPoint, lastFourDir, every board cell), call
// after call on the same two states, with the board also written directly
// between calls as the solver and the generator do.
#include "common/Diagram.h"
#include "rules/reference/ReferenceRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

struct Pair {
    std::unique_ptr<rules::Attempt> fast = std::make_unique<rules::Attempt>();
    std::unique_ptr<reference::GameState> ref = std::make_unique<reference::GameState>();

    Pair()
    {
        ref->InitBoard();
        ref->InitDirections();
    }
    void Set(int x, int y, int32_t code) { fast->board[x][y] = code, ref->board[x][y] = code; }
    int32_t At(int x, int y) const { return fast->board[x][y]; }
};

std::string Where(const char* op, int x, int y, int arg = 0)
{
    return std::string(op) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ") arg " + std::to_string(arg);
}

// Everything the rules may leave behind.
void ExpectSameState(const Pair& p, const std::string& where)
{
    ASSERT_EQ(p.fast->board.threePoint.x, p.ref->threePoint.x) << where;
    ASSERT_EQ(p.fast->board.threePoint.y, p.ref->threePoint.y) << where;
    ASSERT_EQ(p.fast->board.lastFourDir, p.ref->lastFourDir) << where;
    ASSERT_EQ(p.fast->board.fourPoint.x, p.ref->fourPoint.x) << where;
    ASSERT_EQ(p.fast->board.fourPoint.y, p.ref->fourPoint.y) << where;
    if (std::memcmp(p.fast->board.Cells(), p.ref->board, sizeof p.ref->board) == 0)
        return;
    for (int x = 0; x < kBoardCells; ++x)
        for (int y = 0; y < kBoardCells; ++y)
            ASSERT_EQ(p.fast->board[x][y], p.ref->board[x][y]) << where << " cell (" << x << ", " << y << ")";
}

// The kinds of position: shapes round the centre, whole-board noise, black
// lines in every direction (the border included), dense black.
void RandomPosition(Pair& p, std::mt19937& rng, int kind)
{
    auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&](double q) { return std::uniform_real_distribution<double>(0, 1)(rng) < q; };
    ForEachPoint([&](int x, int y) { p.Set(x, y, ceEmpty); });
    switch (kind) {
    case 0: {
        const int cx = roll(4, 12), cy = roll(4, 12), r = roll(3, 7);
        for (int i = roll(8, 40); i > 0; --i)
            p.Set(std::clamp(cx + roll(-r, r), 1, 15), std::clamp(cy + roll(-r, r), 1, 15), chance(0.62) ? ceBlack : ceWhite);
        break;
    }
    case 1:
        for (int i = roll(20, 120); i > 0; --i)
            p.Set(roll(1, 15), roll(1, 15), chance(0.55) ? ceBlack : ceWhite);
        break;
    case 2: {
        // Lines of black, with gaps, often against the border: fours that are
        // fives, overlines next to fives, straight fours closed by the edge.
        const int dx[4] = {1, 0, 1, 1}, dy[4] = {0, 1, 1, -1};
        for (int i = roll(3, 12); i > 0; --i) {
            const int d = roll(0, 3);
            int x = roll(1, 15), y = roll(1, 15);
            if (chance(0.3))
                (chance(0.5) ? x : y) = chance(0.5) ? 1 : 15;
            for (int k = 0, n = roll(2, 7); k < n; ++k) {
                const int xx = x + k * dx[d], yy = y + k * dy[d];
                if (OnBoard(xx, yy) && chance(0.8))
                    p.Set(xx, yy, ceBlack);
            }
        }
        for (int i = roll(0, 15); i > 0; --i)
            p.Set(roll(1, 15), roll(1, 15), ceWhite);
        break;
    }
    default:
        // Dense black: threes on every line, nested true-three tests.
        for (int i = roll(60, 150); i > 0; --i)
            p.Set(roll(1, 15), roll(1, 15), chance(0.75) ? ceBlack : ceWhite);
        break;
    }
}

struct Coverage {
    int judged = 0, codes[10] = {}, nestedThrees = 0, replies = 0, fourThree = 0;
};

void CompareEverywhere(Pair& p, std::mt19937& rng, Coverage& cov)
{
    auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (p.At(x, y) != ceEmpty)
                continue;
            const int j = p.fast->board.JudgeMove(x, y);
            ASSERT_EQ(j, p.ref->JudgeMove(x, y)) << Where("JudgeMove", x, y);
            ExpectSameState(p, Where("JudgeMove", x, y));
            ++cov.judged, ++cov.codes[j];

            const int dir = roll(0, 4);
            ASSERT_EQ(p.fast->board.CountFours(x, y, dir), p.ref->CountFours(x, y, dir)) << Where("CountFours", x, y, dir);
            ExpectSameState(p, Where("CountFours", x, y, dir));
            const int e = roll(0, 4);
            const int t = p.fast->board.CountThrees(x, y, e);
            ASSERT_EQ(t, p.ref->CountThrees(x, y, e)) << Where("CountThrees", x, y, e);
            ExpectSameState(p, Where("CountThrees", x, y, e));
            if (t >= 2) {
                ASSERT_EQ(p.fast->board.CountTrueThrees(x, y, e), p.ref->CountTrueThrees(x, y, e)) << Where("CountTrueThrees", x, y, e);
                ExpectSameState(p, Where("CountTrueThrees", x, y, e));
                ++cov.nestedThrees;
            }
            if (j != jdPlain && j != jdThree)
                continue;
            // White's reply after this move, on Black's second stone of the
            // seventh problem now and then (the fixed answer).
            p.fast->currentProblem = p.ref->currentProblem = roll(0, 3) == 0 ? 7 : 1;
            p.fast->moveCount = p.ref->moveCount = roll(1, 3);
            p.Set(x, y, ceBlack);
            const WhiteReply a = p.fast->ChooseWhiteReply(j);
            const reference::WhiteReply b = p.ref->ChooseWhiteReply(j);
            ASSERT_EQ(a.point.x, b.point.x) << Where("ChooseWhiteReply", x, y, j);
            ASSERT_EQ(a.point.y, b.point.y) << Where("ChooseWhiteReply", x, y, j);
            ASSERT_EQ(a.five, b.five) << Where("ChooseWhiteReply", x, y, j);
            ExpectSameState(p, Where("ChooseWhiteReply", x, y, j));
            ++cov.replies;
            const int f = p.fast->board.FindFourThreePoint();
            ASSERT_EQ(f, p.ref->FindFourThreePoint()) << Where("FindFourThreePoint", x, y);
            ExpectSameState(p, Where("FindFourThreePoint", x, y));
            cov.fourThree += f;
            p.Set(x, y, ceEmpty);
        }
}

}  // namespace

TEST(Differential, JudgeCountersAndReplyMatchTheReference)
{
    std::mt19937 rng(20261216);
    Coverage cov;
    for (int round = 0; round < 240; ++round) {
        Pair p;
        RandomPosition(p, rng, round % 4);
        CompareEverywhere(p, rng, cov);
        if (HasFatalFailure())
            return;
        // The same states again after direct writes: one stone more, one less.
        const int x = 1 + round % 15, y = 1 + (round * 7) % 15;
        p.Set(x, y, p.At(x, y) == ceEmpty ? (round % 3 ? ceBlack : ceWhite) : ceEmpty);
        CompareEverywhere(p, rng, cov);
        if (HasFatalFailure())
            return;
    }
    // The rare shapes did come up.
    EXPECT_GT(cov.codes[jdFive], 400);
    EXPECT_GT(cov.codes[jdOverline], 100);
    EXPECT_GT(cov.codes[jdDoubleFour], 100);
    EXPECT_GT(cov.codes[jdDoubleThree], 100);
    EXPECT_GT(cov.nestedThrees, 300);
    EXPECT_GT(cov.fourThree, 400);
    std::printf("judged %d: five %d overline %d double four %d double three %d three %d; "
                "true-three tests %d, replies %d, four-three points %d\n",
                cov.judged, cov.codes[jdFive], cov.codes[jdOverline], cov.codes[jdDoubleFour],
                cov.codes[jdDoubleThree], cov.codes[jdThree], cov.nestedThrees, cov.replies, cov.fourThree);
}

// Points that are not empty, preset white stones and reply markers: outside
// the rules' preconditions, but the state they leave is still the reference's.
TEST(Differential, OtherCodesAndOccupiedPoints)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        Pair p;
        RandomPosition(p, rng, round % 4);
        ForEachPoint([&](int x, int y) {
            if (rng() % 10 == 0)
                p.Set(x, y, p.At(x, y) == ceWhite ? cePresetWhite : Marker(1 + rng() % 15, 1 + rng() % 15));
        });
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const int j = p.fast->board.JudgeMove(x, y);
                ASSERT_EQ(j, p.ref->JudgeMove(x, y)) << Where("JudgeMove", x, y);
                ExpectSameState(p, Where("JudgeMove", x, y));
                ASSERT_EQ(p.fast->board.CountThrees(x, y, 0), p.ref->CountThrees(x, y, 0)) << Where("CountThrees", x, y);
                ExpectSameState(p, Where("CountThrees", x, y));
                ASSERT_EQ(p.fast->board.CountTrueThrees(x, y, 0), p.ref->CountTrueThrees(x, y, 0)) << Where("CountTrueThrees", x, y);
                ExpectSameState(p, Where("CountTrueThrees", x, y));
                ASSERT_EQ(p.fast->board.CountFours(x, y, 0), p.ref->CountFours(x, y, 0)) << Where("CountFours", x, y);
                ExpectSameState(p, Where("CountFours", x, y));
            }
        ASSERT_EQ(p.fast->board.FindFourThreePoint(), p.ref->FindFourThreePoint());
        ExpectSameState(p, "FindFourThreePoint");
    }
}

// The bulk judgement is the loop of single judgements.
TEST(Differential, EveryEmptyPointAtOnce)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        Pair p;
        RandomPosition(p, rng, round % 4);
        PointJudgements all;
        p.fast->board.JudgeEveryEmptyPoint(all);
        ForEachPoint([&](int x, int y) {
            if (p.At(x, y) != ceEmpty) {
                EXPECT_EQ(all.judge[x][y], -1);
                return;
            }
            const int j = p.ref->JudgeMove(x, y);
            ASSERT_EQ(all.judge[x][y], j) << Where("JudgeEveryEmptyPoint", x, y);
            if (j == jdThree) {
                ASSERT_TRUE(all.three[x][y].x == p.ref->threePoint.x && all.three[x][y].y == p.ref->threePoint.y)
                    << Where("JudgeEveryEmptyPoint", x, y);
            }
        });
        ExpectSameState(p, "JudgeEveryEmptyPoint");
    }
}
