// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/InstanceGuard.h"

using porkar::InstanceGuard;

namespace {

class Guard : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        hadRuntime = old != nullptr;
        if (old) saved = old;
        setenv("XDG_RUNTIME_DIR", dir.path().toStdString().c_str(), 1);
    }
    void TearDown() override
    {
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

    // A child process that takes the guard, reports whether it got it, and
    // then waits to be killed.
    pid_t StartHolder(bool& acquired)
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            InstanceGuard guard("AppMutex");
            const char c = guard.Acquired() ? '1' : '0';
            if (write(fds[1], &c, 1) != 1) _exit(2);
            for (;;) pause();
        }
        close(fds[1]);
        char c = '?';
        EXPECT_EQ(read(fds[0], &c, 1), 1);
        close(fds[0]);
        acquired = c == '1';
        return pid;
    }

    static void Kill(pid_t pid)
    {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    QTemporaryDir dir;
    std::string saved;
    bool hadRuntime = false;
};

TEST_F(Guard, LockFileLivesInTheRuntimeFolderElseInThePrivateCacheFolder)
{
    EXPECT_EQ(InstanceGuard::LockPath("AppMutex"), dir.filePath("porkar21/AppMutex.lock").toStdString())
        << "a folder of the game's own, where no other program's lock of that name can be";
    QTemporaryDir cache;
    setenv("XDG_CACHE_HOME", cache.path().toStdString().c_str(), 1);
    const std::string fallback = cache.filePath("porkar21/AppMutex.lock").toStdString();
    // A runtime folder that others may enter is no runtime folder.
    chmod(dir.path().toStdString().c_str(), 0755);
    EXPECT_EQ(InstanceGuard::LockPath("AppMutex"), fallback);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(InstanceGuard::LockPath("AppMutex"), fallback);
    {
        InstanceGuard guard("AppMutex");
        EXPECT_TRUE(guard.Acquired());
        struct stat info {};
        ASSERT_EQ(lstat(cache.filePath("porkar21").toStdString().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        ASSERT_EQ(lstat(fallback.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
    unsetenv("XDG_CACHE_HOME");
}

// With no runtime folder, files another user plants where the old fallback
// looked, or in place of the private folder, neither keep the game from
// starting nor make it write where they point. Planting needs a second user:
// as root the planting runs as "nobody".
class PlantedGuard : public Guard {
protected:
    void SetUp() override
    {
        Guard::SetUp();
        if (geteuid() != 0)
            GTEST_SKIP() << "planting as another user needs root";
        // A world-writable sticky folder, as /tmp is, for both temp and cache.
        shared = sharedDir.path().toStdString();
        ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", shared.c_str(), 1);
        setenv("XDG_CACHE_HOME", shared.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("TMPDIR");
        unsetenv("XDG_CACHE_HOME");
        Guard::TearDown();
    }

    // Runs plant as "nobody" in a child that stays alive (holding whatever it
    // locked) until the returned process is killed.
    static pid_t PlantAsNobody(const std::function<bool()>& plant)
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const bool ok = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0 && plant();
            const char c = ok ? '1' : '0';
            if (write(fds[1], &c, 1) != 1) _exit(2);
            for (;;) pause();
        }
        close(fds[1]);
        char c = '0';
        EXPECT_EQ(read(fds[0], &c, 1), 1);
        close(fds[0]);
        EXPECT_EQ(c, '1') << "planting failed";
        return pid;
    }

    std::string In(const std::string& name) const { return shared + "/" + name; }

    QTemporaryDir sharedDir;
    std::string shared;
};

TEST_F(PlantedGuard, LockedOrUnreadableFileAtTheOldPlaceIsIgnored)
{
    const std::string old = In("AppMutex-" + std::to_string(getuid()) + ".lock");
    for (const mode_t mode : {0644, 0000}) {
        const pid_t planter = PlantAsNobody([&] {
            const int fd = open(old.c_str(), O_RDWR | O_CREAT, mode);
            return fd >= 0 && flock(fd, LOCK_EX) == 0;
        });
        {
            InstanceGuard guard("AppMutex");
            EXPECT_TRUE(guard.Acquired()) << "refused by a file nobody planted";
            EXPECT_EQ(guard.Path(), In("porkar21/AppMutex.lock"));
            bool secondGot = true;
            const pid_t second = StartHolder(secondGot);
            EXPECT_FALSE(secondGot) << "the guard let a second instance run";
            Kill(second);
        }
        Kill(planter);
        unlink(old.c_str());
    }
}

TEST_F(PlantedGuard, FolderOrLinkPlantedInPlaceOfThePrivateFolderIsNotUsed)
{
    const std::string target = In("chosen");
    const std::function<bool()> plants[] = {
        [&] { return mkdir(In("porkar21").c_str(), 0777) == 0 && chmod(In("porkar21").c_str(), 0777) == 0; },
        [&] { return mkdir(target.c_str(), 0777) == 0 && chmod(target.c_str(), 0777) == 0
                  && symlink(target.c_str(), In("porkar21").c_str()) == 0; },
        [&] { return symlink(target.c_str(), In("porkar21").c_str()) == 0; },
    };
    for (const auto& plant : plants) {
        const pid_t planter = PlantAsNobody(plant);
        {
            InstanceGuard guard("AppMutex");
            // The program runs without the session guard (the folder lock
            // still guards the data), and writes nothing where the planter chose.
            EXPECT_TRUE(guard.Acquired());
        }
        std::error_code ec;
        EXPECT_FALSE(std::filesystem::exists(In("porkar21/AppMutex.lock"), ec));
        EXPECT_FALSE(std::filesystem::exists(target + "/AppMutex.lock", ec));
        Kill(planter);
        std::filesystem::remove_all(In("porkar21"), ec);
        std::filesystem::remove_all(target, ec);
    }
}

TEST_F(Guard, SecondProcessIsRefusedUntilTheHolderIsKilled)
{
    bool childGot = false;
    const pid_t holder = StartHolder(childGot);
    ASSERT_TRUE(childGot);
    {
        InstanceGuard second("AppMutex");
        EXPECT_FALSE(second.Acquired());
    }
    Kill(holder);
    InstanceGuard after("AppMutex");
    EXPECT_TRUE(after.Acquired());

    bool laterGot = true;
    const pid_t later = StartHolder(laterGot);
    EXPECT_FALSE(laterGot);
    Kill(later);
}

TEST_F(Guard, ReleasedWhenTheHolderEnds)
{
    {
        InstanceGuard first("AppMutex");
        ASSERT_TRUE(first.Acquired());
    }
    InstanceGuard next("AppMutex");
    EXPECT_TRUE(next.Acquired());
}

}  // namespace
