// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Sound.h"

namespace {

// A mono 16-bit PCM wave of the given length, written byte by byte.
void WriteWave(const std::string& path, int seconds)
{
    const uint32_t rate = 8000, bytes = rate * 2 * static_cast<uint32_t>(seconds);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < bytes / 2; ++i) u16(static_cast<uint16_t>((i % 40) * 800));
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("PULSE_SERVER");
        if (old) saved = old;
        hadServer = old != nullptr;
        // Nothing listens here, so the player must give up at once.
        setenv("PULSE_SERVER", ("unix:" + dir.filePath("no-server").toStdString()).c_str(), 1);
    }
    void TearDown() override
    {
        if (hadServer)
            setenv("PULSE_SERVER", saved.c_str(), 1);
        else
            unsetenv("PULSE_SERVER");
    }
    static double SecondsFor(const std::string& path)
    {
        const auto start = std::chrono::steady_clock::now();
        porkar::PlayWaveSync(path);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    QTemporaryDir dir;
    std::string saved;
    bool hadServer = false;
};

TEST_F(Sound, ReturnsPromptlyWithoutAServer)
{
    const std::string wave = dir.filePath("PORKAR21.wav").toStdString();
    WriteWave(wave, 3);
    EXPECT_LT(SecondsFor(wave), 1.0);
}

TEST_F(Sound, ReturnsPromptlyForAMissingOrBrokenFile)
{
    EXPECT_LT(SecondsFor(dir.filePath("missing.wav").toStdString()), 1.0);
    const std::string broken = dir.filePath("broken.wav").toStdString();
    std::ofstream(broken) << "RIFF not really";
    EXPECT_LT(SecondsFor(broken), 1.0);
}

// The server's libraries are opened at the first sound, every function the
// player needs found: a name gone wrong would leave the game silent.
TEST_F(Sound, TheServerLibrariesAreFoundAtTheFirstSound)
{
    EXPECT_TRUE(porkar::SoundLibrariesFound());
}

// Nothing writes into these: reading a FIFO or a device would hold the game.
TEST_F(Sound, NeverReadsAFifoOrADevice)
{
    const std::string fifo = dir.filePath("fifo.wav").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = dir.filePath("device.wav").toStdString();
    ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
    EXPECT_LT(SecondsFor(fifo), 1.0);
    EXPECT_LT(SecondsFor(device), 1.0);
}

}  // namespace
