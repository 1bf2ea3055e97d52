// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel arithmetic of the board picture and the layout. Everything scales
// from the grid step c = client height div 17. A fractional factor is used as
// its double value, the product is formed in extended precision and then
// truncated toward zero: the picture depends on it (e.g. the stone radius at
// a height of 36 is 0, not 1).
#pragma once

inline int GridStep(int clientHeight) { return clientHeight / 17; }

// trunc(c * factor); factor is a double literal such as 17.5 or 0.15.
inline int Scaled(int c, double factor) { return static_cast<int>(static_cast<long double>(c) * factor); }

// trunc(A + c * factor), for the stone arcs.
inline int Offset(int a, int c, double factor)
{
    return static_cast<int>(static_cast<long double>(a) + static_cast<long double>(c) * factor);
}

inline int StoneRadiusFor(int clientHeight)
{
    return static_cast<int>(static_cast<long double>(clientHeight) * 0.5 * (1.0 / 18));
}

// Pixel centre of board point k (also of the box positions beyond the board).
inline int Centre(int k, int c) { return (k + 1) * c; }

// The board coordinate a press at pixel p names, or 0 when wi is 0; callers
// accept only 1..15. Each point takes the presses from half a cell before its
// centre, inclusive, to half a cell after it, exclusive.
inline int PointFromPress(int p, int wi)
{
    if (wi == 0)
        return 0;
    return static_cast<int>((p + wi * 0.5) / wi - 1);
}

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// Where everything goes at one client height. A label's width follows its
// caption, so its bounds carry no width.
struct Layout {
    int grid = 0;  // wi
    int stoneRadius = 0;
    int starRadius = 0;
    Bounds board;     // the yellow square under the grid
    Bounds whiteBox;  // White's stones in hand, above the controls
    Bounds blackBox;  // Black's, below them
    Bounds button1, button2, button3, button4;
    Bounds label1, label2;
    Bounds face;
    Bounds list;
};

inline Layout LayoutFor(int clientHeight)
{
    const int c = GridStep(clientHeight);
    const int right = Scaled(c, 17.5), boxWidth = Scaled(c, 24.5) - right;
    const int buttonWidth = Scaled(c, 3.5), buttonHeight = Scaled(c, 1.5);
    Layout l;
    l.grid = c;
    l.stoneRadius = StoneRadiusFor(clientHeight);
    l.starRadius = Scaled(c, 0.15);
    l.board = {c, c, 16 * c, 16 * c};
    l.whiteBox = {right, c, boxWidth, 2 * c};
    l.blackBox = {right, 15 * c, boxWidth, 2 * c};
    l.button1 = {right, Scaled(c, 11.6), buttonWidth, buttonHeight};
    l.button2 = {21 * c, Scaled(c, 11.6), buttonWidth, buttonHeight};
    l.button3 = {right, Scaled(c, 13.3), buttonWidth, buttonHeight};
    l.button4 = {21 * c, Scaled(c, 13.3), buttonWidth, buttonHeight};
    l.label1 = {right, Scaled(c, 10.4), 0, c};
    l.label2 = {right, Scaled(c, 9.2), 0, c};
    l.face = {right, 3 * c, 6 * c, 6 * c};
    l.list = {3 * c, 3 * c, 11 * c, 13 * c};
    return l;
}
