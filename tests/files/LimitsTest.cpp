// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a hostile game folder can cost: every file that is too large, holds a
// word too long, or is no regular file at all is refused after reading no
// more than the limit and asking for kilobytes, and nothing blocks.
#include <gtest/gtest.h>

#include "files/InputFile.h"

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "CountingNew.h"
#include "Processes.h"
#include "ProblemText.h"
#include "TempFolder.h"
#include "files/InputFile.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "common/Sounding.h"

using namespace files;

namespace {

// Bytes this process has read through read() so far.
size_t BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    size_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

struct Cost {
    int status = -1;
    size_t read = 0;
    size_t asked = 0;
};

enum class Which { Problems, Progress };

// Loads one file the way the game does and measures what that cost.
Cost Load(Which which, const std::filesystem::path& file)
{
    auto gs = std::make_unique<GameState>();
    gs->collection.problemCount = 1;
    Cost cost;
    // Reading /proc/self/io counts too: once between the two calls here.
    const size_t first = BytesRead();
    const size_t before = BytesRead();
    const size_t own = before - first;
    StartCountingAllocations();
    cost.status = which == Which::Problems ? ReadProblemFile(file, gs->collection) : ReadProgressFile(file, gs->collection.problemCount, gs->progress);
    cost.asked = StopCountingAllocations();
    cost.read = BytesRead() - before - own;
    return cost;
}

struct LimitCase {
    const char* name;
    Which which;
    std::function<void(const std::filesystem::path&)> make;
    size_t maxRead;
    int status = lsBadDataFile;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// A file of the given size that takes no disk space.
void Sparse(const std::filesystem::path& file, uintmax_t size)
{
    WriteText(file, "");
    std::filesystem::resize_file(file, size);
}

// Reading works in blocks of this size; a refused file costs at most one more.
constexpr size_t kBlock = 16 * 1024;

const LimitCase kLimitCases[] = {
    {"HugeProblemFile", Which::Problems, [](const auto& f) { Sparse(f, uintmax_t {1} << 30); }, 0},
    {"ProblemFileJustOverTheLimit", Which::Problems, [](const auto& f) { Sparse(f, kMaxProblemFileBytes + 1); }, 0},
    {"HeaderOfThreeMegabytes", Which::Problems,
        [](const auto& f) { WriteText(f, "[" + std::string(3 << 20, 'A') + "]" + Record("", EmptyCells())); },
        kMaxHeaderBytes + kBlock},
    {"HugeProgressFile", Which::Progress, [](const auto& f) { Sparse(f, uintmax_t {1} << 30); }, 0},
    {"FarMoreLinesThanProblems", Which::Progress,
        [](const auto& f) {
            std::string text;
            for (size_t n = 0; n * 9 <= kMaxProgressFileBytes; ++n)
                text += "--------\n";
            WriteText(f, text);
        },
        0},
    {"DateOfTenKilobytes", Which::Progress, [](const auto& f) { WriteText(f, "--------\n" + std::string(10000, '9')); },
        kMaxProgressFileBytes},
    {"LinkToDevZero", Which::Progress, [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, 0},
    {"LinkToDevZeroAsProblems", Which::Problems, [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
        0, lsNoProblemFile},
};

class LimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, IsDamagedAfterReadingNoMoreThanTheLimit)
{
    TempFolder folder;
    const auto file = folder.path() / "file";
    GetParam().make(file);
    const Cost cost = Load(GetParam().which, file);
    EXPECT_EQ(cost.status, GetParam().status);
    EXPECT_LE(cost.read, GetParam().maxRead);
    EXPECT_LE(cost.asked, 64u * 1024) << "bytes asked of operator new";
}

INSTANTIATE_TEST_SUITE_P(Files, LimitTest, testing::ValuesIn(kLimitCases),
    [](const testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });

TEST(LimitTest, TheGamesOwnLargestFilesLoad)
{
    TempFolder folder;
    std::string problems;
    for (int n = 1; n <= kMaxProblems; ++n)
        problems += Record("[" + std::string(kMaxHeaderBytes - 2, 'A') + "]", std::vector<std::string>(225, "-2147483648"));
    ASSERT_LE(problems.size(), kMaxProblemFileBytes);
    auto gs = std::make_unique<GameState>();
    EXPECT_EQ(ReadProblemFile(folder.Write(kProblemFileName, problems), gs->collection), lsOk);
    EXPECT_EQ(gs->collection.problemCount, kMaxProblems);

    std::string progress = "--------\r\n";
    for (int n = 1; n <= kMaxProblems; ++n)
        progress += std::string(kMaxProgressWordBytes, '9') + "\r\n";
    EXPECT_EQ(ReadProgressFile(folder.Write(kProgressFileName, progress), gs->collection.problemCount, gs->progress), lsOk);
    EXPECT_EQ(gs->progress.solvedDate[kMaxProblems], std::string(kMaxProgressWordBytes, '9'));
}

// A FIFO with no writer would block a plain open for ever, and one with a
// writer would feed the reader without end; a folder or a device is no file
// either. Each child has ten seconds before it counts as hung.
TEST(NotAFileTest, FailsAsADamagedFileWithoutBlocking)
{
    TempFolder folder;
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto dir = folder.path() / "dir";
    std::filesystem::create_directory(dir);
    for (const auto& file : {fifo, dir, std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(RunInChild([&] { return Load(Which::Problems, file).status; }), lsNoProblemFile);
        EXPECT_EQ(RunInChild([&] { return Load(Which::Progress, file).status; }), lsBadDataFile);
    }
    // A writer that keeps the FIFO open and full changes nothing.
    Holder writer([&] {
        const int fd = ::open(fifo.c_str(), O_RDWR);
        return fd >= 0 && ::write(fd, "--------\n", 9) == 9;
    });
    ASSERT_TRUE(writer.Ok());
    EXPECT_EQ(RunInChild([&] { return Load(Which::Progress, fifo).status; }), lsBadDataFile);
}

// In a folder others may write to, a link is followed only when it is the
// user's own or the folder owner's: another user's link counts as no file,
// so that it cannot lead the game to read or rewrite the victim's files.
TEST(LinkOwnerTest, AnotherUsersLinkIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user's link needs root to make";
    TempFolder folder;
    ::chmod(folder.path().c_str(), 01777);
    const auto victim = folder.Write("victim", "--------\n--------\n");
    const auto own = folder.path() / "own", planted = folder.path() / "planted";
    std::filesystem::create_symlink(victim, own);
    ASSERT_EQ(RunInChild([&] { return ::symlink(victim.c_str(), planted.c_str()) == 0 ? 0 : 1; }, 10, true), 0);
    EXPECT_TRUE(ReadWholeFile(own, 1024).has_value());
    EXPECT_FALSE(ReadWholeFile(planted, 1024).has_value());
    auto gs = std::make_unique<GameState>();
    gs->collection.problemCount = 1;
    EXPECT_EQ(SaveProgress(planted, Sounding(gs->progress, true), gs->collection.problemCount), SaveResult::NotFound);
    EXPECT_EQ(folder.Read("victim"), "--------\n--------\n");
}

}  // namespace
