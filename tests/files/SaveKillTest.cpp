// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// SIGKILL cannot be handled, so a save it interrupts must leave the progress
// file whole: the old content or the new, never a mix or nothing.
#include "files/ProgressFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "common/Sounding.h"

using namespace files;

// Kills a child in the middle of an endless save loop and checks that the file then equals one of
// two complete contents. Both contents are made first by one undisturbed save each. In each round
// the child alternates between the two states, and a pipe tells the parent that it is running
// before the random delay starts.
TEST(SaveKillTest, KillDuringASaveLoopLeavesTheOldOrTheNewFile)
{
    TempFolder folder;
    const auto file = folder.path() / kProgressFileName;
    auto unsolved = std::make_unique<GameState>();
    auto solved = std::make_unique<GameState>();
    unsolved->collection.problemCount = solved->collection.problemCount = kMaxProblems;
    for (int n = 1; n <= kMaxProblems; ++n) {
        unsolved->progress.solvedDate[n] = kUnsolvedText;
        solved->progress.solved[n] = 1;
        // Days run from 10 to 29, so every date fills its eight bytes.
        solved->progress.solvedDate[n] = "26/12/" + std::to_string(10 + n % 20);
    }
    std::string contents[2];
    for (int i = 0; i < 2; ++i) {
        // A save needs a file to replace; without one it gives NotFound.
        folder.Write(kProgressFileName, "");
        ASSERT_EQ(SaveProgress(file, Sounding((i ? solved : unsolved)->progress, i == 0), kMaxProblems), SaveResult::Ok);
        contents[i] = folder.Read(kProgressFileName);
    }

    // The fixed seed repeats the same delays in each run.
    std::mt19937 random(12345);
    int seen[2] = {0, 0};
    for (int round = 0; round < 40; ++round) {
        folder.Write(kProgressFileName, contents[0]);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (::write(ready[1], "r", 1) != 1)
                ::_exit(2);
            // Starts with the solved state, since the file holds the unsolved one.
            for (int i = 1;; ++i)
                SaveProgress(file, Sounding((i % 2 ? solved : unsolved)->progress, i % 2 == 0), kMaxProblems);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that ended by itself would make the round prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::string now = folder.Read(kProgressFileName);
        ASSERT_TRUE(now == contents[0] || now == contents[1]) << "round " << round << ":\n" << now;
        ++seen[now == contents[1]];
    }
    // Recorded, not checked: the split depends on timing.
    RecordProperty("old", seen[0]);
    RecordProperty("new", seen[1]);
}
