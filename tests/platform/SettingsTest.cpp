// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on real files: private when new, and left alone when it
// is anything but a small regular file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "platform/Settings.h"

namespace {

constexpr const char* kKey = "marks/coordinates";

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsTest, ANewFileAndItsFolderAreTheUsersAlone)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("config/porkar21/porkar21.ini").toStdString();
    porkar::TSettings(file).WriteBool(kKey, true);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(std::filesystem::path(file).parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const porkar::TSettings again(file);
    EXPECT_TRUE(again.UsesFile());
    EXPECT_TRUE(again.ReadBool(kKey, false));
}

TEST(SettingsTest, AnythingButASmallRegularFileIsLeftAloneAndTheDefaultsHold)
{
    QTemporaryDir dir;
    const std::string huge = dir.filePath("huge.ini").toStdString();
    {
        std::ofstream out(huge);
        out << "[marks]\ncoordinates=true\n" << std::string(porkar::kMaxSettingsBytes, ';') << "\n";
    }
    const std::string fifo = dir.filePath("fifo.ini").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = dir.filePath("device.ini").toStdString();
    std::filesystem::create_symlink("/dev/zero", device);

    for (const std::string& file : {huge, fifo, device}) {
        SCOPED_TRACE(file);
        const std::string before = file == huge ? Bytes(file) : "";
        porkar::TSettings settings(file);  // returns: nothing opened the FIFO for reading
        EXPECT_FALSE(settings.UsesFile());
        EXPECT_FALSE(settings.ReadBool(kKey, false));
        settings.WriteBool(kKey, true);
        EXPECT_TRUE(settings.ReadBool(kKey, false)) << "remembered for the run";
        if (file == huge) {
            EXPECT_EQ(Bytes(file), before);
        }
    }
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
