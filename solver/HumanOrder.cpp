// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/HumanOrder.h"

#include <algorithm>
#include <cmath>

#include "solver/FullWidth.h"
#include "solver/Lines.h"

std::vector<TPoint> PlayerOrder(rules::Attempt& gs)
{
    std::vector<TPoint> blacks;
    ForEachPoint([&](int x, int y) {
        if (gs.board[x][y] == ceBlack)
            blacks.push_back({x, y});
    });
    const Lines lines = MeasureLines(gs, blacks, true);
    auto near = [&](int x, int y) {
        return std::any_of(blacks.begin(), blacks.end(),
                           [&](TPoint b) { return std::abs(b.x - x) <= 2 && std::abs(b.y - y) <= 2; });
    };
    std::vector<TPoint> fours, threes, quiet;
    ForEachPoint([&](int x, int y) {
        if (gs.board[x][y] != ceEmpty)
            return;
        const int judge = gs.board.JudgeMove(x, y);
        if (judge != jdPlain && judge != jdThree)
            return;
        if (gs.board.CountFours(x, y, 0) != 0)
            fours.push_back({x, y});
        else if (judge == jdThree)
            threes.push_back({x, y});
        else if (near(x, y) && lines.five[x][y] >= 2)
            quiet.push_back({x, y});
    });
    // Among quiet stones, the ones that add to Black's fullest lines first.
    auto weight = [&](TPoint p) { return 8 * lines.six[p.x][p.y] + lines.five[p.x][p.y]; };
    std::stable_sort(quiet.begin(), quiet.end(), [&](TPoint a, TPoint b) { return weight(a) > weight(b); });
    fours.insert(fours.end(), threes.begin(), threes.end());
    fours.insert(fours.end(), quiet.begin(), quiet.end());
    return fours;
}

Reading ReadUntilKey(rules::Attempt& gs, TPoint key)
{
    std::vector<TPoint> order = PlayerOrder(gs);
    if (std::find(order.begin(), order.end(), key) == order.end())
        order.push_back(key);
    Reading r;
    for (const TPoint p : order) {
        // Each try is read afresh: what refuted one try is no free knowledge
        // for the next in this count.
        FullWidth full(gs);
        full.PrepareBoard();
        full.ProveFirstStone(p);
        r.positions += full.nodes();
        if (p == key)
            break;
        ++r.tries;
    }
    return r;
}

// Five points per doubling of the positions read. Then what players find
// hard beyond the reading: a quiet key, which threatens nothing and so is
// tried last; a second stone on a point forbidden at the start, which a
// player rules out at first sight; a White defence that makes a four, which
// must be foreseen. Weighed against fifteen problems a renju player rated.
int Difficulty(const DifficultyParts& d)
{
    double score = 5.0 * std::log2(1.0 + static_cast<double>(d.reading.positions));
    score += d.quietKey ? 30 : 0;
    score += d.forbiddenTurn ? 25 : 0;
    score += d.counterFour ? 15 : 0;
    return static_cast<int>(std::lround(score));
}
