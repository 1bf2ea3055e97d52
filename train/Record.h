// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the history of attempts says of the player: a Glicko-2 rating and its
// course, the problems due for review, the run of clean solves, and success
// per theme (the motifs of the difficulty measure) and per section. It is
// read from the history alone, each time: nothing is stored beside it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/History.h"
#include "solver/Quality.h"
#include "train/Glicko2.h"

namespace train {

// What the trainer knows of a problem from its measure.
struct Facts {
    int difficulty = 0;
    Motif motif = Motif::kThreeAside;
};
// The facts of the problem a history line played; none when it cannot be
// measured (no single key), and the line then counts for nothing.
using FactsOf = std::function<std::optional<Facts>(const files::Attempt&)>;

// A problem's rating from its difficulty: the first problem of the shipped
// 中級 (difficulty 39) stands at 1500, where a new player starts, and each
// point of difficulty is ten rating points; so the shipped 初級 spans
// 1210-1500, 中級 1500-1860 and 上級 1860-2260, and the generator's levels
// keep to the same ranges. Problems keep their rating.
double ProblemRating(int difficulty);
// How sure the trainer is of a problem's rating.
inline constexpr double kProblemDeviation = 60;

// How an attempt counts: solved without help is a win; a loss, solved with
// a hint or the explanation, is a loss; an abandoned attempt and one where
// the solution was watched count for nothing.
enum class Result { None, Win, Loss };
Result ResultOf(const files::Attempt& attempt);

// A missed problem comes back 1, 3, 7 and 21 days after: a miss starts the
// waits again at the first, a clean solve on or after the day it is due
// moves it to the next, and the clean solve after the last wait ends its
// review. Clean solves before it is due (trying again at once) change
// nothing.
inline constexpr int kReviewWaits[] = {1, 3, 7, 21};

struct Review {
    files::Attempt last;  // the problem's latest attempt
    int step = 0;         // index into kReviewWaits
    int due = 0;          // day number
};

struct Tally {
    int tried = 0, clean = 0;
};

struct RatingPoint {
    std::string when;  // as the history line
    Rating rating;
};

struct PlayerRecord {
    Rating rating;
    std::vector<RatingPoint> course;  // after each rated attempt
    std::map<std::string, Review> reviews;   // by stones, problems under review
    std::set<std::string> cleanSolved;       // stones solved without help
    std::set<std::string> tried;             // stones of every judged attempt
    int run = 0, bestRun = 0;                // first clean solves without a miss
    std::array<Tally, kMotifCount> themes;   // judged attempts by motif
    std::vector<Tally> sections;             // by kSections row of the difficulty
};

// A problem's section: the kSections row whose difficulty range holds it.
int SectionOfDifficulty(int difficulty);

// Each problem is rated at its first judged attempt only, so that trying
// again after seeing an answer never moves the rating.
PlayerRecord ReadRecord(const std::vector<files::Attempt>& history, const FactsOf& facts);

}  // namespace train
