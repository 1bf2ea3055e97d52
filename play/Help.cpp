// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Help.h"

#include <cstring>
#include <memory>

namespace play {

std::unique_ptr<GameState> Scratch(const GameState& gs)
{
    auto s = std::make_unique<GameState>();
    std::memcpy(s->board, gs.board, sizeof s->board);
    std::memcpy(s->dirX, gs.dirX, sizeof s->dirX);
    std::memcpy(s->dirY, gs.dirY, sizeof s->dirY);
    const int n = gs.currentProblem;
    if (n >= 1 && n <= kMaxProblems)
        std::memcpy(s->problemBoard[n], gs.problemBoard[n], sizeof s->problemBoard[n]);
    s->problemCount = gs.problemCount;
    s->currentProblem = n;
    s->moveCount = gs.moveCount;
    s->gameOver = gs.gameOver;
    s->moveOutcome = gs.moveOutcome;
    s->whiteMove = gs.whiteMove;
    return s;
}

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

void History::Push(const GameState& gs, lang::Text message, Face face)
{
    Undo u{};
    std::memcpy(u.board, gs.board, sizeof u.board);
    u.moveCount = gs.moveCount, u.gameOver = gs.gameOver, u.moveOutcome = gs.moveOutcome;
    u.lastFourDir = gs.lastFourDir, u.fourPoint = gs.fourPoint, u.threePoint = gs.threePoint;
    u.whiteMove = gs.whiteMove;
    u.message = std::move(message);
    u.face = face;
    undos_.push_back(std::move(u));
}

bool History::Pop(GameState& gs, lang::Text& message, Face& face)
{
    if (undos_.empty())
        return false;
    Undo& u = undos_.back();
    std::memcpy(gs.board, u.board, sizeof gs.board);
    gs.moveCount = u.moveCount, gs.gameOver = u.gameOver, gs.moveOutcome = u.moveOutcome;
    gs.lastFourDir = u.lastFourDir, gs.fourPoint = u.fourPoint, gs.threePoint = u.threePoint;
    gs.whiteMove = u.whiteMove;
    message = std::move(u.message);
    face = u.face;
    undos_.pop_back();
    return true;
}

void History::Settled(TPoint black, TPoint white)
{
    if (!undos_.empty())
        undos_.back().black = black, undos_.back().white = white;
}

std::vector<std::pair<TPoint, TPoint>> History::Moves() const
{
    std::vector<std::pair<TPoint, TPoint>> moves;
    for (const Undo& u : undos_)
        moves.emplace_back(u.black, u.white);
    return moves;
}

bool MayUndo(const GameState& gs, const History& history)
{
    return !history.Empty() && gs.moveCount > 0 && gs.moveOutcome != moSolved;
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
