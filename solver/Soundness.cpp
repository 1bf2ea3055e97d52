// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Soundness.h"

#include <algorithm>

#include "rules/Notation.h"

namespace {

std::string Refuted(const FirstStoneProof& p)
{
    std::string text = PointName(p.first);
    if (p.refutation.x == 0)
        return text += " loses by itself";
    return text += " is refuted by White ", text += PointName(p.refutation);
}

}  // namespace

Soundness ExamineProblem(GameState& gs, int n)
{
    Soundness s;
    FullWidth full(gs.attempt);
    full.Prepare(gs.collection, n);
    s.sound = full.SoundFirstStones(2);
    s.programWins = Solver(gs.attempt, gs.collection).SolveProblem(n);
    full.Prepare(gs.collection, n);
    for (const FirstStoneWin& w : s.programWins)
        if (std::none_of(s.sound.begin(), s.sound.end(), [&](const FirstStoneProof& p) { return p.first == w.first; }))
            s.programOnly.push_back(full.ProveFirstStone(w.first));

    std::string& f = s.fault;
    if (s.sound.empty()) {
        f = "no first stone wins against every defence";
        for (const FirstStoneProof& p : s.programOnly)
            f += "; ", f += Refuted(p);
    } else if (s.sound.size() > 1) {
        f = "more than one first stone wins against every defence: ";
        f += PointName(s.sound[0].first), f += ' ', f += PointName(s.sound[1].first);
    } else if (!s.programOnly.empty()) {
        f = "first stone ";
        f += PointName(s.programOnly[0].first);
        f += " wins against the program's White besides ", f += PointName(s.sound[0].first);
        f += ", but ", f += Refuted(s.programOnly[0]);
    } else if (s.programWins.empty()) {
        f = "the sound first stone ", f += PointName(s.sound[0].first);
        f += " does not win against the program's White";
    }
    return s;
}
