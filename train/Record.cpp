// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Record.h"

#include <algorithm>
#include <iterator>

#include "solver/Sections.h"
#include "train/Calendar.h"

namespace train {

double ProblemRating(int difficulty) { return 1500 + 10.0 * (difficulty - 39); }

Result ResultOf(const files::Attempt& attempt)
{
    // Tested before Solved(), so a solve after watching the solution is neither win nor loss.
    if (attempt.help.find('s') != std::string::npos || attempt.outcome == "abandoned")
        return Result::None;
    return attempt.Solved() && !attempt.Helped() ? Result::Win : Result::Loss;
}

int SectionOfDifficulty(int difficulty)
{
    const int last = static_cast<int>(std::size(kSections)) - 1;
    // The bound most is exclusive: a difficulty equal to it falls in a later row. The last row
    // takes whatever is left.
    for (int s = 0; s < last; ++s)
        if (difficulty < kSections[s].most)
            return s;
    return last;
}

namespace {

// A miss on day 10 is due on day 11. Clean solves on days 11 and 14 move it to 14 and then 21; one
// made late, on day 25, counts its wait from then and sets day 46. A clean solve from day 46 on
// ends the review.
void Schedule(PlayerRecord& record, const files::Attempt& a, Result result, int day)
{
    const auto it = record.reviews.find(a.stones);
    if (result == Result::Loss) {
        record.reviews[a.stones] = {a, 0, day + kReviewWaits[0]};
        return;
    }
    if (it == record.reviews.end() || day < it->second.due)
        return;
    Review& review = it->second;
    review.last = a;
    // The erase ends the life of review, so due is set only in the other branch.
    if (++review.step == static_cast<int>(std::size(kReviewWaits)))
        record.reviews.erase(it);
    else
        review.due = day + kReviewWaits[review.step];
}

}  // namespace

// Lines are taken in the order given, and the rating, the run and the review waits all depend on
// it, so the history must run from oldest to newest.
PlayerRecord ReadRecord(const std::vector<files::Attempt>& history, const FactsOf& facts)
{
    PlayerRecord record;
    record.sections.resize(std::size(kSections));
    for (const files::Attempt& a : history) {
        const Result result = ResultOf(a);
        const std::optional<int> day = DayNumber(a.when);
        // Dropped before facts is asked, which may have to measure the problem.
        if (result == Result::None || !day)
            continue;
        const std::optional<Facts> f = facts(a);
        if (!f)
            continue;
        // Reached only by judged and measured attempts, so a watched or abandoned one does not use
        // up the first, rated attempt.
        const bool first = record.tried.insert(a.stones).second;
        const bool win = result == Result::Win;
        if (first) {
            // Each first attempt is a rating period of one game. A problem of difficulty 45 plays
            // as an opponent rated 1560.
            const Game game{ProblemRating(f->difficulty), kProblemDeviation, win ? 1.0 : 0.0};
            record.rating = Rate(record.rating, {&game, 1});
            record.course.push_back({a.when, record.rating});
        }
        Tally& theme = record.themes[static_cast<int>(f->motif)];
        Tally& section = record.sections[SectionOfDifficulty(f->difficulty)];
        ++theme.tried, ++section.tried;
        theme.clean += win, section.clean += win;
        // Any miss ends the run, even on a problem solved before. A repeated clean solve neither
        // lengthens nor breaks it: clean solves of A, B and A again give a run of 2.
        if (!win)
            record.run = 0;
        else if (record.cleanSolved.insert(a.stones).second)
            record.bestRun = std::max(record.bestRun, ++record.run);
        Schedule(record, a, result, *day);
    }
    return record;
}

}  // namespace train
