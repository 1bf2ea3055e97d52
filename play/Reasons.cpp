// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Reasons.h"

#include <algorithm>
#include <vector>

#include "rules/Notation.h"

namespace play {

namespace {

// The stones of colour on line d through p, p itself left out, in scan
// order and joined "E5–E6–E7"; up to four points each way.
std::string LineStones(rules::Attempt& gs, TPoint p, int d, int32_t colour)
{
    std::vector<TPoint> stones;
    for (int sign : {-1, 1})
        for (int k = 1; k <= 4; ++k) {
            const TPoint q{p.x + sign * k * dirX[d], p.y + sign * k * dirY[d]};
            if (!OnBoard(q.x, q.y) || gs.board[q.x][q.y] == (colour == ceWhite ? ceBlack : ceWhite))
                break;
            if (gs.board[q.x][q.y] == colour)
                stones.push_back(q);
        }
    std::sort(stones.begin(), stones.end(), ScanOrder);
    std::string text;
    for (const TPoint q : stones)
        text += (text.empty() ? "" : "–") + PointName(q);
    return text;
}

// The white stones of the four that w makes, or nothing.
std::string WhiteFour(rules::Attempt& gs, TPoint w)
{
    for (int d = 1; d <= 4; ++d)
        for (int sign : {-1, 1})
            for (int k = 1; k <= 4; ++k) {
                const TPoint q{w.x + sign * k * dirX[d], w.y + sign * k * dirY[d]};
                if (!OnBoard(q.x, q.y) || gs.board[q.x][q.y] == ceBlack)
                    break;
                if (gs.board[q.x][q.y] == ceEmpty && gs.board.CheckWhiteFive(q.x, q.y, d) == 1)
                    return LineStones(gs, q, d, ceWhite);
            }
    return {};
}

// The points where a white stone on line d through r completes five.
int WhiteFivesOnLine(rules::Attempt& gs, TPoint r, int d)
{
    int count = 0;
    for (int k = -4; k <= 4; ++k) {
        const TPoint q{r.x + k * dirX[d], r.y + k * dirY[d]};
        count += k != 0 && OnBoard(q.x, q.y) && gs.board[q.x][q.y] == ceEmpty &&
                 gs.board.CheckWhiteFive(q.x, q.y, d) == 1;
    }
    return count;
}

lang::Text ForbiddenName(int judgement)
{
    switch (judgement) {
    case jdDoubleThree: return lang::Tr("Explanation", "三々禁");
    case jdDoubleFour: return lang::Tr("Explanation", "四々禁");
    default: return lang::Tr("Explanation", "長連禁");
    }
}

bool Forbidden(int judgement)
{
    return judgement == jdDoubleThree || judgement == jdDoubleFour || judgement == jdOverline;
}

// The points on p's lines within four, with d and k: q = p + k (dirX, dirY)[d].
struct Near {
    TPoint q;
    int d, k;
    bool forbiddenBefore;  // before p was played
};

std::vector<Near> Around(rules::Attempt& gs, TPoint p)
{
    std::vector<Near> near;
    for (int d = 1; d <= 4; ++d)
        for (int k = -4; k <= 4; ++k) {
            const TPoint q{p.x + k * dirX[d], p.y + k * dirY[d]};
            if (k != 0 && OnBoard(q.x, q.y) && gs.board[q.x][q.y] == ceEmpty)
                near.push_back({q, d, k, Forbidden(gs.board.JudgeMove(q.x, q.y))});
        }
    return near;
}

// A forbidden point on one of p's lines that p made part of Black's attack:
// its four on that line holds p, or p made it a double three. Black needs it
// and may not play it.
std::optional<std::pair<TPoint, int>> NeededForbidden(rules::Attempt& gs, const std::vector<Near>& near)
{
    for (const Near& n : near) {
        if (gs.board[n.q.x][n.q.y] != ceEmpty)
            continue;
        const int j = gs.board.JudgeMove(n.q.x, n.q.y);
        if (Forbidden(j) && (gs.board.CountFours(n.q.x, n.q.y, n.d) > 0 || (j == jdDoubleThree && !n.forbiddenBefore)))
            return std::pair{n.q, j};
    }
    return std::nullopt;
}

// Whether Black's stone at w would make a four-three or a straight four.
bool WinningPoint(rules::Attempt& gs, TPoint w)
{
    const int j = gs.board.JudgeMove(w.x, w.y);
    if (Forbidden(j) || j == jdFive)
        return j == jdFive;
    const int fours = gs.board.CountFours(w.x, w.y, 0);
    return fours == kStraightFour || (fours > 0 && j == jdThree);
}

}  // namespace

std::optional<std::string> WhiteThree(rules::Attempt& gs)
{
    std::optional<std::string> three;
    ForEachPoint([&](int x, int y) {
        if (three || gs.board[x][y] != ceEmpty)
            return;
        const rules::AppliedStone white(gs.board, x, y, ceWhite);
        for (int d = 1; d <= 4 && !three; ++d)
            if (WhiteFivesOnLine(gs, {x, y}, d) >= 2)
                three = LineStones(gs, {x, y}, d, ceWhite);
    });
    return three;
}

Reason WhyRefuted(rules::Attempt& gs, TPoint p, TPoint w, const std::optional<std::string>& whiteThree)
{
    const std::string pn = PointName(p), wn = PointName(w);
    const std::vector<Near> near = Around(gs, p);
    const bool makesFour = gs.board.CountFours(p.x, p.y, 0) > 0;
    const rules::AppliedStone black(gs.board, p.x, p.y, ceBlack);
    const bool four = makesFour || gs.board.CheckBlackFive(w.x, w.y, 0) == 1;
    const bool tookWinningPoint = WinningPoint(gs, w);
    const rules::AppliedStone white(gs.board, w.x, w.y, ceWhite);
    const std::string whiteFour = WhiteFour(gs, w);
    if (whiteThree && !four && !whiteFour.empty())
        return lang::Tr("Explanation", "%1? 白に三 (%3) があり、黒は四で攻めるしかありません。白 %2 で白の四")
            .Arg(pn)
            .Arg(wn)
            .Arg(*whiteThree);
    if (!whiteFour.empty())
        return lang::Tr("Explanation", "%1? 白 %2 で白の四 (%3)。黒が止めた後、四三が残りません")
            .Arg(pn)
            .Arg(wn)
            .Arg(whiteFour);
    if (const auto needed = NeededForbidden(gs, near))
        return {lang::Tr("Explanation", "%1? 白 %2 の後、黒の狙う %3 は%4で打てません")
                    .Arg(pn)
                    .Arg(wn)
                    .Arg(PointName(needed->first))
                    .Arg(ForbiddenName(needed->second)),
                needed->first};
    if (four)
        return lang::Tr("Explanation", "%1? 白 %2 が四を止め、四三が残りません").Arg(pn).Arg(wn);
    if (tookWinningPoint)
        return lang::Tr("Explanation", "%1? 白 %2 が黒の勝ちの点を先に取ります").Arg(pn).Arg(wn);
    return lang::Tr("Explanation", "%1? 白 %2 で止められ、二つ目の狙いが残りません").Arg(pn).Arg(wn);
}

Reason LosesByItself(rules::Attempt& gs, TPoint p)
{
    const int j = gs.board.JudgeMove(p.x, p.y);
    if (Forbidden(j))
        return {lang::Tr("Explanation", "%1? %2です").Arg(PointName(p)).Arg(ForbiddenName(j)), p};
    return {lang::Tr("Explanation", "%1? 白のどの手にも勝てません").Arg(PointName(p)), std::nullopt};
}

Reason WhatTheWinShows(rules::Attempt& gs, const SolverLine& line)
{
    if (line.empty() || line[0].white.x == 0)
        return {};
    // The line's stones in order, and the first black stone after the key on
    // a point forbidden at the start.
    std::vector<std::pair<TPoint, int32_t>> stones;
    std::optional<std::pair<size_t, int>> turned;  // its index in stones, its kind
    for (size_t i = 0; i < line.size(); ++i) {
        const TPoint b = line[i].black;
        if (const int j = gs.board.JudgeMove(b.x, b.y); i > 0 && !turned && Forbidden(j))
            turned = std::pair{stones.size(), j};
        stones.push_back({b, ceBlack});
        if (line[i].white.x != 0)
            stones.push_back({line[i].white, ceWhite});
    }
    {
        const rules::AppliedStone key(gs.board, line[0].black.x, line[0].black.y, ceBlack);
        const rules::AppliedStone answer(gs.board, line[0].white.x, line[0].white.y, ceWhite);
        if (line.size() > 1 && !WhiteFour(gs, line[0].white).empty())
            return lang::Tr("Explanation", "白の四を %1 で止めてから").Arg(PointName(line[1].black));
    }
    if (!turned)
        return {};
    // The stone after which the point may be played.
    const TPoint q = stones[turned->first].first;
    size_t applied = 0, opened = 0;
    for (; applied < turned->first; ++applied) {
        gs.board.Apply(stones[applied].first.x, stones[applied].first.y, stones[applied].second);
        if (!Forbidden(gs.board.JudgeMove(q.x, q.y))) {
            opened = applied + 1;
            break;
        }
    }
    for (size_t k = 0; k < applied + (opened ? 1 : 0); ++k)
        gs.board.Undo();
    const Reason plain{lang::Tr("Explanation", "初め%2の %1 がここでは打てます")
                           .Arg(PointName(q))
                           .Arg(ForbiddenName(turned->second)),
                       q};
    if (!opened)
        return plain;
    const auto& [by, colour] = stones[opened - 1];
    const lang::Text stone = colour == ceBlack ? lang::Tr("Explanation", "黒 %1").Arg(PointName(by))
                                               : lang::Tr("Explanation", "白 %1").Arg(PointName(by));
    return {lang::Tr("Explanation", "初め%2の %1 が %3 の後は打てます")
                .Arg(PointName(q))
                .Arg(ForbiddenName(turned->second))
                .Arg(stone),
            q};
}

}  // namespace play
