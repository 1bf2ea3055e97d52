// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The board, the problem store and the state of one attempt, plus the renju
// rules that work on them. Plain data and the standard library only: the
// window class derives from GameState, so every field keeps its name there.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "rules/Patterns.h"

// The board is 17 x 17 cells indexed [x][y]. The playing area is 1..15 in
// both axes; row and column 0 and 16 form a ring of ceBorder cells that is
// never written after InitBoard. Every line scan stops at the first cell that
// is not a stone of its colour (or at a negative code), so the ring ends all
// walks and no scan needs a bounds check.
constexpr int kBoardSize = 15;
constexpr int kBoardCells = kBoardSize + 2;
constexpr int kMaxProblems = 101;

// Cell codes. 16..240 are reply markers: an empty point carrying White's
// scripted answer to Black's first stone (EncodeMarker, DecodeMarker).
constexpr int32_t ceBorder = -1;
constexpr int32_t ceEmpty = 0;
constexpr int32_t ceBlack = 1;
constexpr int32_t ceWhite = 2;
constexpr int32_t cePresetWhite = 9;
constexpr int32_t ceFirstMarker = 16;
constexpr int32_t ceLastMarker = 240;

// Judge codes (JudgeMove).
constexpr int jdPlain = 0;
constexpr int jdDoubleThree = 3;
constexpr int jdDoubleFour = 4;
constexpr int jdFive = 5;
constexpr int jdOverline = 6;
constexpr int jdThree = 9;

// Outcome of the last black move (moveOutcome).
constexpr int moContinue = 0;
constexpr int moWhiteFive = 1;
constexpr int moSolved = 2;
constexpr int moOutOfStones = 3;
constexpr int moDoubleThree = 4;
constexpr int moDoubleFour = 5;
constexpr int moOverline = 6;

// Result of loading the two data files (loadStatus).
constexpr int lsOk = 0;
constexpr int lsNoProblemFile = 1;
constexpr int lsBadDataFile = 2;

// CountFours' result for exactly one four that is straight.
constexpr int kStraightFour = 10;

// The progress text of an unsolved problem.
inline constexpr const char* kUnsolvedText = "--------";

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Calls f(x, y) for every point of the playing area in the order of every
// board scan: column by column from the left, each column from the top.
template <typename F>
void ForEachPoint(F&& f)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            f(x, y);
}

// The first point of that order for which pred(x, y) holds; (0, 0) when none.
template <typename Pred>
TPoint FirstPoint(Pred&& pred)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (pred(x, y))
                return {x, y};
    return {};
}

inline bool OnBoard(int x, int y) { return x >= 1 && x <= kBoardSize && y >= 1 && y <= kBoardSize; }

// The problem file's collection was composed with one answer fixed by hand:
// on its seventh problem, once White holds (9, 8) after Black's second stone,
// White answers (6, 11) whatever the reply rules would pick, because the
// problem's intended line depends on it. It belongs to whatever problem
// stands seventh in the file.
struct FixedAnswer {
    int problem;
    int moveCount;
    TPoint whiteHeld;
    TPoint reply;
};
inline constexpr FixedAnswer kSeventhProblemAnswer{7, 2, {9, 8}, {6, 11}};

// A set of points of the playing area, kept in the order of the board scan:
// bit (x - 1) * 15 + (y - 1).
struct PointSet {
    uint64_t word[4] = {};
    static int Index(int x, int y) { return (x - 1) * kBoardSize + (y - 1); }
    void Add(int x, int y)
    {
        const int i = Index(x, y);
        word[i >> 6] |= uint64_t{1} << (i & 63);
    }
    bool Has(int x, int y) const
    {
        const int i = Index(x, y);
        return (word[i >> 6] >> (i & 63) & 1u) != 0;
    }
    bool Empty() const { return (word[0] | word[1] | word[2] | word[3]) == 0; }
    // Calls f(x, y) for every point of the set in scan order.
    template <typename F>
    void ForEach(F&& f) const
    {
        for (int w = 0; w < 4; ++w)
            for (uint64_t bits = word[w]; bits != 0; bits &= bits - 1) {
                const int i = w * 64 + std::countr_zero(bits);
                f(i / kBoardSize + 1, i % kBoardSize + 1);
            }
    }
    // The first point in scan order; (0, 0) for an empty set.
    TPoint First() const;
};

// JudgeMove of every point holding ceEmpty, as one call each in board-scan
// order would give them: the judge code (-1 at every other point) and, for
// jdThree, threePoint as that call left it (three is not written elsewhere).
struct PointJudgements {
    int8_t judge[kBoardCells][kBoardCells];
    TPoint three[kBoardCells][kBoardCells];
};

// White's answer: the point (0, 0) when there is none.
struct WhiteReply {
    TPoint point;
    bool five = false;
};

class GameState {
public:
    GameState() = default;

    // Per-problem arrays are indexed by the
    // problem number 1..101; slot 0 is never used.
    int32_t lastFourDir = 0;  // hand-over from CountFours to its JudgeMove caller
    int32_t board[kBoardCells][kBoardCells] = {};
    int32_t problemBoard[kMaxProblems + 1][16][16] = {};
    std::array<std::string, kMaxProblems + 1> problemAuthor;  // code page 932 bytes
    std::array<std::string, kMaxProblems + 1> solvedDate;     // "--------" or a date
    int32_t solved[kMaxProblems + 1] = {};
    int32_t dirX[5] = {};
    int32_t dirY[5] = {};
    int32_t loadStatus = lsOk;
    int32_t problemCount = 0;
    int32_t currentProblem = 0;
    int32_t moveCount = 0;
    int32_t gameOver = 0;
    int32_t progressChanged = 0;
    int32_t moveOutcome = moContinue;
    TPoint fourPoint;
    TPoint threePoint;  // straight-four point last recorded by the three counters
    TPoint whiteMove;

    // Border ring to ceBorder, playing area to ceEmpty.
    void InitBoard();
    // dirX/dirY of directions 1..4: horizontal, vertical, lower right, upper right.
    void InitDirections();

    // The reply marker that names White's answer p (v = 15 * x + y), and back.
    static constexpr int32_t EncodeMarker(TPoint p) { return kBoardSize * p.x + p.y; }
    static TPoint DecodeMarker(int32_t v);
    static bool IsReplyMarker(int32_t v) { return v >= ceFirstMarker && v <= ceLastMarker; }
    // A stored code as it may enter the board: codes without meaning
    // (3..8, negative, 10..15, above 240) read as ceEmpty.
    static int32_t BoardCode(int32_t stored);

    // Copies problem currentProblem into the playing area (border untouched).
    void PutProblemOnBoard();
    // Before Black's first judged move: preset white stones become ceWhite,
    // reply markers become ceEmpty.
    void ConvertProblemCodes();

    // Settles Black's stone at (x, y) after the move handler has counted it
    // in moveCount: the scripted answer to a first stone on a reply marker,
    // or the conversion of the problem's codes, the judgement and White's
    // reply. Sets gameOver, moveOutcome and whiteMove and writes the
    // stones that stay into the board. The solved mark and its date are the
    // caller's, on moveOutcome == moSolved.
    void SettleBlackMove(int x, int y);

    // Line scans. dir 1..4 examines that direction only, anything else all
    // four. The cell at (x, y) itself is never read.
    // 0 none, 1 exactly five in some direction, 2 overline and no exact five.
    int CheckBlackFive(int x, int y, int dir) const;
    // 1 when White has five or more through (x, y).
    int CheckWhiteFive(int x, int y, int dir) const;

    // Counters with a temporary black stone at the empty point (x, y); they
    // leave the board exactly as they found it.
    int CountFours(int x, int y, int dir);  // 0..8, or kStraightFour
    int CountThrees(int x, int y, int excludedDir);
    int CountTrueThrees(int x, int y, int excludedDir);
    // Judge code of a black stone at the empty point (x, y).
    int JudgeMove(int x, int y);

    // Distance of the first empty point on one side of (x, y), stepping over
    // black stones; 0 when a white stone or the border comes first.
    int FirstEmpty(int x, int y, int d, int sign, int reach) const;
    // False when no four, three or five can run through (x, y).
    bool HasShapeRoom(int x, int y) const;

    // White's answer after Black's move (already on the board) judged
    // jdPlain or jdThree. Never writes a stone.
    WhiteReply ChooseWhiteReply(int judge);
    // 1 and fourPoint set when some empty point gives Black a four-three.
    int FindFourThreePoint();

    // Every point of the playing area where CheckWhiteFive(x, y, 0) (white)
    // or CheckBlackFive(x, y, 0) (black) gives 1, whatever the point holds,
    // from the pattern state in one pass over the lines.
    PointSet FivePoints(bool white);

    // JudgeMove on every empty point at once (see PointJudgements); the
    // state afterwards is that of the last of those calls.
    void JudgeEveryEmptyPoint(PointJudgements& out);

    // Writes code into the cell (x, y) of the playing area and the pattern
    // state at once: a search that places and takes back stones this way
    // leaves the next operation nothing to bring in line.
    void SetCell(int x, int y, int32_t code)
    {
        board[x][y] = code;
        patterns_.Set(x, y, code);
    }

    // The board as line bit boards, brought in line with it first: for
    // searches that read whole lines at once. Valid until the board changes.
    const rules::Patterns& LinePatterns()
    {
        SyncPatterns();
        return patterns_;
    }

private:
    // The pattern state (rules/Patterns.h). The board stays the one truth
    // that every Part writes directly; each public rules operation first
    // brings the bits in line with it (cells that differ only), then judges
    // on the bits. Copies of a GameState carry bits and board together.
    rules::Patterns patterns_;

    void SyncPatterns() { patterns_.Sync(board); }
    // The counters and the judge on the pattern state, without a sync.
    int BlackFiveAt(int x, int y, int dir) const;
    bool ShapeRoomAt(int x, int y) const;
    int FoursAt(int x, int y, int dir);
    int ThreesAt(int x, int y, int excludedDir);
    int TrueThreesAt(int x, int y, int excludedDir);
    int JudgeAt(int x, int y);
    int FourThreePointAt();
    // The four-three search over the empty points of the set, in scan order.
    int FourThreeScan(const PointSet& points);
    PointSet FivePointsAt(bool white, bool emptyOnly) const;
    PointSet BlacksNearPoints(int least) const;
    // A counter's temporary stone ends as ceEmpty, also on a point that was
    // not empty.
    void EmptyAfterCounter(int x, int y);
};
