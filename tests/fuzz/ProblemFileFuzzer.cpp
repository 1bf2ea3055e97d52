// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a problem file: a result of lsOk or lsBadDataFile, the count
// only on success and never more than the store holds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "files/ProblemFile.h"

using namespace files;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto gs = std::make_unique<GameState>();
    gs->collection.problemCount = 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const int status = ReadProblemFile(in, gs->collection);
    FUZZ_CHECK(status == lsOk || status == lsBadDataFile);
    if (status == lsOk)
        FUZZ_CHECK(gs->collection.problemCount >= 0 && gs->collection.problemCount <= kMaxProblems);
    else
        FUZZ_CHECK(gs->collection.problemCount == 0);
    return 0;
}
