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
// or opening of the folder finishes the switch from it; without a journal the
// two live files always belong together. Only the player's own journal, a
// regular file, whole and consistent, is ever applied: any other is set
// aside as PORKAR21.UPD.bad, so that it neither resets the progress at every
// start nor blocks every later update.
#pragma once

#include <filesystem>
#include <string>

#include "lang/Text.h"

namespace files {


constexpr const char* kUpdateJournalName = "PORKAR21.UPD";
constexpr const char* kSetAsideJournalName = "PORKAR21.UPD.bad";

// What became of a journal found in a folder.
struct JournalResult {
    enum class Outcome {
        None,         // no journal
        Applied,      // the switch is finished
        SetAside,     // not one to apply: renamed to PORKAR21.UPD.bad
        Stuck,        // not one to apply, and it cannot be moved
        CannotApply,  // a good journal that could not be put in place: it stays
    };
    Outcome outcome = Outcome::None;

    // What the player is told, once; empty for None and Applied.
    lang::Text Message() const;
};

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
    bool journalSetAside = false;            // a damaged or foreign journal was renamed
};

// Takes the folder's lock without waiting for it (a held folder is
// FolderBusy) and updates it from shippedFolder's problem file. Reads only
// regular files within their limits, so no FIFO, device or endless file can
// hold it.
UpdateResult UpdateCollection(const std::filesystem::path& shippedFolder, const std::filesystem::path& folder);

// Finishes a switch cut short, when the folder holds a journal. The caller
// holds the folder's lock (or none is to be had). A journal that could not be applied stays for the next
// try, and the live files may then not belong together yet.
JournalResult FinishInterruptedUpdate(const std::filesystem::path& folder);

}  // namespace files
