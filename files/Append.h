// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A composed problem joins a collection: one record more at the end of its
// problem file, one unsolved line more in its progress file.
#pragma once

#include <filesystem>
#include <string>

#include "lang/Text.h"
#include "rules/GameState.h"

namespace files {

// Appends the record (codes [x][y], author in code page 932) to the
// collection in folder, which gs holds as loaded from there, problems and
// progress. The progress file is written first, from gs with the new
// problem's line, and the problem file second, each replaced whole, so that
// a process killed in between leaves a longer progress file, which reads as
// before. Returns empty on success, else why it failed (UTF-8); gs then
// holds the collection as it was.
lang::Text AppendProblem(const std::filesystem::path& folder, GameState& gs, const int32_t (&record)[16][16],
                         const std::string& author);

}  // namespace files
