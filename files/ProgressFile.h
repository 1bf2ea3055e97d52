// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress, "PORKAR21.DAT": the sound setting, then one word per
// problem, "--------" for unsolved or the date of the first solve.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>

#include "files/SafeWrite.h"
#include "lang/Text.h"
#include "rules/GameState.h"

namespace files {

constexpr const char* kProgressFileName = "PORKAR21.DAT";

// The sound word when the sound is off; kUnsolvedText stands for on.
inline constexpr const char* kSoundOffText = "00000000";

// The game writes 102 lines of 8 bytes at most. A longer word or a larger
// file (thousands of lines more than any collection has problems) is damaged.
inline constexpr std::size_t kMaxProgressWordBytes = 32;
inline constexpr std::size_t kMaxProgressFileBytes = 16 * 1024;

// Second half of loading, into progress: word 1 sets soundOn, then one word
// per problem 1..problemCount fills solvedDate and solved, and the first
// unsolved one firstUnsolved. Any failure is lsBadDataFile, and so is a word
// longer than kMaxProgressWordBytes, a file larger than
// kMaxProgressFileBytes or anything but a regular file; what was read so far
// stays.
int ReadProgressFile(const std::filesystem::path& file, int problemCount, rules::Progress& progress);
int ReadProgressFile(std::istream& in, int problemCount, rules::Progress& progress);

// Reads folder/PORKAR21.REN into gs.collection, then folder/PORKAR21.DAT
// into gs.progress only when that worked; the first unsolved problem becomes
// currentProblem when that is still 0. Sets loadStatus and returns it.
// Writes no file.
int LoadProblems(const std::filesystem::path& folder, GameState& gs);

// The UTF-8 message for a failed save; empty for Ok.
lang::Text SaveMessage(SaveResult result);

// The 8 bytes a problem's line holds. A solved date keeps its first 8 bytes;
// whitespace among them becomes '_' and a shorter date is padded with '_', so
// the line reads back as one word. A solved date that would read back as
// "--------" ends in '_' instead.
std::string ProgressLine(const rules::Progress& progress, int n);

// The whole file: 1 + problemCount lines of 8 bytes and "\n".
std::string ProgressText(const rules::Progress& progress, int problemCount);

// Rewrites the progress file with ProgressText, as ReplaceFile does (so a
// failure at any step leaves the old file byte for byte). Corrupt also when
// problemCount is out of range.
SaveResult SaveProgress(const std::filesystem::path& file, const rules::Progress& progress, int problemCount,
                        const SaveIo& io = {});

// A collection folder without a progress file gets one with every problem
// unsolved and the sound on, made exclusively. False when the folder holds no
// readable problem file or the file cannot be made; an existing progress
// file (or anything else under its name) is left as it is.
bool EnsureProgressFile(const std::filesystem::path& folder);

// Today's date, local time, as the solved-date text: yy/mm/dd.
std::string TodayText();

}  // namespace files
