// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pruned solver against the plain exhaustive search. Pruning is proven
// level by level: with one or two stones left the plain search runs to the
// end; with three or four left the top level is searched plainly over the
// already proven pruned levels below it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/Diagram.h"
#include "files/ProblemFile.h"
#include "rules/Notation.h"
#include "solver/Solver.h"

using namespace files;

namespace {

std::unique_ptr<GameState> Shipped()
{
    auto gs = MakeState();
    EXPECT_EQ(ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    return gs;
}

// Problem n after the first `stones` black stones of line, each settled by
// the game's move handler.
void PlayPrefix(GameState& gs, int n, const std::vector<TPoint>& line, size_t stones)
{
    gs.attempt.currentProblem = n;
    gs.PutProblemOnBoard();
    gs.attempt.moveCount = 0, gs.attempt.gameOver = 0, gs.attempt.moveOutcome = moContinue;
    for (size_t i = 0; i < stones && gs.attempt.gameOver == 0; ++i) {
        ++gs.attempt.moveCount;
        gs.attempt.SettleBlackMove(line[i].x, line[i].y);
    }
}

bool Wins(GameState& gs, int pruneDepth)
{
    Solver solver(gs.attempt, gs.collection, {.pruneDepth = pruneDepth});
    return solver.Wins(nullptr);
}

// Random sparse positions with moveCount stones already played: Black's
// stones bunched in lines, White's among them.
std::unique_ptr<GameState> RandomPosition(std::mt19937& rng, int moveCount)
{
    auto gs = MakeState();
    std::uniform_int_distribution<int> near(5, 11), count(4, 8), coin(0, 2);
    const int stones = count(rng);
    for (int i = 0; i < 2 * stones; ++i) {
        const int x = near(rng), y = near(rng);
        if (gs->attempt.board[x][y] == ceEmpty)
            gs->attempt.board[x][y] = i % 2 == 0 || coin(rng) == 0 ? ceBlack : ceWhite;
    }
    gs->attempt.currentProblem = 1;
    gs->attempt.moveCount = moveCount;
    return gs;
}

std::vector<TPoint> Blacks(const SolverLine& line)
{
    std::vector<TPoint> points;
    for (const SolverMove& m : line)
        points.push_back(m.black);
    return points;
}

TEST(SolverPruning, TwoStonesLeftMatchPlainSearch)
{
    auto shipped = Shipped();
    Solver solver(shipped->attempt, shipped->collection);
    int wins = 0;
    // Positions from the collection's own lines, one stone before the
    // four-three and one after a wrong second stone, and random ones.
    for (int n = 1; n <= 3; ++n) {
        SolverLine line;
        ASSERT_TRUE(solver.HasWin(n, &line)) << n;
        PlayPrefix(*shipped, n, Blacks(line), 2);
        const bool pruned = Wins(*shipped, 4);
        EXPECT_EQ(pruned, Wins(*shipped, 0)) << "problem " << n;
        wins += pruned;
        const TPoint wrong{line[1].black.x, line[1].black.y == 15 ? 14 : line[1].black.y + 1};
        PlayPrefix(*shipped, n, {line[0].black, wrong}, 2);
        if (shipped->attempt.gameOver == 0) {
            EXPECT_EQ(Wins(*shipped, 4), Wins(*shipped, 0)) << "problem " << n << " after " << PointName(wrong);
        }
    }
    EXPECT_GT(wins, 0);
}

struct RandomCase {
    int moveCount;  // stones already played: 3 leaves the last stone, 2 two
    int positions;
    uint32_t seed;
};

class PrunedVsPlain : public ::testing::TestWithParam<RandomCase> {};

TEST_P(PrunedVsPlain, AgreeOnRandomPositions)
{
    const RandomCase c = GetParam();
    std::mt19937 rng(c.seed);
    int wins = 0;
    for (int i = 0; i < c.positions; ++i) {
        auto gs = RandomPosition(rng, c.moveCount);
        const bool pruned = Wins(*gs, 4);
        EXPECT_EQ(pruned, Wins(*gs, 0)) << "random position " << i;
        wins += pruned;
    }
    EXPECT_GT(wins, 0) << "the sample holds no win at all and proves nothing";
}

INSTANTIATE_TEST_SUITE_P(StonesLeft, PrunedVsPlain, ::testing::Values(RandomCase{3, 300, 7}, RandomCase{2, 40, 11}));

TEST(SolverPruning, ThreeStonesLeftMatchPlainTopLevel)
{
    auto gs = Shipped();
    Solver solver(gs->attempt, gs->collection);
    for (int n = 1; n <= 8; ++n) {
        SolverLine line;
        ASSERT_TRUE(solver.HasWin(n, &line)) << n;
        std::vector<TPoint> firsts{line[0].black};
        // A wrong first stone next to the right one.
        for (int dx = -1; dx <= 1; ++dx)
            if (gs->attempt.board[line[0].black.x + dx][line[0].black.y + 1] == ceEmpty) {
                firsts.push_back({line[0].black.x + dx, line[0].black.y + 1});
                break;
            }
        for (const TPoint first : firsts) {
            PlayPrefix(*gs, n, {first}, 1);
            if (gs->attempt.gameOver == 0) {
                EXPECT_EQ(Wins(*gs, 4), Wins(*gs, 2)) << "problem " << n << " after " << PointName(first);
            }
        }
    }
}

TEST(SolverPruning, AllWinningFirstStonesMatchPlainTopLevel)
{
    auto gs = Shipped();
    // The seventh problem, whose search includes White's fixed answer.
    const int n = 7;
    Solver pruned(gs->attempt, gs->collection), plainTop(gs->attempt, gs->collection, {.pruneDepth = 3});
    std::vector<std::string> a, b;
    for (const FirstStoneWin& w : pruned.SolveProblem(n))
        a.push_back(PointName(w.first));
    for (const FirstStoneWin& w : plainTop.SolveProblem(n))
        b.push_back(PointName(w.first));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.size(), 1u);
}

TEST(Solver, WinningLineReplaysInTheGame)
{
    auto gs = Shipped();
    Solver solver(gs->attempt, gs->collection);
    for (int n = 1; n <= gs->collection.problemCount; ++n) {
        SolverLine line;
        ASSERT_TRUE(solver.HasWin(n, &line)) << n;
        PlayPrefix(*gs, n, Blacks(line), line.size());
        EXPECT_EQ(gs->attempt.moveOutcome, moSolved) << "problem " << n;
        EXPECT_LE(line.size(), 4u);
    }
}

}  // namespace
