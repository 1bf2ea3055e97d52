// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A new pack from the menu on the real window: made off the event loop while
// a progress box offers to cancel, written as a new collection folder and
// opened; a cancel leaves no folder behind. The generator itself is replaced
// by one that hands out shipped problems, or waits for the cancel.
#include "WindowFixture.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "platform/ProgressBox.h"
#include "platform/Worker.h"

using namespace porkar;

class NewPackTest : public WindowTest {
protected:
    TForm1& OpenWithPacks()
    {
        WriteData({{"[A]", {}}});
        TForm1& f = Open();
        f.packsFolder = packs.path().toStdString();
        f.askPack = [this] {
            asked = true;
            return std::optional<ChoiceAndNumber>({1, 2});  // 中級, two problems
        };
        return f;
    }
    void AwaitPack()
    {
        for (int i = 0; i < 5000 && !form->PackWorker->Idle(); ++i) {
            QApplication::processEvents();
            QTest::qWait(1);
        }
        ASSERT_TRUE(form->PackWorker->Idle());
    }
    std::vector<std::filesystem::path> Folders() const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(packs.path().toStdString()))
            found.push_back(entry.path());
        return found;
    }
    QTemporaryDir packs;
    bool asked = false;
};

TEST_F(NewPackTest, AMadePackIsWrittenAndOpened)
{
    TForm1& f = OpenWithPacks();
    GameState shipped;
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", shipped.collection), lsOk);
    compose::PackRequest seen{};
    f.makePack = [&](const compose::PackRequest& request, const compose::Progress& progress) {
        seen = request;
        std::vector<compose::Problem> made(2);
        for (int n = 0; n < 2; ++n) {
            std::memcpy(made[n].position.cell, shipped.collection.problemBoard[n + 1], sizeof made[n].position.cell);
            progress(n + 1, 2);
        }
        return std::optional(made);
    };
    f.atarashii->Click();
    EXPECT_TRUE(f.Progress1->Visible());
    AwaitPack();
    EXPECT_EQ(seen.level, compose::Level::kMedium);
    EXPECT_EQ(seen.count, 2);
    EXPECT_FALSE(f.Progress1->Visible());
    const std::vector<std::filesystem::path> folders = Folders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_NE(folders[0].filename().string().find("-中級"), std::string::npos) << folders[0];
    EXPECT_EQ(f.Folder(), folders[0]) << "the new pack is the collection played";
    EXPECT_EQ(f.Session().Game().collection.problemCount, 2);
    EXPECT_EQ(f.Label1->Caption(), "第1問:-------- ポルカラ 作");
    EXPECT_TRUE(messages.empty());
}

TEST_F(NewPackTest, ACancelWritesNothingAndTheWindowAnswersMeanwhile)
{
    TForm1& f = OpenWithPacks();
    std::atomic<bool> started = false;
    f.makePack = [&](const compose::PackRequest&, const compose::Progress& progress) {
        started = true;
        while (progress(0, 2))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::optional<std::vector<compose::Problem>>();
    };
    f.atarashii->Click();
    while (!started)
        QApplication::processEvents();
    Settle();
    EXPECT_TRUE(f.Progress1->Visible()) << "the event loop runs while the pack is made";
    EXPECT_FALSE(f.PackWorker->Idle());
    f.Progress1->Cancel();
    AwaitPack();
    EXPECT_FALSE(f.Progress1->Visible());
    EXPECT_TRUE(Folders().empty()) << "no half collection";
    EXPECT_EQ(f.Folder(), std::filesystem::path(dir.path().toStdString()));
    EXPECT_EQ(f.Label1->Caption(), "第1問:-------- A 作");
}

TEST_F(NewPackTest, TheWindowGoingAwayGivesUpThePack)
{
    TForm1& f = OpenWithPacks();
    std::atomic<bool> started = false, cancelled = false;
    f.makePack = [&](const compose::PackRequest&, const compose::Progress& progress) {
        started = true;
        while (progress(0, 2))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cancelled = true;
        return std::optional<std::vector<compose::Problem>>();
    };
    f.atarashii->Click();
    while (!started)
        QApplication::processEvents();
    form.reset();  // returns once the worker has seen the cancel
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(Folders().empty());
}

// A place where no folder can be made is told at once, before any problem is
// made, not after the minutes of making them.
TEST_F(NewPackTest, AnUnwritablePlaceIsToldBeforeAnyProblemIsMade)
{
    TForm1& f = OpenWithPacks();
    std::ofstream(packs.filePath("file").toStdString()) << "not a folder";
    f.packsFolder = packs.filePath("file").toStdString();
    bool made = false;
    f.makePack = [&](const compose::PackRequest&, const compose::Progress&) {
        made = true;
        return std::optional<std::vector<compose::Problem>>();
    };
    f.atarashii->Click();
    EXPECT_TRUE(f.PackWorker->Idle());
    AwaitPack();
    EXPECT_FALSE(made);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "問題集のフォルダが作れません");
    EXPECT_FALSE(f.Progress1->Visible());
}
