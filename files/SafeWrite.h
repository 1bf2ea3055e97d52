// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the game's files so that no moment of a crash, a full disk or a
// second user's planted link can leave a damaged or a foreign file: every new
// file is made by mkstemp (exclusive, never through a link) beside its final
// name, synced, and only then put in place. A file is written only where the
// player's own files belong: through no link and into no file of another
// user.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace files {

enum class SaveResult { Ok, NotFound, Corrupt, CannotWrite };

// The system calls of a save. Tests replace one to make it fail.
// The temporary file's name is the file's name and ".XXXXXX".
struct SaveIo {
    std::function<int(std::string& pathTemplate)> createTemp;             // mkstemp
    std::function<ssize_t(int fd, const char* data, size_t size)> write;  // ::write
    std::function<int(int fd)> sync;                                      // fsync
    std::function<int(const char* from, const char* to)> rename;          // ::rename
};

// Replaces the content of an existing regular file. A symbolic link is
// followed only when it is the user's own, and so is every further link on
// the way: the file it leads to is rewritten and the link stays. That file
// must be the user's own too. The new content goes to a temporary file
// beside that file, which is synced and renamed over it, so a failure at any
// step leaves the old file byte for byte and removes the temporary file. Only
// when the folder refuses a new file but the file itself is writable (and
// has no other name) is the file rewritten in place (written, cut to length,
// synced): a crash in the middle of that can damage it, which beats losing
// the session.
//   NotFound: the file does not exist or is not a regular file;
//   CannotWrite: the file cannot be written, another user's link or file is
//     on the way, or neither a new file nor the file itself can be written;
//   Corrupt: a part was not written whole, or syncing/closing/renaming failed.
SaveResult ReplaceFile(const std::filesystem::path& file, std::string_view content, const SaveIo& io = {});

// Puts a new file with content under name, which must not exist: a link or
// any other entry already there makes it fail, and nothing outside the folder
// is ever written. False on any failure, with nothing left behind.
bool CreateNewFile(const std::filesystem::path& file, std::string_view content);

// Gives the name the content: whatever entry stood there (a file, or a link,
// which is replaced, not followed) is swapped for a new file at once.
bool ReplaceEntry(const std::filesystem::path& file, std::string_view content);

// Makes finished renames and removals in the folder survive a crash.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace files
