// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record as the progress view shows it: each problem solved
// without help, solved with help, tried and not yet solved, or untouched,
// from the history of attempts; and the sections of rising difficulty the
// collection is ordered in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/History.h"
#include "lang/Text.h"
#include "rules/GameState.h"

namespace play {

enum class Standing { Untouched, Tried, SolvedWithHelp, SolvedClean };

struct ProblemRecord {
    Standing standing = Standing::Untouched;
    int attempts = 0;
    std::optional<int> bestSeconds;  // of the solves
};

// Records of problems 1..problemCount (index 0 unused). A problem is matched
// to history lines by its stones. A problem whose solved date predates the
// history counts as solved without help.
std::vector<ProblemRecord> Records(const GameState& gs, const std::vector<files::Attempt>& history);

// "初級 12/30  中級 3/40  上級 0/31  (助けあり 4)": solves per section
// (SectionsOf, solver/Sections.h; an empty one is left out), and how many of
// them needed help.
lang::Text SectionTotals(const std::vector<ProblemRecord>& records, int problemCount);
// A section's name (初級, 中級, 上級) in the language shown.
lang::Text SectionName(const char* name);

// The tile's hint: the problem line, attempts and the best time.
lang::Text RecordHint(lang::Text problemLine, const ProblemRecord& record);

// The history's word for an attempt that ended with moveOutcome.
const char* OutcomeWord(int moveOutcome);

}  // namespace play
