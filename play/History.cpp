// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/History.h"

namespace play {

void History::Push(const rules::Attempt& attempt, lang::Text message, Face face)
{
    // The stone and White's answer are not known yet; they stay blank until Settled fills them in.
    undos_.push_back({attempt, std::move(message), face, {}, {}});
}

bool History::Pop(rules::Attempt& attempt, lang::Text& message, Face& face)
{
    if (undos_.empty())
        return false;
    Undo& u = undos_.back();
    attempt = u.attempt;
    // The message can be moved out because its entry is about to go. u refers into the vector, so
    // everything is read before pop_back.
    message = std::move(u.message);
    face = u.face;
    undos_.pop_back();
    return true;
}

void History::Settled(TPoint black, TPoint white)
{
    // Fills in the newest entry, so Push has to come before Settled for each stone; otherwise the
    // previous stone's entry would be overwritten.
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

bool MayUndo(const rules::Attempt& attempt, const History& history)
{
    return !history.Empty() && attempt.moveCount > 0 && attempt.moveOutcome != moSolved;
}

}  // namespace play
