// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A new pack from the menu on the real window: made off the event loop while
// a progress box offers to cancel, written as a new collection folder and
// opened; a cancel leaves no folder behind. The generator itself is replaced
// by one that hands out shipped problems, or waits for the cancel.
#include "WindowFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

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
        f.Hooks().packsFolder = packs.path().toStdString();
        f.Hooks().askPack = [this](int startChoice) {
            startChoices.push_back(startChoice);
            return std::optional<ChoiceAndNumber>({choice, 2});  // 中級 unless told, two problems
        };
        return f;
    }
    void AwaitPack()
    {
        for (int i = 0; i < 5000 && !form->Controls().PackWorker->Idle(); ++i) {
            QApplication::processEvents();
            QTest::qWait(1);
        }
        ASSERT_TRUE(form->Controls().PackWorker->Idle());
    }
    std::vector<std::filesystem::path> Folders() const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(packs.path().toStdString()))
            found.push_back(entry.path());
        return found;
    }
    // Hands out the shipped problems 1 and 2 as the pack.
    void MakeShippedProblems()
    {
        form->Hooks().makePack = [](const compose::PackRequest&, const compose::Progress& progress) {
            GameState shipped;
            files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", shipped.collection);
            std::vector<compose::Problem> made(2);
            for (int n = 0; n < 2; ++n) {
                std::memcpy(made[n].position.cell, shipped.collection.problemBoard[n + 1],
                            sizeof made[n].position.cell);
                progress(n + 1, 2);
            }
            return std::optional(made);
        };
    }
    QTemporaryDir packs;
    int choice = 1;
    std::vector<int> startChoices;
};

TEST_F(NewPackTest, AMadePackIsWrittenAndOpened)
{
    TForm1& f = OpenWithPacks();
    GameState shipped;
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", shipped.collection), lsOk);
    compose::PackRequest seen{};
    f.Hooks().makePack = [&](const compose::PackRequest& request, const compose::Progress& progress) {
        seen = request;
        std::vector<compose::Problem> made(2);
        for (int n = 0; n < 2; ++n) {
            std::memcpy(made[n].position.cell, shipped.collection.problemBoard[n + 1], sizeof made[n].position.cell);
            progress(n + 1, 2);
        }
        return std::optional(made);
    };
    f.Menu().atarashii->Click();
    EXPECT_TRUE(f.Controls().Progress1->Visible());
    AwaitPack();
    EXPECT_EQ(seen.level, compose::Level::kMedium);
    EXPECT_EQ(seen.count, 2);
    EXPECT_FALSE(f.Controls().Progress1->Visible());
    const std::vector<std::filesystem::path> folders = Folders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_NE(folders[0].filename().string().find("-中級"), std::string::npos) << folders[0];
    EXPECT_EQ(f.Folder(), folders[0]) << "the new pack is the collection played";
    EXPECT_EQ(f.Session().Game().collection.problemCount, 2);
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:-------- ポルカラ 作");
    EXPECT_TRUE(messages.empty());
}

TEST_F(NewPackTest, ACancelWritesNothingAndTheWindowAnswersMeanwhile)
{
    TForm1& f = OpenWithPacks();
    std::atomic<bool> started = false;
    f.Hooks().makePack = [&](const compose::PackRequest&, const compose::Progress& progress) {
        started = true;
        while (progress(0, 2))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::optional<std::vector<compose::Problem>>();
    };
    f.Menu().atarashii->Click();
    while (!started)
        QApplication::processEvents();
    Settle();
    EXPECT_TRUE(f.Controls().Progress1->Visible()) << "the event loop runs while the pack is made";
    EXPECT_FALSE(f.Controls().PackWorker->Idle());
    f.Controls().Progress1->Cancel();
    AwaitPack();
    EXPECT_FALSE(f.Controls().Progress1->Visible());
    EXPECT_TRUE(Folders().empty()) << "no half collection";
    EXPECT_EQ(f.Folder(), std::filesystem::path(dir.path().toStdString()));
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:-------- A 作");
}

TEST_F(NewPackTest, TheWindowGoingAwayGivesUpThePack)
{
    TForm1& f = OpenWithPacks();
    std::atomic<bool> started = false, cancelled = false;
    f.Hooks().makePack = [&](const compose::PackRequest&, const compose::Progress& progress) {
        started = true;
        while (progress(0, 2))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cancelled = true;
        return std::optional<std::vector<compose::Problem>>();
    };
    f.Menu().atarashii->Click();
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
    f.Hooks().packsFolder = packs.filePath("file").toStdString();
    bool made = false;
    f.Hooks().makePack = [&](const compose::PackRequest&, const compose::Progress&) {
        made = true;
        return std::optional<std::vector<compose::Problem>>();
    };
    f.Menu().atarashii->Click();
    EXPECT_TRUE(f.Controls().PackWorker->Idle());
    AwaitPack();
    EXPECT_FALSE(made);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "問題集のフォルダが作れません");
    EXPECT_FALSE(f.Controls().Progress1->Visible());
}

// The folder is named by the date and the level as the player reads it.
TEST_F(NewPackTest, TheFolderIsNamedByTheLevelInTheLanguageShown)
{
    const struct { const char* language; int choice; const char* ending; } cases[] = {
        {"ja", 0, "-初級"}, {"ja", 2, "-上級"}, {"en", 0, "-Easy"}, {"en", 1, "-Medium"}, {"en", 2, "-Hard"},
    };
    for (const auto& c : cases) {
        TForm1& f = OpenWithPacks();
        ASSERT_TRUE(f.UseLanguage(c.language));
        MakeShippedProblems();
        choice = c.choice;
        f.Menu().atarashii->Click();
        AwaitPack();
        const std::string name = f.Folder().filename().string();
        EXPECT_TRUE(name.ends_with(c.ending)) << c.language << ": " << name;
        EXPECT_EQ(f.Folder().parent_path(), std::filesystem::path(packs.path().toStdString()));
        f.UseLanguage("ja");
    }
    EXPECT_TRUE(messages.empty());
}

// The dialog starts at the level chosen last, in this window and the next,
// remembered in the settings and never in the progress file; a remembered
// value that names no level starts at the first.
TEST_F(NewPackTest, TheDialogStartsAtTheLevelChosenLast)
{
    TForm1& f = OpenWithPacks();
    MakeShippedProblems();
    const std::string progress = ReadFile("PORKAR21.DAT");
    choice = 2;
    f.Menu().atarashii->Click();
    AwaitPack();
    choice = 1;
    form->Hooks().packsFolder.clear();  // 中級 asked for, then no folder to make it in
    form->Menu().atarashii->Click();
    EXPECT_EQ(startChoices, (std::vector<int>{0, 2}));
    EXPECT_EQ(ReadFile("PORKAR21.DAT"), progress);

    form.reset();
    OpenWithPacks();
    form->Hooks().packsFolder.clear();  // nothing made: only the start is seen
    form->Menu().atarashii->Click();
    EXPECT_EQ(startChoices.back(), 1) << "the next window starts where this one ended";

    // The real dialog shows that level first.
    int shown = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            shown = dialog->findChild<QComboBox*>()->currentIndex();
            dialog->reject();
        }
    });
    poll.start(5);
    form.reset();
    WriteData({{"[A]", {}}});
    Open();
    form->Menu().atarashii->Click();
    EXPECT_EQ(shown, 1);

    // Each file differs in length from the one before: a rewrite within one
    // tick of the file clock is seen by its size alone.
    for (const char* damaged : {"level=42\n", "level=abc\n", "level=1, 2\n", "level=\n", "level=0\n"}) {
        form.reset();
        WriteFile("settings.ini", std::string("[newCollection]\n") + damaged);
        OpenWithPacks();
        form->Hooks().askPack = [this](int startChoice) {
            startChoices.push_back(startChoice);
            return std::optional<ChoiceAndNumber>();  // cancelled: nothing remembered
        };
        form->Menu().atarashii->Click();
        EXPECT_EQ(startChoices.back(), 0) << damaged;
    }
}
