// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The collection's quality bar: what a composer asks beyond soundness.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Modes.h"
#include "rules/Notation.h"
#include "solver/Measure.h"
#include "solver/Sections.h"

namespace {

// Measures each problem of the collection, prints its figures and the totals, and holds them
// against fixed limits. Measure fills one Figures per problem; an empty key marks a problem
// without a single sound first stone, and apart from the stone counts its other fields then keep
// their defaults. QualityMode stores all of them in problem order, so that problem n is found at
// all[n - 1] when the sections are averaged. Broken rules always fail the mode, while shortfalls
// against the bar fail it only with wholeBar.
struct Figures {
    TPoint key;
    Stones stones;
    KeyKind kind = KeyKind::kThree;
    Motif motif = Motif::kThreeAside;
    bool counterFour = false;
    std::vector<TPoint> idle;
    Reading reading;
    int difficulty = 0;
};

// Empty key when problem n has no single sound first stone.
Figures Measure(GameState& gs, int n)
{
    Figures f;
    // Counted before the measurement, so the stone counts are filled in even when there is no key.
    f.stones = CountStones(gs, n);
    const std::optional<ProblemMeasure> m = MeasureProblem(gs, n);
    if (!m)
        return f;
    f.key = m->key, f.kind = m->kind, f.motif = m->motif, f.counterFour = m->counterFour;
    f.reading = m->reading, f.difficulty = m->difficulty;
    // Needs the key just stored, so it has to come after the copy from m.
    f.idle = IdleStones(gs, n, f.key);
    return f;
}

}  // namespace

int QualityMode(GameState& gs, bool wholeBar, std::FILE* out, std::FILE* err)
{
    std::vector<Figures> all;
    int unequal = 0, idle = 0, crowded = 0, counterFours = 0, noKey = 0;
    // Both arrays are indexed by the value of the enum, so a further KeyKind would need a larger
    // kinds.
    int kinds[3] = {}, motifs[kMotifCount] = {};
    for (int n = 1; n <= gs.collection.problemCount; ++n) {
        const Figures f = Measure(gs, n);
        std::string idleNames;
        for (const TPoint p : f.idle)
            idleNames += ' ', idleNames += PointName(p);
        // A problem without a key goes into noKey alone. Its default kind and motif would
        // otherwise be counted as a real three. It is still stored, since leaving it out would
        // shift every later problem in all.
        if (f.key.x == 0) {
            ++noKey;
            std::fprintf(out, "problem %d: no single sound first stone\n", n);
            all.push_back(f);
            continue;
        }
        // The white counter-four is mentioned separately only when the motif does not already say
        // it.
        std::fprintf(out,
                     "problem %d: black %d white %d, key %s (%s), %s%s, read %lld positions over %d tries, "
                     "difficulty %d, idle stones %zu%s\n",
                     n, f.stones.black, f.stones.white, PointName(f.key).c_str(), KeyKindName(f.kind),
                     MotifName(f.motif), f.counterFour && f.motif != Motif::kCounterFour ? ", white counter-four" : "",
                     static_cast<long long>(f.reading.positions), f.reading.tries, f.difficulty, f.idle.size(),
                     idleNames.c_str());
        // The comparisons add 0 or 1 and so count problems, while idle adds up stones: problems
        // with 0, 1 and 3 idle stones give idle 4 and crowded 1.
        unequal += f.stones.black != f.stones.white;
        idle += static_cast<int>(f.idle.size());
        crowded += f.idle.size() > 1;
        counterFours += f.counterFour;
        ++kinds[static_cast<int>(f.kind)];
        ++motifs[static_cast<int>(f.motif)];
        all.push_back(f);
    }
    const int four = kinds[static_cast<int>(KeyKind::kFour)], three = kinds[static_cast<int>(KeyKind::kThree)],
              quiet = kinds[static_cast<int>(KeyKind::kQuiet)];
    std::fprintf(out, "keys: %d fours, %d threes, %d quiet; white counter-fours %d; idle stones %d\nmotifs:", four,
                 three, quiet, counterFours, idle);
    for (int m = 0; m < kMotifCount; ++m)
        std::fprintf(out, "%s %s %d", m == 0 ? "" : ",", MotifName(static_cast<Motif>(m)), motifs[m]);
    std::fputc('\n', out);

    // Every problem must have one key and equal counts; the rest of the bar
    // fails the mode only when asked for.
    std::vector<std::string> failures, below;
    // rule and bar collect messages instead of returning, so one run reports everything that is
    // missed.
    auto rule = [&](bool met, const std::string& what) {
        if (!met)
            failures.push_back(what);
    };
    auto bar = [&](bool met, const std::string& what) {
        if (!met)
            below.push_back(what);
    };
    rule(noKey == 0, std::to_string(noKey) + " problems without a single sound first stone");
    rule(unequal == 0, std::to_string(unequal) + " problems with unequal stone counts");
    bar(crowded == 0, std::to_string(crowded) + " problems with more than one idle stone");
    // The limits themselves still pass: 30 idle stones are accepted, 31 are not.
    bar(idle <= 30, std::to_string(idle) + " idle stones in all, more than 30");
    bar(four >= 10, "only " + std::to_string(four) + " keys make a four");
    bar(quiet >= 10, "only " + std::to_string(quiet) + " keys are quiet");
    bar(three <= 70, std::to_string(three) + " keys make a three, more than 70");
    bar(counterFours >= 15, "only " + std::to_string(counterFours) + " problems with a white counter-four");
    for (int m = 0; m < kMotifCount; ++m)
        bar(motifs[m] <= 20, std::string(MotifName(static_cast<Motif>(m))) + " in " + std::to_string(motifs[m]) +
                                 " problems, more than 20");
    // The sections of the shipped collection rise in difficulty.
    if (gs.collection.problemCount == std::end(kSections)[-1].last) {
        // Starting at -1 lets a first section with mean 0 pass the strict comparison below. This
        // block runs only when the collection ends where the last section does, which keeps all[n
        // - 1] in range.
        double before = -1;
        for (const Section& s : kSections) {
            double sum = 0;
            int least = 1 << 30, most = 0;
            for (int n = s.first; n <= s.last; ++n)
                sum += all[n - 1].difficulty, least = std::min(least, all[n - 1].difficulty),
                                              most = std::max(most, all[n - 1].difficulty);
            // sum is a double, so the fraction survives: difficulties 10 and 11 give 10.5.
            const double mean = sum / (s.last - s.first + 1);
            std::fprintf(out, "section %s, problems %d-%d: difficulty %d to %d, mean %.1f\n", s.name, s.first, s.last,
                         least, most, mean);
            // The mean has to rise strictly; a section equal to the one before it is reported.
            bar(mean > before, std::string("section ") + s.name + " is not harder than the one before");
            before = mean;
        }
    }
    for (const std::string& f : failures)
        std::fprintf(err, "quality: %s\n", f.c_str());
    // Without wholeBar these are remarks on out and leave the status alone; with it they go to err
    // and count as failures.
    for (const std::string& b : below)
        std::fprintf(wholeBar ? err : out, "quality: below the bar: %s\n", b.c_str());
    return failures.empty() && (!wholeBar || below.empty()) ? 0 : 1;
}
