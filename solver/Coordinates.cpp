// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Coordinates.h"

#include <charconv>

// Turns board points into names and back, so (8, 8) gives 'A' + 7 and then 8, H8; a point off the
// board becomes "pass", which ParsePointName does not accept.
std::string PointName(TPoint p)
{
    if (!OnBoard(p.x, p.y))
        return "pass";
    std::string name = std::to_string(p.y);
    name.insert(name.begin(), static_cast<char>('A' + p.x - 1));
    return name;
}

std::optional<TPoint> ParsePointName(std::string_view name)
{
    if (name.size() < 2)
        return std::nullopt;
    const char c = name[0];
    const int x = c >= 'a' && c <= 'o' ? c - 'a' + 1 : c >= 'A' && c <= 'O' ? c - 'A' + 1 : 0;
    int y = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), y);
    // Digits must run to the end, so H8x fails, and H16 fails on OnBoard.
    if (x == 0 || ec != std::errc() || end != name.data() + name.size() || !OnBoard(x, y))
        return std::nullopt;
    return TPoint{x, y};
}
