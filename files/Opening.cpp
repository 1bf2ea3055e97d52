// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Opening.h"

#include "files/ProgressFile.h"

namespace files {

FolderOpening OpenFolder(const std::filesystem::path& folder, bool makeProgress)
{
    FolderOpening opening;
    opening.lock = std::make_unique<FolderLock>(folder);
    if (opening.lock->HeldElsewhere()) {
        opening.outcome = FolderOpening::Outcome::Busy;
        return opening;
    }
    opening.lock->RemoveStaleTemporaries();
    opening.journal = FinishInterruptedUpdate(folder);
    opening.notice = opening.journal.Message();
    // Old problems with the new dates, or the reverse: a solve made on them
    // would be undone when the journal is applied at last.
    if (opening.journal.outcome == JournalResult::Outcome::CannotApply) {
        opening.outcome = FolderOpening::Outcome::Refused;
        return opening;
    }
    if (makeProgress)
        EnsureProgressFile(folder);
    return opening;
}

}  // namespace files
