// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates as the history writes them (2026-12-18), counted in days.
#pragma once

#include <optional>
#include <string>

namespace train {

// Days since 1970-01-01 of a date YYYY-MM-DD (the first ten characters of
// text); none when they are not a valid date.
std::optional<int> DayNumber(const std::string& text);
// The date of a day number, YYYY-MM-DD.
std::string DateOf(int day);
// Today's local date.
std::string Today();

}  // namespace train
