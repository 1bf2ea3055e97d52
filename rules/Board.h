// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The board and the renju rules that read it: cell codes, the line scans,
// the move judge and White's reply. A board is a value: copying one copies
// a position, and a search may apply a stone and undo it. Standard library
// only.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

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
enum CellContent : int32_t {
    ceBorder = -1,
    ceEmpty = 0,
    ceBlack = 1,
    ceWhite = 2,
    cePresetWhite = 9,
    ceFirstMarker = 16,
    ceLastMarker = 240,
};

// Judge codes (JudgeMove).
enum JudgeCode : int {
    jdPlain = 0,
    jdDoubleThree = 3,
    jdDoubleFour = 4,
    jdFive = 5,
    jdOverline = 6,
    jdThree = 9,
};

// CountFours' result for exactly one four that is straight.
constexpr int kStraightFour = 10;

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

// Whether point a comes before point b in that order.
inline bool ScanOrder(TPoint a, TPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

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

// Directions 1..4 of every line scan: horizontal, vertical, lower right,
// upper right (index 0 is unused).
inline constexpr int32_t dirX[5] = {0, 1, 0, 1, 1};
inline constexpr int32_t dirY[5] = {0, 0, 1, 1, -1};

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

namespace rules {

class Board {
public:
    // The border ring holds ceBorder, the playing area ceEmpty.
    Board() { InitBoard(); }
    void InitBoard();

    // Column x of the cells, so that a cell reads and writes as board[x][y].
    // A cell written this way reaches the pattern state at the next rules
    // operation; Set writes both at once. The column must not be kept past
    // that operation: the board notes that its cells may change when the
    // column is handed out, and compares them only then. Searches read
    // through a const board, which compares nothing.
    int32_t (&operator[](int x))[kBoardCells]
    {
        cellsWritten_ = true;
        return cells_[x];
    }
    const int32_t (&operator[](int x) const)[kBoardCells] { return cells_[x]; }
    const int32_t (&Cells() const)[kBoardCells][kBoardCells] { return cells_; }

    // Writes code into the cell (x, y) of the playing area and the pattern
    // state at once.
    void Set(int x, int y, int32_t code)
    {
        cells_[x][y] = code;
        patterns_.Set(x, y, code);
    }

    // Puts code on (x, y) and remembers what the cell held, so that Undo
    // takes it back: a search walks down and up again without copying the
    // board. Applied stones nest; at most kMaxApplied at once.
    static constexpr int kMaxApplied = 16;
    void Apply(int x, int y, int32_t code)
    {
        assert(appliedCount_ < kMaxApplied);
        applied_[appliedCount_++] = {{x, y}, cells_[x][y]};
        Set(x, y, code);
    }
    void Undo()
    {
        const Change& c = applied_[--appliedCount_];
        Set(c.point.x, c.point.y, c.was);
    }

    // The reply marker that names White's answer p (v = 15 * x + y), and back.
    static constexpr int32_t EncodeMarker(TPoint p) { return kBoardSize * p.x + p.y; }
    static TPoint DecodeMarker(int32_t v);
    static bool IsReplyMarker(int32_t v) { return v >= ceFirstMarker && v <= ceLastMarker; }
    // A stored code as it may enter the board: codes without meaning
    // (3..8, negative, 10..15, above 240) read as ceEmpty.
    static int32_t BoardCode(int32_t stored);
    // Puts a stored problem (indexed [x][y], 1..15) into the playing area.
    void PutProblem(const int32_t (&stored)[16][16]);
    // Before Black's first judged move: preset white stones become ceWhite,
    // reply markers become ceEmpty.
    void ConvertProblemCodes();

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
    JudgeCode JudgeMove(int x, int y);

    // Distance of the first empty point on one side of (x, y), stepping over
    // black stones; 0 when a white stone or the border comes first.
    int FirstEmpty(int x, int y, int d, int sign, int reach) const;
    // False when no four, three or five can run through (x, y).
    bool HasShapeRoom(int x, int y) const;

    // White's answer after Black's move (already on the board) judged
    // jdPlain or jdThree, the moveCount-th stone of an attempt at the
    // problem in slot `problem` (kSeventhProblemAnswer looks at both).
    // Never writes a stone.
    WhiteReply ChooseWhiteReply(int judge, int problem, int moveCount);
    // 1 and fourPoint set when some empty point gives Black a four-three.
    int FindFourThreePoint();

    // Every point of the playing area where CheckWhiteFive(x, y, 0) (white)
    // or CheckBlackFive(x, y, 0) (black) gives 1, whatever the point holds,
    // from the pattern state in one pass over the lines.
    PointSet FivePoints(bool white);

    // JudgeMove on every empty point at once (see PointJudgements); the
    // state afterwards is that of the last of those calls.
    void JudgeEveryEmptyPoint(PointJudgements& out);

    // The board as line bit boards, brought in line with it first: for
    // searches that read whole lines at once. Valid until the board changes.
    const Patterns& LinePatterns()
    {
        SyncPatterns();
        return patterns_;
    }

    // What the last counter or judgement found, read by the caller:
    int32_t lastFourDir = 0;  // the direction of the single four CountFours saw
    TPoint fourPoint;         // the four-three point FindFourThreePoint found
    TPoint threePoint;        // straight-four point last recorded by the three counters

private:
    int32_t cells_[kBoardCells][kBoardCells];
    // The pattern state (rules/Patterns.h). The cells stay the one truth;
    // each public rules operation first brings the bits in line with them
    // (cells that differ only), then judges on the bits.
    Patterns patterns_;
    struct Change {
        TPoint point;
        int32_t was;
    };
    std::array<Change, kMaxApplied> applied_{};
    int appliedCount_ = 0;
    // The cells may differ from the pattern state: a column was handed out
    // for writing, or a problem was put or converted.
    bool cellsWritten_ = true;

    void SyncPatterns()
    {
        if (cellsWritten_)
            patterns_.Sync(cells_), cellsWritten_ = false;
        assert(patterns_.Describes(cells_));
    }
    // The counters and the judge on the pattern state, without a sync.
    int BlackFiveAt(int x, int y, int dir) const;
    bool ShapeRoomAt(int x, int y) const;
    int FoursAt(int x, int y, int dir);
    int ThreesAt(int x, int y, int excludedDir);
    int TrueThreesAt(int x, int y, int excludedDir);
    JudgeCode JudgeAt(int x, int y);
    int FourThreePointAt();
    // The four-three search over the empty points of the set, in scan order.
    int FourThreeScan(const PointSet& points);
    PointSet FivePointsAt(bool white, bool emptyOnly) const;
    PointSet BlacksNearPoints(int least) const;
    // A counter's temporary stone ends as ceEmpty, also on a point that was
    // not empty.
    void EmptyAfterCounter(int x, int y);
};

// Whether a line of five or more stones of one colour stands anywhere on the
// board: a five of either colour, or Black's overline. No problem starts
// with one.
bool HasLineOfFive(const Board& board);
// Whether one stone on an empty point makes a five at once: an exact five
// for Black, five or more for White.
bool HasFiveInOneStone(const Board& board);

// Stack-bound application of one stone: taken back when the scope ends.
class AppliedStone {
public:
    AppliedStone(Board& board, int x, int y, int32_t code) : board_(board) { board_.Apply(x, y, code); }
    ~AppliedStone() { board_.Undo(); }
    AppliedStone(const AppliedStone&) = delete;
    AppliedStone& operator=(const AppliedStone&) = delete;

private:
    Board& board_;
};

}  // namespace rules
