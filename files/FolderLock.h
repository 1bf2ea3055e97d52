// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder, whatever session or user started it: an
// exclusive lock on the folder's progress file, held for the life of the
// process. The progress file carries the lock because it is the file two
// games would both rewrite: a link leads every game to the one file it
// really rewrites, and opening it for writing keeps the lock out of reach of
// anyone who could not save it anyway. The kernel drops the lock when the
// process ends in any way.
#pragma once

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace files {

class FolderLock {
public:
    enum class State {
        Held,           // this process is the folder's game
        HeldElsewhere,  // another game runs on the folder
        Unavailable,    // no writable regular progress file: no folder lock
    };

    // Tries at once, never waits, never creates a file.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State Status() const { return state_; }
    bool Held() const { return state_ == State::Held; }
    bool HeldElsewhere() const { return state_ == State::HeldElsewhere; }

    // Removes the temporary files that killed saves left in the folder:
    // regular files named like the progress file's temporary files, owned by
    // this user and locked by no save in progress. Does nothing unless the
    // lock is held, so no other game of this folder can be saving. Returns
    // how many were removed.
    int RemoveStaleTemporaries() const;

    // The name of one of the folder's files ("PORKAR21.DAT", "PORKAR21.REN",
    // the update's journal or a copy the update keeps), "." and six letters
    // or digits, as mkstemp makes them.
    static bool IsTemporaryName(const std::string& name);

    // Whether the lock is held on the file that info describes.
    bool Locks(const struct stat& info) const;
    // Moves a held lock to fd, an open, already locked descriptor of the file
    // that is about to replace the locked one.
    void Adopt(int fd);

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace files
