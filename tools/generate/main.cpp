// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-generate: builds the problem collection. Writes the records as
// UTF-8 text on standard output (convert with iconv -t CP932) and a report
// on standard error.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Generator.h"
#include "solver/Coordinates.h"

namespace {

// The team's pen names; every fifth problem is anonymous.
constexpr const char* kAuthors[] = {"黒田五目", "白石ゆき", "石川一刀", "森本はじめ", "作者不明"};

int Number(const char* text, int fallback)
{
    int value = fallback;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    const uint32_t seed = argc > 1 ? static_cast<uint32_t>(Number(argv[1], 1)) : 1;
    const int wanted = argc > 2 ? std::clamp(Number(argv[2], kMaxProblems), 1, kMaxProblems) : kMaxProblems;
    // One motif must not carry the collection: at most a third of the
    // problems put the second stone on a point forbidden at the start; about
    // a tenth start with a four, and about a tenth make Black see a white four
    // (after White's answer or block). (A margin of one over ten fours.)
    const int maxTraps = wanted / 3;
    const int minFours = (wanted * 11 + kMaxProblems - 1) / kMaxProblems;
    const int minThreats = (wanted * 10 + kMaxProblems - 1) / kMaxProblems;

    // Two generators, one per core, each with its own seed, examine the
    // candidates in rounds of a fixed size; their finds join the pool in a
    // fixed order, so a seed always gives the same collection.
    constexpr int kWorkers = 2, kRound = 300;
    std::vector<std::unique_ptr<Generator>> generators;
    for (int w = 0; w < kWorkers; ++w)
        generators.push_back(std::make_unique<Generator>(seed + static_cast<uint32_t>(w) * 7919u));
    std::vector<Problem> pool;
    std::vector<std::string> keys;
    auto enough = [&] {
        int fours = 0, threats = 0, plain = 0, traps = 0;
        for (const Problem& p : pool)
            fours += p.fourFirst, threats += p.whiteThreat, traps += p.trap, plain += !p.trap;
        return fours >= minFours && threats >= minThreats && plain + std::min(traps, maxTraps) >= wanted;
    };
    // The quotas are aims: after kMostCandidates the best pool found is used.
    constexpr int64_t kMostCandidates = 30000;
    for (int64_t examined = 0; !enough() && examined < kMostCandidates; examined += kWorkers * kRound) {
        std::vector<std::vector<Problem>> found(kWorkers);
        std::vector<std::thread> threads;
        for (int w = 0; w < kWorkers; ++w)
            threads.emplace_back([&, w] { generators[w]->Examine(kRound, found[w]); });
        for (std::thread& t : threads)
            t.join();
        for (std::vector<Problem>& f : found)
            for (Problem& p : f)
                if (std::string key = PositionKey(p.position); std::find(keys.begin(), keys.end(), key) == keys.end()) {
                    keys.push_back(std::move(key));
                    pool.push_back(std::move(p));
                }
        std::fprintf(stderr, "%zu sound problems after %lld candidates\n", pool.size(),
                     static_cast<long long>(examined + kWorkers * kRound));
    }

    // The problems that start with a four or meet a white four first, then
    // the others in the order they were found, the motif capped throughout.
    std::vector<Problem> problems;
    int traps = 0, fours = 0, threats = 0;
    std::vector<bool> taken(pool.size());
    auto take = [&](size_t i) {
        if (taken[i] || std::ssize(problems) >= wanted || (pool[i].trap && traps >= maxTraps))
            return;
        taken[i] = true;
        traps += pool[i].trap, fours += pool[i].fourFirst, threats += pool[i].whiteThreat;
        problems.push_back(pool[i]);
    };
    for (size_t i = 0; i < pool.size(); ++i)
        if ((pool[i].fourFirst && fours < minFours) || (pool[i].whiteThreat && threats < minThreats))
            take(i);
    for (size_t i = 0; i < pool.size(); ++i)
        take(i);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.Difficulty() < b.Difficulty(); });
    // White's fixed answer in the seventh problem must not spoil it: move a
    // neighbour of like difficulty there when it would.
    for (size_t i = 7; problems.size() >= 7 && i < problems.size() && !generators[0]->HoldsInSlot(problems[6], 7); ++i)
        std::swap(problems[6], problems[i]);

    int quiet = 0, scripted = 0;
    for (size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        std::printf("[%s]\n%s", kAuthors[i % std::size(kAuthors)], PositionText(p.position).c_str());
        std::string line;
        for (const SolverMove& m : p.line)
            line += ' ', line += PointName(m.black);
        std::fprintf(stderr,
                     "problem %zu: difficulty %d (tempting %d, second stones %d, quiet key %d, stones %d) four first %d "
                     "trap %d white four %d scripted %d key %s line%s\n",
                     i + 1, p.Difficulty(), p.tempting, p.secondStones, p.quietFirst ? 1 : 0, p.stones,
                     p.fourFirst ? 1 : 0, p.trap ? 1 : 0, p.whiteThreat ? 1 : 0, p.scripted, PointName(p.first).c_str(),
                     line.c_str());
        quiet += p.quietFirst, scripted += p.scripted != 0;
    }
    GeneratorStats s;
    for (const auto& g : generators) {
        const GeneratorStats& t = g->stats();
        s.candidates += t.candidates, s.rejectedShape += t.rejectedShape, s.noSound += t.noSound;
        s.severalSound += t.severalSound, s.noFourThree += t.noFourThree, s.firstIsFourThree += t.firstIsFourThree;
        s.programOnly += t.programOnly, s.repaired += t.repaired, s.duplicates += t.duplicates;
    }
    std::fprintf(stderr,
                 "candidates %lld, sound problems found %zu, kept %zu (%.1f candidates per kept problem)\n"
                 "kept: trap motif %d, four first %d, quiet key %d, a white four to see %d, scripted %d\n"
                 "rejected: shape %lld, no sound first stone %lld, several %lld, no four-three line %lld, first stone a "
                 "four-three %lld, another first stone beats the program's White %lld, duplicates %lld; made sound by "
                 "a scripted answer %lld\n",
                 static_cast<long long>(s.candidates), pool.size(), problems.size(),
                 problems.empty() ? 0.0 : static_cast<double>(s.candidates) / static_cast<double>(problems.size()),
                 traps, fours, quiet, threats, scripted, static_cast<long long>(s.rejectedShape),
                 static_cast<long long>(s.noSound), static_cast<long long>(s.severalSound),
                 static_cast<long long>(s.noFourThree), static_cast<long long>(s.firstIsFourThree),
                 static_cast<long long>(s.programOnly), static_cast<long long>(s.duplicates),
                 static_cast<long long>(s.repaired));
    return problems.size() == static_cast<size_t>(wanted) ? 0 : 1;
}
