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
    auto generator = std::make_unique<Generator>(seed);
    // One motif must not carry the collection: at most a third of the
    // problems put the second stone on a point forbidden at the start; about
    // a tenth start with a four, and about a tenth let White answer the key
    // with a four of its own. (A margin of one over ten fours.)
    const int maxTraps = wanted / 3;
    const int minFours = (wanted * 11 + kMaxProblems - 1) / kMaxProblems;
    const int minThreats = (wanted * 10 + kMaxProblems - 1) / kMaxProblems;
    int traps = 0, fours = 0, threats = 0;
    std::vector<Problem> problems;
    while (std::ssize(problems) < wanted) {
        Problem p;
        if (!generator->Next(p, 1000000))
            break;
        const int open = wanted - static_cast<int>(problems.size());
        const int owed = std::max(0, minFours - fours - p.fourFirst) + std::max(0, minThreats - threats - p.whiteThreat);
        if ((p.trap && traps >= maxTraps) || owed > open - 1)
            continue;
        traps += p.trap, fours += p.fourFirst, threats += p.whiteThreat;
        problems.push_back(p);
        std::fprintf(stderr, "kept %zu after %lld candidates\n", problems.size(),
                     static_cast<long long>(generator->stats().candidates));
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.Difficulty() < b.Difficulty(); });
    // White's fixed answer in the seventh problem must not spoil it: move a
    // neighbour of like difficulty there when it would.
    for (size_t i = 7; problems.size() >= 7 && i < problems.size() && !generator->HoldsInSlot(problems[6], 7); ++i)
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
    const GeneratorStats& s = generator->stats();
    std::fprintf(stderr,
                 "candidates %lld, kept %zu (%.1f candidates per kept problem)\n"
                 "kept: trap motif %d, four first %d, quiet key %d, white four possible after the key %d, scripted %d\n"
                 "rejected: shape %lld, no sound first stone %lld, several %lld, no four-three line %lld, first stone a "
                 "four-three %lld, another first stone beats the program's White %lld, duplicates %lld; made sound by "
                 "a scripted answer %lld\n",
                 static_cast<long long>(s.candidates), problems.size(),
                 problems.empty() ? 0.0 : static_cast<double>(s.candidates) / static_cast<double>(problems.size()),
                 traps, fours, quiet, threats, scripted, static_cast<long long>(s.rejectedShape),
                 static_cast<long long>(s.noSound), static_cast<long long>(s.severalSound),
                 static_cast<long long>(s.noFourThree), static_cast<long long>(s.firstIsFourThree),
                 static_cast<long long>(s.programOnly), static_cast<long long>(s.duplicates),
                 static_cast<long long>(s.repaired));
    return problems.size() == static_cast<size_t>(wanted) ? 0 : 1;
}
