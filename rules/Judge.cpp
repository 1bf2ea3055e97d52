// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The counters and the move judge on the pattern state.
//
// Each operation takes the same steps in the same order as the board walks
// it replaces, with the same writes to threePoint and lastFourDir, but reads
// line words (rules/LineScans.h). A counter's temporary black stone is set in
// a copy of the line word only, since a count of fours or threes never
// leaves its line; only the true-three test, whose nested JudgeMove reads
// every line of the straight-four point, puts the stone into the pattern
// state and takes it out again. The public operations leave the board as
// the board walks did: a point that was not empty ends empty.
#include "rules/Board.h"
#include "rules/LineScans.h"

#include <bit>
#include <cstring>

namespace rules {

int Board::BlackFiveAt(int x, int y, int dir) const
{
    int result = 0;
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d) {
        const int r = LineBlackFive(patterns_.Line(d, x, y), Patterns::Bit(d, x, y));
        if (r == 1)
            return 1;
        if (r == 2)
            result = 2;
    }
    return result;
}

// HasShapeRoom on the bits: the border holds no black stone, so counting
// the black bits of the window is counting up to the border.
bool Board::ShapeRoomAt(int x, int y) const
{
    for (int d = 1; d <= 4; ++d)
        if (AtLeast(BlacksNear(patterns_.Line(d, x, y), Patterns::Bit(d, x, y)), 2))
            return true;
    return false;
}

// Without other codes on the board a four needs three more black stones
// within four points of the stone on its line, so a direction without them
// is passed: it has no completion point either.
int Board::FoursAt(int x, int y, int dir)
{
    lastFourDir = 0;
    int count = 0;
    bool straight = false;
    const bool filter = patterns_.Others() == 0;
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d) {
        const int c = Patterns::Bit(d, x, y);
        const LineBits& line = patterns_.Line(d, x, y);
        if (filter && !AtLeast(BlacksNear(line, c), 3))
            continue;
        const LineFours f = FoursInLine(WithBlack(line, c), c);
        count += f.count;
        straight = straight || f.straight;
        if (f.completion)
            lastFourDir = d;
    }
    return count == 1 && straight ? kStraightFour : count;
}

// CountThrees: in each direction but excludedDir the first empty point of
// the backward, then of the forward side is a three's straight-four point
// when CountFours there, in that direction, gives a single straight four.
// Without other codes a three needs two more black stones within three
// points (the straight four's middle), so other directions hold none; the
// count of fours there is made only if it is the last one, for the
// lastFourDir it leaves.
int Board::ThreesAt(int x, int y, int excludedDir)
{
    const bool filter = patterns_.Others() == 0;
    int n = 0;
    int lastDir = 0, lastQ = 0;  // a count of fours put off: its direction and bit
    LineBits lastLine{};
    for (int d = 1; d <= 4; ++d) {
        if (d == excludedDir)
            continue;
        const int c = Patterns::Bit(d, x, y);
        const LineBits l = WithBlack(patterns_.Line(d, x, y), c);
        if (filter && !AtLeast(l.black & (0x7Fu << (c - 3)) & ~(1u << c), 2)) {
            // No three: both sides are counted; the forward one last.
            const int k = LineFirstEmptyForward(l, c, 3), b = LineFirstEmptyBack(l, c, 3);
            if (k != 0 || b != 0)
                lastDir = d, lastQ = k != 0 ? c + k : c - b, lastLine = l;
            continue;
        }
        for (int sign : {-1, +1}) {
            const int k = LineFirstEmpty(l, c, sign, 3);
            if (k == 0)
                continue;
            const int q = c + sign * k;
            const LineFours f = FoursInLine(WithBlack(l, q), q);
            lastFourDir = f.completion ? d : 0;  // CountFours(q, d) hands it over
            lastDir = 0;
            if (f.count == 1 && f.straight) {
                threePoint = {x + sign * k * kDX[d], y + sign * k * kDY[d]};
                ++n;
                break;
            }
        }
    }
    if (lastDir != 0)
        lastFourDir = FoursInLine(WithBlack(lastLine, lastQ), lastQ).completion ? lastDir : 0;
    return n;
}

// CountTrueThrees: as ThreesAt, and the straight-four point must not be
// forbidden itself, judged with (x, y) black; so the stone goes into the
// pattern state for the nested judgements.
int Board::TrueThreesAt(int x, int y, int excludedDir)
{
    const int32_t before = patterns_.Cell(x, y);
    patterns_.Set(x, y, ceBlack);
    int n = 0;
    for (int d = 1; d <= 4; ++d) {
        if (d == excludedDir)
            continue;
        const int c = Patterns::Bit(d, x, y);
        for (int sign : {-1, +1}) {
            const LineBits& l = patterns_.Line(d, x, y);
            const int k = LineFirstEmpty(l, c, sign, 3);
            if (k == 0)
                continue;
            const int q = c + sign * k;
            const LineFours f = FoursInLine(WithBlack(l, q), q);
            lastFourDir = f.completion ? d : 0;
            if (!(f.count == 1 && f.straight))
                continue;
            const TPoint p{x + sign * k * kDX[d], y + sign * k * kDY[d]};
            const int j = JudgeAt(p.x, p.y);
            if (j == jdPlain || j == jdThree || j == jdFive) {
                threePoint = p;
                ++n;
                break;
            }
        }
    }
    // A point that was not empty is emptied by the public caller
    // (EmptyAfterCounter).
    patterns_.Set(x, y, before);
    return n;
}

JudgeCode Board::JudgeAt(int x, int y)
{
    if (!ShapeRoomAt(x, y)) {
        lastFourDir = 0;
        return jdPlain;
    }
    switch (BlackFiveAt(x, y, 0)) {
    case 1: return jdFive;
    case 2: return jdOverline;
    default: break;
    }
    lastFourDir = 0;
    const int f = FoursAt(x, y, 0);
    if (f >= 2 && f <= 9)
        return jdDoubleFour;
    const int e = lastFourDir;
    const int t = ThreesAt(x, y, e);
    if (t == 1)
        return jdThree;
    if (t == 0)
        return jdPlain;
    const int u = TrueThreesAt(x, y, e);
    if (u >= 2)
        return jdDoubleThree;
    return u == 1 ? jdThree : jdPlain;
}

void Board::EmptyAfterCounter(int x, int y)
{
    if (cells_[x][y] != ceEmpty) {
        cells_[x][y] = ceEmpty;
        patterns_.Set(x, y, ceEmpty);
    }
}

int Board::CountFours(int x, int y, int dir)
{
    SyncPatterns();
    const int r = FoursAt(x, y, dir);
    EmptyAfterCounter(x, y);
    return r;
}

int Board::CountThrees(int x, int y, int excludedDir)
{
    SyncPatterns();
    const int r = ThreesAt(x, y, excludedDir);
    EmptyAfterCounter(x, y);
    return r;
}

int Board::CountTrueThrees(int x, int y, int excludedDir)
{
    SyncPatterns();
    const int r = TrueThreesAt(x, y, excludedDir);
    EmptyAfterCounter(x, y);
    return r;
}

JudgeCode Board::JudgeMove(int x, int y)
{
    SyncPatterns();
    // The counters' temporary stone empties the point when they run, that
    // is past the room test and the fives; it matters only for a point that
    // was not empty, against the precondition.
    const bool counted = cells_[x][y] != ceEmpty && ShapeRoomAt(x, y) && BlackFiveAt(x, y, 0) == 0;
    const JudgeCode r = JudgeAt(x, y);
    if (counted)
        EmptyAfterCounter(x, y);
    return r;
}

// The points with at least `least` (2 or 3) black stones within four points
// on some line, every line at once: with 2 where HasShapeRoom holds, with 3
// where a four may be.
PointSet Board::BlacksNearPoints(int least) const
{
    PointSet set;
    for (int d = 1; d <= 4; ++d)
        for (uint32_t lines = patterns_.LinesWith(false, least, d); lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            const uint32_t b = patterns_.LineAt(d, line).black;
            uint32_t one = 0, two = 0, three = 0;
            for (int k = 1; k <= 4; ++k)
                for (const uint32_t s : {b << k, b >> k})
                    three |= two & s, two |= one & s, one |= s;
            AddLinePoints(set, d, line, (least == 2 ? two : three) & kLineMap.onBoard[d][line]);
        }
    return set;
}

void Board::JudgeEveryEmptyPoint(PointJudgements& out)
{
    SyncPatterns();
    std::memset(out.judge, -1, sizeof out.judge);
    const PointSet room = BlacksNearPoints(2);
    bool lastPlain = false;  // the last point judged had no room: lastFourDir 0
    ForEachPoint([&](int x, int y) {
        if (cells_[x][y] != ceEmpty)
            return;
        if (!room.Has(x, y)) {
            out.judge[x][y] = jdPlain;
            lastPlain = true;
            return;
        }
        lastPlain = false;
        const int j = JudgeAt(x, y);
        out.judge[x][y] = static_cast<int8_t>(j);
        if (j == jdThree)
            out.three[x][y] = threePoint;
    });
    if (lastPlain)
        lastFourDir = 0;
}

}  // namespace rules
