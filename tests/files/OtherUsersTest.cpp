// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What another user of the machine can do to a player's game: plant links and
// journals in folders the player opens. Run as root, the player is "nobody"
// and the other user a second unprivileged id; as anyone else, the cases
// that need a second user are skipped.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Processes.h"
#include "ProblemText.h"
#include "TempFolder.h"
#include "files/Opening.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "files/Update.h"

using namespace files;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kStranger = 65533;

const std::string kProblems = ProblemRecord("[a]", Diagram(8, std::string(15, '.'))) +
                              ProblemRecord("[b]", Diagram(9, std::string(15, '.')));
const std::string kProgress = "--------\n26/01/02\n26/01/03\n";
const std::string kNewProblems = ProblemRecord("[c]", Diagram(7, std::string(15, '.')));
const std::string kNewProgress = "--------\n26/01/03\n";

std::string Journal(const std::string& progress, const std::string& problems)
{
    return "PORKAR21 update journal\n" + std::to_string(progress.size()) + " " + std::to_string(problems.size()) +
           "\n" + progress + problems;
}

class OtherUsers : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = ::geteuid() == 0;
        player_ = root_ ? kNobody : ::geteuid();
        Own(state.path(), player_, 0700);
    }

    // Runs fn as the player, with the player's own state folder.
    int AsPlayer(const std::function<int()>& fn)
    {
        return RunInChild(
            [&] {
                ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
                return fn();
            },
            10, root_);
    }

    static void Own(const fs::path& path, uid_t uid, mode_t mode)
    {
        ASSERT_EQ(::lchown(path.c_str(), uid, uid), 0) << path;
        if (!fs::is_symlink(path)) {
            ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
        }
    }

    bool root_ = false;
    uid_t player_ = 0;
    TempFolder state;
};

// Another user's folder whose progress file leads to the player's private
// progress (or to any file of the player's): a save there fails and is
// reported as failed, and the file it led to keeps its bytes.
TEST_F(OtherUsers, ALinkAnotherUserPlantedLeadsNoSaveToThePlayersFiles)
{
    if (!root_)
        GTEST_SKIP() << "needs root to act as two users";
    TempFolder mine, theirs;
    mine.Write(kProgressFileName, kProgress);
    mine.Write("notes.txt", "my notes\n");
    Own(mine.path(), player_, 0700);
    Own(mine.path() / kProgressFileName, player_, 0600);
    Own(mine.path() / "notes.txt", player_, 0600);
    theirs.Write(kProblemFileName, kNewProblems);
    Own(theirs.path(), kStranger, 0755);
    Own(theirs.path() / kProblemFileName, kStranger, 0644);
    for (const char* target : {kProgressFileName, "notes.txt"}) {
        fs::remove(theirs.path() / kProgressFileName);
        fs::create_symlink(mine.path() / target, theirs.path() / kProgressFileName);
        Own(theirs.path() / kProgressFileName, kStranger, 0);
        const int saved = AsPlayer([&] {
            auto gs = std::make_unique<GameState>();
            gs->progress.solved[1] = 1, gs->progress.solvedDate[1] = "26/12/18";
            return static_cast<int>(SaveProgress(theirs.path() / kProgressFileName, gs->progress, 1));
        });
        EXPECT_EQ(saved, static_cast<int>(SaveResult::CannotWrite)) << target;
        EXPECT_EQ(mine.Read(kProgressFileName), kProgress) << target;
        EXPECT_EQ(mine.Read("notes.txt"), "my notes\n") << target;
    }
    // The player's own link is followed as ever.
    TempFolder linked;
    Own(linked.path(), player_, 0700);
    fs::create_symlink(mine.path() / kProgressFileName, linked.path() / kProgressFileName);
    Own(linked.path() / kProgressFileName, player_, 0);
    EXPECT_EQ(AsPlayer([&] {
                  auto gs = std::make_unique<GameState>();
                  return static_cast<int>(SaveProgress(linked.path() / kProgressFileName, gs->progress, 2));
              }),
              static_cast<int>(SaveResult::Ok));
    EXPECT_EQ(mine.Read(kProgressFileName), "--------\n--------\n--------\n");
    EXPECT_TRUE(fs::is_symlink(linked.path() / kProgressFileName));
}

// Only the player's own journal, a regular file, whole and consistent, is
// applied; any other is set aside (or, where it cannot be moved, left for
// the player to remove) and the live files stay as they are.
TEST_F(OtherUsers, AJournalIsAppliedOnlyWhenItIsThePlayersOwnWholeAndConsistent)
{
    using Outcome = JournalResult::Outcome;
    const std::string good = Journal(kNewProgress, kNewProblems);
    const struct {
        const char* name;
        std::string journal;
        bool stranger;      // the journal is the other user's
        mode_t folderMode;  // of the folder, the player's unless sticky
        bool link;          // the journal is a link to a file holding it
        Outcome expected;
    } cases[] = {
        {"the player's own", good, false, 0700, false, Outcome::Applied},
        {"truncated", good.substr(0, good.size() - 5), false, 0700, false, Outcome::SetAside},
        {"garbage", "PORKAR21 update journal\nx y\n", false, 0700, false, Outcome::SetAside},
        {"progress of another length", Journal(kProgress, kNewProblems), false, 0700, false, Outcome::SetAside},
        {"a link to a good one", good, false, 0700, true, Outcome::SetAside},
        {"another user's, in a shared folder", good, true, 0777, false, Outcome::SetAside},
        {"another user's, in a sticky shared folder", good, true, 01777, false, Outcome::Stuck},
    };
    for (const auto& c : cases) {
        if (c.stranger && !root_)
            continue;
        TempFolder game, elsewhere;
        game.Write(kProblemFileName, kProblems);
        game.Write(kProgressFileName, kProgress);
        const fs::path journal = game.path() / kUpdateJournalName;
        if (c.link) {
            elsewhere.Write("journal", c.journal);
            fs::create_symlink(elsewhere.path() / "journal", journal);
        } else {
            game.Write(kUpdateJournalName, c.journal);
        }
        const bool applied = c.expected == Outcome::Applied;
        if (root_) {
            // Only the owner of a sticky folder may move another's file in it.
            Own(game.path(), (c.folderMode & S_ISVTX) ? kStranger : player_, c.folderMode);
            Own(game.path() / kProblemFileName, player_, 0600);
            Own(game.path() / kProgressFileName, player_, 0600);
            Own(journal, c.stranger ? kStranger : player_, 0644);
        }
        const int outcome = AsPlayer([&] {
            const FolderOpening opening = OpenFolder(game.path(), true);
            // The player is told of every journal not applied; once, unless
            // it is still there to be removed.
            const bool told = !opening.notice.Empty();
            const bool silent = FinishInterruptedUpdate(game.path()).Message().Empty() != (c.expected == Outcome::Stuck);
            return opening.outcome == FolderOpening::Outcome::Ready && told == !applied && silent
                       ? static_cast<int>(opening.journal.outcome)
                       : 99;
        });
        EXPECT_EQ(outcome, static_cast<int>(c.expected)) << c.name;
        EXPECT_EQ(game.Read(kProblemFileName), applied ? kNewProblems : kProblems) << c.name;
        EXPECT_EQ(game.Read(kProgressFileName), applied ? kNewProgress : kProgress) << c.name;
        EXPECT_EQ(fs::exists(fs::symlink_status(journal)), c.expected == Outcome::Stuck) << c.name;
        EXPECT_EQ(fs::exists(fs::symlink_status(game.path() / kSetAsideJournalName)), c.expected == Outcome::SetAside)
            << c.name;
        if (c.link) {
            EXPECT_EQ(elsewhere.Read("journal"), c.journal) << c.name;
        }
    }
}

}  // namespace
