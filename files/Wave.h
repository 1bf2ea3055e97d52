// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A RIFF WAVE file's samples, as 16-bit integers for the sound server. The
// stone's click is such a file; reading it here keeps the sound libraries'
// many codecs out of the game's start.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace files {

struct Wave {
    uint32_t rate = 0;
    uint16_t channels = 0;
    std::vector<int16_t> samples;  // interleaved
};

// Integer PCM of 8, 16, 24 or 32 bits and 32-bit float, up to 8 channels;
// none for anything else, or for a file that is cut short or says more than
// it holds. Never reads outside bytes.
std::optional<Wave> DecodeWave(std::string_view bytes);

}  // namespace files
