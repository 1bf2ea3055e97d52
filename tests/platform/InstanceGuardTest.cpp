#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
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

TEST_F(Guard, LockFileLivesInTheRuntimeFolderElseInTempWithTheUid)
{
    EXPECT_EQ(InstanceGuard::LockPath("AppMutex"), dir.filePath("AppMutex.lock").toStdString());
    unsetenv("XDG_RUNTIME_DIR");
    const std::string fallback = InstanceGuard::LockPath("AppMutex");
    EXPECT_NE(fallback.find("AppMutex-" + std::to_string(getuid()) + ".lock"), std::string::npos) << fallback;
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
