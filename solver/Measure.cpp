// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Measure.h"

#include <vector>

#include "solver/FullWidth.h"
#include "solver/Solver.h"

std::optional<ProblemMeasure> MeasureProblem(GameState& gs, int n)
{
    ProblemMeasure m;
    FullWidth full(gs.attempt);
    full.Prepare(gs.collection, n);
    const std::vector<FirstStoneProof> sound = full.SoundFirstStones(2);
    if (sound.size() != 1)
        return std::nullopt;
    m.key = sound[0].first;
    SolverLine line;
    if (!Solver(gs.attempt, gs.collection, {.secondStoneFourThree = true}).FirstStoneWins(n, m.key, &line))
        line = sound[0].line;
    // A fresh search, as the generator's: which win the search finds against
    // each answer, and so whether a counter-four shows, depends on what it
    // has read before.
    FullWidth fresh(gs.attempt);
    fresh.Prepare(gs.collection, n);
    const std::vector<SolverLine> wins = fresh.WinsAgainstEachAnswer(m.key);
    std::vector<TPoint> seconds;
    for (const SolverLine& l : wins)
        if (l.size() > 1)
            seconds.push_back(l[1].black);
    m.kind = KindOfKey(gs.attempt, m.key);
    m.counterFour = WhiteCounterFour(gs.attempt, wins);
    m.motif = MotifOf(gs.attempt, line, seconds, m.counterFour);
    m.reading = ReadUntilKey(gs.attempt, m.key);
    m.difficulty =
        Difficulty({m.reading, m.kind == KeyKind::kQuiet, m.counterFour, m.motif == Motif::kForbiddenTurn});
    return m;
}
