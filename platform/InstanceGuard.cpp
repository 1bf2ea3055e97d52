// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceGuard.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace porkar {

namespace {

namespace fs = std::filesystem;

// The user's own folder that nobody else may enter.
bool IsPrivate(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

fs::path PrivateFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info { };
    // A folder of the game's own: "AppMutex" is no name of this game alone.
    if (runtime && *runtime == '/' && ::stat(runtime, &info) == 0 && IsPrivate(info))
        return fs::path(runtime) / "porkar21";
    fs::path cache;
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cacheHome && *cacheHome == '/') {
        cache = cacheHome;
    } else {
        if (!home || *home != '/') {
            const passwd* user = ::getpwuid(::getuid());
            home = user ? user->pw_dir : nullptr;
        }
        if (!home || *home != '/')
            return {};
        cache = fs::path(home) / ".cache";
    }
    return cache / "porkar21";
}

// Opens folder/file for the lock, or -1. The folder must be private; in the
// fallback it is made 0700 first. Neither the folder nor the file may be a
// link, and the file must be this user's regular file.
int OpenLockFile(const fs::path& folder, const std::string& file)
{
    ::mkdir(folder.parent_path().c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return -1;
    struct stat info { };
    int fd = -1;
    if (::fstat(dir, &info) == 0 && IsPrivate(info))
        fd = ::openat(dir, file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    ::close(dir);
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

}  // namespace

std::string InstanceGuard::LockPath(const std::string& name)
{
    const fs::path folder = PrivateFolder();
    return folder.empty() ? std::string() : (folder / (name + ".lock")).string();
}

InstanceGuard::InstanceGuard(const std::string& name) : path_(LockPath(name))
{
    if (!path_.empty())
        fd_ = OpenLockFile(fs::path(path_).parent_path(), fs::path(path_).filename().string());
    if (fd_ < 0) {
        acquired_ = true;
        return;
    }
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    // Only another holder keeps us out; a file system without locks runs unguarded.
    acquired_ = rc == 0 || errno != EWOULDBLOCK;
    if (rc != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

InstanceGuard::~InstanceGuard()
{
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace porkar
