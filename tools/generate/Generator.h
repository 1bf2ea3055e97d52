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
    TPoint first;            // the one sound first stone
    SolverLine line;         // its line against the program's White; the second stone is a four-three
    int tempting = 0;        // other first stones making a four or a three: all fail against some defence
    int secondStones = 0;    // Black's distinct second stones over White's every answer to the key
    bool quietFirst = false; // the key makes neither four nor three
    bool fourFirst = false;  // the key makes a four: White's answer is forced
    bool trap = false;       // a second stone, against any answer, stands on a point forbidden at the start
    bool whiteThreat = false;  // a white stone of the proof makes a four Black must block
    int scripted = 0;        // reply markers
    int stones = 0;
    int Difficulty() const;
};

struct GeneratorStats {
    int64_t candidates = 0;
    int64_t rejectedShape = 0;  // five on the board, five in one stone, White's four
    int64_t noSound = 0;        // no first stone wins against every defence
    int64_t severalSound = 0;   // more than one does
    int64_t noFourThree = 0;    // no line against the program's White with a four-three second stone
    int64_t firstIsFourThree = 0;
    int64_t programOnly = 0;    // another first stone beats the program's White, no script helps
    int64_t repaired = 0;       // kept thanks to a scripted answer
    int64_t duplicates = 0;
};

class Generator {
public:
    explicit Generator(uint32_t seed);

    // Examines count candidates and appends the ones kept.
    void Examine(int count, std::vector<Problem>& kept);
    // Whether problem p, put in slot n of a collection, stays sound with the
    // same key (rule 3 of White's reply looks at the slot).
    bool HoldsInSlot(const Problem& p, int n);

    const GeneratorStats& stats() const { return stats_; }

private:
    Position Candidate();
    bool Judge(const Position& pos, Problem& out);
    bool Sound(Position& pos, int slot, TPoint& key);
    void Describe(Problem& p);
    void Load(const Position& pos, int slot);

    std::mt19937 rng_;
    GameState gs_;
    GeneratorStats stats_;
    std::vector<std::string> seen_;
};

std::string PositionText(const Position& pos);
// The same text for a position and its images under the board's symmetries.
std::string PositionKey(const Position& pos);
