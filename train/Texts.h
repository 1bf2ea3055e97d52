// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer's record says, in the language shown.
#pragma once

#include <string>

#include "files/History.h"
#include "lang/Text.h"
#include "train/Plan.h"

namespace train {

// A theme: the motif's name as a player says it.
lang::Text ThemeName(Motif motif);

// "レーティング 1523 (±87)".
lang::Text RatingText(const Rating& rating);
// "今日の問題 第40問 まだ": the day's problem of the built-in collection,
// and whether it was solved today.
lang::Text DailyText(int number, bool solved);
// The runs: clean solves in a row, days of the day's problem, reviews due.
lang::Text StreaksText(const PlayerRecord& record, const DayStreak& days, int reviewsDue);
// Clean solves of the judged attempts per section, "初級 5/7  中級 2/4  上級 0/1".
lang::Text SectionsText(const PlayerRecord& record);
// The same per theme, for the themes from first (inclusive) to last.
lang::Text ThemesText(const PlayerRecord& record, int first, int last);

// One past attempt: date and time, collection and problem, outcome, stones,
// time and the help seen.
lang::Text AttemptText(const files::Attempt& attempt);

}  // namespace train
