// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The stones of an attempt, each with what it changed, so that undo can take
// them back and the copy command can name them.
#pragma once

#include <utility>
#include <vector>

#include "lang/Text.h"
#include "play/Attempt.h"
#include "rules/Attempt.h"

namespace play {

// What one black stone changed, so that it can be taken back.
struct Undo {
    rules::Attempt attempt;  // before Black's stone
    lang::Text message;
    Face face;
    TPoint black, white;  // the stone and White's answer, (0, 0) for none
};

// The attempt's stones, newest last, each with the state before it.
class History {
public:
    // Records the state before Black's next stone, with the message and the
    // face on show.
    void Push(const rules::Attempt& attempt, lang::Text message, Face face);
    // Takes back Black's last stone and White's answer to it; false (and attempt
    // untouched) when there is none.
    bool Pop(rules::Attempt& attempt, lang::Text& message, Face& face);
    // Notes the stone just settled and White's answer to it.
    void Settled(TPoint black, TPoint white);
    // The stones of the attempt so far, in order.
    std::vector<std::pair<TPoint, TPoint>> Moves() const;
    void Clear() { undos_.clear(); }
    bool Empty() const { return undos_.empty(); }

private:
    std::vector<Undo> undos_;
};

// Undo is offered during an attempt and after one that was lost, never after
// a solve and never before the first stone.
bool MayUndo(const rules::Attempt& attempt, const History& history);

}  // namespace play
