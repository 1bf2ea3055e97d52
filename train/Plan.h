// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer offers next: the day's problem, the problems due for
// review, then new problems near the player's rating.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "train/Record.h"

namespace train {

// A problem the trainer may offer, and where it is.
struct Problem {
    std::filesystem::path folder;  // its collection; empty when there is one
    int number = 0;                // in its collection
    std::string stones;            // as the history writes them
    Facts facts;
};

enum class Why { Daily, Review, New };
const char* WhyName(Why why);  // "daily", "review", "new"

struct Pick {
    int index = 0;  // into the pool
    Why why = Why::New;
};

// Where new problems are aimed, from the player's rating.
enum class Aim { Easier, Same, Harder };
inline constexpr double kAimStep = 200;

struct Request {
    int today = 0;  // day number
    int count = 10;
    Aim aim = Aim::Same;
    std::optional<Motif> theme;  // only problems of this idea
    // A run growing harder: new problems only, aimed below the rating at the
    // start and higher with each clean solve of the run.
    bool streak = false;
};

// The day's problem of a collection of problemCount problems: the same for
// everyone on one date, a different one each day until every problem has
// had its day. 0 for an empty collection.
int DailyNumber(int day, int problemCount);

// Whether the problem of these stones was solved on that day (a watched
// solution aside).
bool SolvedOn(const std::vector<files::Attempt>& history, const std::string& stones, int day);

// Up to request.count problems of the pool, each at most once: the day's
// problem (when dailyIndex names one not yet solved that day), the reviews
// due (the longest due first), then new problems (never solved cleanly, not
// under review) nearest the aim, the pool's order breaking ties.
std::vector<Pick> Plan(const PlayerRecord& record, const std::vector<Problem>& pool,
                       const std::vector<files::Attempt>& history, std::optional<int> dailyIndex,
                       const Request& request);

// Days in a row, up to today (or up to yesterday while today's is still
// open), on which the day's problem of dailyStones(day) was solved that day;
// and the longest such run.
struct DayStreak {
    int current = 0, best = 0;
};
DayStreak DaysInARow(const std::vector<files::Attempt>& history,
                     const std::function<std::string(int day)>& dailyStones, int today);

}  // namespace train
