// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Test positions as ASCII diagrams, with one legend for every test: up to 15
// rows from the top, each up to 15 cells from the left; 'X' black, 'O' white,
// 'P' preset white, anything else ('.') empty. Single cells can be given raw
// codes on top, such as reply markers.
#pragma once

#include "rules/GameState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using Diagram = std::vector<std::string>;

struct CellCode {
    TPoint point;
    int32_t code;
};

// The reply marker that names White's scripted answer (x, y).
inline int32_t Marker(int x, int y) { return rules::Board::EncodeMarker({x, y}); }

// A problem as the file stores it: codes indexed [x][y], 1..15.
struct StoredCells {
    int32_t at[kBoardSize + 1][kBoardSize + 1] = {};
};

inline int32_t DiagramCode(char c)
{
    switch (c) {
    case 'X': return ceBlack;
    case 'O': return ceWhite;
    case 'P': return cePresetWhite;
    default: return ceEmpty;
    }
}

inline StoredCells CellsOf(const Diagram& rows, const std::vector<CellCode>& codes = {})
{
    StoredCells cells;
    for (size_t r = 0; r < rows.size() && r < kBoardSize; ++r)
        for (size_t c = 0; c < rows[r].size() && c < kBoardSize; ++c)
            cells.at[c + 1][r + 1] = DiagramCode(rows[r][c]);
    for (const CellCode& cc : codes)
        cells.at[cc.point.x][cc.point.y] = cc.code;
    return cells;
}

// An empty board with its border ring and directions.
inline std::unique_ptr<GameState> MakeState()
{
    auto gs = std::make_unique<GameState>();
    return gs;
}

inline std::unique_ptr<GameState> FromDiagram(const Diagram& rows, const std::vector<CellCode>& codes = {})
{
    auto gs = MakeState();
    const StoredCells cells = CellsOf(rows, codes);
    ForEachPoint([&](int x, int y) { gs->attempt.board[x][y] = cells.at[x][y]; });
    return gs;
}

inline void Place(GameState& gs, std::initializer_list<TPoint> points, int32_t code)
{
    for (const TPoint& p : points)
        gs.attempt.board[p.x][p.y] = code;
}

inline std::unique_ptr<GameState> FromPoints(const std::vector<TPoint>& black, const std::vector<TPoint>& white = {})
{
    auto gs = MakeState();
    for (const TPoint& p : black)
        gs->attempt.board[p.x][p.y] = ceBlack;
    for (const TPoint& p : white)
        gs->attempt.board[p.x][p.y] = ceWhite;
    return gs;
}

inline bool SameBoard(const GameState& a, const GameState& b)
{
    for (int x = 0; x < kBoardCells; ++x)
        for (int y = 0; y < kBoardCells; ++y)
            if (a.attempt.board[x][y] != b.attempt.board[x][y])
                return false;
    return true;
}

// Fills White's fallback block (x, y = 8..15) with both colours so that
// neither side has a line of five: White then finds no reply point at all.
inline void FillFallbackBlock(GameState& gs)
{
    for (int x = 8; x <= kBoardSize; ++x)
        for (int y = 8; y <= kBoardSize; ++y)
            gs.attempt.board[x][y] = ((x / 2 + y) % 2) ? ceBlack : ceWhite;
}

// The 225 cell words of a problem record, row by row from the top.
inline std::vector<std::string> CellWords(const StoredCells& cells)
{
    std::vector<std::string> words;
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x)
            words.push_back(std::to_string(cells.at[x][y]));
    return words;
}

// One record of a problem file from raw cell words: the header, then the
// words fifteen to a line.
inline std::string Record(std::string_view header, const std::vector<std::string>& words)
{
    std::string text(header);
    for (size_t k = 0; k < words.size(); ++k)
        text += (k % kBoardSize == 0 ? "\n" : " ") + words[k];
    return text + "\n";
}

// One record from a diagram.
inline std::string ProblemRecord(std::string_view header, const Diagram& rows, const std::vector<CellCode>& codes = {})
{
    return Record(header, CellWords(CellsOf(rows, codes)));
}
