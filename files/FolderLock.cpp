// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FolderLock.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/History.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "files/Update.h"

namespace files {

namespace {

int TryLock(int fd)
{
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

bool IsTemplateChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Removes one leftover when it is this user's regular file, no save holds it
// and the name still leads to the file that was checked.
bool RemoveIfStale(int folderFd, const char* name)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    struct stat now { };
    const bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                       TryLock(fd) == 0 && ::fstatat(folderFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                       now.st_dev == info.st_dev && now.st_ino == info.st_ino;
    const bool removed = stale && ::unlinkat(folderFd, name, 0) == 0;
    ::close(fd);
    return removed;
}

// The lock file's name: the identity of the folder that holds the real
// progress file (the one its links lead to), or of the folder itself.
std::string LockName(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::path home = std::filesystem::canonical(folder / kProgressFileName, ec).parent_path();
    if (ec)
        home = folder;
    struct stat info { };
    if (::stat(home.empty() ? "." : home.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    return std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino) + ".lock";
}

// The state folder's lock folder, made when missing: the user's own, not a
// link, and writable by nobody else, or -1.
int OpenPrivateFolder(const std::filesystem::path& folder)
{
    if (folder.empty())
        return -1;
    std::error_code ec;
    std::filesystem::create_directories(folder.parent_path().parent_path(), ec);
    ::mkdir(folder.parent_path().c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info { };
    if (fd >= 0 && (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder)
{
    const std::string name = LockName(folder);
    const int dir = name.empty() ? -1 : OpenPrivateFolder(LockFolder());
    if (dir < 0)
        return;
    fd_ = ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    ::close(dir);
    struct stat info { };
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        if (TryLock(fd_) == 0) {
            state_ = State::Held;
            return;
        }
        // A file system without locks runs with the instance guard alone.
        state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::filesystem::path FolderLock::LockFolder()
{
    const std::filesystem::path state = StateFolder();
    return state.empty() ? state : state / "locks";
}

bool FolderLock::IsTemporaryName(const std::string& name)
{
    constexpr size_t kTemplate = 7;  // "." and six letters or digits
    if (name.size() <= kTemplate || name[name.size() - kTemplate] != '.')
        return false;
    for (size_t i = name.size() - kTemplate + 1; i < name.size(); ++i) {
        if (!IsTemplateChar(name[i]))
            return false;
    }
    const std::string file = name.substr(0, name.size() - kTemplate);
    for (const char* base : {kProgressFileName, kProblemFileName, kUpdateJournalName}) {
        const std::string prefix = base;
        if (file == prefix || file == prefix + ".old")
            return true;
        const std::string numbered = prefix + ".old.";
        if (file.size() > numbered.size() && file.compare(0, numbered.size(), numbered) == 0 &&
            file.find_first_not_of("0123456789", numbered.size()) == std::string::npos)
            return true;
    }
    return false;
}

int FolderLock::RemoveStaleTemporaries() const
{
    if (state_ != State::Held)
        return 0;
    const int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return 0;
    DIR* dir = ::fdopendir(folderFd);
    if (dir == nullptr) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsTemporaryName(entry->d_name) && RemoveIfStale(folderFd, entry->d_name))
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace files
