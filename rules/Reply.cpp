// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// White's reply on the pattern state: the fives of both colours from one
// pass over the lines, the four-three search only where three black stones
// stand near a point.
#include <bit>
#include <climits>

#include "rules/Board.h"
#include "rules/LineScans.h"

TPoint PointSet::First() const
{
    for (int w = 0; w < 4; ++w)
        if (word[w] != 0) {
            const int i = w * 64 + std::countr_zero(word[w]);
            return {i / kBoardSize + 1, i % kBoardSize + 1};
        }
    return {};
}

namespace rules {

// The points where a stone of the colour makes five (White: five or more;
// Black: exactly five in some direction): the hits the lines keep.
PointSet Board::FivePointsAt(bool white, bool emptyOnly) const
{
    PointSet set;
    for (int d = 1; d <= 4; ++d)
        for (uint32_t lines = patterns_.LinesWithFive(white, d); lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            const uint32_t where = emptyOnly ? patterns_.LineAt(d, line).empty : kLineMap.onBoard[d][line];
            AddLinePoints(set, d, line, patterns_.FiveHitsOn(white, d, line) & where);
        }
    return set;
}

PointSet Board::FivePoints(bool white)
{
    SyncPatterns();
    return FivePointsAt(white, false);
}

WhiteReply Board::ChooseWhiteReply(int judge, int problem, int moveCount)
{
    SyncPatterns();
    if (const TPoint p = FivePointsAt(true, true).First(); p.x != 0)
        return {p, true};
    if (const TPoint p = FivePointsAt(false, true).First(); p.x != 0)
        return {p, false};
    const FixedAnswer& fixed = kSeventhProblemAnswer;
    if (problem == fixed.problem && moveCount == fixed.moveCount &&
        cells_[fixed.whiteHeld.x][fixed.whiteHeld.y] == ceWhite)
        return {fixed.reply, false};
    // threePoint is read before FindFourThreePoint's counters overwrite it.
    if (judge == jdThree)
        return {threePoint, false};
    if (FourThreePointAt() == 1)
        return {fourPoint, false};
    // The fallback: the lower right quarter, centre lines included.
    for (int x = 8; x <= kBoardSize; ++x)
        for (int y = 8; y <= kBoardSize; ++y)
            if (cells_[x][y] == ceEmpty)
                return {{x, y}, false};
    return {};
}

int Board::FindFourThreePoint()
{
    SyncPatterns();
    return FourThreePointAt();
}

int Board::FourThreeScan(const PointSet& points)
{
    for (int w = 0; w < 4; ++w)
        for (uint64_t bits = points.word[w]; bits != 0; bits &= bits - 1) {
            const int i = w * 64 + std::countr_zero(bits);
            const int x = i / kBoardSize + 1, y = i % kBoardSize + 1;
            if (patterns_.Cell(x, y) != ceEmpty || FoursAt(x, y, 0) != 1)
                continue;
            const int t = ThreesAt(x, y, 0);
            if (t == 1 || (t > 1 && TrueThreesAt(x, y, 0) == 1)) {
                fourPoint = {x, y};
                return 1;
            }
        }
    return 0;
}

// A point without three black stones near it on any line makes no four:
// CountFours there would give 0 and leave lastFourDir 0, so only the points
// of BlacksNearPoints(3) are counted, in scan order, and lastFourDir ends 0
// when the scan would have ended on a point outside them.
int Board::FourThreePointAt()
{
    if (patterns_.Others() != 0) {
        PointSet all;
        ForEachPoint([&](int x, int y) { all.Add(x, y); });
        return FourThreeScan(all);
    }
    const PointSet near = BlacksNearPoints(3);
    if (FourThreeScan(near) == 1)
        return 1;
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = kBoardSize; y >= 1; --y)
            if (patterns_.Cell(x, y) == ceEmpty) {
                if (!near.Has(x, y))
                    lastFourDir = 0;
                return 0;
            }
    return 0;
}

}  // namespace rules
