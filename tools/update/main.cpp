// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-update SHIPPED_FOLDER GAME_FOLDER: brings a player's game folder to
// the shipped problem collection, carrying the solved dates over (see
// files/Update.h). A folder a running game holds is left alone, with status
// 0, so that a launcher goes on and the game itself reports that it runs.
#include <cstdio>
#include <cstring>

#include "files/Update.h"
#include "lang/Version.h"

namespace {

constexpr const char* kUsageLine = "usage: porkar21-update SHIPPED_FOLDER GAME_FOLDER\n";
constexpr const char* kUsageMore =
    "Brings the game folder to the shipped problem collection, carrying the solved dates over;\n"
    "the old files are kept as PORKAR21.REN.old and PORKAR21.DAT.old.\n";

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return (std::fputs(kUsageLine, stdout) < 0) | (std::fputs(kUsageMore, stdout) < 0);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return std::fputs(lang::VersionText("porkar21-update").c_str(), stdout) < 0;
    if (argc != 3) {
        std::fputs(kUsageLine, stderr);
        return 2;
    }
    using Outcome = files::UpdateResult::Outcome;
    const files::UpdateResult result = files::UpdateCollection(argv[1], argv[2]);
    if (result.journalSetAside)
        std::fprintf(stderr,
                     "porkar21-update: the journal of an earlier update in %s was damaged or not yours; it is kept "
                     "as %s and was not applied\n",
                     argv[2], files::kSetAsideJournalName);
    switch (result.outcome) {
    case Outcome::Unchanged: return 0;
    case Outcome::FolderBusy:
        std::fprintf(stderr, "porkar21-update: a game is running on %s; its files are left alone\n", argv[2]);
        return 0;
    case Outcome::Updated:
        std::fprintf(stderr,
                     "porkar21-update: new problem collection; %d of %d solved dates carried over, the old files "
                     "are kept as %s and %s\n",
                     result.carried, result.solvedBefore, result.keptProblems.c_str(), result.keptProgress.c_str());
        return 0;
    case Outcome::Failed: break;
    }
    std::fprintf(stderr, "porkar21-update: %s; the problem and progress files are left as they were\n",
                 result.reason.c_str());
    return 1;
}
