// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's history of attempts: an append-only text file in the XDG
// state folder ($XDG_STATE_HOME/porkar21/history, by default
// ~/.local/state/porkar21/history), one line per finished attempt. It is a
// record for the player and never a source of truth: a missing, damaged or
// unwritable history is ignored, and the game folder never changes for it.
//
// A line holds tab-separated fields:
//   when      local date and time, 2026-12-16T13:50:09
//   stones    the problem's stones, 225 of X O . row by row, so that the line
//             follows the problem through a collection update
//   folder    the collection's folder, absolute
//   number    the problem's number in it
//   outcome   solved, double-three, double-four, overline, out-of-stones,
//             white-five or abandoned
//   moves     black stones played
//   help      the letters of the help seen: h hint, s solution, e
//             explanation; - for none
//   seconds   from the problem's setup to the end of the attempt
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace files {

// Larger histories are not read (years of daily play stay far below).
inline constexpr std::uintmax_t kMaxHistoryBytes = 16 * 1024 * 1024;

struct Attempt {
    std::string when;
    std::string stones;
    std::string folder;
    int number = 0;
    std::string outcome;
    int moves = 0;
    std::string help = "-";
    int seconds = 0;

    bool Solved() const { return outcome == "solved"; }
    bool Helped() const { return help != "-"; }
};

// The game's folder of the player's state under the XDG rules
// ($XDG_STATE_HOME/porkar21, by default ~/.local/state/porkar21); empty when
// no home is known.
std::filesystem::path StateFolder();

// The history file in the state folder; empty when no home is known.
std::filesystem::path HistoryFile();

// Appends one line, making the folder (0700) and the file (0600) when they
// are missing. Never follows a link as the file, never blocks on a FIFO.
// False when nothing was written; the caller goes on regardless.
bool AppendAttempt(const std::filesystem::path& file, const Attempt& attempt);

// Every well-formed line, in order; damaged lines are skipped, and a file
// that is not a regular file of at most kMaxHistoryBytes reads as empty.
std::vector<Attempt> ReadHistory(const std::filesystem::path& file);

// One line's text without its newline, and back.
std::string AttemptLine(const Attempt& attempt);
std::optional<Attempt> ParseAttemptLine(const std::string& line);

// Local date and time as the history writes it.
std::string NowText();

}  // namespace files
