// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Notation.h"

#include <charconv>

std::string ColumnName(int x) { return std::string(1, static_cast<char>('A' + x - 1)); }
std::string RowName(int y) { return std::to_string(kBoardSize + 1 - y); }

std::string PointName(TPoint p)
{
    // The word does not read back: ParsePointName finds no column for its p and returns nothing.
    if (!OnBoard(p.x, p.y))
        return "pass";
    return ColumnName(p.x) + RowName(p.y);
}

std::optional<TPoint> ParsePointName(std::string_view name)
{
    if (name.size() < 2)
        return std::nullopt;
    const char c = name[0];
    // 0 marks a letter outside A..O, which the check below turns down.
    const int x = c >= 'a' && c <= 'o' ? c - 'a' + 1 : c >= 'A' && c <= 'O' ? c - 'A' + 1 : 0;
    int row = 0;
    // The parse stops at the first character that is no digit, so end must reach the end of the
    // name: "H8x" is refused, while "H08" still gives H8.
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), row);
    const int y = kBoardSize + 1 - row;
    if (x == 0 || ec != std::errc() || end != name.data() + name.size() || !OnBoard(x, y))
        return std::nullopt;
    return TPoint{x, y};
}
