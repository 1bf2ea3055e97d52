// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Board points in renju notation: column letter A..O from the left, row
// number 1..15 from the bottom, so A1 is the lower left point (1, 15) and H8
// the centre (8, 8). The files and the board keep y counted from the top.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Board.h"

std::string ColumnName(int x);  // 1..15
std::string RowName(int y);     // 1..15, y from the top
// "pass" for a point off the board.
std::string PointName(TPoint p);
// The point a name like "H8" or "h8" gives; nothing when it names none.
std::optional<TPoint> ParsePointName(std::string_view name);
