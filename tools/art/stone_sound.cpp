// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stone_sound.h"

#include "bytes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace porkar::art {

// Synthesises a short knock and wraps samples in a WAV container. stoneSoundSamples adds a burst
// of filtered noise to five decaying sine waves and shapes the sum with a fade at both ends;
// encodeWav works on any mono 16-bit samples and needs the rate they were made at.
std::vector<std::int16_t> stoneSoundSamples()
{
    constexpr double seconds = 0.16;
    const int n = static_cast<int>(seconds * stoneSoundRate);

    struct Mode {
        double hz, amp, decay;  // decay: time constant in seconds
    };
    // The high modes are the stone, the low ones the board under it.
    constexpr Mode modes[] = {
        {3150.0, 0.30, 0.006}, {4870.0, 0.18, 0.004}, {1720.0, 0.22, 0.012}, {620.0, 0.28, 0.030}, {235.0, 0.35, 0.045},
    };

    std::vector<std::int16_t> out(static_cast<std::size_t>(n));
    std::uint32_t seed = 0x2545F491u;  // fixed, so the file is reproducible
    double smoothed = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / stoneSoundRate;
        // Unsigned arithmetic wraps, so the sequence is the same everywhere. The top 24 bits are
        // then scaled to the range from -1 up to, but not including, 1.
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // A one-pole low-pass filter: each step moves 55% of the way to the new noise value, which
        // dulls the hiss.
        smoothed += 0.55 * (noise - smoothed);
        double v = 0.55 * smoothed * std::exp(-t / 0.0018);
        for (const Mode& m : modes)
            v += m.amp * std::exp(-t / m.decay) * std::sin(2 * std::numbers::pi * m.hz * t);
        // The ramps avoid clicks: the sound starts at exactly 0, reaches full level after 0.4 ms
        // and fades over the last 20 ms.
        const double attack = std::min(1.0, t / 0.0004);
        const double tail = std::min(1.0, (seconds - t) / 0.02);
        v *= attack * tail * 0.8;
        // The amplitudes add up to 1.88, or about 1.5 after the 0.8 factor, so a peak could pass
        // 1; clamping keeps the conversion within 16 bits.
        out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return out;
}

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    ByteWriter w;
    w.text("RIFF");
    // The size counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. With 7056 samples it is 36 + 14112 = 14148.
    w.u32le(36 + dataBytes);
    w.text("WAVE");
    w.text("fmt ");
    w.u32le(16);
    w.u16le(1);  // PCM
    w.u16le(1);  // mono
    w.u32le(static_cast<std::uint32_t>(rate));
    w.u32le(static_cast<std::uint32_t>(rate) * 2);
    w.u16le(2);
    w.u16le(16);
    w.text("data");
    w.u32le(dataBytes);
    for (std::int16_t s : samples)
        w.u16le(static_cast<std::uint16_t>(s));
    return w.out;
}

}  // namespace porkar::art
