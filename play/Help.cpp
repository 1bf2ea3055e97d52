// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Help.h"

namespace play {

namespace {

// The number is checked before the solver gets it, since a problem beyond problemCount has no
// stored position to solve.
bool Stored(const GameState& gs)
{
    return gs.attempt.currentProblem >= 1 && gs.attempt.currentProblem <= gs.collection.problemCount;
}

// The hint on a copy of the attempt: the solver plays on the board it is
// given.
std::optional<TPoint> HintFor(rules::Attempt attempt, const rules::Collection& problems)
{
    Solver solver(attempt, problems);
    SolverLine line;
    // Before the first stone the problem is solved by its number; afterwards the solver goes on
    // from the position as it stands, with the stones already played.
    const bool wins = attempt.moveCount == 0 ? solver.HasWin(attempt.currentProblem, &line) : solver.Wins(&line);
    if (!wins || line.empty())
        return std::nullopt;
    return line.front().black;
}

}  // namespace

std::optional<TPoint> HintStone(const GameState& gs)
{
    if (!Stored(gs) || gs.attempt.gameOver != 0)
        return std::nullopt;
    return HintFor(gs.attempt, gs.collection);
}

SolverLine SolutionLine(const GameState& gs)
{
    SolverLine line;
    if (!Stored(gs))
        return line;
    // The solver gets a copy, so the player's stones on the real board stay put.
    rules::Attempt attempt = gs.attempt;
    Solver(attempt, gs.collection).HasWin(attempt.currentProblem, &line);
    return line;
}

lang::Text ProgressTitle(const GameState& gs)
{
    int solved = 0;
    // Marks beyond problemCount are left out, so the first number cannot exceed the second.
    for (int n = 1; n <= gs.collection.problemCount; ++n)
        solved += gs.progress.solved[n] == 1;
    return lang::Tr("Help", "解いた問題 %1 / %2").Arg(solved).Arg(gs.collection.problemCount);
}

bool UndoWins(const GameState& gs, const History& history)
{
    if (!MayUndo(gs.attempt, history))
        return false;
    // Attempt and history are both copied, and the stone is taken back on the copies. Pop also
    // hands out a message and a face, which are dropped here.
    rules::Attempt attempt = gs.attempt;
    History back = history;
    lang::Text message;
    Face face = Face::None;
    back.Pop(attempt, message, face);
    return attempt.gameOver == 0 && HintFor(attempt, gs.collection).has_value();
}

}  // namespace play
