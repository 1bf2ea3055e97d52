// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// New collections on demand: a pack of problems at one level, made by the
// generator, and written as a collection folder the game opens.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compose/Generator.h"
#include "solver/Sections.h"

namespace compose {

// A new problem's level: the row of kSections (solver/Sections.h), counted
// from 1, that holds its name, its difficulty and the kinds of key it takes.
enum class Level { kEasy = 1, kMedium = 2, kHard = 3 };
static_assert(std::size(kSections) == static_cast<size_t>(Level::kHard));
inline const Section& SectionOf(Level level) { return kSections[static_cast<int>(level) - 1]; }
// The level's name, UTF-8, as a new collection's folder has it.
inline const char* LevelName(Level level) { return SectionOf(level).name; }

// A pack's problems hold at most this many idle stones each (stones without
// which the problem is still sound with the same single key, and that key
// still the only first stone beating the program's White).
inline constexpr int kMostIdlePerProblem = 1;

struct PackRequest {
    Level level = Level::kEasy;
    int count = 10;  // 1..kMaxProblems
    uint32_t seed = 1;
};

// Called with the problems made so far (done of count) after each problem,
// and with the same figures between candidates so that a cancel is noticed
// within a fraction of a second; returns false to cancel. It runs on the
// thread of MakePack or on one of its workers, one call at a time.
using Progress = std::function<bool(int done, int count)>;

// Makes the pack's problems, in order of rising difficulty. Each is sound
// against every defence with one key, the key the only first stone that
// beats the program's White, a four-three at the second stone, equal counts,
// at most kMostIdlePerProblem idle stones, a difficulty in the level's range
// and a kind of key it takes, and no problem repeats a shipped one or another
// of the pack under the board's symmetries. Empty when cancelled. Shares no state: any number of
// calls may run at once, each on any thread. With one worker a request always
// gives the same pack; with more, the pack is made sooner but depends on
// which worker finds what first.
std::optional<std::vector<Problem>> MakePack(const PackRequest& request, const Progress& progress, int workers = 1);

// Writes PORKAR21.REN (code page 932, credited to ポルカラ) and PORKAR21.DAT
// (sound on, every problem unsolved) as the new folder `folder`, which must
// not exist or be empty. The files are made in a temporary sibling folder
// that is then renamed into place, so a failure never leaves a half
// collection. Returns an error text (UTF-8), empty on success.
std::string WritePack(const std::vector<Problem>& problems, const std::string& folder);
// WritePack's refusals that need no problems, in its words: `folder` exists
// and is not an empty folder, or no folder can be made beside it (tried by
// making one and taking it away again). Empty when it may go ahead; asked
// before the minutes that making a pack takes.
std::string PackFolderError(const std::string& folder);

// The problem's stones (black, white; reply markers are not stones) in the
// same text for a position and its images under the board's 8 symmetries.
std::string StonesKey(const Position& pos);
// The shipped collection's problem file, as built into the program.
std::string_view ShippedCollection();

// Whether the stones of pos are those of a shipped problem, under the
// symmetries.
bool IsShipped(const Position& pos);

}  // namespace compose
