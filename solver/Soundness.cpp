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

Soundness ExamineProblem(GameState& gs, int n) { return ExamineProblem(gs, n, Examination{}); }

Soundness ExamineProblem(GameState& gs, int n, const Examination& how)
{
    Soundness s;
    FullWidth full(gs.attempt);
    // The proofs of programOnly below start from the search state the
    // search for sound stones leaves, so that search runs before them even
    // when its answer is known.
    auto searchSound = [&] {
        full.Prepare(gs.collection, n);
        s.sound = full.SoundFirstStones(2);
    };
    if (how.known) {
        for (const TPoint p : *how.known) {
            FirstStoneProof proof;
            proof.first = p, proof.sound = true;
            s.sound.push_back(proof);
        }
    } else {
        searchSound();
    }
    if (!how.onlyWithOneSound || s.sound.size() == 1) {
        s.programWins = Solver(gs.attempt, gs.collection).SolveProblem(n);
        auto isSound = [&](TPoint p) {
            return std::any_of(s.sound.begin(), s.sound.end(), [&](const FirstStoneProof& q) { return q.first == p; });
        };
        const bool programOnly = std::any_of(s.programWins.begin(), s.programWins.end(),
                                             [&](const FirstStoneWin& w) { return !isSound(w.first); });
        if (how.known && programOnly)
            searchSound();
        full.Prepare(gs.collection, n);
        for (const FirstStoneWin& w : s.programWins)
            if (!isSound(w.first))
                s.programOnly.push_back(full.ProveFirstStone(w.first));
    }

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
