// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The full-width search from the start: Black's first stones.
#include <algorithm>

#include "solver/FullWidth.h"

FirstStoneProof FullWidth::ProveFirstStone(TPoint p)
{
    FirstStoneProof proof;
    proof.first = p;
    if (Cells()[p.x][p.y] != ceEmpty)
        return proof;
    ++nodes_;
    const int judge = gs_.board.JudgeMove(p.x, p.y);
    if (judge == jdFive) {
        proof.sound = true;
        proof.line.push_back({p, {}, moSolved});
        return proof;
    }
    if (judge != jdPlain && judge != jdThree)
        return proof;
    Place(p, ceBlack);
    proof.sound = WhiteTurn(p, 3, &proof.line, &proof.refutation);
    Remove(ceBlack);
    if (!proof.sound)
        proof.line.clear();
    return proof;
}

// A first stone with no stone of either colour within four points on its
// lines shares no five, six or three with another stone: with the three
// black stones after it, it takes part in no five or straight four of
// Black's and in no shape of White's, and White's defences never need its
// point. Such a stone wins only where Black would win without a first stone
// at all; when White has a defence against that, every such stone is
// refuted with no search of its own. (It could still make a three with two
// later stones, and so in principle turn a four-three-three of a later stone
// into a plain four-three: the same kind of shape the header's restriction
// leaves out.)
bool FullWidth::Isolated(TPoint p) const
{
    for (int d = 1; d <= 4; ++d)
        for (int k = -4; k <= 4; ++k) {
            const int x = p.x + k * dirX[d], y = p.y + k * dirY[d];
            if (k != 0 && OnBoard(x, y) && Cells()[x][y] != ceEmpty)
                return false;
        }
    return true;
}

std::vector<FirstStoneProof> FullWidth::SoundFirstStones(int maxSound, const std::vector<FirstStoneProof>& known)
{
    std::vector<FirstStoneProof> sound;
    // Black passes: White to move, Black with three stones.
    TPoint refutation;
    const bool passRefuted = quick_ && !WhiteTurn({}, 3, nullptr, &refutation);
    ForEachPoint([&](int x, int y) {
        if (maxSound != 0 && std::ssize(sound) >= maxSound)
            return;
        if (passRefuted && Cells()[x][y] == ceEmpty && Isolated({x, y}))
            return;
        const auto given = std::find_if(known.begin(), known.end(), [&](const FirstStoneProof& p) {
            return p.first == TPoint{x, y};
        });
        if (FirstStoneProof proof = given != known.end() ? *given : ProveFirstStone({x, y}); proof.sound)
            sound.push_back(std::move(proof));
    });
    return sound;
}

std::vector<SolverLine> FullWidth::WinsAgainstEachAnswer(TPoint p, bool shortest)
{
    std::vector<SolverLine> wins;
    if (Cells()[p.x][p.y] != ceEmpty || gs_.board.JudgeMove(p.x, p.y) == jdFive)
        return wins;
    Place(p, ceBlack);
    const Fives forced = FivePoints(gs_.board.LinePatterns(), ceBlack, 1);
    std::vector<TPoint> answers(forced.begin(), forced.end());
    if (forced.empty())
        ForEachPoint([&](int x, int y) {
            if (Cells()[x][y] == ceEmpty)
                answers.push_back({x, y});
        });
    // Every answer starts from the win against the last one, a point far
    // from the play in most problems, so answers that change nothing show
    // the same win.
    if (!answers.empty()) {
        Place(answers.back(), ceWhite);
        Wins(3, nullptr);
        Remove(ceWhite);
    }
    TPoint killers[5];
    std::copy(std::begin(killer_), std::end(killer_), killers);
    for (const TPoint w : answers) {
        std::copy(std::begin(killers), std::end(killers), killer_);
        SolverLine line{{p, w, moContinue}};
        Place(w, ceWhite);
        // The fewest stones first: a win within fewer stones is found at
        // the first depth that has one.
        for (int left = shortest ? 1 : 3; left <= 3; ++left)
            if (SolverLine tried = line; Wins(left, &tried)) {
                wins.push_back(std::move(tried));
                break;
            }
        Remove(ceWhite);
    }
    Remove(ceBlack);
    return wins;
}
