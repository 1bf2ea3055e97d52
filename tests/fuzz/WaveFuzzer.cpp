// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the stone's sound: read or refused, never read outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "files/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto wave = files::DecodeWave(std::string_view(reinterpret_cast<const char*>(data), size));
    if (wave) {
        FUZZ_CHECK(wave->channels >= 1 && wave->channels <= 8 && wave->rate > 0);
        FUZZ_CHECK(wave->samples.size() % wave->channels == 0);
        FUZZ_CHECK(wave->samples.size() <= size);
    }
    return 0;
}
