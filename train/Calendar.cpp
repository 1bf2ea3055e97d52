// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calendar.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace train {

std::optional<int> DayNumber(const std::string& text)
{
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    // Only ten characters are read, so a time after the date is ignored. A fourth item in tail
    // means digits were left over, as in 2026-1-234; the dash checks refuse fields without their
    // leading zero.
    if (text.size() < 10 || std::sscanf(text.substr(0, 10).c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3 ||
        text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    // Scanning lets 2026-02-30 through; the calendar check stops it.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

std::string DateOf(int day)
{
    // Day 0 is 1970-01-01, and negative days are earlier dates.
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local struct, not a buffer shared between threads.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace train
