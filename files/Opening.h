// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into a collection folder, whether it is the folder of the
// start, one named on the command line, one from the recent list or the
// folder chooser, a new collection or the target of a composed problem: take
// the folder's lock, clear what killed saves left, finish an update cut short
// and only then, where asked, give the folder its progress file. No folder is
// read before that, so no way in can show old problems with new dates.
#pragma once

#include <filesystem>
#include <memory>

#include "files/FolderLock.h"
#include "files/Update.h"
#include "lang/Text.h"

namespace files {

struct FolderOpening {
    enum class Outcome {
        Ready,    // the folder may be read and played
        Busy,     // another game of this user holds it: nothing touched
        Refused,  // an update of it cannot be finished: notice says why
    };
    Outcome outcome = Outcome::Ready;
    std::unique_ptr<FolderLock> lock;
    JournalResult journal;  // what became of an update cut short
    lang::Text notice;      // what to tell the player once, even when Ready
};

// makeProgress: a folder without a progress file gets one with every problem
// unsolved (a collection named by the player); the working folder of a start
// keeps its files as they are.
FolderOpening OpenFolder(const std::filesystem::path& folder, bool makeProgress);

}  // namespace files
