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
    std::vector<Problem> problems;
    while (std::ssize(problems) < wanted) {
        Problem p;
        if (!generator->Next(p, 1000000))
            break;
        problems.push_back(p);
        std::fprintf(stderr, "kept %zu after %lld candidates\n", problems.size(),
                     static_cast<long long>(generator->stats().candidates));
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.Difficulty() < b.Difficulty(); });
    // White's fixed answer in the seventh problem must not spoil it: move a
    // neighbour of like difficulty there when it would.
    for (size_t i = 7; i < problems.size() && !generator->HoldsInSlot(problems[6], 7); ++i)
        std::swap(problems[6], problems[i]);

    for (size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        std::printf("[%s]\n%s", kAuthors[i % std::size(kAuthors)], PositionText(p.position).c_str());
        std::string line;
        for (const SolverMove& m : p.line)
            line += ' ', line += PointName(m.black);
        std::fprintf(stderr, "problem %zu: difficulty %d (failing forcing %d, quiet first %d, stones %d, scripted %d) first %s line%s\n",
                     i + 1, p.Difficulty(), p.failingForcing, p.quietFirst ? 1 : 0, p.stones, p.scripted ? 1 : 0,
                     PointName(p.first).c_str(), line.c_str());
    }
    const GeneratorStats& s = generator->stats();
    std::fprintf(stderr,
                 "candidates %lld, kept %zu (%.1f candidates per kept problem)\n"
                 "rejected: shape %lld, no four-three win %lld, first stone a four-three %lld, several winning first "
                 "stones %lld, duplicates %lld; made unique by a scripted answer %lld\n",
                 static_cast<long long>(s.candidates), problems.size(),
                 problems.empty() ? 0.0 : static_cast<double>(s.candidates) / static_cast<double>(problems.size()),
                 static_cast<long long>(s.rejectedShape), static_cast<long long>(s.noWin),
                 static_cast<long long>(s.firstIsFourThree), static_cast<long long>(s.severalFirsts),
                 static_cast<long long>(s.duplicates), static_cast<long long>(s.repaired));
    return problems.size() == static_cast<size_t>(wanted) ? 0 : 1;
}
