// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <clocale>
#include <csignal>
#include <cstring>
#include <fstream>
#include <langinfo.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "files/ProgressFile.h"

#include "platform/Application.h"
#include "platform/EndRequests.h"
#include "common/Sounding.h"

using porkar::EndRequests;

namespace {

// Runs the event loop until done() or two seconds have passed.
template <typename Done>
bool ProcessUntil(Done done)
{
    // With a condition that is never true this simply keeps the event loop running for two
    // seconds, which the test of nested requests makes use of.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks once more, so a condition met in the very last pass still counts.
    return done();
}

}  // namespace

TEST(EndRequests, EachSignalBecomesOneCallOnTheEventLoop)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        int calls = 0;
        EndRequests requests([&calls] { ++calls; });
        ASSERT_EQ(std::raise(signal), 0);
        // raise() returns after the signal handler has run, so a count of 0 here shows that the
        // callback was put off to the event loop.
        EXPECT_EQ(calls, 0) << strsignal(signal) << ": handled inside the signal handler";
        EXPECT_TRUE(ProcessUntil([&] { return calls > 0; })) << strsignal(signal);
        // One more pass, which would bring out a second call for the same signal.
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1) << strsignal(signal);
    }
}

TEST(EndRequests, SignalsWhileARequestRunsAreDroppedNotNested)
{
    int calls = 0;
    int nested = 0;
    bool inside = false;
    EndRequests requests([&] {
        // Adds 1 only if the callback is entered while an earlier call is still running.
        nested += inside;
        inside = true;
        ++calls;
        if (calls == 1) {
            // A burst of signals while the way out shows a box (a nested loop).
            for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGTERM, SIGTERM})
                std::raise(signal);
            // Runs a nested loop for the full two seconds, so the burst has every chance to be
            // delivered while the first request is still busy.
            ProcessUntil([] { return false; });
        }
        inside = false;
    });
    std::raise(SIGTERM);
    ASSERT_TRUE(ProcessUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nested, 0);
    // Once the first request is over, a new one is heard again.
    std::raise(SIGHUP);
    EXPECT_TRUE(ProcessUntil([&] { return calls == 2; }));
    // Counts the first SIGTERM and the later SIGHUP. The five signals of the burst are not in it.
    EXPECT_EQ(requests.Delivered(), 2);
}

TEST(EndRequests, SignalsInsideTheSaveLeaveItWhole)
{
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("PORKAR21.DAT").toStdString();
    // The file holds one line more than there are problems, so the line of problem 1 is the
    // second. The temporary stream closes at the end of this statement, before anything else
    // touches the file.
    std::ofstream(file) << "--------\n--------\n";
    auto gs = std::make_unique<GameState>();
    gs->collection.problemCount = 1;
    gs->progress.solved[1] = 1;
    gs->progress.solvedDate[1] = "26/12/16";
    // Every system call of the save is hit by all three signals.
    files::SaveIo io;
    const auto burst = [] {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            std::raise(signal);
    };
    // Each hook raises the signals first and then makes the real call, so the result can be read
    // back from disk.
    io.write = [&](int fd, const char* data, size_t size) { burst(); return ::write(fd, data, size); };
    io.sync = [&](int fd) { burst(); return ::fsync(fd); };
    io.rename = [&](const char* from, const char* to) { burst(); return std::rename(from, to); };

    files::SaveResult result {};
    int calls = 0;
    // The save runs inside a request, so the bursts arrive while that request is busy. Everything
    // the callback refers to is declared before requests and outlives it.
    EndRequests requests([&] {
        ++calls;
        result = files::SaveProgress(file, Sounding(gs->progress, true), gs->collection.problemCount, io);
    });
    std::raise(SIGTERM);
    ASSERT_TRUE(ProcessUntil([&] { return calls > 0; }));
    EXPECT_EQ(result, files::SaveResult::Ok);
    std::stringstream saved;
    saved << std::ifstream(file).rdbuf();
    // Only the line of problem 1 has changed, and nothing is cut short or written twice.
    EXPECT_EQ(saved.str(), "--------\n26/12/16\n");
}

TEST(EndRequests, GivesTheSignalsBackWhenDestroyed)
{
    struct sigaction ignore {}, before {}, after {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // SIGHUP is set to be ignored first, an action that is easy to tell from a handler installed
    // by EndRequests. The action found before goes into before.
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &before), 0);
    {
        EndRequests requests([] {});
        struct sigaction during {};
        sigaction(SIGHUP, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_IGN);
    }
    // One call does two things: it stores the action left by the destructor in after and puts back
    // the one from before the test.
    sigaction(SIGHUP, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST(Utf8CharacterType, SwitchesACLocaleToUtf8)
{
    // Copied into a string because a later setlocale call may overwrite the text the pointer leads
    // to.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    // Starting from the C locale keeps a UTF-8 locale that was already set from passing the test
    // by itself.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    EXPECT_TRUE(porkar::TApplication::UseUtf8CharacterType());
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    // The locale belongs to the whole process, so the tests that follow get the old one back.
    std::setlocale(LC_CTYPE, saved.c_str());
}
