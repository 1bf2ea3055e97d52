// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FolderLock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Processes.h"
#include "TempFolder.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "common/Sounding.h"

using namespace files;
using State = FolderLock::State;

namespace {

// Tries the lock from another process and gives back the state it saw, as a number to compare with
// a cast State. The lock is a temporary of the child, so a Held answer keeps nothing: calls in a
// row can each get Held.
int StateInChild(const std::filesystem::path& folder, bool asNobody = false)
{
    return RunInChild([&] { return static_cast<int>(FolderLock(folder).Status()); }, 10, asNobody);
}

// Sets up a player's folder with a progress file and points XDG_STATE_HOME at a second temporary
// folder, so that lock files are made there and not in the state folder of whoever runs the tests.
// This must come before any lock or child, as children inherit the setting.
class FolderLockTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(kProgressFileName, "--------\n");
        ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

    std::filesystem::path DataFile() const { return folder.path() / kProgressFileName; }

    // The folder being locked.
    TempFolder folder;
    // Stands in for the user's state folder; the locks go to porkar21/locks below it.
    TempFolder state;
};

// Takes one folder through a whole sequence: held by another process, reached through a link,
// saved into twice, and taken over once the holder is gone.
TEST_F(FolderLockTest, OneGamePerFolderWhateverItsSession)
{
    auto game = std::make_unique<Holder>([&] {
        // Static, so that the lock outlives the function and stays held until the holding process
        // ends.
        static FolderLock lock(folder.path());
        return lock.Status() == State::Held;
    });
    ASSERT_TRUE(game->Ok());
    EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::HeldElsewhere));

    // Another folder whose progress file is a link to this one is the same game.
    TempFolder other;
    // The folders differ, but both progress files lead to one file, and two games would write over
    // each other's saves.
    std::filesystem::create_symlink(DataFile(), other.path() / kProgressFileName);
    EXPECT_EQ(StateInChild(other.path()), static_cast<int>(State::HeldElsewhere));

    // Saves put new files in place of the progress file: the folder stays held.
    auto gs = std::make_unique<GameState>();
    for (int save = 0; save < 2; ++save) {
        // Saves with the sound off, then on, so the second differs from the first. A lock tied to
        // the replaced file itself would be lost here.
        ASSERT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, save % 2 == 1), 0), SaveResult::Ok);
        EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::HeldElsewhere)) << "save " << save;
    }

    // The holder gets no chance to release anything; the lock must go with its process, or the
    // folder would stay shut after a crash.
    game.reset();  // the first game is killed
    FolderLock next(folder.path());
    EXPECT_EQ(next.Status(), State::Held);
    EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::HeldElsewhere));
}

// The lock asks nothing of the folder's files and makes none there: a folder
// without a progress file, with a FIFO in its place or read-only is held all
// the same. Only a state folder that is not the user's alone gives none.
TEST_F(FolderLockTest, HeldWhateverTheFolderHoldsButOnlyFromAPrivateStateFolder)
{
    std::filesystem::remove(DataFile());
    EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::Held));
    // Opening a FIFO can wait for its other end, so a lock that opened the progress file could
    // hang here.
    ASSERT_EQ(::mkfifo(DataFile().c_str(), 0666), 0);
    EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::Held));
    ::chmod(folder.path().c_str(), 0555);
    EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::Held));
    // The FIFO is the one entry expected.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "the lock made a file";
    // A folder that is not there is Unavailable, which is kept apart from HeldElsewhere: no other
    // game is to blame.
    EXPECT_EQ(StateInChild(folder.path() / "missing"), static_cast<int>(State::Unavailable));

    const std::filesystem::path locks = FolderLock::LockFolder();
    // Made by the children above; the checks that follow spoil this very folder.
    ASSERT_EQ(locks, state.path() / "porkar21" / "locks");
    ::chmod(locks.c_str(), 0777);
    // With mode 0777 any user could replace or remove the lock files, so no lock is given from it.
    EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::Unavailable));
    std::filesystem::remove_all(locks);
    // A link in the place of the lock folder is refused as well, even though it leads to a real
    // folder. The old folder has to go first to free the name.
    std::filesystem::create_directory_symlink(folder.path(), locks);
    EXPECT_EQ(StateInChild(folder.path()), static_cast<int>(State::Unavailable));
}

// Anyone who can read a file can take an exclusive flock on it: another
// user's locks on every file and on the folder itself must stop nothing.
TEST_F(FolderLockTest, OtherUsersLocksOnThePlayersFilesStopNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    folder.Write(kProblemFileName, "[x]");
    ::chmod(folder.path().c_str(), 0755);
    // Readable by all, so that the second user can open the files and take the locks at all.
    for (const char* name : {kProgressFileName, kProblemFileName})
        ::chmod((folder.path() / name).c_str(), 0644);
    Holder other(
        [&] {
            bool all = true;
            for (const std::filesystem::path& p : {folder.path(), DataFile(), folder.path() / kProblemFileName}) {
                const int fd = ::open(p.c_str(), O_RDONLY);
                // LOCK_NB makes a lock that is already taken fail at once instead of waiting. The
                // descriptors stay open on purpose, as closing them would drop the locks before
                // the player's turn.
                all = all && fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            }
            // Nor can that user reach the player's lock file.
            ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
            return all && FolderLock(folder.path()).Status() != State::Held;
        },
        true);
    ASSERT_TRUE(other.Ok());
    FolderLock lock(folder.path());
    // Held although the other process still has its locks on the folder and both files; the save
    // below must get past them too.
    EXPECT_EQ(lock.Status(), State::Held);
    auto gs = std::make_unique<GameState>();
    EXPECT_EQ(SaveProgress(DataFile(), Sounding(gs->progress, false), 0), SaveResult::Ok);
}

// Between the file's name and the six characters only ".old" or ".old." with a number may stand.
// So "PORKAR21.DAT.old.abc123" passes, while "PORKAR21.DAT.old.2x.abc123" fails on the 2x and
// "PORKAR21.DAT.abc12" on having five.
TEST(TemporaryNameTest, IsAFileOfTheFolderAndSixLettersOrDigits)
{
    for (const char* name : {"PORKAR21.DAT.a1B2c3", "PORKAR21.REN.abc123", "PORKAR21.UPD.000000",
             "PORKAR21.DAT.old.abc123", "PORKAR21.REN.old.12.Zz9876"})
        EXPECT_TRUE(FolderLock::IsTemporaryName(name)) << name;
    for (const char* name : {"PORKAR21.DAT", "PORKAR21.DAT.", "PORKAR21.DAT.abc12", "PORKAR21.DAT.abc1234",
             "PORKAR21.DAT.ab-123", "porkar21.dat.abc123", "xPORKAR21.DAT.abc12", "PORKAR21.DAT.old",
             "PORKAR21.DAT.old.2", "PORKAR21.wav.abc123", "PORKAR21.DAT.older.abc123", "PORKAR21.DAT.old.2x.abc123"})
        EXPECT_FALSE(FolderLock::IsTemporaryName(name)) << name;
}

class StaleTemporaryTest : public FolderLockTest {
protected:
    bool Exists(const std::string& name) const
    {
        std::error_code ec;
        // Looks at the entry itself without following it, so a link counts as present whatever has
        // become of its target.
        return std::filesystem::symlink_status(folder.path() / name, ec).type() != std::filesystem::file_type::not_found;
    }
};

// Of the entries with a temporary name only the first two may go. The others are each kept for one
// reason: locked by a running save, a link, a folder, or owned by another user.
TEST_F(StaleTemporaryTest, LeftoversOfKilledSavesGoAndEverythingElseStays)
{
    folder.Write("PORKAR21.DAT.a1B2c3", "--------\n");
    folder.Write("PORKAR21.DAT.Zz9876", "");
    folder.Write("PORKAR21.DAT.live00", "--------\n");
    folder.Write("PORKAR21.DAT.bak", "keep");
    folder.Write("PORKAR21.REN", "keep");
    folder.Write("mine", "keep");
    std::filesystem::create_symlink(folder.path() / "mine", folder.path() / "PORKAR21.DAT.link00");
    std::filesystem::create_directory(folder.path() / "PORKAR21.DAT.dir000");
    // Only root can give a file to another user, so that case is left out otherwise.
    const bool root = ::geteuid() == 0;
    if (root) {
        folder.Write("PORKAR21.DAT.other0", "keep");
        ASSERT_EQ(::chown((folder.path() / "PORKAR21.DAT.other0").c_str(), kNobody, kNobody), 0);
    }
    // A save in progress holds its temporary file.
    Holder saving([&] {
        const int fd = ::open((folder.path() / "PORKAR21.DAT.live00").c_str(), O_RDWR);
        return fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    });
    // The save must have its lock before the clearing starts, or live00 would look like a
    // leftover.
    ASSERT_TRUE(saving.Ok());

    FolderLock lock(folder.path());
    ASSERT_EQ(lock.Status(), State::Held);
    EXPECT_EQ(lock.RemoveStaleTemporaries(), 2);
    EXPECT_FALSE(Exists("PORKAR21.DAT.a1B2c3"));
    EXPECT_FALSE(Exists("PORKAR21.DAT.Zz9876"));
    for (const char* kept : {"PORKAR21.DAT", "PORKAR21.DAT.live00", "PORKAR21.DAT.bak", "PORKAR21.REN", "mine",
             "PORKAR21.DAT.link00", "PORKAR21.DAT.dir000"})
        EXPECT_TRUE(Exists(kept)) << kept;
    if (root) {
        EXPECT_TRUE(Exists("PORKAR21.DAT.other0"));
    }
    // The link to this file has a temporary name; neither the link nor what it leads to may be
    // touched.
    EXPECT_EQ(folder.Read("mine"), "keep");
}

// The leftover has the same name as one removed in the test above, so only the other game's hold
// on the folder can be what keeps it.
TEST_F(StaleTemporaryTest, NothingGoesWhileAnotherGameHoldsTheFolder)
{
    folder.Write("PORKAR21.DAT.a1B2c3", "--------\n");
    Holder game([&] {
        static FolderLock lock(folder.path());
        return lock.Status() == State::Held;
    });
    ASSERT_TRUE(game.Ok());
    FolderLock lock(folder.path());
    // Without the folder held, the call removes nothing and reports 0, as the file could belong to
    // a save of the running game.
    EXPECT_EQ(lock.RemoveStaleTemporaries(), 0);
    EXPECT_TRUE(Exists("PORKAR21.DAT.a1B2c3"));
}

}  // namespace
