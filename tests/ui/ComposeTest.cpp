// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Composing on the real window: presses change the stones, the verdict comes
// from the worker while the window goes on answering, a sound problem joins
// a collection in a real folder, a held folder is refused, and the position
// can be written out as a text board.
#include "WindowFixture.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>

#include "common/SoundProblem.h"
#include "files/FolderLock.h"
#include "files/Processes.h"
#include "files/ProgressFile.h"
#include "platform/Worker.h"
#include "rules/Notation.h"

using namespace porkar;

class ComposeTest : public WindowTest {
protected:
    // Three copies of a sound problem.
    TForm1& OpenSound()
    {
        WriteData({{"[A]", kSoundProblem}, {"[B]", kSoundProblem}, {"[C]", kSoundProblem}});
        TForm1& f = Open();
        f.Hooks().ask = [](const std::string&) { return true; };  // from the current problem
        f.Hooks().askText = [this](const std::string&, const std::string& start) {
            starts.push_back(start);
            return std::optional<std::string>("テスト");
        };
        return f;
    }
    // Lets the worker finish and its result reach the window.
    void AwaitVerdict()
    {
        for (int i = 0; i < 2000 && !form->Controls().Worker1->Idle(); ++i) {
            QApplication::processEvents();
            QTest::qWait(1);
        }
        ASSERT_TRUE(form->Controls().Worker1->Idle());
    }
    std::string Get(const QTemporaryDir& where, const std::string& name)
    {
        std::ifstream in(where.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> starts;
    QTemporaryDir other;
};

TEST_F(ComposeTest, PressesChangeTheStonesAndTheVerdictFollows)
{
    TForm1& f = OpenSound();
    const std::string problemLine = f.Controls().Label1->Caption();
    f.Menu().tsukuru->Click();
    ASSERT_TRUE(f.Editing());
    EXPECT_EQ(f.Controls().Label2->Caption(), "問題を作る 黒6 白6");
    EXPECT_EQ(f.Controls().Label1->Caption(), play::kJudging);
    AwaitVerdict();
    ASSERT_TRUE(f.ShownVerdict());
    EXPECT_EQ(f.ShownVerdict()->kind, play::VerdictKind::kSound) << f.Controls().Label1->Caption();
    EXPECT_TRUE(f.Menu().kuwaeru->Enabled());
    EXPECT_FALSE(f.Menu().hinto->Enabled()) << "no help while composing";

    // A right press takes a white stone away: judged again off the event loop.
    TPoint white{};
    ForEachPoint([&](int x, int y) { white = white.x == 0 && f.Session().Game().attempt.board[x][y] == ceWhite ? TPoint{x, y} : white; });
    PressPoint(white.x, white.y, Qt::RightButton);
    EXPECT_EQ(f.Session().Game().attempt.board[white.x][white.y], ceEmpty);
    EXPECT_EQ(f.Controls().Label1->Caption(), play::kJudging) << "the press returns before the verdict";
    EXPECT_FALSE(f.Menu().kuwaeru->Enabled());
    AwaitVerdict();
    EXPECT_EQ(f.Controls().Label1->Caption(), "石の数が違います (黒6 白5)");
    EXPECT_LE(f.Controls().Label1->Left() + f.Controls().Label1->Width(), f.ClientWidth()) << "the verdict fits the window";

    // Left on the empty point sets black; the second left press clears it.
    PressPoint(white.x, white.y);
    EXPECT_EQ(f.Session().Game().attempt.board[white.x][white.y], ceBlack);
    PressPoint(white.x, white.y);
    PressPoint(white.x, white.y, Qt::RightButton);
    AwaitVerdict();
    EXPECT_EQ(f.ShownVerdict()->kind, play::VerdictKind::kSound);

    // Esc ends the composing: the problem is back as it was.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(f.Editing());
    EXPECT_EQ(f.Controls().Label1->Caption(), problemLine);
    EXPECT_FALSE(f.Menu().kuwaeru->Visible());
    PressPoint(1, 1);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1) << "presses play again";
}

TEST_F(ComposeTest, ASoundProblemJoinsACollectionAndIsWrittenOut)
{
    TForm1& f = OpenSound();
    f.Menu().tsukuru->Click();
    AwaitVerdict();
    ASSERT_EQ(f.ShownVerdict()->kind, play::VerdictKind::kSound);
    f.Hooks().chooseFolder = [&](const std::string&) { return other.path().toStdString(); };
    f.Menu().kuwaeru->Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "問題集に加えました");
    EXPECT_EQ(Get(other, "PORKAR21.DAT"), "--------\n--------\n") << "a new collection, its problem unsolved";

    QTemporaryDir full;
    std::ofstream(full.filePath("PORKAR21.REN").toStdString(), std::ios::binary) << RenText(std::vector<TestProblem>(kMaxProblems, {"[A]", kSoundProblem}));
    f.Hooks().chooseFolder = [&](const std::string&) { return full.path().toStdString(); };
    f.Menu().kuwaeru->Click();
    EXPECT_EQ(messages.back(), "この問題集はいっぱいです (101 問)");

    // Into the game's own collection: in memory and on disk, the progress kept.
    const int before = f.Session().Game().collection.problemCount;
    f.Hooks().chooseFolder = [&](const std::string&) { return dir.path().toStdString(); };
    f.Menu().kuwaeru->Click();
    EXPECT_EQ(messages.back(), "問題集に加えました");
    EXPECT_EQ(f.Session().Game().collection.problemCount, before + 1);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(starts, (std::vector<std::string>{"", "テスト", "テスト"})) << "the author is remembered";
    EXPECT_EQ(ReadFile("PORKAR21.DAT").size(), 9u * (before + 2));

    const std::string file = Path("board.txt");
    f.Hooks().chooseSaveFile = [&] { return file; };
    f.Menu().kakidasu->Click();
    const std::string text = ReadFile("board.txt");
    EXPECT_EQ(text.rfind("Problem 1 of 1, author テスト\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n15  . . ."), std::string::npos) << text;

    // The game goes on with the added problem.
    Key(Qt::Key_Escape);
    f.Session().Game().attempt.currentProblem = before + 1;
    f.SetupProblem();
    EXPECT_EQ(f.Controls().Label1->Caption().rfind("第" + std::to_string(before + 1) + "問", 0), 0u) << f.Controls().Label1->Caption();
}

TEST_F(ComposeTest, AHeldFolderIsRefused)
{
    std::ofstream(other.filePath("PORKAR21.REN").toStdString()) << "";
    std::ofstream(other.filePath("PORKAR21.DAT").toStdString()) << "--------\n";
    Holder game([&] {
        static files::FolderLock lock(other.path().toStdString());
        return lock.Held();
    });
    ASSERT_TRUE(game.Ok());
    TForm1& f = OpenSound();
    f.Menu().tsukuru->Click();
    AwaitVerdict();
    f.Hooks().chooseFolder = [&](const std::string&) { return other.path().toStdString(); };
    f.Menu().kuwaeru->Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "ポルカラはすでに起動されています");
    EXPECT_EQ(Get(other, "PORKAR21.DAT"), "--------\n");
}

// Each folder chooser is titled by what it is for, in the language shown.
TEST_F(ComposeTest, EachFolderChooserSaysWhatItIsFor)
{
    TForm1& f = OpenSound();
    f.Menu().tsukuru->Click();
    AwaitVerdict();
    ASSERT_EQ(f.ShownVerdict()->kind, play::VerdictKind::kSound);
    const struct { const char* language; const char* open; const char* add; } cases[] = {
        {"ja", "コレクションを開く", "問題を加える問題集"},
        {"en", "Open collection", "Collection to add the problem to"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(f.UseLanguage(c.language));
        std::vector<std::string> captions;
        f.Hooks().chooseFolder = [&](const std::string& caption) {
            captions.push_back(caption);
            return std::string();  // cancelled
        };
        f.Menu().kuwaeru->Click();
        f.Menu().yameru->Click();
        f.Menu().hiraku->Click();
        EXPECT_EQ(captions, (std::vector<std::string>{c.add, c.open})) << c.language;
        f.Menu().tsukuru->Click();
        AwaitVerdict();
    }
    f.UseLanguage("ja");
    EXPECT_TRUE(messages.empty());
}
