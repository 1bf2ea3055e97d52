// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Collections in real folders: opened from the menu after the current one is
// saved, refused when another game holds them, remembered in the settings.
#include "WindowFixture.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>

#include "files/FolderLock.h"
#include "files/Processes.h"

using namespace porkar;

class CollectionTest : public WindowTest {
protected:
    void Put(const QTemporaryDir& where, const std::string& name, const std::string& bytes)
    {
        std::ofstream(where.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary) << bytes;
    }
    std::string Get(const QTemporaryDir& where, const std::string& name)
    {
        std::ifstream in(where.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    QTemporaryDir other, held;
};

TEST_F(CollectionTest, OpeningSavesTheCurrentOneAndPlaysTheNew)
{
    WriteData({{"[A]", {".XXXX.........."}}});
    Put(other, "PORKAR21.REN", RenText({{"[B]", {}}, {"[C]", {}}}));  // no progress file yet
    TForm1& f = Open();
    f.Menu().soff->Click();
    std::filesystem::remove(Path("PORKAR21.DAT"));
    WriteFile("PORKAR21.DAT", "--------\n--------\n");  // the save of the change failed meanwhile
    f.Session().Game().progressChanged = 1;
    f.Hooks().chooseFolder = [&](const std::string&) { return other.path().toStdString(); };
    f.Menu().hiraku->Click();

    EXPECT_EQ(ReadFile("PORKAR21.DAT"), "00000000\n--------\n") << "the old collection saved first";
    EXPECT_EQ(f.Folder(), std::filesystem::path(other.path().toStdString()).lexically_normal());
    EXPECT_EQ(f.Session().Game().collection.problemCount, 2);
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:-------- B 作");
    EXPECT_EQ(Get(other, "PORKAR21.DAT"), "--------\n--------\n--------\n") << "made with every problem unsolved";
    EXPECT_TRUE(f.Menu().son->Checked()) << "the new collection's sound word";
    PressPoint(8, 8);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1) << "the new problem is played";

    // Remembered, and the menu lists it.
    ASSERT_TRUE(f.Menu().recentItems[0]->Visible());
    EXPECT_NE(f.Menu().recentItems[0]->Caption().find(other.path().toStdString()), std::string::npos);
    EXPECT_FALSE(f.Menu().recentItems[1]->Visible());
    TForm1& again = Open();
    ASSERT_TRUE(again.Menu().recentItems[0]->Visible()) << "the settings keep the list";
    again.Menu().recentItems[0]->Click();
    EXPECT_EQ(again.Session().Game().collection.problemCount, 2);
}

// A folder an update left half switched (its progress already the new
// collection's, its problems still the old) is finished before it is shown,
// from the recent list as from the chooser; a damaged journal is set aside
// with a word and the folder opens as it is.
TEST_F(CollectionTest, AFolderWithAPendingUpdateIsFinishedBeforeItIsShown)
{
    WriteData({{"[A]", {}}});
    const std::string problems = RenText({{"[C]", {}}});
    const std::string progress = "--------\n26/01/03\n";
    Put(other, "PORKAR21.REN", RenText({{"[B]", {}}}));
    Put(other, "PORKAR21.DAT", progress);
    Put(other, "PORKAR21.UPD", "PORKAR21 update journal\n" + std::to_string(progress.size()) + " " +
                                   std::to_string(problems.size()) + "\n" + progress + problems);
    TForm1& f = Open();
    ASSERT_TRUE(f.OpenCollection(other.path().toStdString()));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:26/01/03 C 作");
    EXPECT_EQ(Get(other, "PORKAR21.REN"), problems);
    EXPECT_FALSE(std::filesystem::exists(other.filePath("PORKAR21.UPD").toStdString()));

    Put(held, "PORKAR21.REN", RenText({{"[B]", {}}}));
    Put(held, "PORKAR21.DAT", "--------\n--------\n");
    Put(held, "PORKAR21.UPD", "PORKAR21 update journal\n7");
    ASSERT_TRUE(f.OpenCollection(held.path().toStdString()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("PORKAR21.UPD.bad"), std::string::npos) << messages[0];
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:-------- B 作");
    EXPECT_EQ(Get(held, "PORKAR21.UPD.bad"), "PORKAR21 update journal\n7");
    ASSERT_TRUE(f.OpenCollection(other.path().toStdString()));
    ASSERT_TRUE(f.OpenCollection(held.path().toStdString()));
    EXPECT_EQ(messages.size(), 1u) << "told once";
}

TEST_F(CollectionTest, AHeldOrBrokenFolderIsRefusedAndTheGameGoesOn)
{
    WriteData({{"[A]", {}}});
    Put(held, "PORKAR21.REN", RenText({{"[B]", {}}}));
    Put(held, "PORKAR21.DAT", "--------\n--------\n");
    Holder game([&] {
        static files::FolderLock lock(held.path().toStdString());
        return lock.Held();
    });
    ASSERT_TRUE(game.Ok());
    TForm1& f = Open();
    EXPECT_FALSE(f.OpenCollection(held.path().toStdString()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "ポルカラはすでに起動されています");
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:-------- A 作") << "still the old collection";

    Put(other, "PORKAR21.REN", "[B] 1 2 3");  // a record cut short
    EXPECT_FALSE(f.OpenCollection(other.path().toStdString()));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "データファイルが異常です");
    EXPECT_FALSE(exitStatus) << "a bad collection does not end the game";
    PressPoint(8, 8);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1);
}
