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
#include <vector>
#include <sys/stat.h>

#include "platform/Settings.h"

namespace {

// Runs TSettings against paths in temporary folders and judges the result from outside: by file
// mode, by raw bytes, or through a second instance on the same path. That second instance plays
// the part of the next start, so what it reads must have reached the disk. UsesFile tells whether
// the path was accepted; when it was not, a written value can still be read back from the same
// instance.
constexpr const char* kKey = "marks/coordinates";

std::string Bytes(const std::string& path)
{
    // Binary mode keeps the bytes as they are, and a file that can't be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsTest, ANewFileAndItsFolderAreTheUsersAlone)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("config/porkar21/porkar21.ini").toStdString();
    // The instance is a temporary that ends with this statement, so the file and both missing
    // folders must exist before the stat below.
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
        // These lines are what kKey addresses, so a reader that took the file would return true.
        // With them the file is 26 bytes over the limit, and the false expected below shows it was
        // not read.
        out << "[marks]\ncoordinates=true\n" << std::string(porkar::kMaxSettingsBytes, ';') << "\n";
    }
    const std::string fifo = dir.filePath("fifo.ini").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = dir.filePath("device.ini").toStdString();
    std::filesystem::create_symlink("/dev/zero", device);

    for (const std::string& file : {huge, fifo, device}) {
        SCOPED_TRACE(file);
        // Only the regular file can be read for comparison: opening the FIFO would wait for a
        // writer, and /dev/zero has no end.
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
    // lstat looks at the name itself; a save that renamed a new file over the FIFO would show here
    // as a regular file.
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A file near the limit: the game's own writes never push it past what the
// next start reads; the oldest recent collections go first.
TEST(SettingsTest, AWriteNeverMakesAFileTheNextStartWouldRefuse)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("porkar21.ini").toStdString();
    {
        porkar::TSettings settings(file);
        std::vector<std::string> recent;
        // Each path is 7014 bytes long, so dropping one entry frees far more room than the later
        // writes need. The digit after the folder tells the entries apart, with 0 the most recent.
        for (int i = 0; i < 8; ++i)
            recent.push_back("/collections/" + std::to_string(i) + std::string(7000, 'a' + i));
        settings.WriteStrings("collections/recent", recent);
    }
    {
        std::ofstream out(file, std::ios::app);
        // The header, key and newline take 13 of the 20 bytes held back, which leaves the file 7
        // bytes below the limit.
        out << "[junk]\nfill=" << std::string(porkar::kMaxSettingsBytes - std::filesystem::file_size(file) - 20, 'z')
            << "\n";
    }
    ASSERT_LE(std::filesystem::file_size(file), porkar::kMaxSettingsBytes);
    {
        porkar::TSettings settings(file);
        ASSERT_TRUE(settings.UsesFile());
        settings.WriteBool(kKey, true);
        std::vector<std::string> recent = settings.ReadStrings("collections/recent");
        // The new entry brings 3016 bytes into a file with almost no room left, so keeping all
        // nine entries would pass the limit.
        recent.insert(recent.begin(), "/collections/new" + std::string(3000, 'n'));
        settings.WriteStrings("collections/recent", recent);
    }
    EXPECT_LE(std::filesystem::file_size(file), porkar::kMaxSettingsBytes);
    const porkar::TSettings again(file);
    ASSERT_TRUE(again.UsesFile());
    EXPECT_TRUE(again.ReadBool(kKey, false));
    const std::vector<std::string> recent = again.ReadStrings("collections/recent");
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.front().substr(0, 16), "/collections/new");
    EXPECT_LT(recent.size(), 9u) << "the oldest went first";
    // The list starts with the new entry, so the last of n kept entries has number n - 2: with
    // five kept they are new, 0, 1, 2, 3.
    EXPECT_EQ(recent.back().substr(0, 14), "/collections/" + std::to_string(recent.size() - 2));
}

// A settings file that is the user's own link is written through only when
// it leads to a settings file; any other file it leads to keeps its bytes.
TEST(SettingsTest, ALinkLeadsAWriteOnlyToASettingsFile)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        std::string content;
        bool used;
    } cases[] = {
        {"notes", "my notes\nsecond line\n", false},
        {"settings", "; mine\n[marks]\ncoordinates=false\n", true},
        {"empty", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = dir.filePath(c.name).toStdString();
        const std::string link = dir.filePath(QString(c.name) + ".ini").toStdString();
        std::ofstream(target) << c.content;
        std::filesystem::create_symlink(target, link);
        porkar::TSettings settings(link);
        EXPECT_EQ(settings.UsesFile(), c.used);
        settings.WriteBool(kKey, true);
        if (!c.used) {
            EXPECT_EQ(Bytes(target), c.content);
        } else {
            // Read through the link by a fresh instance, so the value must have been saved and the
            // link must still lead to an accepted file.
            EXPECT_TRUE(porkar::TSettings(link).ReadBool(kKey, false));
        }
    }
}

}  // namespace
