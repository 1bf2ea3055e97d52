// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/History.h"

#include <cstring>

namespace play {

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

}  // namespace play
