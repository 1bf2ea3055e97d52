// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds problems from renju shapes and keeps the ones the solver proves.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/GameState.h"
#include "solver/HumanOrder.h"
#include "solver/Quality.h"
#include "solver/Solver.h"

namespace compose {

// A stored position, indexed [x][y] with x, y 1..15 as problemBoard is.
struct Position {
    int32_t cell[16][16] = {};
};

struct Problem {
    Position position;
    TPoint first;     // the one sound first stone
    SolverLine line;  // its line against the program's White; the second stone is a four-three
    KeyKind kind = KeyKind::kThree;
    Motif motif = Motif::kThreeAside;
    bool counterFour = false;  // a White defence makes a four Black has to block
    Reading reading;           // a player's reading up to the proof of the key
    int difficulty = 0;
    std::vector<TPoint> idle;        // stones the problem stays sound without
    std::vector<std::string> roles;  // "G8 the key needs it", one per stone
    std::vector<TPoint> added;       // the stones that even the counts
    int scripted = 0;                // reply markers
    int stones = 0;
};

struct GeneratorStats {
    int64_t candidates = 0;
    int64_t rejectedShape = 0;  // five on the board, five in one stone, White's four
    int64_t noSound = 0;        // no first stone wins against every defence
    int64_t severalSound = 0;   // more than one does
    int64_t noFourThree = 0;    // no line against the program's White with a four-three second stone
    int64_t firstIsFourThree = 0;
    int64_t programOnly = 0;  // another first stone beats the program's White, no script helps
    int64_t repaired = 0;     // kept thanks to a scripted answer
    int64_t duplicates = 0;
    int64_t unbalanced = 0;  // the counts cannot be made equal with a few stones more
    int64_t pruned = 0;      // stones taken away because they played no part
    int64_t idle = 0;        // kept with more than one stone without a part
    int64_t outOfRange = 0;  // a difficulty outside the one asked for
    int64_t stretched = 0;   // counts evened by one black stone more and white stoppers
    int64_t otherKind = 0;   // a kind of key the aims do not want
    // Where the time goes: seconds narrowing to one key, proving it, pruning,
    // measuring the difficulty and naming the stones' roles.
    double narrowing = 0, accepting = 0, pruning = 0, measuring = 0, naming = 0;
};

class Generator {
public:
    explicit Generator(uint32_t seed);

    // Examines count candidates and appends the ones kept.
    void Examine(int count, std::vector<Problem>& kept);
    // Examines one candidate; true when it is kept, as out.
    bool Make(Problem& out);
    // What a kept problem must meet beyond the rules every problem meets.
    // The defaults keep what the earlier collections' generator kept.
    struct Aims {
        int least = 0, most = 1 << 30;  // difficulty, both included
        int mostAdded = 3;              // stones that only even the counts
        // The kind of key narrowing keeps when the shape offers one (else
        // fours first, then quiet keys), and the kinds a kept problem may
        // have, as KindBit bits; with quick set, another kind ends the
        // candidate as soon as narrowing has chosen its key. A level's
        // difficulty follows the kind: a four is read at a glance, a quiet
        // key takes long reading.
        std::optional<KeyKind> favoured;
        unsigned kinds = kAnyKind;
        // Rejections that cost little come before the proof of soundness,
        // trials while pruning are remembered, and a candidate whose counts
        // stay too far apart after a round of pruning is given up; a few
        // rare candidates that the scripted answers or later rounds would
        // have saved are lost. The fields below act only when it is set.
        bool quick = false;
        // Black stones more and white stones fewer (negative: more) than
        // the default candidates have.
        int extraBlack = 0, fewerWhite = 0;
        // Of a hundred candidates, how many have a few black stones more
        // (room for quiet keys) and how many start from three black stones
        // in a line that White closes at one end (a four at hand).
        int richShare = 25, lineShare = 40;
        int rounds = 8;  // second keys stopped at most while narrowing
        // Black may lead by up to this many stones after pruning when one
        // black stone more and as many white stoppers can even the counts.
        int stretch = 0;
    };
    void SetAims(const Aims& aims) { aims_ = aims; }
    // Takes a problem of an earlier collection through the same steps as a
    // candidate: its key kept, its idle stones taken away, the counts evened.
    bool Refine(const Position& pos, Problem& out) { return Judge(pos, out); }
    // Takes a problem as it stands, nothing taken away or added: its key,
    // figures and the role of each stone. False when it has no single key
    // with a four-three line.
    bool Describe(const Position& pos, Problem& out);
    // Whether problem p, put in slot n of a collection, stays sound with the
    // same key (rule 3 of White's reply looks at the slot).
    bool HoldsInSlot(const Problem& p, int n);

    const GeneratorStats& stats() const { return stats_; }

private:
    Position Candidate();
    bool Judge(const Position& pos, Problem& out);
    // Stops every sound first stone but one with a white stone; false when
    // there is none or one cannot be stopped. A key given (x != 0) is the
    // one kept, and must be sound; else the one kept is put in key when
    // aims_.quick.
    bool Narrow(Position& pos, TPoint& key);
    // Whether pos (markers may be added) is a problem with the one key and a
    // four-three second stone; line gets that win. A key given (x != 0) must
    // be that one key when aims_.quick; keyProved: it is sound on pos.
    bool Accept(Position& pos, TPoint& key, SolverLine& line, bool keyProved = false);
    // Whether key, not a four-three itself, beats the program's White with a
    // four-three second stone on the loaded, converted board.
    bool FourThreeLine(TPoint key);
    // Takes away every stone the problem keeps its key without, then evens
    // the counts with a few stones more. False when they stay unequal.
    bool Prune(Position& pos, TPoint key, SolverLine& line, std::vector<TPoint>& added);
    // Whether key stays sound on trial with no second sound stone where one
    // is likeliest: the cheap half of a pruning trial.
    bool KeyAlone(const Position& trial, const Position& from, TPoint key);
    bool Stretch(Position& pos, TPoint key, std::vector<TPoint>& added, const std::function<bool(Position&)>& accept);
    bool Sound(Position& pos, int slot, TPoint& key, bool keyProved);
    // Whether a kept problem may have a key of this kind (quick aims only
    // choose).
    bool Takes(KeyKind kind) const { return !aims_.quick || (aims_.kinds & KindBit(kind)) != 0; }
    // The kind of key, motif and difficulty; then (Roles) why each stone is
    // there, idleRole for an idle one not added to even the counts.
    void Measure(Problem& p);
    void Roles(Problem& p, const char* idleRole);
    void Load(const Position& pos, int slot);

    std::mt19937 rng_;
    GameState gs_;
    GeneratorStats stats_;
    std::vector<std::string> seen_;
    Aims aims_;
    // The last position narrowing left and its one sound first stone.
    Position narrowed_;
    TPoint narrowedKey_;
    // The other sound first stones narrowing stopped with a white stone.
    std::vector<TPoint> stopped_;
};

// The aims of the shipped collection and of packs: richer candidates than
// the defaults (more black stones, more white ones near them) give more
// second keys to stop, so more white stones with a part and counts that
// meet without idle stones; at most one stone added to even them.
inline constexpr Generator::Aims kEconomyAims{.mostAdded = 1,
                                              .favoured = std::nullopt,
                                              .kinds = kAnyKind,
                                              .quick = true,
                                              .extraBlack = 2,
                                              .fewerWhite = -2,
                                              .richShare = 25,
                                              .lineShare = 40,
                                              .rounds = 12,
                                              .stretch = 4};

std::string PositionText(const Position& pos);
// The point p under symmetry s (0..7) of the board.
TPoint Transform(TPoint p, int s);
// The same text for a position and its images under the board's symmetries.
std::string PositionKey(const Position& pos);

}  // namespace compose
