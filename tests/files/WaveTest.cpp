// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The stone's click read from its bytes: the sample formats a WAVE file
// holds, chunks before the data, and files that say more than they hold.
#include "files/Wave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

// Builds small WAVE files in memory and checks what DecodeWave makes of them, then decodes the
// real click from the assets folder. Le writes the low bytes of a number, lowest first; WaveFile
// joins such fields into a header and chunks, so a case can give one wrong field and leave the
// rest consistent.
std::string Le(uint32_t v, int size)
{
    std::string s;
    for (int i = 0; i < size; ++i)
        s += static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
}

// A WAVE file: format, channels, rate, bits, then the chunks given.
std::string WaveFile(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                     const std::string& before = "")
{
    // Byte rate and frame size follow from the other fields: 48000 Hz, 2 channels and 24 bits give
    // 288000 bytes per second and 6 per frame.
    std::string fmt = Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
                      Le(channels * bits / 8, 2) + Le(bits, 2);
    std::string body = "WAVE" + std::string("fmt ") + Le(16, 4) + fmt + before + "data" +
                       Le(static_cast<uint32_t>(data.size()), 4) + data;
    // The RIFF size leaves out its own eight bytes, the tag and the size field.
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

std::string Float(float f)
{
    uint32_t raw = 0;
    // Copying the bytes gets at the bits of the float without breaking the aliasing rules.
    std::memcpy(&raw, &f, sizeof raw);
    return Le(raw, 4);
}

}  // namespace

TEST(Wave, SampleFormatsBecomeSixteenBits)
{
    // Wider samples keep their top 16 bits, so 0x123456 becomes 0x1234. Unsigned 8-bit samples are
    // centred on 128 and scaled by 256, so 0xFF gives 127 * 256. Floats are clipped to the range
    // -1 to 1 and scaled by 32767. The LIST chunk of three bytes has a padding byte that must be
    // skipped, and a frame lacking a channel is dropped.
    struct Case {
        const char* what;
        std::string file;
        uint16_t channels;
        std::vector<int16_t> samples;
    } const cases[] = {
        {"16-bit mono", WaveFile(1, 1, 44100, 16, Le(0x1234, 2) + Le(0xFFFF, 2)), 1, {0x1234, -1}},
        {"8-bit, unsigned", WaveFile(1, 1, 8000, 8, std::string("\x80\xFF\x00", 3)), 1, {0, 127 * 256, -128 * 256}},
        {"24-bit stereo", WaveFile(1, 2, 48000, 24, Le(0x123456, 3) + Le(0xFFFFFF, 3)), 2, {0x1234, -1}},
        {"32-bit", WaveFile(1, 1, 48000, 32, Le(0x7FFF0000, 4)), 1, {0x7FFF}},
        {"float, clipped", WaveFile(3, 1, 48000, 32, Float(0.5f) + Float(-2.0f)), 1, {16384, -32767}},
        {"a chunk before the data", WaveFile(1, 1, 8000, 16, Le(7, 2), "LIST" + Le(3, 4) + "abc" + std::string(1, '\0')),
         1, {7}},
        {"a half frame at the end", WaveFile(1, 2, 8000, 16, Le(1, 2) + Le(2, 2) + Le(3, 2)), 2, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto wave = files::DecodeWave(c.file);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->channels, c.channels);
        EXPECT_EQ(wave->samples, c.samples);
    }
}

TEST(Wave, WhatIsNotAPlainWaveIsRefused)
{
    const std::string good = WaveFile(1, 1, 8000, 16, Le(1, 2));
    std::string tooLong = good;
    // The file ends with the four size bytes and one two-byte sample, so the size starts six bytes
    // from the end.
    tooLong.replace(tooLong.size() - 6, 4, Le(1000, 4));  // the data chunk says more than it holds
    // The cut at 30 bytes falls inside the format chunk, which covers bytes 20 to 35.
    const std::string cases[] = {
        "",
        good.substr(0, 30),
        "RIFX" + good.substr(4),
        tooLong,
        WaveFile(2, 1, 8000, 4, Le(1, 2)),   // ADPCM
        WaveFile(1, 0, 8000, 16, Le(1, 2)),  // no channels
        WaveFile(1, 9, 8000, 16, Le(1, 2)),  // more than eight
        WaveFile(1, 1, 0, 16, Le(1, 2)),     // no rate
        WaveFile(1, 1, 8000, 12, Le(1, 2)),
    };
    for (const std::string& c : cases)
        EXPECT_FALSE(files::DecodeWave(c)) << c.size() << " bytes";
}

TEST(Wave, TheShippedClick)
{
    std::ifstream in(PORKAR_ASSETS_DIR "/PORKAR21.wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto wave = files::DecodeWave(bytes);
    // An asset that cannot be opened gives no bytes, which are refused, so the test stops here.
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->rate, 44100u);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_GT(wave->samples.size(), 1000u);
}
