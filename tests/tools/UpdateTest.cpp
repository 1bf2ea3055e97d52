// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-update on real files in a temporary game folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/Diagram.h"

namespace fs = std::filesystem;

namespace {

// One record: Black on the given columns of row 8, White at A15 and B15 (B15
// a preset white stone when preset is set).
std::string Record(const std::string& author, const std::vector<int>& blackColumns, bool preset = false)
{
    Diagram rows(8, std::string(15, '.'));
    rows[0][0] = 'O';
    rows[0][1] = preset ? 'P' : 'O';
    for (int x : blackColumns)
        rows[7][x - 1] = 'X';
    return ProblemRecord("[" + author + "]", rows);
}

class Update : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("porkar-update-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_ / "shipped");
        fs::create_directories(root_ / "game");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Put(const std::string& where, const std::string& name, const std::string& text)
    {
        std::ofstream(root_ / where / name, std::ios::binary) << text;
    }
    std::string Get(const std::string& where, const std::string& name)
    {
        std::ifstream in(root_ / where / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Has(const std::string& name) { return fs::exists(root_ / "game" / name); }

    int Run()
    {
        const std::string command = std::string(PORKAR_UPDATE) + " " + (root_ / "shipped").string() + " " +
                                    (root_ / "game").string() + " 2>" + (root_ / "stderr").string();
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Err() { return Get("", "stderr"); }

    fs::path root_;
};

// The old collection: A, B, C; the new one: B (its white stone now preset,
// which is the same position), D, A. The player solved A and B, not C.
const std::string kOld = Record("a", {3, 4}) + Record("b", {5, 6}) + Record("c", {7, 8});
const std::string kNew = Record("b2", {5, 6}, true) + Record("d", {9, 10}) + Record("a2", {3, 4});
const std::string kOldProgress = "00000000\n26/01/02\n26/01/03\n--------\n";

TEST_F(Update, CarriesEachDateToTheSamePositionAndKeepsTheOldFiles)
{
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", kOldProgress);
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kNew);
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_EQ(Get("game", "PORKAR21.REN.old"), kOld);
    EXPECT_EQ(Get("game", "PORKAR21.DAT.old"), kOldProgress);
    EXPECT_NE(Err().find("2 of 2 solved dates carried over"), std::string::npos) << Err();

    // The same collection again changes nothing.
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_FALSE(Has("PORKAR21.REN.old.2"));

    // A later collection that drops A: its date stays in the second copy,
    // and the first copy is untouched.
    const std::string third = Record("b3", {5, 6}) + Record("e", {11, 12});
    Put("shipped", "PORKAR21.REN", third);
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n");
    EXPECT_EQ(Get("game", "PORKAR21.REN.old"), kOld);
    EXPECT_EQ(Get("game", "PORKAR21.REN.old.2"), kNew);
    EXPECT_EQ(Get("game", "PORKAR21.DAT.old.2"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_NE(Err().find("1 of 2 solved dates carried over"), std::string::npos) << Err();
}

TEST_F(Update, AnUpdateCutShortIsRedoneFromTheCopies)
{
    // The progress was rewritten for the new collection, the problems not
    // yet: the copies, not the half-new progress file, hold the truth.
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.REN.old", kOld);
    Put("game", "PORKAR21.DAT.old", kOldProgress);
    Put("game", "PORKAR21.DAT", "00000000\n26/01/03\n--------\n26/01/02\n");
    ASSERT_EQ(Run(), 0) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/03\n--------\n26/01/02\n");
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kNew);
    EXPECT_FALSE(Has("PORKAR21.REN.old.2"));
}

TEST_F(Update, BadOrMissingFilesLoseNothing)
{
    Put("shipped", "PORKAR21.REN", kNew);
    Put("game", "PORKAR21.REN", kOld);
    Put("game", "PORKAR21.DAT", "00000000\n26/01/02\n");  // a line short
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Err().find("left as they were"), std::string::npos) << Err();
    EXPECT_EQ(Get("game", "PORKAR21.REN"), kOld);
    EXPECT_EQ(Get("game", "PORKAR21.DAT"), "00000000\n26/01/02\n");

    // A first start (no files yet) is the launcher's to fill.
    fs::remove(root_ / "game" / "PORKAR21.REN");
    fs::remove(root_ / "game" / "PORKAR21.DAT");
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(Has("PORKAR21.REN"));
}

}  // namespace
