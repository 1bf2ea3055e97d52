// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the game's files so that no moment of a crash, a full disk or a
// second user's planted link can leave a damaged or a foreign file: every new
// file is made by mkstemp (exclusive, never through a link) beside its final
// name, synced, and only then put in place.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace files {

class FolderLock;

enum class SaveResult { Ok, NotFound, Corrupt, CannotWrite };

// The system calls of a save. Tests replace one to make it fail.
// The temporary file's name is the file's name and ".XXXXXX".
struct SaveIo {
    std::function<int(std::string& pathTemplate)> createTemp;             // mkstemp
    std::function<ssize_t(int fd, const char* data, size_t size)> write;  // ::write
    std::function<int(int fd)> sync;                                      // fsync
    std::function<int(const char* from, const char* to)> rename;          // ::rename
};

// Replaces the content of an existing regular file. A symbolic link that the
// user may follow (see OpenRegularFile) is followed: the file it leads to is
// rewritten and the link stays. The new content goes to a temporary file
// beside that file, which is synced and renamed over it, so a failure at any
// step leaves the old file byte for byte and removes the temporary file. Only
// when the folder refuses a new file but the file itself is writable is the
// file rewritten in place (written, cut to length, synced): a crash in the
// middle of that can damage it, which beats losing the session.
// When lock holds the folder and the file is the one it locks, the lock moves
// to the new file before it takes the old one's place.
//   NotFound: the file does not exist or is not a regular file;
//   CannotWrite: the file cannot be written, or neither a new file nor the
//     file itself can;
//   Corrupt: a part was not written whole, or syncing/closing/renaming failed.
SaveResult ReplaceFile(const std::filesystem::path& file, std::string_view content, const SaveIo& io = {},
                       FolderLock* lock = nullptr);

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
