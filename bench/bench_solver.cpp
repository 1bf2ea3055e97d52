// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on the shipped collection: verifying every problem, finding
// every winning first stone, and the plain search for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "files/ProblemFile.h"
#include "solver/FullWidth.h"
#include "solver/Solver.h"

using namespace files;

namespace {

GameState& Collection()
{
    static const std::unique_ptr<GameState> gs = [] {
        auto state = std::make_unique<GameState>();
        if (ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", state->collection) != lsOk)
            std::abort();
        return state;
    }();
    return *gs;
}

void BM_VerifyCollection(benchmark::State& state)
{
    GameState& gs = Collection();
    for (auto _ : state) {
        Solver solver(gs.attempt, gs.collection);
        int wins = 0;
        for (int n = 1; n <= gs.collection.problemCount; ++n)
            wins += solver.HasWin(n, nullptr);
        benchmark::DoNotOptimize(wins);
    }
    state.counters["problems"] = gs.collection.problemCount;
}
BENCHMARK(BM_VerifyCollection)->Unit(benchmark::kMillisecond);

// Full-width verification: every first stone of every problem proved or
// refuted against every defence, on one core.
void BM_FullWidthCollection(benchmark::State& state)
{
    GameState& gs = Collection();
    int64_t nodes = 0;
    for (auto _ : state) {
        FullWidth full(gs.attempt);
        int sound = 0;
        for (int n = 1; n <= gs.collection.problemCount; ++n) {
            full.Prepare(gs.collection, n);
            sound += static_cast<int>(full.SoundFirstStones().size());
        }
        benchmark::DoNotOptimize(sound);
        nodes = full.nodes();
    }
    state.counters["problems"] = gs.collection.problemCount;
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_FullWidthCollection)->Unit(benchmark::kMillisecond);

// Every winning first stone of problem n; pruneDepth 3 searches the first
// stone plainly.
void BM_SolveProblem(benchmark::State& state)
{
    GameState& gs = Collection();
    const int n = static_cast<int>(state.range(0));
    int64_t settled = 0;
    for (auto _ : state) {
        Solver solver(gs.attempt, gs.collection, {.pruneDepth = static_cast<int>(state.range(1))});
        benchmark::DoNotOptimize(solver.SolveProblem(n));
        settled = solver.settled();
    }
    state.counters["settled"] = static_cast<double>(settled);
}
BENCHMARK(BM_SolveProblem)->ArgsProduct({{1, 51, 101}, {4, 3}})->Unit(benchmark::kMillisecond);

// Problem n after the first stone of its winning line: three stones left,
// searched with pruning (4), plainly at the top level (2), at the two top
// levels (1) or plainly throughout (0).
void BM_ThreeStonesLeft(benchmark::State& state)
{
    GameState& gs = Collection();
    const int n = static_cast<int>(state.range(0));
    SolverLine line;
    Solver(gs.attempt, gs.collection).HasWin(n, &line);
    int64_t settled = 0;
    for (auto _ : state) {
        gs.attempt.currentProblem = n;
        gs.PutProblemOnBoard();
        gs.attempt.moveCount = 1, gs.attempt.gameOver = 0;
        gs.attempt.SettleBlackMove(line[0].black.x, line[0].black.y);
        Solver solver(gs.attempt, gs.collection, {.pruneDepth = static_cast<int>(state.range(1))});
        benchmark::DoNotOptimize(solver.Wins(nullptr));
        settled = solver.settled();
    }
    state.counters["settled"] = static_cast<double>(settled);
}
BENCHMARK(BM_ThreeStonesLeft)->ArgsProduct({{1, 51, 101}, {4, 2, 1}})->Args({1, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
