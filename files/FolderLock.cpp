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

#include "files/InputFile.h"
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

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder)
{
    OpenStatus opened = OpenStatus::Missing;
    struct stat info { };
    fd_ = OpenRegularFile(folder / kProgressFileName, O_RDWR, opened, info);
    if (fd_ < 0)
        return;
    if (TryLock(fd_) == 0) {
        state_ = State::Held;
        return;
    }
    // A file system without locks runs with the instance guard alone.
    state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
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

bool FolderLock::Locks(const struct stat& info) const
{
    struct stat held { };
    return state_ == State::Held && ::fstat(fd_, &held) == 0 && held.st_dev == info.st_dev &&
           held.st_ino == info.st_ino;
}

void FolderLock::Adopt(int fd)
{
    if (state_ != State::Held) {
        ::close(fd);
        return;
    }
    ::close(fd_);
    fd_ = fd;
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
