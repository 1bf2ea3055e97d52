// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds problems from renju shapes and keeps the ones the solver proves.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rules/GameState.h"
#include "solver/Solver.h"

// A stored position, indexed [x][y] with x, y 1..15 as problemBoard is.
struct Position {
    int32_t cell[16][16] = {};
};

struct Problem {
    Position position;
    TPoint first;          // the winning first stone
    SolverLine line;       // a winning line whose second stone is a four-three
    int winningFirsts = 0; // winning first stones (1 unless uniqueness failed)
    int failingForcing = 0;  // first stones making a four or a three that lose
    bool quietFirst = false; // the winning first stone makes neither four nor three
    bool scripted = false;   // holds a reply marker
    int stones = 0;
    int Difficulty() const;
};

struct GeneratorStats {
    int64_t candidates = 0;
    int64_t noWin = 0;          // no win with a four-three second stone
    int64_t severalFirsts = 0;  // more than one winning first stone, not repaired
    int64_t firstIsFourThree = 0;
    int64_t repaired = 0;       // made unique by a scripted answer
    int64_t duplicates = 0;
    int64_t rejectedShape = 0;  // five on the board, five in one stone, White's four
};

class Generator {
public:
    explicit Generator(uint32_t seed);

    // Examines candidates until one is kept; nothing when none in tries.
    bool Next(Problem& out, int tries);
    // Whether problem p, put in slot n of a collection, keeps its one
    // winning first stone (rule 3 of White's reply looks at the slot).
    bool HoldsInSlot(const Problem& p, int n);

    const GeneratorStats& stats() const { return stats_; }

private:
    Position Candidate();
    bool Judge(const Position& pos, Problem& out);
    bool TryScript(Position& pos, const std::vector<FirstStoneWin>& wins, TPoint keep);
    std::vector<FirstStoneWin> Solve(const Position& pos, int slot, SolverOptions options);
    std::string Key(const Position& pos) const;

    std::mt19937 rng_;
    GameState gs_;
    GeneratorStats stats_;
    std::vector<std::string> seen_;
};

std::string PositionText(const Position& pos);
