// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder and user, whatever session started it: an
// exclusive lock on a file of the player's own state folder
// (<state>/locks/<device>-<inode>.lock), named after the folder that holds
// the real progress file, so a link to another folder's progress file is the
// same game. The lock file lives where no other user can open it: a lock on
// the folder's own files could be taken by anyone who can read them. The
// kernel drops the lock when the process ends in any way.
#pragma once

#include <filesystem>
#include <string>

namespace files {

class FolderLock {
public:
    enum class State {
        Held,           // this process is the folder's game
        HeldElsewhere,  // another game of this user runs on the folder
        Unavailable,    // no folder, or no private state folder: no folder lock
    };

    // Tries at once, never waits, never makes a file in the folder.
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

    // The folder of the lock files; empty when no home is known.
    static std::filesystem::path LockFolder();

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace files
