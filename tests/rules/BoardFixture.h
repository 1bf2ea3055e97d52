// Test positions as ASCII diagrams or point lists. A diagram has up to 15
// rows from the top, each up to 15 cells from the left: 'X' black, 'O' white,
// 'P' preset white, anything else empty.
#pragma once

#include "rules/GameState.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

inline std::unique_ptr<GameState> MakeState()
{
    auto gs = std::make_unique<GameState>();
    gs->InitBoard();
    gs->InitDirections();
    return gs;
}

inline void Place(GameState& gs, std::initializer_list<TPoint> points, int32_t code)
{
    for (const TPoint& p : points)
        gs.board[p.x][p.y] = code;
}

inline std::unique_ptr<GameState> FromDiagram(const std::vector<std::string>& rows)
{
    auto gs = MakeState();
    for (size_t r = 0; r < rows.size() && r < 15; ++r)
        for (size_t c = 0; c < rows[r].size() && c < 15; ++c) {
            const int x = static_cast<int>(c) + 1, y = static_cast<int>(r) + 1;
            switch (rows[r][c]) {
            case 'X': gs->board[x][y] = ceBlack; break;
            case 'O': gs->board[x][y] = ceWhite; break;
            case 'P': gs->board[x][y] = cePresetWhite; break;
            default: break;
            }
        }
    return gs;
}

inline std::unique_ptr<GameState> FromPoints(const std::vector<TPoint>& black, const std::vector<TPoint>& white = {})
{
    auto gs = MakeState();
    for (const TPoint& p : black)
        gs->board[p.x][p.y] = ceBlack;
    for (const TPoint& p : white)
        gs->board[p.x][p.y] = ceWhite;
    return gs;
}

inline bool SameBoard(const GameState& a, const GameState& b)
{
    for (int x = 0; x < kBoardCells; ++x)
        for (int y = 0; y < kBoardCells; ++y)
            if (a.board[x][y] != b.board[x][y])
                return false;
    return true;
}
