// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Real processes for the file tests: a step whose hang a timer catches, a
// step run as another user, and a process that holds something (a lock, an
// open file) until the test ends it.
#pragma once

#include <functional>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// The unprivileged user of Debian; permissions do not bind root, and CI runs
// as root.
inline constexpr uid_t kNobody = 65534;

// Results of a child that could not give one of its own.
inline constexpr int kHung = 200;          // killed by the timer or a signal
inline constexpr int kCannotSwitch = 201;  // could not become "nobody"

inline bool BecomeNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// Runs fn in a child process and gives its result (0..199), or kHung when it
// had not returned after `seconds`. asNobody: as "nobody" when running as
// root, else as the user itself.
inline int RunInChild(const std::function<int()>& fn, unsigned seconds = 10, bool asNobody = false)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        if (asNobody && ::geteuid() == 0 && !BecomeNobody())
            ::_exit(kCannotSwitch);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : kHung;
}

// A child that runs setUp, tells whether it worked, then waits until the
// holder is destroyed: whatever setUp opened stays open meanwhile.
class Holder {
public:
    explicit Holder(const std::function<bool()>& setUp, bool asNobody = false)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const char c = (!asNobody || BecomeNobody()) && setUp() ? '1' : '0';
            if (::write(fds[1], &c, 1) != 1)
                ::_exit(2);
            for (;;)
                ::pause();
        }
        ::close(fds[1]);
        char c = '0';
        ok_ = ::read(fds[0], &c, 1) == 1 && c == '1';
        ::close(fds[0]);
    }
    ~Holder()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool Ok() const { return ok_; }

private:
    pid_t pid_ = -1;
    bool ok_ = false;
};
