// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Searches Black's wins against every defence: White may answer on any empty
// point, not only where the program's reply rules put it. Forced answers are
// the only ones not branched on: White takes Black's one completion point, and
// against two completion points White is lost unless it makes five itself.
// Every black stone is judged by Board::JudgeMove; five wins at once, a
// forbidden stone or a fourth stone without five loses, White wins with five
// or more; Black has four stones, White three. Reply markers are ordinary
// empty points here.
//
// Black's stones after the first are restricted to the stones that can still
// lead to a straight four on time (fours, blocks of White's four, and quiet
// stones inside a line of six that holds two black stones in its middle four).
// The restriction can only miss a win, never invent one: a first stone proved
// here wins against every defence.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Attempt.h"
#include "rules/Collection.h"
#include "solver/Solver.h"

struct FirstStoneProof {
    TPoint first;
    bool sound = false;
    SolverLine line;    // sound: one winning line
    TPoint refutation;  // not sound: a White answer after which Black has no
                        // win; (0, 0) when the stone loses by itself
};

struct Lines;

class FullWidth {
public:
    // A quick search judges the first stones and White's answers that
    // cannot matter (Isolated, and Idle in the source) without searching
    // them: its verdicts are the same, but the lines and refutations it finds
    // and its count of nodes may differ, so every figure shown to a player
    // or weighed as difficulty comes from the plain search.
    explicit FullWidth(rules::Attempt& gs, bool quick = false) : gs_(gs), quick_(quick) { }

    // Puts problem n on the board as the full-width game starts it: preset
    // white stones white, reply markers empty.
    void Prepare(const rules::Collection& problems, int n);
    // The same for whatever the board holds now (ordinary codes only).
    void PrepareBoard();

    // Proof or refutation of Black's first stone p on the prepared board.
    FirstStoneProof ProveFirstStone(TPoint p);
    // Every first stone on the prepared board that wins against every
    // defence, in board-scan order; stops after maxSound when it is not 0.
    // A quick search judges the stones far from every other together (see
    // Isolated); the proofs known for this very board are taken as they are.
    std::vector<FirstStoneProof> SoundFirstStones(int maxSound = 0, const std::vector<FirstStoneProof>& known = {});

    // After first stone p (already proved sound), White's every answer with
    // Black's win against it; a forced answer gives one entry. With shortest,
    // each win is one with the fewest black stones.
    std::vector<SolverLine> WinsAgainstEachAnswer(TPoint p, bool shortest = false);

    // Black to move with `left` stones: whether Black wins against every
    // defence. The board must be prepared; on success the winning line from
    // here (with the first White answer tried at free turns) is appended.
    bool Wins(int left, SolverLine* line);

    // Nodes visited (black stones tried) since construction.
    int64_t nodes() const { return nodes_; }

private:
    // The board read without being written: a read through the attempt
    // would make the next rules operation compare the cells.
    const rules::Board& Cells() const { return gs_.board; }
    // Wins with the lines of the board already measured (nullptr: not
    // yet), with their tables or not (made here when needed).
    bool Wins(int left, SolverLine* line, Lines* measured, bool tables);
    bool TryBlack(TPoint p, int left, SolverLine* line);
    bool WhiteTurn(TPoint black, int left, SolverLine* line, TPoint* refutation);
    // The completion points found, two at most: no search needs more.
    struct Fives {
        TPoint at[2];
        size_t count = 0;
        void Add(TPoint p) { at[count++] = p; }
        size_t size() const { return count; }
        bool empty() const { return count == 0; }
        const TPoint& operator[](size_t i) const { return at[i]; }
        const TPoint* begin() const { return at; }
        const TPoint* end() const { return at + count; }
    };
    // The completion points of the colour, up to most (1 or 2).
    Fives FivePoints(const rules::Patterns& patterns, int32_t colour, size_t most);
    void Place(TPoint p, int32_t colour);
    void Remove(int32_t colour);
    const std::vector<TPoint>& Blacks();  // every black stone on the board
    bool Isolated(TPoint p) const;        // no stone within four points on p's lines

    rules::Attempt& gs_;
    bool quick_;
    std::vector<TPoint> blacks_, whites_;  // stones placed by the search
    std::vector<TPoint> rootBlacks_, allBlacks_;
    std::vector<TPoint> rootBlackFives_, rootWhiteFives_;
    TPoint killer_[5] = {};            // the last winning stone per stones left
    TPoint refutationKiller_[5] = {};  // the last refuting answer per stones left
    int64_t nodes_ = 0;
};
