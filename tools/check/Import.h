// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Text boards back into problem records: the boards exactly as `show` prints
// them (a header line "Problem N of M, author A" when present, the column
// letters, rows 15 to 1 with their labels, X black, O white, . empty, the
// judge marks 5 3 4 6 and * read as empty, and the "Scripted answers:" line).
#pragma once

#include <string>

// Writes one record per board to out: a header word with the author between
// [ and ] (none for "(none)"), then 225 cell codes, row by row from the top,
// in code page 932. On an error writes nothing and says why in error, naming
// the line and column, or "no board found" for a text without one.
bool ImportBoards(const std::string& text, std::string& out, std::string& error);
