// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as line bit boards, kept up to date one cell at a time: the
// pattern state under the move judge and White's reply (Board.h).
//
// Every line of the board in each of the four directions is one 32-bit word
// per kind of cell. The point at position p along its line (1..15) is bit
// p + 8, so a window of eight points either side never leaves the word; the
// bits outside the playing area are "stop" bits, like the border ring. A line
// scan of the rules (a run of black stones, the first empty point of a side)
// becomes a shift, a mask and a bit count on one word.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace rules {

// Cell codes as the line scans read them (Board.h names the codes).
inline constexpr int32_t kPatternEmpty = 0;
inline constexpr int32_t kPatternBlack = 1;
inline constexpr int32_t kPatternWhite = 2;

// One line in one direction, the examined point at bit c = position + 8.
struct LineBits {
    uint32_t black;  // ceBlack
    uint32_t white;  // ceWhite
    uint32_t empty;  // ceEmpty
    uint32_t stop;   // ceWhite, any negative code and everything off the board
    // Any other code (a preset white stone, a reply marker) sets none of
    // the bits: the walks step over it, and it ends a run.
};

struct LinePlace {
    uint8_t line;  // 0..31
    uint8_t bit;   // 9..23
};

// Line and bit of every point in every direction 1..4 (index 0 unused).
struct LineMap {
    LinePlace at[5][17][17] = {};
    uint32_t onBoard[5][32] = {};  // the bits of each line that are points of the playing area
    constexpr LineMap()
    {
        for (int x = 1; x <= 15; ++x)
            for (int y = 1; y <= 15; ++y) {
                at[1][x][y] = {static_cast<uint8_t>(y), static_cast<uint8_t>(x + 8)};           // (1, 0)
                at[2][x][y] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y + 8)};           // (0, 1)
                at[3][x][y] = {static_cast<uint8_t>(x - y + 15), static_cast<uint8_t>(x + 8)};  // (1, 1)
                at[4][x][y] = {static_cast<uint8_t>(x + y - 1), static_cast<uint8_t>(x + 8)};   // (1, -1)
                for (int d = 1; d <= 4; ++d)
                    onBoard[d][at[d][x][y].line] |= 1u << at[d][x][y].bit;
            }
    }
};
inline constexpr LineMap kLineMap{};

// The bits of a line where a stone of a colour, whose stones are the bits
// of s, makes five: for White five or more (CheckWhiteFive), for Black
// exactly five (CheckBlackFive's 1), in this line. Bit p of L[k] is set
// when the k points before p hold the colour, of R[k] when the k points
// after it do.
inline uint32_t FiveHits(uint32_t s, bool white)
{
    uint32_t L[6], R[6];
    L[0] = R[0] = ~0u;
    for (int k = 1; k <= 5; ++k)
        L[k] = L[k - 1] & (s << k), R[k] = R[k - 1] & (s >> k);
    if (white)
        return L[4] | R[4] | (L[3] & R[1]) | (L[2] & R[2]) | (L[1] & R[3]);
    uint32_t hit = 0;
    for (int a = 0; a <= 4; ++a)
        hit |= (L[a] & ~L[a + 1]) & (R[4 - a] & ~R[5 - a]);
    return hit;
}

class Patterns {
public:
    Patterns() { Clear(); }

    // An empty playing area.
    void Clear()
    {
        for (int d = 0; d < 4; ++d)
            for (int l = 0; l < 32; ++l)
                lines_[d][l] = {0, 0, 0, ~0u}, stones_[d][l] = {}, fives_[0][d][l] = fives_[1][d][l] = 0;
        for (auto& colour : fiveLines_)
            for (uint32_t& d : colour)
                d = 0;
        for (auto& colour : thick_)
            for (auto& least : colour)
                for (uint32_t& d : least)
                    d = 0;
        others_ = 0;
        for (auto& column : shadow_)
            for (auto& cell : column)
                cell = kPatternEmpty;
        for (int x = 1; x <= 15; ++x)
            for (int y = 1; y <= 15; ++y)
                Write(x, y, kPatternEmpty);
    }

    // Brings the state in line with the playing area of board: only the
    // cells that differ from the last state are rewritten.
    void Sync(const int32_t (&board)[17][17])
    {
        // Most syncs find nothing to do (searches write through
        // Board::Set and Board::Apply); a search that writes the board itself
        // changes a stone or two between them: whole columns are compared
        // first.
        constexpr size_t kBytes = sizeof(int32_t) * 15 * 17;
        if (std::memcmp(&board[1][0], &shadow_[1][0], kBytes) == 0)
            return;
        for (int x = 1; x <= 15; ++x) {
            if (std::memcmp(board[x], shadow_[x], sizeof board[x]) == 0)
                continue;
            for (int y = 1; y <= 15; ++y)
                if (board[x][y] != shadow_[x][y])
                    Set(x, y, board[x][y]);
            shadow_[x][0] = board[x][0], shadow_[x][16] = board[x][16];
        }
    }

    // Whether the bits describe the playing area of board as it is.
    bool Describes(const int32_t (&board)[17][17]) const
    {
        return std::memcmp(&board[1][0], &shadow_[1][0], sizeof(int32_t) * 15 * 17) == 0;
    }

    // The cell (x, y) of the playing area now holds code.
    void Set(int x, int y, int32_t code)
    {
        others_ += Other(code) - Other(shadow_[x][y]);
        shadow_[x][y] = code;
        Write(x, y, code);
    }

    int32_t Cell(int x, int y) const { return shadow_[x][y]; }
    // Cells of the playing area holding a code that is neither empty, a
    // stone nor negative (a preset white stone, a reply marker, junk).
    int Others() const { return others_; }
    static int Other(int32_t code) { return code > kPatternWhite ? 1 : 0; }

    // The line of direction d through (x, y), and the bit of (x, y) in it.
    const LineBits& Line(int d, int x, int y) const { return lines_[d - 1][kLineMap.at[d][x][y].line]; }
    static int Bit(int d, int x, int y) { return kLineMap.at[d][x][y].bit; }
    const LineBits& LineAt(int d, int line) const { return lines_[d - 1][line]; }
    // The black stones on a line: most lines hold too few for any shape,
    // and a count tells them without reading the words.
    int BlacksOn(int d, int line) const { return stones_[d - 1][line].black; }
    // The lines of direction d (bit = line) holding at least `least` (1..4)
    // stones of a colour: a walk over them skips every other line at once.
    uint32_t LinesWith(bool white, int least, int d) const { return thick_[white][least - 1][d - 1]; }
    // The points of a line where a stone of the colour makes five (FiveHits:
    // Black exactly five, White five or more), whatever they hold, kept
    // with the line's stones; and the lines of direction d that have any.
    uint32_t FiveHitsOn(bool white, int d, int line) const { return fives_[white][d - 1][line]; }
    uint32_t LinesWithFive(bool white, int d) const { return fiveLines_[white][d - 1]; }
    uint32_t FiveHitsThrough(bool white, int d, int x, int y) const
    {
        return fives_[white][d - 1][kLineMap.at[d][x][y].line];
    }

private:
    void Write(int x, int y, int32_t code)
    {
        const uint32_t black = code == kPatternBlack, white = code == kPatternWhite;
        const uint32_t empty = code == kPatternEmpty, stop = white | static_cast<uint32_t>(code < 0);
        for (int d = 1; d <= 4; ++d) {
            const LinePlace p = kLineMap.at[d][x][y];
            LineBits& l = lines_[d - 1][p.line];
            const int b = p.bit;
            const uint32_t wasBlack = l.black >> b & 1u, wasWhite = l.white >> b & 1u;
            StoneCounts& n = stones_[d - 1][p.line];
            if (wasBlack != black) {
                const int before = n.black;
                n.black = static_cast<uint8_t>(before + (black ? 1 : -1));
                Thicken(thick_[0], d, p.line, before, n.black);
            }
            if (wasWhite != white) {
                const int before = n.white;
                n.white = static_cast<uint8_t>(before + (white ? 1 : -1));
                Thicken(thick_[1], d, p.line, before, n.white);
            }
            const uint32_t keep = ~(1u << b);
            l.black = (l.black & keep) | black << b;
            l.white = (l.white & keep) | white << b;
            l.empty = (l.empty & keep) | empty << b;
            l.stop = (l.stop & keep) | stop << b;
            // Five needs four stones of the colour in the line already.
            if (wasBlack != black)
                KeepFives(false, d, p.line, n.black >= 4 ? FiveHits(l.black, false) : 0);
            if (wasWhite != white)
                KeepFives(true, d, p.line, n.white >= 4 ? FiveHits(l.white, true) : 0);
        }
    }

    void KeepFives(bool white, int d, int line, uint32_t hits)
    {
        fives_[white][d - 1][line] = hits;
        const uint32_t bit = 1u << line;
        fiveLines_[white][d - 1] = hits != 0 ? fiveLines_[white][d - 1] | bit : fiveLines_[white][d - 1] & ~bit;
    }

    // A count moves by one stone at a time: only the mask of the count it
    // reaches or leaves changes.
    static void Thicken(uint32_t (&masks)[4][4], int d, int line, int before, int after)
    {
        if (after > before && after <= 4)
            masks[after - 1][d - 1] |= 1u << line;
        else if (after < before && before <= 4)
            masks[before - 1][d - 1] &= ~(1u << line);
    }

    struct StoneCounts {
        uint8_t black = 0, white = 0;
    };
    LineBits lines_[4][32];
    StoneCounts stones_[4][32];
    uint32_t thick_[2][4][4];   // [white][least - 1][d - 1]: LinesWith
    uint32_t fives_[2][4][32];  // [white][d - 1][line]: FiveHitsOn
    uint32_t fiveLines_[2][4];  // [white][d - 1]: LinesWithFive
    int others_ = 0;
    int32_t shadow_[17][17];  // the playing area as the bits describe it (and the ring as last seen)
};

}  // namespace rules
