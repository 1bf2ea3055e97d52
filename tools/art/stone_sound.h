// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace porkar::art {

inline constexpr int stoneSoundRate = 44100;

// A slate stone set down on a wooden board: a short bright click on a dull knock.
std::vector<std::int16_t> stoneSoundSamples();

// A RIFF WAVE file, 16-bit PCM mono.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int rate);

}  // namespace porkar::art
