// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Board points as people write them: column letter A..O from the left, row
// number 1..15 from the top, e.g. H8 for (8, 8).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/GameState.h"

std::string PointName(TPoint p);
// The point a name like "H8" or "h8" gives; nothing when it names none.
std::optional<TPoint> ParsePointName(std::string_view name);
