// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Searches Black's wins against the program's own White. White's reply is
// deterministic, so only Black's choices branch; every move is settled by the
// game's own move handler (Attempt::SettleBlackMove), so a line the solver
// finds is a line the game accepts.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Attempt.h"
#include "rules/Collection.h"
#include "solver/Lines.h"

struct SolverMove {
    TPoint black;
    TPoint white;  // (0, 0) when White did not answer
    int outcome = moContinue;
};
using SolverLine = std::vector<SolverMove>;

struct FirstStoneWin {
    TPoint first;
    SolverLine line;  // one winning line that starts with this stone
};

struct SolverOptions {
    // Nodes with at most this many black stones left are pruned by the rules
    // of five (see Solver.cpp); 0 gives the plain exhaustive search.
    int pruneDepth = 4;
    // Stop after this many winning first stones; 0 finds them all.
    int maxWins = 0;
    // Only lines whose second black stone is a four-three count.
    bool secondStoneFourThree = false;
};

// A black stone at the empty point (x, y) makes one four and one three and is
// allowed: the promise of the problem's prompt. The board must hold ordinary
// codes only.
bool IsFourThree(rules::Attempt& gs, int x, int y);

class Solver {
public:
    // Searches on attempt, taking the problems it puts on the board from
    // problems.
    Solver(rules::Attempt& attempt, const rules::Collection& problems, SolverOptions options = {})
        : gs_(attempt), problems_(problems), options_(options)
    { }

    // Puts problem n on the board as a fresh attempt and returns its winning
    // first stones (up to maxWins), in the order of the board scan.
    std::vector<FirstStoneWin> SolveProblem(int n);

    // Whether the first stone p wins problem n from a fresh attempt; the
    // winning line is appended to line.
    bool FirstStoneWins(int n, TPoint p, SolverLine* line);

    // Whether problem n has any win, with a winning line. Lines whose second
    // stone is a four-three are searched first: they are few, and any of
    // them settles the question.
    bool HasWin(int n, SolverLine* line);

    // From the current attempt (gameOver 0): whether Black wins with the
    // stones left; on success the winning line from here is appended to line.
    bool Wins(SolverLine* line);

    // Black moves settled so far.
    int64_t settled() const { return settled_; }

private:
    // The board read without being written: a read through the attempt
    // would make the next rules operation compare the cells.
    const rules::Board& Cells() const { return gs_.board; }
    void StartAttempt(int n);
    bool TryMove(TPoint p, SolverLine* line);
    bool TrySettledBoardMove(TPoint p, SolverLine* line);
    bool SettleAndSearch(TPoint p, SolverLine* line);
    // Whether Black's stone at p, about to be settled, cannot lead to a win
    // whatever White answers; false when unsure. patterns: the board's, in
    // line with it.
    // sixes, when given: the lines with a six of the need at p's stones
    // left, on the same board.
    bool Hopeless(const rules::Patterns& patterns, TPoint p, bool noFive, const SixLines* sixes = nullptr);
    // noFive: no point Black may play on makes five.
    std::vector<TPoint> Candidates(bool& noFive);
    // The five points a black stone at p would add, counted up to most.
    int NewFivePoints(const rules::Patterns& patterns, TPoint p, int most);

    rules::Attempt& gs_;
    const rules::Collection& problems_;
    SolverOptions options_;
    int64_t settled_ = 0;
};
