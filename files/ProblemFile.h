// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The problem collection, "PORKAR21.REN": records of one header word and 225
// cell codes, row by row, separated by any whitespace.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "rules/Collection.h"
#include "rules/GameState.h"

namespace files {

constexpr const char* kProblemFileName = "PORKAR21.REN";

// Bounds far beyond any real collection (101 full records of 11-byte numbers
// take about 270 KB, a header the game writes at most 51 bytes); past them the file counts as
// damaged, so a hostile file costs milliseconds and kilobytes, not minutes.
inline constexpr std::size_t kMaxProblemFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxHeaderBytes = 4 * 1024;

// The bytes strictly between the header's first '[' and its first ']', or
// nothing when there is no '[' before the first ']'. Byte-wise on purpose:
// a 0x5B or 0x5D trail byte of a double-byte character counts as well.
std::string CutAuthor(std::string_view header);

// Reads the problem file into collection: problemBoard, problemAuthor and,
// only on success, problemCount.
// Returns lsOk, lsNoProblemFile (cannot be opened, or not a regular file) or
// lsBadDataFile (a record cut short, a cell that is not a 32-bit decimal
// number, more than kMaxProblems records, a header longer than
// kMaxHeaderBytes, a file larger than kMaxProblemFileBytes, a read error).
int ReadProblemFile(const std::filesystem::path& file, rules::Collection& collection);

// Problem n's stones, 225 of X (black), O (white, preset or not) and . (empty,
// reply markers too) in the scan order of the board: what "the same problem"
// means across collections.
std::string ProblemStones(const rules::Collection& collection, int n);
int ReadProblemFile(std::istream& in, rules::Collection& collection);

// One record as the file holds it: the header "[author]" ("-" without an
// author, code page 932 bytes), then the cell codes [x][y], a line per y.
std::string ProblemRecordText(const int32_t (&cell)[16][16], const std::string& author);

}  // namespace files
