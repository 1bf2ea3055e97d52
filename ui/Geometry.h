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
