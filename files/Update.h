// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing a player's game folder to a new problem collection without losing
// progress. When the folder's PORKAR21.REN differs from the shipped one, the
// player's two files are kept beside them (PORKAR21.REN.old,
// PORKAR21.DAT.old; .old.2 and on when those names are taken), the shipped
// problems replace the player's, and every solved date goes to the new
// problem with the same stones, if there is one. The sound setting is kept.
//
// The switch of the two files is journalled: both new files are first written
// whole into PORKAR21.UPD, which is then put in place of the live files and
// removed. A process killed in between leaves the journal, and the next update
// or game start finishes the switch from it; without a journal the two live
// files always belong together.
#pragma once

#include <filesystem>
#include <string>

namespace files {

class FolderLock;

constexpr const char* kUpdateJournalName = "PORKAR21.UPD";

struct UpdateResult {
    enum class Outcome {
        Unchanged,   // same collection, or nothing to carry over
        Updated,     // new collection in place
        FolderBusy,  // a game runs on the folder: nothing touched
        Failed,      // the live files are left as they were
    };
    Outcome outcome = Outcome::Unchanged;
    int carried = 0;                         // solved dates carried to the new collection
    int solvedBefore = 0;                    // solved dates in the old one
    std::string keptProblems, keptProgress;  // names of the kept copies
    std::string reason;                      // why it failed
};

// Takes the folder's lock without waiting for it (a held folder is
// FolderBusy) and updates it from shippedFolder's problem file. Reads only
// regular files within their limits, so no FIFO, device or endless file can
// hold it.
UpdateResult UpdateCollection(const std::filesystem::path& shippedFolder, const std::filesystem::path& folder);

// Finishes a switch cut short, when the folder holds a journal. lock must
// hold the folder. False when a journal is there but could not be applied:
// then it stays for the next try and the live files are as they were.
bool FinishInterruptedUpdate(const std::filesystem::path& folder, FolderLock& lock);

}  // namespace files
