// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProgressFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <memory>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "ProblemText.h"
#include "Processes.h"
#include "ProgressFixture.h"
#include "TempFolder.h"
#include "files/ProblemFile.h"
#include "common/Sounding.h"

using namespace files;

namespace {

// Checks SaveProgress on real files and under injected faults. Every test starts from an old file
// that differs from the state to be saved, so an untouched file and a saved one can be told apart.
// Successful saves are judged by content, and where it matters by mode, link or inode; failed ones
// mostly by ExpectOldFileOnly. Saves that depend on permissions run in an unprivileged child, and
// faults come from replacing single functions of SaveIo.
class SaveProgressTest : public ProgressFileTest {
protected:
    // Differs from the state in SetUp at problem 1, and has a surplus line that a successful save
    // drops.
    static constexpr const char* kOld = "--------\n--------\n26/01/01\nold-extra\n";

    void SetUp() override
    {
        SetCount(2);
        gs->progress.solved[1] = 1;
        gs->progress.solvedDate[1] = "26/12/15";
        gs->progress.solved[2] = 1;
        gs->progress.solvedDate[2] = "26/01/01";
        folder.Write(kProgressFileName, kOld);
    }

    // The inode stays the same when a file is rewritten in place and changes when another file is
    // renamed over it, so it shows which way a save took.
    static ino_t Inode(const std::filesystem::path& file)
    {
        struct stat info {};
        ::stat(file.c_str(), &info);
        return info.st_ino;
    }

    // The old file untouched and no temporary file left beside it.
    void ExpectOldFileOnly() const
    {
        EXPECT_EQ(folder.Read(kProgressFileName), kOld);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
};

TEST_F(SaveProgressTest, WritesEightByteLinesInPlaceOfTheOldFile)
{
    ::chmod(DataFile().c_str(), 0640);
    ASSERT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, false), gs->collection.problemCount), SaveResult::Ok);
    EXPECT_EQ(folder.Read(kProgressFileName), "00000000\n26/12/15\n26/01/01\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // The mode 0640 set before the save must carry over to the saved file.
    EXPECT_EQ(std::filesystem::status(DataFile()).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

TEST_F(SaveProgressTest, RoundTripKeepsProgressOfAFullCollection)
{
    SetCount(kMaxProblems);
    for (int n = 1; n <= kMaxProblems; ++n) {
        // Every third problem is unsolved, so the first unsolved one is number 3, as checked after
        // reading back.
        gs->progress.solved[n] = n % 3 == 0 ? 0 : 1;
        // Month and day have two digits each, so the date is exactly eight bytes and comes back
        // without being cut or filled.
        gs->progress.solvedDate[n] = gs->progress.solved[n] ? "26/" + std::to_string(10 + n % 3) + "/" + std::to_string(10 + n % 20) : kUnsolvedText;
    }
    ASSERT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, true), gs->collection.problemCount), SaveResult::Ok);
    // Each line is eight bytes and a newline, and the sound line comes on top of one line per
    // problem.
    EXPECT_EQ(folder.Read(kProgressFileName).size(), (kMaxProblems + 1) * 9u);

    auto back = std::make_unique<GameState>();
    back->collection.problemCount = kMaxProblems;
    // Starts with the sound off, so that on can only come from the file.
    back->progress.soundOn = false;
    ASSERT_EQ(ReadProgressFile(DataFile(), back->collection.problemCount, back->progress), lsOk);
    EXPECT_TRUE(back->progress.soundOn);
    EXPECT_EQ(back->progress.firstUnsolved, 3);
    for (int n = 1; n <= kMaxProblems; ++n) {
        EXPECT_EQ(back->progress.solved[n], gs->progress.solved[n]) << n;
        EXPECT_EQ(back->progress.solvedDate[n], gs->progress.solvedDate[n]) << n;
    }
}

TEST_F(SaveProgressTest, OddDatesReadBackAsSolved)
{
    // Cut to eight bytes, these nine dashes would be the unsolved mark and the solved problem
    // would be lost.
    gs->progress.solvedDate[1] = "---------";
    // Written as it stands, the space would make two words of this date and shift those after it.
    gs->progress.solvedDate[2] = "a b";
    ASSERT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, true), gs->collection.problemCount), SaveResult::Ok);
    ASSERT_EQ(ReadProgressFile(DataFile(), gs->collection.problemCount, gs->progress), lsOk);
    EXPECT_EQ(gs->progress.solved[1], 1);
    EXPECT_EQ(gs->progress.solved[2], 1);
    EXPECT_EQ(gs->progress.solvedDate[2], "a_b_____");
}

TEST_F(SaveProgressTest, DeletedFileIsNotFoundAndNothingIsWritten)
{
    std::filesystem::remove(DataFile());
    // A save replaces an existing file and does not create one.
    EXPECT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, true), gs->collection.problemCount), SaveResult::NotFound);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The result travels back as the child's exit code, so the values of SaveResult must stay below
// kHung. When the tests do not run as root, the child keeps the current user.
SaveResult SaveAsUnprivileged(const std::filesystem::path& file, const GameState& gs)
{
    const int result = RunInChild([&] { return static_cast<int>(SaveProgress(file, Sounding(gs.progress, true), gs.collection.problemCount)); }, 10, true);
    EXPECT_LT(result, kHung) << "the save hung or could not drop root";
    return static_cast<SaveResult>(result);
}

// Both ways are closed: the folder refuses a temporary file, and the file itself refuses to be
// written in place.
TEST_F(SaveProgressTest, ReadOnlyFolderAndFileCannotWrite)
{
    ::chmod(folder.path().c_str(), 0555);
    ::chmod(DataFile().c_str(), 0444);
    EXPECT_EQ(SaveAsUnprivileged(DataFile(), *gs), SaveResult::CannotWrite);
    ::chmod(folder.path().c_str(), 0755);
    ExpectOldFileOnly();
}

// Renaming over a file needs write permission on the folder only, so the save has to respect the
// file's own mode by itself. Without that, a read-only file would be replaced here.
TEST_F(SaveProgressTest, ReadOnlyFileCannotWrite)
{
    ::chmod(folder.path().c_str(), 0777);
    ::chmod(DataFile().c_str(), 0444);
    EXPECT_EQ(SaveAsUnprivileged(DataFile(), *gs), SaveResult::CannotWrite);
    ::chmod(folder.path().c_str(), 0755);
    ExpectOldFileOnly();
}

TEST_F(SaveProgressTest, ReadOnlyFolderWithWritableFileIsRewrittenInPlace)
{
    ::chmod(folder.path().c_str(), 0555);
    ::chmod(DataFile().c_str(), 0666);
    const auto inode = Inode(DataFile());
    // Another user's file, however writable, is not the player's to write.
    if (::geteuid() == 0) {
        EXPECT_EQ(SaveAsUnprivileged(DataFile(), *gs), SaveResult::CannotWrite);
        ExpectOldFileOnly();
        // Only root can give the file away, and as its owner the unprivileged user may now write
        // it.
        ASSERT_EQ(::chown(DataFile().c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(SaveAsUnprivileged(DataFile(), *gs), SaveResult::Ok);
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(folder.Read(kProgressFileName), "--------\n26/12/15\n26/01/01\n");
    // The same inode shows that the file was rewritten and not replaced.
    EXPECT_EQ(Inode(DataFile()), inode);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(SaveProgressTest, LinkedFileIsSavedThroughTheLink)
{
    // Link and target lie in different folders, so that a temporary file left beside either one is
    // counted.
    TempFolder elsewhere;
    const auto target = elsewhere.Write("progress", kOld);
    ::chmod(target.c_str(), 0640);
    std::filesystem::remove(DataFile());
    std::filesystem::create_symlink(target, DataFile());

    ASSERT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, false), gs->collection.problemCount), SaveResult::Ok);
    // A rename onto the link's own path would put a regular file in its place and leave the target
    // old.
    EXPECT_TRUE(std::filesystem::is_symlink(DataFile()));
    EXPECT_EQ(std::filesystem::read_symlink(DataFile()), target);
    EXPECT_EQ(elsewhere.Read("progress"), "00000000\n26/12/15\n26/01/01\n");
    EXPECT_EQ(std::filesystem::status(target).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 1);

    // A link that leads nowhere is a missing file, and nothing is made where it points.
    std::filesystem::remove(target);
    EXPECT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, false), gs->collection.problemCount), SaveResult::NotFound);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(SaveProgressTest, FolderRefusingANewFileGetsTheFileRewrittenInPlace)
{
    SaveIo io;
    // EACCES acts like a folder without write permission, and does so even for root, whom the mode
    // bits do not stop.
    io.createTemp = [](std::string&) { errno = EACCES; return -1; };
    const auto inode = Inode(DataFile());
    ASSERT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, false), gs->collection.problemCount, io), SaveResult::Ok);
    EXPECT_EQ(folder.Read(kProgressFileName), "00000000\n26/12/15\n26/01/01\n");
    EXPECT_EQ(Inode(DataFile()), inode);
}

// A FIFO, a folder or a device in the file's place is no progress file: the
// save neither blocks on it nor writes anything.
TEST_F(SaveProgressTest, AnythingButARegularFileIsNotFound)
{
    std::filesystem::remove(DataFile());
    ASSERT_EQ(::mkfifo(DataFile().c_str(), 0644), 0);
    // Opening a FIFO can block until another process opens the other end. In the child the timer
    // ends such a wait, and the result is kHung instead of NotFound.
    EXPECT_EQ(RunInChild([&] { return static_cast<int>(SaveProgress(DataFile(), Sounding(gs->progress, true), gs->collection.problemCount)); }),
        static_cast<int>(SaveResult::NotFound));
    EXPECT_TRUE(std::filesystem::is_fifo(DataFile()));

    std::filesystem::remove(DataFile());
    std::filesystem::create_directory(DataFile());
    EXPECT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, true), gs->collection.problemCount), SaveResult::NotFound);

    std::filesystem::remove(DataFile());
    // The null device accepts every write, so a save that did not look at the file type would
    // report success and keep nothing.
    std::filesystem::create_symlink("/dev/null", DataFile());
    EXPECT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, true), gs->collection.problemCount), SaveResult::NotFound);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Functions of io that a case does not replace keep their defaults, so each case fails only at its
// chosen steps.
struct FaultCase {
    const char* name;
    SaveIo io;
    SaveResult result;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SaveFaultTest : public SaveProgressTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFaultTest, LeavesTheOldFileByteForByte)
{
    EXPECT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, false), gs->collection.problemCount, GetParam().io), GetParam().result);
    ExpectOldFileOnly();
}

// Unlike EACCES, a full disk does not lead to rewriting in place: that would succeed here and give
// Ok.
SaveIo FailingCreate()
{
    SaveIo io;
    io.createTemp = [](std::string&) { errno = ENOSPC; return -1; };
    return io;
}

// The first call writes half of what it is given, every later one fails.
SaveIo FailingHalfway()
{
    SaveIo io;
    // The lambda is copied along with SaveIo, and the shared counter keeps all copies on one
    // count. The short first write makes the save come back for the rest, where it fails.
    io.write = [calls = std::make_shared<int>(0)](int fd, const char* data, size_t size) -> ssize_t {
        if ((*calls)++ > 0) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size / 2);
    };
    return io;
}

// A count of 0 is neither an error nor progress. A loop that only looked for -1 would never end.
SaveIo WritingNothing()
{
    SaveIo io;
    io.write = [](int, const char*, size_t) -> ssize_t { return 0; };
    return io;
}

// The folder refuses a new file, and writing in place fails at once.
SaveIo FailingInPlace()
{
    // No byte ever gets written, so the old content survives only if the save does not empty the
    // file beforehand.
    SaveIo io = WritingNothing();
    io.createTemp = [](std::string&) { errno = EACCES; return -1; };
    return io;
}

// The writes went well, but data that could not be synced must not take the old file's place.
SaveIo FailingSync()
{
    SaveIo io;
    io.sync = [](int) { errno = EIO; return -1; };
    return io;
}

// Fails at the last step, when the temporary file is complete and still has to be removed.
SaveIo FailingRename()
{
    SaveIo io;
    io.rename = [](const char*, const char*) { errno = EXDEV; return -1; };
    return io;
}

// CannotWrite belongs to the fault before the first write, Corrupt to those at a write or later.
// The old file stays whole in both.
INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest,
    testing::Values(FaultCase{"CreateTemp", FailingCreate(), SaveResult::CannotWrite},
        FaultCase{"WriteHalfway", FailingHalfway(), SaveResult::Corrupt},
        FaultCase{"WriteNothing", WritingNothing(), SaveResult::Corrupt},
        FaultCase{"WriteInPlace", FailingInPlace(), SaveResult::Corrupt},
        FaultCase{"Sync", FailingSync(), SaveResult::Corrupt},
        FaultCase{"Rename", FailingRename(), SaveResult::Corrupt}),
    [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

}  // namespace
