// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Black's lines of five and six on the board: what a win within a few
// stones needs, and how both searches tell hopeless positions.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Attempt.h"

struct Lines {
    // The tables are filled only when asked for (perPoint, AddPointTables):
    // searches measure far more often than they read them.
    int8_t five[kBoardCells][kBoardCells];  // most black stones in an open five through the point
    int8_t six[kBoardCells][kBoardCells];   // most black stones in an open six's middle holding the point
    int mostSix = 0;
    struct Six {
        TPoint start;
        int d, blacks;
    };
    std::vector<Six> sixes;  // every open six holding a black stone in its middle
};

// The open fives and sixes through the given black stones (every black stone
// on the board). Without perPoint only the sixes are found, not the tables.
Lines MeasureLines(rules::Attempt& gs, const std::vector<TPoint>& stones, bool perPoint);
// The same on the pattern state of a board as it stands (Board::LinePatterns).
Lines MeasureLines(const rules::Patterns& patterns, const std::vector<TPoint>& stones, bool perPoint);
// The same into lines, whose sixes keep their room for the next measure.
void MeasureLines(const rules::Patterns& patterns, const std::vector<TPoint>& stones, bool perPoint, Lines& lines);
// The tables for lines measured without them (the board unchanged since).
void AddPointTables(const rules::Patterns& patterns, const std::vector<TPoint>& stones, Lines& lines);
// The figures of the empty point p as MeasureLines' tables give them, from
// the lines through p alone.
struct PointFigures {
    int five = 0, six = 0;
};
PointFigures FiguresAt(const rules::Patterns& patterns, TPoint p);
// Whether some open six holds at least need (1 or more) black stones in its
// middle: Lines' mostSix >= need, from every line at once.
// With black given (x != 0), as if a black stone stood on that empty point.
bool HasSix(rules::Attempt& gs, int need, TPoint black = {});
// The same on the pattern state of a board as it stands.
bool HasSix(const rules::Patterns& patterns, int need, TPoint black = {});
// The lines (bit = line, one mask per direction 1..4) holding an open six
// with at least need black stones in its middle.
struct SixLines {
    uint32_t in[4] = {};
    // Whether a line that does not pass through p holds one: then HasSix
    // holds with a black stone on p too.
    bool AwayFrom(TPoint p) const;
};
SixLines LinesWithSix(const rules::Patterns& patterns, int need);
