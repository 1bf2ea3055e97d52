// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Help.h"

#include <cstring>
#include <memory>

namespace play {

namespace {

bool Stored(const GameState& gs) { return gs.currentProblem >= 1 && gs.currentProblem <= gs.problemCount; }

}  // namespace

std::optional<TPoint> HintStone(const GameState& gs)
{
    if (!Stored(gs) || gs.gameOver != 0)
        return std::nullopt;
    auto s = Scratch(gs);
    Solver solver(*s);
    SolverLine line;
    const bool wins = gs.moveCount == 0 ? solver.HasWin(gs.currentProblem, &line) : solver.Wins(&line);
    if (!wins || line.empty())
        return std::nullopt;
    return line.front().black;
}

SolverLine SolutionLine(const GameState& gs)
{
    SolverLine line;
    if (!Stored(gs))
        return line;
    auto s = Scratch(gs);
    Solver(*s).HasWin(gs.currentProblem, &line);
    return line;
}

lang::Text ProgressTitle(const GameState& gs)
{
    int solved = 0;
    for (int n = 1; n <= gs.problemCount; ++n)
        solved += gs.solved[n] == 1;
    return lang::Tr("Help", "解いた問題 %1 / %2").Arg(solved).Arg(gs.problemCount);
}

bool UndoWins(const GameState& gs, const History& history)
{
    if (!MayUndo(gs, history))
        return false;
    auto s = Scratch(gs);
    History back = history;
    lang::Text message;
    Face face = Face::None;
    back.Pop(*s, message, face);
    return HintStone(*s).has_value();
}

}  // namespace play
