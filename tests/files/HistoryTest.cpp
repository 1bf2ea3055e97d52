// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of attempts on real files: appended line by line, read back
// past damage, and ignored whenever it cannot be used.
#include "files/History.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Processes.h"
#include "TempFolder.h"

using namespace files;

namespace {

// Fixes every field except number, outcome and help, so two calls with equal arguments give
// attempts that format to the same line.
Attempt Sample(int number, const std::string& outcome, const std::string& help = "-")
{
    Attempt a;
    a.when = "2026-12-16T13:50:09";
    // One character per point of the 15 by 15 board: 112 + 1 + 112 = 225, with the stone at index
    // 112 = 7 * 15 + 7, the centre.
    a.stones = std::string(112, '.') + "X" + std::string(112, '.');
    a.folder = "/home/player/.local/share/porkar21";
    a.number = number;
    a.outcome = outcome;
    a.moves = 2;
    a.help = help;
    a.seconds = 41;
    return a;
}

TEST(HistoryTest, AttemptsAppendAndReadBackPastDamagedLines)
{
    TempFolder folder;
    // The test makes neither "state" nor "porkar21", so the first append has to create both.
    const auto file = folder.path() / "state" / "porkar21" / "history";
    ASSERT_TRUE(AppendAttempt(file, Sample(1, "double-three")));
    ASSERT_TRUE(AppendAttempt(file, Sample(1, "solved", "hs")));  // a second attempt at once
    struct stat info {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Damage of every kind between and after the good lines.
    const std::string good = folder.Read("state/porkar21/history");
    const std::string line = AttemptLine(Sample(3, "abandoned"));
    // The two appended lines stay in front, and only one later line is whole and acceptable. The
    // "lost" line has the same shape as that one and differs only in number and outcome, so its
    // outcome alone makes it unreadable.
    folder.Write("state/porkar21/history",
                 good + "garbage\n" + line.substr(0, 40) + "\n" + line + "\tmore\n" +
                     AttemptLine(Sample(2, "lost")) + "\n" + line + "\n" + "\xff\xfe\x00\x01\n" + line.substr(0, 60));
    const std::vector<Attempt> back = ReadHistory(file);
    // Two appended attempts plus the undamaged number 3; a bad line costs only itself and does not
    // end the reading.
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].outcome, "double-three");
    EXPECT_FALSE(back[0].Helped());
    EXPECT_TRUE(back[1].Solved());
    EXPECT_EQ(back[1].help, "hs");
    EXPECT_EQ(back[1].seconds, 41);
    EXPECT_EQ(back[2].number, 3);
    // Formatting the parsed attempt again must give the same bytes, which covers the fields not
    // compared one by one.
    EXPECT_EQ(AttemptLine(back[2]), line);
}

TEST(HistoryTest, WhatCannotBeUsedIsIgnored)
{
    TempFolder folder;
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO can block until the other end is opened, so a child takes that risk. It
    // returns 1 for a successful append, so 0 means refused.
    EXPECT_EQ(RunInChild([&] { return AppendAttempt(fifo, Sample(1, "solved")) ? 1 : 0; }), 0);
    EXPECT_EQ(RunInChild([&] { return static_cast<int>(ReadHistory(fifo).size()); }), 0);

    const auto link = folder.path() / "link";
    // Empty from the start, so any byte written through the link shows up below.
    const auto target = folder.Write("target", "");
    std::filesystem::create_symlink(target, link);
    EXPECT_FALSE(AppendAttempt(link, Sample(1, "solved"))) << "a link is never the history";
    EXPECT_EQ(folder.Read("target"), "");

    EXPECT_TRUE(ReadHistory(folder.path() / "missing").empty());
    EXPECT_FALSE(AppendAttempt({}, Sample(1, "solved")));
    Attempt broken = Sample(1, "solved");
    broken.folder = "two\tfields";
    EXPECT_FALSE(AppendAttempt(folder.path() / "h", broken)) << "a field may not split the line";

    const auto locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    // Root ignores permission bits, so the last argument makes the child give up root; otherwise
    // mode 0555 would stop nothing.
    EXPECT_EQ(RunInChild([&] { return AppendAttempt(locked / "history", Sample(1, "solved")) ? 1 : 0; }, 10, true), 0)
        << "a read-only folder";
}

TEST(HistoryTest, TheFileFollowsTheXdgRules)
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // Copied because setenv may invalidate the text getenv returned; afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = state ? state : "";
    ::setenv("XDG_STATE_HOME", "/tmp/state", 1);
    EXPECT_EQ(HistoryFile(), "/tmp/state/porkar21/history");
    ::setenv("XDG_STATE_HOME", "relative", 1);  // ignored, as the rules say
    ::setenv("HOME", ::getenv("HOME") ? ::getenv("HOME") : "/root", 1);
    EXPECT_EQ(HistoryFile(), std::filesystem::path(::getenv("HOME")) / ".local/state/porkar21/history");
    // An unset variable is removed again rather than left as an empty string.
    if (state)
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

}  // namespace
