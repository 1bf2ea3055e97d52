// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The move judge and White's reply on every empty point of puzzle-like and of
// dense positions. Besides Google Benchmark's mean per position, each
// benchmark reports the slowest single call it saw (counter worst_us).
#include "common/Diagram.h"
#include "files/ProblemFile.h"
#include "rules/GameState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace files;

namespace {

// Puzzle-like: a dozen stones round the centre with threes and broken shapes.
std::unique_ptr<GameState> Sparse()
{
    return FromDiagram({
        "...............",
        "...............",
        "...............",
        "...............",
        "......O........",
        ".....XX.O......",
        "....X.X........",
        "...O..XX.O.....",
        ".....X..X......",
        "....O...O......",
        "...............",
    });
}

// Dense random positions: 60 to 90 stones, no colour favoured.
std::unique_ptr<GameState> Dense(int stones, unsigned seed)
{
    auto gs = FromDiagram({});
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coord(1, 15);
    for (int placed = 0; placed < stones;) {
        const int x = coord(rng), y = coord(rng);
        if (gs->attempt.board[x][y] == ceEmpty) {
            gs->attempt.board[x][y] = placed % 2 ? ceWhite : ceBlack;
            ++placed;
        }
    }
    return gs;
}

// Google Benchmark times the whole sweep over every empty point; worst_us is
// the slowest single call, each point's time taken as its best of a few runs
// so that a preemption does not pose as a slow position.
template <typename Call>
void TimeEveryEmptyPoint(benchmark::State& state, GameState& gs, Call call)
{
    for (auto _ : state)
        ForEachPoint([&](int x, int y) {
            if (gs.attempt.board[x][y] == ceEmpty)
                call(gs, x, y);
        });

    using Clock = std::chrono::steady_clock;
    double worst = 0;
    int points = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (gs.attempt.board[x][y] != ceEmpty)
                continue;
            ++points;
            double best = 1e30;
            for (int run = 0; run < 20; ++run) {
                const auto t0 = Clock::now();
                call(gs, x, y);
                best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            }
            worst = std::max(worst, best);
        }
    state.counters["points"] = points;
    state.counters["worst_us"] = worst;
}

void JudgeAll(GameState& gs, int x, int y) { benchmark::DoNotOptimize(gs.attempt.board.JudgeMove(x, y)); }

// White's reply after every legal black move: judge, place, reply, take back.
void ReplyAfter(GameState& gs, int x, int y)
{
    const int j = gs.attempt.board.JudgeMove(x, y);
    if (j != jdPlain && j != jdThree)
        return;
    gs.attempt.board[x][y] = ceBlack;
    benchmark::DoNotOptimize(gs.attempt.ChooseWhiteReply(j));
    gs.attempt.board[x][y] = ceEmpty;
}

void BM_JudgeMoveSparse(benchmark::State& state)
{
    auto gs = Sparse();
    TimeEveryEmptyPoint(state, *gs, JudgeAll);
}

void BM_JudgeMoveDense(benchmark::State& state)
{
    auto gs = Dense(static_cast<int>(state.range(0)), 7);
    TimeEveryEmptyPoint(state, *gs, JudgeAll);
}

void BM_ReplySparse(benchmark::State& state)
{
    auto gs = Sparse();
    gs->attempt.moveCount = 2;
    TimeEveryEmptyPoint(state, *gs, ReplyAfter);
}

void BM_ReplyDense(benchmark::State& state)
{
    auto gs = Dense(static_cast<int>(state.range(0)), 11);
    gs->attempt.moveCount = 2;
    TimeEveryEmptyPoint(state, *gs, ReplyAfter);
}

// Every empty point judged: one JudgeMove call each, or the bulk judgement.
void Scan(GameState& gs, bool bulk)
{
    if (bulk) {
        static PointJudgements all;
        gs.attempt.board.JudgeEveryEmptyPoint(all);
        benchmark::DoNotOptimize(all);
        return;
    }
    ForEachPoint([&](int x, int y) {
        if (gs.attempt.board[x][y] == ceEmpty)
            benchmark::DoNotOptimize(gs.attempt.board.JudgeMove(x, y));
    });
}

// Every problem of the shipped collection as the game sees it before Black's
// first judged stone; one iteration judges every empty point of one problem.
void BM_JudgeMoveCollection(benchmark::State& state)
{
    auto gs = FromDiagram({});
    if (ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection) != lsOk ||
        gs->collection.problemCount == 0) {
        state.SkipWithError("no problem collection");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gs->attempt.currentProblem = n % gs->collection.problemCount + 1;
        gs->PutProblemOnBoard();
        gs->attempt.board.ConvertProblemCodes();
        ++n;
        state.ResumeTiming();
        ForEachPoint([&](int x, int y) {
            if (gs->attempt.board[x][y] == ceEmpty)
                benchmark::DoNotOptimize(gs->attempt.board.JudgeMove(x, y));
        });
    }
}

// The shipped problems as the game judges them, each on a state of its own
// whose pattern state is already in step with its board.
std::vector<std::unique_ptr<GameState>> SetUpCollection()
{
    auto store = FromDiagram({});
    std::vector<std::unique_ptr<GameState>> states;
    if (ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", store->collection) != lsOk)
        return states;
    for (int n = 1; n <= store->collection.problemCount; ++n) {
        auto gs = FromDiagram({});
        std::copy(&store->collection.problemBoard[n][0][0], &store->collection.problemBoard[n][0][0] + 16 * 16,
                  &gs->collection.problemBoard[n][0][0]);
        gs->attempt.currentProblem = n;
        gs->PutProblemOnBoard();
        gs->attempt.board.ConvertProblemCodes();
        Scan(*gs, false);
        states.push_back(std::move(gs));
    }
    return states;
}

// The forbidden-point scan of a whole board: JudgeMove on every empty point,
// one call each (range 0) or all at once (range 1).
void BM_ScanSetUpBoard(benchmark::State& state)
{
    const auto states = SetUpCollection();
    if (states.empty()) {
        state.SkipWithError("no problem collection");
        return;
    }
    const bool bulk = state.range(0) == 1;
    size_t n = 0;
    for (auto _ : state)
        Scan(*states[n++ % states.size()], bulk);
}

// The same from scratch: the problem is put on the board and its codes
// converted inside the timing, so the pattern state follows a new board.
void BM_SetUpAndScan(benchmark::State& state)
{
    const auto states = SetUpCollection();
    if (states.empty()) {
        state.SkipWithError("no problem collection");
        return;
    }
    const bool bulk = state.range(0) == 1;
    size_t n = 0;
    for (auto _ : state) {
        GameState& gs = *states[n++ % states.size()];
        ForEachPoint([&](int x, int y) { gs.attempt.board[x][y] = ceEmpty; });
        gs.PutProblemOnBoard();
        gs.attempt.board.ConvertProblemCodes();
        Scan(gs, bulk);
    }
}

}  // namespace

BENCHMARK(BM_ScanSetUpBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetUpAndScan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeMoveCollection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeMoveSparse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeMoveDense)->Arg(60)->Arg(90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplySparse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyDense)->Arg(60)->Arg(90)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
