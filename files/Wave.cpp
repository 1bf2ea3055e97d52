// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace files {

namespace {

// Turns the bytes of a RIFF WAVE file into 16-bit samples. DecodeWave walks the chunks in file
// order, remembers what "fmt " says, and at the first "data" chunk either decodes it or gives up,
// so the format has to come before the data. Le and Sample check no bounds themselves; the chunk
// and frame limits in DecodeWave keep their reads inside the view.
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr uint16_t kMostChannels = 8;

// Lowest byte first: 44 AC 00 00 gives 0xAC44, which is 44100.
uint32_t Le(std::string_view b, size_t at, int size)
{
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

int16_t Sample(std::string_view b, size_t at, uint16_t format, uint16_t bits)
{
    switch (bits) {
    // Eight-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    case 8: return static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(b[at])) - 128) * 256);
    case 16: return static_cast<int16_t>(Le(b, at, 2));
    // Keeps the upper two of the three bytes and drops the lowest.
    case 24: return static_cast<int16_t>(Le(b, at + 1, 2));
    default: break;
    }
    if (format == kFloat) {
        float f = 0;
        const uint32_t raw = Le(b, at, 4);
        std::memcpy(&f, &raw, sizeof f);
        // Clamping does not remove a NaN, and lround has no defined result for one, so it becomes
        // silence.
        if (!std::isfinite(f))
            return 0;
        return static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    }
    return static_cast<int16_t>(Le(b, at + 2, 2));
}

}  // namespace

std::optional<Wave> DecodeWave(std::string_view b)
{
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return std::nullopt;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so this subtraction cannot wrap, whereas
        // adding an untrusted size could on a 32-bit size_t.
        if (size > b.size() - body)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            format = static_cast<uint16_t>(Le(b, body, 2));
            channels = static_cast<uint16_t>(Le(b, body + 2, 2));
            rate = Le(b, body + 4, 4);
            bits = static_cast<uint16_t>(Le(b, body + 14, 2));
            if (format == kExtensible && size >= 26)
                format = static_cast<uint16_t>(Le(b, body + 24, 2));
            haveFormat = true;
        } else if (id == "data") {
            const bool known = (format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                               (format == kFloat && bits == 32);
            if (!haveFormat || !known || channels == 0 || channels > kMostChannels || rate == 0)
                return std::nullopt;
            const size_t frameBytes = static_cast<size_t>(bits / 8) * channels;
            Wave wave{rate, channels, {}};
            // Whole frames only: 10 bytes of 16-bit stereo hold two frames of 4 bytes, hence 4
            // samples, and the last 2 bytes are dropped.
            wave.samples.reserve(size / frameBytes * channels);
            for (size_t frame = body; frame + frameBytes <= body + size; frame += frameBytes)
                for (size_t c = 0; c < channels; ++c)
                    wave.samples.push_back(Sample(b, frame + c * (bits / 8), format, bits));
            return wave;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace files
