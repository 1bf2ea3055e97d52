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

    // False when another process holds the guard. When the lock file cannot
    // be opened at all the program runs unguarded and this is true.
    bool Acquired() const { return acquired_; }
    const std::string& Path() const { return path_; }

    // $XDG_RUNTIME_DIR/<name>.lock, else <temp>/<name>-<uid>.lock.
    static std::string LockPath(const std::string& name);

private:
    std::string path_;
    int fd_ = -1;
    bool acquired_ = false;
};

}  // namespace porkar
