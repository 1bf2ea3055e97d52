// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "train/Calendar.h"

namespace train {

const char* WhyName(Why why)
{
    switch (why) {
    case Why::Daily: return "daily";
    case Why::Review: return "review";
    case Why::New: break;
    }
    return "new";
}

// An attempt whose date DayNumber cannot read gives an empty optional, which equals no day. A
// solve with a hint still counts: ResultOf calls it a Loss, and only None is shut out here.
bool SolvedOn(const std::vector<files::Attempt>& history, const std::string& stones, int day)
{
    return std::any_of(history.begin(), history.end(), [&](const files::Attempt& a) {
        return a.stones == stones && a.Solved() && ResultOf(a) != Result::None && DayNumber(a.when) == day;
    });
}

int DailyNumber(int day, int problemCount)
{
    // Also keeps the remainders below from dividing by zero.
    if (problemCount <= 0)
        return 0;
    // A step near the golden share of the length, prime to it, walks every
    // problem once per cycle and never lands near the day before.
    int step = std::max(1, static_cast<int>(problemCount * 0.618));
    // With 10 problems the step starts at 6, shares the factor 2 with 10 and moves on to 7. The
    // loop ends at problemCount - 1 at the latest, which is always prime to problemCount.
    while (std::gcd(step, problemCount) != 1)
        ++step;
    // Adding problemCount lifts the negative remainder of a day before zero: day -3 of 10 gives 7.
    // The wide type also keeps at * step from overflowing. Day 12 of 10 problems: at is 2, 2 * 7
    // leaves 4, so problem 5.
    const long long at = (static_cast<long long>(day) % problemCount + problemCount) % problemCount;
    return static_cast<int>(at * step % problemCount) + 1;
}

namespace {

double AimOf(const PlayerRecord& record, const Request& request)
{
    // A streak ignores request.aim. At rating 1500 it aims at 1300 with a run of 0 and gains 50
    // per clean solve, so a run of 4 is back at 1500.
    if (request.streak)
        return record.rating.rating - kAimStep + kAimStep / 4 * record.run;
    switch (request.aim) {
    case Aim::Easier: return record.rating.rating - kAimStep;
    case Aim::Harder: return record.rating.rating + kAimStep;
    case Aim::Same: break;
    }
    return record.rating.rating;
}

}  // namespace

std::vector<Pick> Plan(const PlayerRecord& record, const std::vector<Problem>& pool,
                       const std::vector<files::Attempt>& history, std::optional<int> dailyIndex,
                       const Request& request)
{
    std::vector<Pick> picks;
    std::set<std::string> taken;
    // The order of the take calls is the order of priority. Stones, not indexes, mark a problem as
    // taken, so a position found in two collections is offered once, with the reason that came
    // first.
    auto take = [&](int index, Why why) {
        if (static_cast<int>(picks.size()) < request.count && taken.insert(pool[index].stones).second)
            picks.push_back({index, why});
    };
    auto ofTheme = [&](const Problem& p) { return !request.theme || p.facts.motif == *request.theme; };

    // dailyIndex is used unchecked and must lie within the pool.
    if (dailyIndex && !request.theme && !request.streak &&
        !SolvedOn(history, pool[*dailyIndex].stones, request.today))
        take(*dailyIndex, Why::Daily);

    if (!request.streak) {
        std::vector<std::pair<int, int>> due;  // day due, index
        for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
            const auto it = record.reviews.find(pool[i].stones);
            if (it != record.reviews.end() && it->second.due <= request.today && ofTheme(pool[i]))
                due.push_back({it->second.due, i});
        }
        // Pairs compare by due day and then by index, so reviews due on one day keep the pool's
        // order.
        std::stable_sort(due.begin(), due.end());
        for (const auto& [day, i] : due)
            take(i, Why::Review);
    }

    const double aim = AimOf(record, request);
    std::vector<int> fresh;
    // A problem under review but not yet due is left out here too; it waits for its day instead of
    // coming back as new.
    for (int i = 0; i < static_cast<int>(pool.size()); ++i)
        if (!record.cleanSolved.contains(pool[i].stones) && !record.reviews.contains(pool[i].stones) &&
            ofTheme(pool[i]))
            fresh.push_back(i);
    std::stable_sort(fresh.begin(), fresh.end(), [&](int a, int b) {
        return std::abs(ProblemRating(pool[a].facts.difficulty) - aim) <
               std::abs(ProblemRating(pool[b].facts.difficulty) - aim);
    });
    for (const int i : fresh)
        take(i, Why::New);
    return picks;
}

DayStreak DaysInARow(const std::vector<files::Attempt>& history,
                     const std::function<std::string(int day)>& dailyStones, int today)
{
    std::set<int> days;
    for (const files::Attempt& a : history) {
        const std::optional<int> day = DayNumber(a.when);
        // The date is tested before it is dereferenced, and dailyStones is asked last, only for
        // attempts that were solved.
        if (day && *day <= today && a.Solved() && ResultOf(a) != Result::None && a.stones == dailyStones(*day))
            days.insert(*day);
    }
    DayStreak streak;
    int run = 0, previous = 0;
    // The set is ascending and holds each day once. Days 3, 4, 5 and 8 give runs of 1, 2, 3 and 1,
    // so best is 3.
    for (const int day : days) {
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        streak.best = std::max(streak.best, run);
    }
    // After the loop run belongs to the latest day solved. If that is day 8, it is still current
    // on day 9, but on day 10 current stays 0.
    if (!days.empty() && previous >= today - 1)
        streak.current = run;
    return streak;
}

}  // namespace train
