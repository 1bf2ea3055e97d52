// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as text boards for porkar21-check import: it returns; a refusal
// names the line and column (or finds no board at all) in one line of UTF-8
// and writes nothing; what it writes the game's own reader takes whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "files/ProblemFile.h"
#include "tools/check/Import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string out = "untouched", error;
    if (!ImportBoards(text, out, error)) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0 || error == "no board found");
        FUZZ_CHECK(IsUtf8(error));
        FUZZ_CHECK(std::none_of(error.begin(), error.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; }));
        FUZZ_CHECK(out == "untouched");
        return 0;
    }
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(!out.empty());
    static auto gs = std::make_unique<GameState>();
    gs->collection.problemCount = 0;
    std::istringstream in(out);
    FUZZ_CHECK(files::ReadProblemFile(in, gs->collection) == lsOk);
    FUZZ_CHECK(gs->collection.problemCount >= 1 && gs->collection.problemCount <= kMaxProblems);
    return 0;
}
