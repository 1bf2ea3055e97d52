// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's and the composer's costs. The hint on every position a player meets: each problem's start, every
// position along its winning line, and the position after each tempting
// wrong first stone (one that makes a four or a three). Reports the median
// and the slowest single hint over the shipped collection.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "files/ProblemFile.h"
#include "play/Editor.h"
#include "play/Explanation.h"
#include "play/Help.h"
#include "play/Marks.h"

namespace {

// This thread's own processor time: other work on the machine does not count.
double ThreadMicros()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

std::unique_ptr<GameState> Collection()
{
    auto gs = std::make_unique<GameState>();
    if (files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection) != lsOk)
        std::abort();
    return gs;
}

void Start(GameState& gs, int n)
{
    gs.attempt.currentProblem = n;
    play::ResetAttempt(gs);
}

void Put(GameState& gs, TPoint p)
{
    ++gs.attempt.moveCount;
    play::SettleBlackStone(gs, p.x, p.y, "", false);
}

bool Tempting(GameState& gs, int x, int y)
{
    if (!play::TakesBlackStone(gs, x, y) || gs.attempt.board[x][y] != ceEmpty)
        return false;
    const int j = gs.attempt.board.JudgeMove(x, y);
    return j == jdThree || (j == jdPlain && gs.attempt.board.CountFours(x, y, 0) > 0);
}

// Every position: the problem and the black stones that lead to it.
struct Position {
    int problem;
    std::vector<TPoint> stones;
};

std::vector<Position> Positions(GameState& gs)
{
    std::vector<Position> all;
    for (int n = 1; n <= gs.collection.problemCount; ++n) {
        Start(gs, n);
        const SolverLine line = play::SolutionLine(gs);
        std::vector<TPoint> stones;
        all.push_back({n, stones});
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            stones.push_back(line[i].black);
            all.push_back({n, stones});
        }
        Start(gs, n);
        gs.attempt.board.ConvertProblemCodes();
        std::vector<TPoint> wrong;
        ForEachPoint([&](int x, int y) {
            if (Tempting(gs, x, y) && !(line.size() > 0 && line[0].black == TPoint{x, y}))
                wrong.push_back({x, y});
        });
        for (TPoint p : wrong)
            all.push_back({n, {p}});
    }
    return all;
}

void BM_HintEveryPosition(benchmark::State& state)
{
    auto gs = Collection();
    const std::vector<Position> positions = Positions(*gs);
    std::vector<double> us(positions.size(), 1e30);
    for (auto _ : state) {
        for (size_t i = 0; i < positions.size(); ++i) {
            Start(*gs, positions[i].problem);
            for (TPoint p : positions[i].stones)
                Put(*gs, p);
            const double t0 = ThreadMicros();
            benchmark::DoNotOptimize(play::HintStone(*gs));
            us[i] = std::min(us[i], ThreadMicros() - t0);
        }
    }
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["slowest_us"] = sorted.back();
    if (std::getenv("PORKAR_HINT_SLOWEST"))
        for (size_t i = 0; i < positions.size(); ++i)
            if (us[i] > sorted[sorted.size() * 99 / 100])
                std::fprintf(stderr, "problem %d stones %zu: %.0f us\n", positions[i].problem,
                             positions[i].stones.size(), us[i]);
}
BENCHMARK(BM_HintEveryPosition)->Unit(benchmark::kMillisecond)->Iterations(3);

// The forbidden-point marks' full-board update, on every problem's start.
void BM_ForbiddenPoints(benchmark::State& state)
{
    auto gs = Collection();
    size_t marked = 0;
    for (auto _ : state)
        for (int n = 1; n <= gs->collection.problemCount; ++n) {
            Start(*gs, n);
            marked = play::ForbiddenPoints(*gs).size();
            benchmark::DoNotOptimize(marked);
        }
    // items/s: boards updated per second of processor time.
    state.SetItemsProcessed(state.iterations() * gs->collection.problemCount);
}
BENCHMARK(BM_ForbiddenPoints)->Unit(benchmark::kMillisecond);

// The whole explanation of every problem: the key's lines and every tempting
// wrong first stone refuted. Reports the median and the slowest problem.
void BM_ExplainEveryProblem(benchmark::State& state)
{
    auto gs = Collection();
    std::vector<double> us(static_cast<size_t>(gs->collection.problemCount), 1e30);
    size_t entries = 0;
    for (auto _ : state)
        for (int n = 1; n <= gs->collection.problemCount; ++n) {
            Start(*gs, n);
            const double t0 = ThreadMicros();
            const play::Explanation e = play::Explain(*gs);
            us[static_cast<size_t>(n - 1)] = std::min(us[static_cast<size_t>(n - 1)], ThreadMicros() - t0);
            entries += e.entries.size();
        }
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = sorted[sorted.size() / 2] / 1000;
    state.counters["slowest_ms"] = sorted.back() / 1000;
    state.counters["entries"] = static_cast<double>(entries) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExplainEveryProblem)->Unit(benchmark::kMillisecond)->Iterations(2);

// The composer's verdict on every shipped problem composed afresh (its
// scripted answers dropped, so the verdict has to find them again): the
// median and the slowest problem.
void BM_ComposerVerdict(benchmark::State& state)
{
    auto gs = Collection();
    std::vector<double> us(static_cast<size_t>(gs->collection.problemCount), 1e30);
    for (auto _ : state)
        for (int n = 1; n <= gs->collection.problemCount; ++n) {
            const play::Composition c = play::CompositionOf(*gs, n);
            const double t0 = ThreadMicros();
            benchmark::DoNotOptimize(play::JudgeComposition(c, n));
            us[static_cast<size_t>(n - 1)] = std::min(us[static_cast<size_t>(n - 1)], ThreadMicros() - t0);
        }
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = sorted[sorted.size() / 2] / 1000;
    state.counters["slowest_ms"] = sorted.back() / 1000;
}
BENCHMARK(BM_ComposerVerdict)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
