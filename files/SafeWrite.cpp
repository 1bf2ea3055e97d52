// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SafeWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "files/InputFile.h"

namespace fs = std::filesystem;

namespace files {

namespace {

SaveIo WithDefaults(const SaveIo& io)
{
    SaveIo full = io;
    if (!full.createTemp)
        full.createTemp = [](std::string& pathTemplate) { return ::mkstemp(pathTemplate.data()); };
    if (!full.write)
        full.write = [](int fd, const char* data, size_t size) { return ::write(fd, data, size); };
    if (!full.sync)
        full.sync = [](int fd) { return ::fsync(fd); };
    if (!full.rename)
        full.rename = [](const char* from, const char* to) { return std::rename(from, to); };
    return full;
}

bool WriteAll(const SaveIo& io, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = io.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A whole, synced temporary file beside name. The descriptor stays open and
// locked, so that a game starting meanwhile does not take the file for the
// leftover of a killed save.
struct Temporary {
    std::string path;
    int fd = -1;
    int error = 0;  // errno of a failed creation
};

bool WriteTemporary(const SaveIo& io, const fs::path& name, std::string_view content, mode_t mode, Temporary& temp)
{
    temp.path = name.string() + ".XXXXXX";
    temp.fd = io.createTemp(temp.path);
    if (temp.fd < 0) {
        temp.error = errno;
        return false;
    }
    ::flock(temp.fd, LOCK_EX | LOCK_NB);
    bool ok = ::fchmod(temp.fd, mode & 07777) == 0;
    ok = ok && WriteAll(io, temp.fd, content);
    ok = ok && io.sync(temp.fd) == 0;
    return ok;
}

// Closes the temporary file; on failure also removes it.
bool Finish(Temporary& temp, bool ok)
{
    ok = ::close(temp.fd) == 0 && ok;
    temp.fd = -1;
    if (!ok)
        ::unlink(temp.path.c_str());
    return ok;
}

// For a folder that takes no new file: the content goes over the old bytes
// and the file is then cut to its length, so at no moment is it empty. Only
// the user's own file with one name: another name of it may be elsewhere.
SaveResult RewriteInPlace(const SaveIo& io, const fs::path& file, std::string_view content)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SaveResult::CannotWrite;
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1) {
        ::close(fd);
        return SaveResult::CannotWrite;
    }
    bool ok = WriteAll(io, fd, content);
    ok = ok && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0;
    ok = ok && io.sync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok ? SaveResult::Ok : SaveResult::Corrupt;
}

// The user's own regular file at the end of file's links, each of them the
// user's own; NotFound or CannotWrite in why otherwise. A link another user
// planted, even in that user's own folder, must not lead a save to any file
// of the player's.
std::optional<fs::path> OwnFileBehindLinks(const fs::path& file, SaveResult& why)
{
    fs::path at = file;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat entry { };
        if (::lstat(at.c_str(), &entry) != 0) {
            why = SaveResult::NotFound;
            return std::nullopt;
        }
        if (entry.st_uid != ::geteuid()) {
            why = SaveResult::CannotWrite;
            return std::nullopt;
        }
        if (S_ISREG(entry.st_mode))
            return at;
        std::error_code ec;
        const fs::path next = S_ISLNK(entry.st_mode) ? fs::read_symlink(at, ec) : fs::path();
        if (next.empty() || ec) {
            why = SaveResult::NotFound;
            return std::nullopt;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    why = SaveResult::NotFound;
    return std::nullopt;
}

}  // namespace

void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

SaveResult ReplaceFile(const fs::path& file, std::string_view content, const SaveIo& hooks)
{
    const SaveIo io = WithDefaults(hooks);
    OpenStatus opened = OpenStatus::Missing;
    struct stat info { };
    const int existing = OpenRegularFile(file, O_RDONLY, opened, info);
    if (existing < 0)
        return SaveResult::NotFound;
    if (::close(existing) != 0)
        return SaveResult::Corrupt;
    // The file a link leads to is the one to replace; the link itself stays.
    SaveResult why = SaveResult::Ok;
    const std::optional<fs::path> target = OwnFileBehindLinks(file, why);
    if (!target)
        return why;
    if (::access(target->c_str(), W_OK) != 0)
        return SaveResult::CannotWrite;

    // The rename below replaces whatever name stands in the target's folder
    // then, never a file a link there leads to.
    Temporary temp;
    bool ok = WriteTemporary(io, *target, content, info.st_mode, temp);
    if (temp.fd < 0) {
        if (temp.error == EACCES || temp.error == EPERM)
            return RewriteInPlace(io, *target, content);
        return SaveResult::CannotWrite;
    }
    ok = Finish(temp, ok);
    ok = ok && io.rename(temp.path.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(temp.path.c_str());
        return SaveResult::Corrupt;
    }
    SyncFolder(target->parent_path());
    return SaveResult::Ok;
}

bool CreateNewFile(const fs::path& file, std::string_view content)
{
    Temporary temp;
    bool ok = WriteTemporary(WithDefaults({}), file, content, 0600, temp);
    if (temp.fd < 0)
        return false;
    // link() makes the name only where none exists, and never follows one.
    ok = Finish(temp, ok) && ::link(temp.path.c_str(), file.c_str()) == 0;
    ::unlink(temp.path.c_str());
    if (ok)
        SyncFolder(file.parent_path());
    return ok;
}

bool ReplaceEntry(const fs::path& file, std::string_view content)
{
    struct stat old { };
    const mode_t mode = ::lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? old.st_mode : 0600;
    Temporary temp;
    bool ok = WriteTemporary(WithDefaults({}), file, content, mode, temp);
    if (temp.fd < 0)
        return false;
    ok = Finish(temp, ok) && std::rename(temp.path.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.path.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace files
