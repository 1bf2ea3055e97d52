// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Help for a stuck player, from the solver and never from a file of answers:
// the stone to try next, the winning line to watch, and the way back by one
// stone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/Attempt.h"
#include "rules/GameState.h"
#include "solver/Solver.h"

namespace play {

inline constexpr const char* kNoWinLeft = lang::TrNoop("Attempt", "もう勝てません。やり直しましょう");
inline constexpr const char* kUndoWins = lang::TrNoop("Attempt", "一手戻せば勝てます (Ctrl+Z)");

// A state of its own for a search or judgement that works in place: the
// attempt's board, problem and counts, nothing the window shows.
std::unique_ptr<GameState> Scratch(const GameState& gs);

// Before Black's first stone, the problem's key first stone; later, the next
// black stone that still wins against the program's White. Nothing once no
// stone wins any more or the attempt is over. gs is left as it was.
std::optional<TPoint> HintStone(const GameState& gs);

// The winning line of problem currentProblem from a fresh attempt, Black's
// stones with the program's answers; empty when the problem has no win.
SolverLine SolutionLine(const GameState& gs);

// The progress view's title: "解いた問題 37 / 101".
lang::Text ProgressTitle(const GameState& gs);

// What one black stone changed, so that it can be taken back.
struct Undo {
    int32_t board[kBoardCells][kBoardCells];
    int32_t moveCount, gameOver, moveOutcome, lastFourDir;
    TPoint fourPoint, threePoint, whiteMove;
    lang::Text message;
    Face face;
    TPoint black, white;  // the stone and White's answer, (0, 0) for none
};

// The attempt's stones, newest last, each with the state before it.
class History {
public:
    // Records the state before Black's next stone, with the message and the
    // face on show.
    void Push(const GameState& gs, lang::Text message, Face face);
    // Takes back Black's last stone and White's answer to it; false (and gs
    // untouched) when there is none.
    bool Pop(GameState& gs, lang::Text& message, Face& face);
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
bool MayUndo(const GameState& gs, const History& history);

// Whether taking back Black's last stone gives a position that still wins.
bool UndoWins(const GameState& gs, const History& history);

}  // namespace play
