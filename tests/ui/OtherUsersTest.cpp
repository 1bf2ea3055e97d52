// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a folder another user made: a progress file there that is that
// user's link to the player's own progress leads no save to it. Needs root
// to act as two users (the test is the player, "nobody" the other user).
#include "WindowFixture.h"

#include <unistd.h>

#include <filesystem>

#include "common/HintProblem.h"

using namespace porkar;

namespace {

constexpr uid_t kOtherUser = 65534;

TEST_F(WindowTest, APlantedLinkToThePlayersProgressIsNeverWrittenThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    QTemporaryDir mine;
    const std::string privateFile = mine.filePath("PORKAR21.DAT").toStdString();
    const std::string privateBytes = "--------\n--------\n26/01/03\n--------\n";
    std::ofstream(privateFile) << privateBytes;
    ::chmod(mine.path().toStdString().c_str(), 0700);
    ::chmod(privateFile.c_str(), 0600);

    WriteFile("PORKAR21.REN", RenText({{"[A]", kHintProblem}}));
    std::filesystem::create_symlink(privateFile, Path("PORKAR21.DAT"));
    ASSERT_EQ(::lchown(Path("PORKAR21.DAT").c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chown(dir.path().toStdString().c_str(), kOtherUser, kOtherUser), 0);

    TForm1& f = Open();
    for (TPoint p : {TPoint{7, 8}, TPoint{9, 8}, TPoint{9, 7}, TPoint{9, 9}}) {
        PressPoint(p.x, p.y);
        Ticks(3);
    }
    ASSERT_EQ(f.Session().Game().attempt.moveOutcome, moSolved);
    f.Menu().owari->Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "ファイルが書き込めません") << "the failed save is told";
    EXPECT_EQ(exitStatus, 1);
    std::ifstream in(privateFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), privateBytes);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("PORKAR21.DAT")));
}

}  // namespace
