// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Lets one instance of the program run at a time: an exclusive lock on a file
// named after the guard, held for the life of the process. The kernel drops
// the lock when the process ends in any way, SIGKILL included.
#pragma once

#include <string>

namespace porkar {

class InstanceGuard {
public:
    // Tries to take the guard at once; never waits.
    explicit InstanceGuard(const std::string& name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // False when another process holds the guard. When no private lock file
    // can be had the program runs unguarded and this is true.
    bool Acquired() const { return acquired_; }
    const std::string& Path() const { return path_; }

    // $XDG_RUNTIME_DIR/porkar21/<name>.lock when that folder is the user's own
    // and closed to others, else <cache>/porkar21/<name>.lock, where <cache> is
    // $XDG_CACHE_HOME or ~/.cache. Never a folder others can write: a file
    // planted there could keep the game from starting or let two run.
    static std::string LockPath(const std::string& name);

private:
    std::string path_;
    int fd_ = -1;
    bool acquired_ = false;
};

}  // namespace porkar
