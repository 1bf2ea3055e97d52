// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Explanation.h"

#include <algorithm>

#include "play/Help.h"
#include "play/Reasons.h"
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
        result.entries.push_back({lang::Tr("Explanation", "正解 %1").Arg(PointName(key)), Stones(keyProof.line), {}});
        for (const AnswerGroup& g : GroupAnswers(full.WinsAgainstEachAnswer(key, true), kFiveWord)) {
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
            lang::Text text = lang::Tr("Explanation", "白 %1:%2").Arg(std::move(answers)).Arg(std::move(continuation));
            Reason shows = WhatTheWinShows(attempt, g.line);
            if (!shows.text.Empty())
                text = lang::Text::Verbatim("%1 (%2)").Arg(std::move(text)).Arg(std::move(shows.text));
            result.entries.push_back({std::move(text), Stones(g.line), shows.forbidden});
        }
    }
    // The player's own try first, then the others in board order.
    std::vector<TPoint> tries;
    if (tried && attempt.board[tried->x][tried->y] == ceEmpty && *tried != result.key)
        tries.push_back(*tried);
    ForEachPoint([&](int x, int y) {
        const TPoint p{x, y};
        if (attempt.board[x][y] == ceEmpty && p != result.key && p != tried && Tempting(attempt, p))
            tries.push_back(p);
    });
    const std::optional<std::string> whiteThree = WhiteThree(attempt);
    for (const TPoint p : tries) {
        const FirstStoneProof proof = full.ProveFirstStone(p);
        if (proof.sound)
            continue;
        Reason why = proof.refutation.x == 0 ? LosesByItself(attempt, p)
                                             : WhyRefuted(attempt, p, proof.refutation, whiteThree);
        std::vector<Stone> stones = {{p, ceBlack}};
        if (proof.refutation.x != 0)
            stones.push_back({proof.refutation, ceWhite});
        result.entries.push_back({std::move(why.text), std::move(stones), why.forbidden});
    }
    return result;
}

}  // namespace play
