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

// The fault named from the figures: empty when the problem is sound.
Soundness Faulted(Soundness s)
{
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

// The program's White first, then the full-width proofs of the few stones
// that may be sound besides the key.
Soundness ExamineWithKey(GameState& gs, int n, const Examination& how)
{
    Soundness s;
    s.programWins = Solver(gs.attempt, gs.collection).SolveProblem(n);
    std::vector<TPoint> others;
    for (const FirstStoneWin& w : s.programWins)
        others.push_back(w.first);
    ForEachPoint([&](int x, int y) {
        if (rules::Board::IsReplyMarker(gs.collection.problemBoard[n][x][y]))
            others.push_back({x, y});
    });
    std::sort(others.begin(), others.end(), ScanOrder);
    others.erase(std::unique(others.begin(), others.end()), others.end());
    std::erase(others, how.soundKey);
    FullWidth full(gs.attempt, how.quick);
    full.Prepare(gs.collection, n);
    FirstStoneProof key;
    key.first = how.soundKey, key.sound = true;
    s.sound.push_back(key);
    std::vector<FirstStoneProof> proofs;
    int found = 0;
    for (const TPoint p : others) {
        // The first two sound stones in scan order are known once two
        // others are, or one and the scan has passed the key.
        if (how.onlyWithOneSound && (found == 2 || (found == 1 && ScanOrder(how.soundKey, p))))
            break;
        proofs.push_back(full.ProveFirstStone(p));
        if (proofs.back().sound && ++found <= 2)
            s.sound.push_back(proofs.back());
    }
    std::sort(s.sound.begin(), s.sound.end(),
              [](const FirstStoneProof& a, const FirstStoneProof& b) { return ScanOrder(a.first, b.first); });
    s.sound.resize(std::min<size_t>(s.sound.size(), 2));
    if (how.onlyWithOneSound && s.sound.size() != 1) {
        s.programWins.clear();
        return s;
    }
    // As the full examination has it: every program's win but the first
    // two sound stones is a try.
    auto listed = [&](TPoint p) {
        return std::any_of(s.sound.begin(), s.sound.end(), [&](const FirstStoneProof& q) { return q.first == p; });
    };
    for (FirstStoneProof& p : proofs)
        if (!listed(p.first) && std::any_of(s.programWins.begin(), s.programWins.end(),
                                            [&](const FirstStoneWin& w) { return w.first == p.first; }))
            s.programOnly.push_back(std::move(p));
    return s;
}

}  // namespace

Soundness ExamineProblem(GameState& gs, int n) { return ExamineProblem(gs, n, Examination{}); }

Soundness ExamineProblem(GameState& gs, int n, const Examination& how)
{
    if (how.soundKey.x != 0)
        return Faulted(ExamineWithKey(gs, n, how));
    Soundness s;
    FullWidth full(gs.attempt, how.quick);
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
    return Faulted(std::move(s));
}
