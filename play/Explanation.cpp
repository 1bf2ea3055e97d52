// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Explanation.h"

#include <algorithm>

#include "play/Help.h"
#include "rules/Notation.h"
#include "solver/FullWidth.h"
#include "solver/Proof.h"

namespace play {

namespace {

// The solver's lines name the five with this placeholder, filled with the
// word in the language shown.
constexpr const char* kFiveWord = "%1";

std::vector<Stone> Stones(const SolverLine& line)
{
    std::vector<Stone> stones;
    for (const SolverMove& m : line) {
        stones.push_back({m.black, ceBlack});
        if (m.white.x != 0)
            stones.push_back({m.white, ceWhite});
    }
    return stones;
}

// The white stones of the four that w makes, "G10–H9–I8–J7", or nothing.
std::string WhiteFour(rules::Attempt& gs, TPoint w)
{
    std::string best;
    ForEachPoint([&](int x, int y) {
        if (!best.empty() || gs.board[x][y] != ceEmpty)
            return;
        for (int d = 1; d <= 4 && best.empty(); ++d) {
            if (gs.board.CheckWhiteFive(x, y, d) != 1)
                continue;
            std::vector<TPoint> four;
            for (int sign : {-1, 1})
                for (int k = 1; k < kBoardSize; ++k) {
                    const TPoint p{x + sign * k * dirX[d], y + sign * k * dirY[d]};
                    if (!OnBoard(p.x, p.y) || gs.board[p.x][p.y] != ceWhite)
                        break;
                    four.push_back(p);
                }
            if (std::find(four.begin(), four.end(), w) == four.end())
                continue;
            std::sort(four.begin(), four.end(), ScanOrder);
            for (const TPoint p : four)
                best += (best.empty() ? "" : "–") + PointName(p);
        }
    });
    return best;
}

// Why White's answer w beats Black's first stone p, in words the board gives.
lang::Text Refutation(rules::Attempt& gs, TPoint p, TPoint w)
{
    bool blocksFour = false;
    std::string four;
    {
        const rules::AppliedStone black(gs.board, p.x, p.y, ceBlack);
        blocksFour = gs.board.CheckBlackFive(w.x, w.y, 0) == 1;
        const rules::AppliedStone white(gs.board, w.x, w.y, ceWhite);
        four = WhiteFour(gs, w);
    }
    if (!four.empty())
        return lang::Tr("Explanation", "%1? 白 %2 で白の四 (%3)。黒が止めた後、四三が残りません")
            .Arg(PointName(p))
            .Arg(PointName(w))
            .Arg(four);
    if (blocksFour)
        return lang::Tr("Explanation", "%1? 白 %2 が四を止め、四三が残りません").Arg(PointName(p)).Arg(PointName(w));
    return lang::Tr("Explanation", "%1? 白 %2 で止められ、どう打っても勝てません").Arg(PointName(p)).Arg(PointName(w));
}

lang::Text LosesByItself(rules::Attempt& gs, TPoint p)
{
    switch (gs.board.JudgeMove(p.x, p.y)) {
    case jdDoubleThree: return lang::Tr("Explanation", "%1? 三々禁です").Arg(PointName(p));
    case jdDoubleFour: return lang::Tr("Explanation", "%1? 四々禁です").Arg(PointName(p));
    case jdOverline: return lang::Tr("Explanation", "%1? 長連禁です").Arg(PointName(p));
    default: return lang::Tr("Explanation", "%1? 白のどの手にも勝てません").Arg(PointName(p));
    }
}

// A first stone a player reaches for: one that makes a four or a three.
bool Tempting(rules::Attempt& gs, TPoint p)
{
    return gs.board.CountFours(p.x, p.y, 0) > 0 || gs.board.JudgeMove(p.x, p.y) == jdThree;
}

}  // namespace

Explanation Explain(const GameState& state, std::optional<TPoint> tried)
{
    Explanation result;
    const int n = state.attempt.currentProblem;
    if (n < 1 || n > state.collection.problemCount)
        return result;
    rules::Attempt attempt = state.attempt;
    FullWidth full(attempt);
    full.Prepare(state.collection, n);
    // The stone that beats the program's White is the key of a sound problem:
    // one proof confirms it, where a search of every first stone costs many.
    FirstStoneProof keyProof;
    if (const SolverLine line = SolutionLine(state); !line.empty())
        keyProof = full.ProveFirstStone(line.front().black);
    if (!keyProof.sound)
        if (const std::vector<FirstStoneProof> sound = full.SoundFirstStones(1); !sound.empty())
            keyProof = sound.front();
    if (keyProof.sound) {
        const TPoint key = keyProof.first;
        result.key = key;
        result.entries.push_back({lang::Tr("Explanation", "正解 %1").Arg(PointName(key)), Stones(keyProof.line)});
        for (const AnswerGroup& g : GroupAnswers(full.WinsAgainstEachAnswer(key), kFiveWord)) {
            lang::Text answers;
            if (g.answers.size() > 8) {
                answers = lang::Tr("Explanation", "ほか %1 手").Arg(static_cast<int>(g.answers.size()));
            } else {
                std::string names;
                for (const TPoint w : g.answers)
                    names += (names.empty() ? "" : " ") + PointName(w);
                answers = lang::Text::Verbatim(names);
            }
            lang::Text continuation = lang::Text::Verbatim(g.continuation).Arg(lang::Tr("Explanation", "五連"));
            result.entries.push_back(
                {lang::Tr("Explanation", "白 %1:%2").Arg(std::move(answers)).Arg(std::move(continuation)),
                 Stones(g.line)});
        }
    }
    std::vector<TPoint> tries;
    ForEachPoint([&](int x, int y) {
        const TPoint p{x, y};
        if (attempt.board[x][y] == ceEmpty && p != result.key && (Tempting(attempt, p) || (tried && *tried == p)))
            tries.push_back(p);
    });
    for (const TPoint p : tries) {
        const FirstStoneProof proof = full.ProveFirstStone(p);
        if (proof.sound)
            continue;
        if (proof.refutation.x == 0)
            result.entries.push_back({LosesByItself(attempt, p), {{p, ceBlack}}});
        else
            result.entries.push_back(
                {Refutation(attempt, p, proof.refutation), {{p, ceBlack}, {proof.refutation, ceWhite}}});
    }
    return result;
}

}  // namespace play
