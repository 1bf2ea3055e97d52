// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// One new problem at each level, on one core, from a fixed set of seeds:
// the median seconds per problem is the figure that counts (the counter
// median_s; the time shown is the whole set's). The time to a problem
// varies tenfold from seed to seed, and eleven seeds gave medians that moved
// by half from one change of the search order to the next, so thirty-one
// seeds make the median (and mean_s is there to compare). And the
// generator's own pace: candidates examined per second, with the collection's
// aims.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "compose/Generator.h"
#include "compose/Pack.h"

namespace {

constexpr uint32_t kSeeds = 31;

void BM_MakeProblem(benchmark::State& state)
{
    const auto level = static_cast<compose::Level>(state.range(0));
    std::vector<double> seconds;
    size_t idle = 0;
    for (auto _ : state)
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            const auto pack = compose::MakePack({level, 1, seed}, nullptr, 1);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (!pack || pack->size() != 1) {
                state.SkipWithError("no problem made");
                return;
            }
            idle += pack->front().idle.size();
        }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_s"] = seconds[seconds.size() / 2];
    state.counters["mean_s"] =
        std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size());
    state.counters["slowest_s"] = seconds.back();
    state.counters["idle_per_problem"] = static_cast<double>(idle) / static_cast<double>(seconds.size());
}
BENCHMARK(BM_MakeProblem)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kSecond);

// A fixed run of candidates from one seed on one core: candidates_per_s is
// the figure (a run's candidates hold easy rejections and full proofs in
// the generator's own mix).
void BM_ExamineCandidates(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    int64_t examined = 0;
    size_t kept = 0;
    for (auto _ : state) {
        compose::Generator generator(1);
        std::vector<compose::Problem> found;
        generator.Examine(count, found);
        examined += generator.stats().candidates;
        kept += found.size();
    }
    state.counters["candidates_per_s"] = benchmark::Counter(static_cast<double>(examined), benchmark::Counter::kIsRate);
    state.counters["kept"] = static_cast<double>(kept) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExamineCandidates)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
