// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-generate: builds the problem collection. Writes the records as
// UTF-8 text on standard output (convert with iconv -t CP932) and a report
// on standard error: every problem's figures and why each stone is there.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PackCommand.h"
#include "compose/Generator.h"
#include "files/ProblemFile.h"
#include "rules/Notation.h"
#include "solver/Sections.h"

using namespace compose;

namespace {

// The problems are the generator's own work, and say so.
constexpr const char* kAuthor = "ポルカラ";

// A scripted answer fixes White's reply to one tempting stone; a problem
// that needs many reads as White playing by script, not by the board.
constexpr int kMostScripted = 3;

int Number(const char* text, int fallback)
{
    int value = fallback;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// What a collection of `wanted` problems must hold, scaled from the full
// collection's bar with a margin of one: at least 11 keys that make a four,
// 11 quiet keys and 16 white counter-fours, at most 69 keys that make a three,
// no motif in more than 20 problems, at most 30 idle stones.
struct Quotas {
    int fours, quiet, counterFours, threes, motif, idle, idleEach = 1;
    explicit Quotas(int wanted)
    {
        auto scaled = [&](int full) { return (wanted * full + kMaxProblems - 1) / kMaxProblems; };
        fours = scaled(11), quiet = scaled(11), counterFours = scaled(16);
        threes = wanted * 69 / kMaxProblems, motif = std::max(1, wanted * 20 / kMaxProblems);
        idle = wanted * 30 / kMaxProblems;
    }
};

// Picks `wanted` problems from the pool under the quotas: first the kinds
// that are rare, then the rest, problems without an idle stone before those
// with one. Empty when the pool does not hold enough, unless `required` is
// false: then the best it holds.
std::vector<Problem> Select(const std::vector<Problem>& pool, int wanted, const Quotas& q, bool required)
{
    std::vector<size_t> order(pool.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pool[a].idle.size() < pool[b].idle.size(); });
    std::vector<Problem> chosen;
    std::vector<bool> taken(pool.size());
    int motifs[kMotifCount] = {}, kinds[3] = {}, idle = 0, counter = 0;
    auto take = [&](size_t i) {
        const Problem& p = pool[i];
        const int idleHere = static_cast<int>(p.idle.size());
        if (taken[i] || std::ssize(chosen) >= wanted || motifs[static_cast<int>(p.motif)] >= q.motif ||
            idleHere > q.idleEach || idle + idleHere > q.idle ||
            (p.kind == KeyKind::kThree && kinds[static_cast<int>(KeyKind::kThree)] >= q.threes))
            return;
        taken[i] = true;
        ++motifs[static_cast<int>(p.motif)], ++kinds[static_cast<int>(p.kind)], idle += idleHere,
            counter += p.counterFour;
        chosen.push_back(p);
    };
    for (const size_t i : order)
        if (pool[i].kind == KeyKind::kQuiet && kinds[static_cast<int>(KeyKind::kQuiet)] < q.quiet)
            take(i);
    for (const size_t i : order)
        if (pool[i].kind == KeyKind::kFour && kinds[static_cast<int>(KeyKind::kFour)] < q.fours)
            take(i);
    for (const size_t i : order)
        if (pool[i].counterFour && counter < q.counterFours)
            take(i);
    for (const size_t i : order)
        take(i);
    const bool met = std::ssize(chosen) == wanted && kinds[static_cast<int>(KeyKind::kQuiet)] >= q.quiet &&
                     kinds[static_cast<int>(KeyKind::kFour)] >= q.fours && counter >= q.counterFours;
    return met || !required ? chosen : std::vector<Problem>{};
}

std::string Names(const std::vector<TPoint>& points)
{
    std::string text;
    for (const TPoint p : points)
        text += ' ', text += PointName(p);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (IsPackCommand(argc, argv))
        return PackCommand(argc, argv);
    const uint32_t seed = argc > 1 ? static_cast<uint32_t>(Number(argv[1], 1)) : 1;
    const int wanted = argc > 2 ? std::clamp(Number(argv[2], kMaxProblems), 1, kMaxProblems) : kMaxProblems;
    const int workers = argc > 3 ? std::clamp(Number(argv[3], 1), 1, 8) : 1;
    // The quotas are aims: after this many candidates the best pool found is used.
    const int64_t candidates = argc > 4 ? std::max(0, Number(argv[4], 200000)) : 200000;
    // And after this many seconds, at the end of a round: the report names
    // the candidates examined, which as the limit above gives the same
    // collection again.
    const auto stop =
        std::chrono::steady_clock::now() + std::chrono::seconds(argc > 5 ? Number(argv[5], 86400) : 86400);
    const Quotas quotas(wanted);

    // Each worker has its own generator and seed and examines the candidates
    // in rounds of a fixed size; their finds join the pool in a fixed order,
    // so a seed and a number of workers always give the same collection.
    constexpr int kRound = 20;
    std::vector<std::unique_ptr<Generator>> generators;
    for (int w = 0; w < workers; ++w) {
        generators.push_back(std::make_unique<Generator>(seed + static_cast<uint32_t>(w) * 7919u));
        generators.back()->SetAims(kEconomyAims);
    }
    std::vector<Problem> pool, problems;
    std::vector<std::string> keys;
    auto join = [&](std::vector<std::vector<Problem>>& found) {
        for (std::vector<Problem>& f : found)
            for (Problem& p : f)
                if (std::string key = PositionKey(p.position); std::ssize(p.idle) <= quotas.idleEach &&
                                                               p.scripted <= kMostScripted &&
                                                               std::find(keys.begin(), keys.end(), key) == keys.end()) {
                    keys.push_back(std::move(key));
                    pool.push_back(std::move(p));
                }
    };
    // Problems of earlier collections (the files after the numbers) join
    // the pool first, refined like any candidate, shared out among the
    // workers in a fixed way.
    std::vector<Position> earlier, reserve;  // reserve: earlier problems not refined to the aims
    for (int a = 6; a < argc; ++a) {
        GameState gs;
        if (files::ReadProblemFile(argv[a], gs.collection) != lsOk) {
            std::fprintf(stderr, "porkar21-generate: cannot read %s\n", argv[a]);
            return 2;
        }
        for (int n = 1; n <= gs.collection.problemCount; ++n) {
            Position pos;
            ForEachPoint([&](int x, int y) { pos.cell[x][y] = gs.collection.problemBoard[n][x][y]; });
            earlier.push_back(pos);
        }
    }
    {
        std::vector<std::vector<Problem>> found(static_cast<size_t>(workers));
        // Whether each refinement failed: a problem refined into another
        // position must not come back as it stood, as a near copy.
        std::vector<char> missed(earlier.size());
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back([&, w] {
                for (size_t i = static_cast<size_t>(w); i < earlier.size(); i += static_cast<size_t>(workers))
                    if (Problem p; generators[static_cast<size_t>(w)]->Refine(earlier[i], p))
                        found[static_cast<size_t>(w)].push_back(std::move(p));
                    else
                        missed[i] = 1;
            });
        for (std::thread& t : threads)
            t.join();
        join(found);
        for (size_t i = 0; i < earlier.size(); ++i)
            if (missed[i])
                reserve.push_back(earlier[i]);
        if (!earlier.empty())
            std::fprintf(stderr, "%zu of %zu earlier problems refined\n", pool.size(), earlier.size());
    }
    for (int64_t examined = 0; problems.empty() && examined < candidates && std::chrono::steady_clock::now() < stop;
         examined += workers * kRound) {
        std::vector<std::vector<Problem>> found(static_cast<size_t>(workers));
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back(
                [&, w] { generators[static_cast<size_t>(w)]->Examine(kRound, found[static_cast<size_t>(w)]); });
        for (std::thread& t : threads)
            t.join();
        join(found);
        problems = Select(pool, wanted, quotas, true);
        int kinds[3] = {}, counter = 0;
        for (const Problem& p : pool)
            ++kinds[static_cast<int>(p.kind)], counter += p.counterFour;
        const GeneratorStats& g = generators[0]->stats();
        std::fprintf(stderr,
                     "%zu problems after %lld candidates: %d four keys, %d quiet, %d white counter-fours "
                     "(worker 1: not sound %lld, several keys %lld, counts not evened %lld, idle %lld)\n",
                     pool.size(), static_cast<long long>(examined + workers * kRound), kinds[0], kinds[2], counter,
                     static_cast<long long>(g.noSound), static_cast<long long>(g.severalSound),
                     static_cast<long long>(g.unbalanced), static_cast<long long>(g.idle));
    }
    if (problems.empty()) {
        // The best the pool allows: the rare kinds first, the fewest idle
        // stones first; the caps give way only where they must.
        Quotas loose = quotas;
        problems = Select(pool, wanted, loose, false);
        loose.idle = loose.idleEach = 1000;
        if (problems.size() < static_cast<size_t>(wanted))
            problems = Select(pool, wanted, loose, false);
        loose.threes = loose.motif = wanted;
        if (problems.size() < static_cast<size_t>(wanted))
            problems = Select(pool, wanted, loose, false);
    }
    // Too few: earlier problems that could not be refined fill the
    // collection as they stand, the fewest idle stones first.
    if (problems.size() < static_cast<size_t>(wanted) && !reserve.empty()) {
        std::vector<Problem> kept;
        for (const Position& pos : reserve)
            if (Problem p; generators[0]->Describe(pos, p))
                kept.push_back(std::move(p));
        std::stable_sort(kept.begin(), kept.end(),
                         [](const Problem& a, const Problem& b) { return a.idle.size() < b.idle.size(); });
        const size_t before = problems.size();
        for (Problem& p : kept)
            if (problems.size() < static_cast<size_t>(wanted))
                problems.push_back(std::move(p));
        std::fprintf(stderr, "%zu earlier problems taken as they stand\n", problems.size() - before);
    }

    // In order of rising difficulty as a player feels it.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.difficulty < b.difficulty; });
    // White's fixed answer in the seventh problem must not spoil it: move a
    // neighbour of like difficulty there when it would.
    for (size_t i = 7; problems.size() >= 7 && i < problems.size() && !generators[0]->HoldsInSlot(problems[6], 7); ++i)
        std::swap(problems[6], problems[i]);

    int kinds[3] = {}, motifs[kMotifCount] = {}, counter = 0, idle = 0, scripted = 0;
    for (size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        std::printf("[%s]\n%s", kAuthor, PositionText(p.position).c_str());
        std::string line;
        for (const SolverMove& m : p.line)
            line += ' ', line += PointName(m.black);
        std::fprintf(stderr,
                     "problem %zu: difficulty %d (read %lld positions over %d tries), key %s (%s), %s%s, line%s, "
                     "stones %d, idle%s, scripted %d\n",
                     i + 1, p.difficulty, static_cast<long long>(p.reading.positions), p.reading.tries,
                     PointName(p.first).c_str(), KeyKindName(p.kind), MotifName(p.motif),
                     p.counterFour && p.motif != Motif::kCounterFour ? ", white counter-four" : "", line.c_str(),
                     p.stones, p.idle.empty() ? " none" : Names(p.idle).c_str(), p.scripted);
        for (const std::string& role : p.roles)
            std::fprintf(stderr, "  %s\n", role.c_str());
        ++kinds[static_cast<int>(p.kind)], ++motifs[static_cast<int>(p.motif)];
        counter += p.counterFour, idle += static_cast<int>(p.idle.size()), scripted += p.scripted != 0;
    }
    if (std::ssize(problems) == std::end(kSections)[-1].last)
        for (const Section& s : kSections) {
            int least = 1 << 30, most = 0, sum = 0;
            for (int n = s.first; n <= s.last; ++n) {
                const int d = problems[static_cast<size_t>(n - 1)].difficulty;
                least = std::min(least, d), most = std::max(most, d), sum += d;
            }
            std::fprintf(stderr, "section %s, problems %d-%d: difficulty %d to %d, mean %.1f\n", s.name, s.first,
                         s.last, least, most, static_cast<double>(sum) / (s.last - s.first + 1));
        }
    GeneratorStats s;
    for (const auto& g : generators) {
        const GeneratorStats& t = g->stats();
        s.candidates += t.candidates, s.rejectedShape += t.rejectedShape, s.noSound += t.noSound;
        s.severalSound += t.severalSound, s.noFourThree += t.noFourThree, s.firstIsFourThree += t.firstIsFourThree;
        s.programOnly += t.programOnly, s.repaired += t.repaired, s.duplicates += t.duplicates;
        s.unbalanced += t.unbalanced, s.pruned += t.pruned, s.idle += t.idle;
        s.stretched += t.stretched;
    }
    std::fprintf(stderr,
                 "kept %zu of %zu: keys %d fours, %d threes, %d quiet; white counter-fours %d; idle stones %d; "
                 "scripted %d\nmotifs:",
                 problems.size(), pool.size(), kinds[0], kinds[1], kinds[2], counter, idle, scripted);
    for (int m = 0; m < kMotifCount; ++m)
        std::fprintf(stderr, "%s %s %d", m == 0 ? "" : ",", MotifName(static_cast<Motif>(m)), motifs[m]);
    std::fprintf(stderr,
                 "\ncandidates %lld; rejected: shape %lld, no sound first stone %lld, several %lld, no four-three line "
                 "%lld, first stone a four-three %lld, another first stone beats the program's White %lld, "
                 "duplicates %lld, counts not evened %lld, more than one idle stone %lld; made sound by a scripted "
                 "answer %lld; idle stones taken away %lld; counts evened by a black stone and "
                 "stoppers %lld\n",
                 static_cast<long long>(s.candidates), static_cast<long long>(s.rejectedShape),
                 static_cast<long long>(s.noSound), static_cast<long long>(s.severalSound),
                 static_cast<long long>(s.noFourThree), static_cast<long long>(s.firstIsFourThree),
                 static_cast<long long>(s.programOnly), static_cast<long long>(s.duplicates),
                 static_cast<long long>(s.unbalanced), static_cast<long long>(s.idle),
                 static_cast<long long>(s.repaired), static_cast<long long>(s.pruned),
                 static_cast<long long>(s.stretched));
    return problems.size() == static_cast<size_t>(wanted) ? 0 : 1;
}
