// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a progress file for a collection of 0..101 problems (the first
// byte picks the count). What loads must survive a save and a second load.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "files/ProgressFile.h"

using namespace files;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    auto gs = std::make_unique<GameState>();
    gs->collection.problemCount = data[0] % (kMaxProblems + 1);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    gs->progress.soundOn = false;
    const int status = ReadProgressFile(in, gs->collection.problemCount, gs->progress);
    FUZZ_CHECK(status == lsOk || status == lsBadDataFile);
    if (status != lsOk)
        return 0;

    const std::string saved = ProgressText(gs->progress, gs->collection.problemCount);
    FUZZ_CHECK(saved.size() == 9u * static_cast<size_t>(gs->collection.problemCount + 1));
    auto back = std::make_unique<GameState>();
    back->collection.problemCount = gs->collection.problemCount;
    std::istringstream again(saved);
    back->progress.soundOn = !gs->progress.soundOn;
    FUZZ_CHECK(ReadProgressFile(again, back->collection.problemCount, back->progress) == lsOk);
    FUZZ_CHECK(back->progress.soundOn == gs->progress.soundOn);
    FUZZ_CHECK(back->progress.firstUnsolved == gs->progress.firstUnsolved);
    for (int n = 1; n <= gs->collection.problemCount; ++n) {
        FUZZ_CHECK(back->progress.solved[n] == gs->progress.solved[n]);
        FUZZ_CHECK(back->progress.solvedDate[n] == ProgressLine(gs->progress, n));
    }
    return 0;
}
