// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A composed problem appended to a collection on disk: both files grow by
// one problem, what was there reads back unchanged, a full collection or a
// missing problem file is refused and the files stay as they were.
#include "files/Append.h"

#include <gtest/gtest.h>

#include <cstring>

#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "files/TempFolder.h"

namespace {

// Two records: the first by あ with a black stone at (1, 1), the second
// without an author and empty.
std::string TwoProblems()
{
    std::string out;
    for (const char* header : {"[\x82\xa0]", "-"}) {
        out += header;
        out += "\n";
        for (int i = 0; i < 225; ++i)
            out += i == 0 ? (header[0] == '[' ? "1" : "0") : " 0";
        out += "\n";
    }
    return out;
}

struct Loaded {
    GameState gs;
    int status = lsOk;
    explicit Loaded(const std::filesystem::path& folder)
    {
        status = files::LoadProblems(folder, gs);
    }
};

TEST(AppendTest, BothFilesGainTheProblem)
{
    TempFolder folder;
    const std::string problems = TwoProblems();
    folder.Write(files::kProblemFileName, problems);
    folder.Write(files::kProgressFileName, "00000000\n26/12/01\n--------\n");
    Loaded before(folder.path());
    ASSERT_EQ(before.status, lsOk);
    int32_t record[16][16] = {};
    record[8][8] = ceBlack;
    record[9][9] = ceWhite;
    record[3][4] = rules::Board::EncodeMarker({5, 6});

    EXPECT_EQ(files::AppendProblem(folder.path(), before.gs, record, "\x83|").Str(), "");

    EXPECT_EQ(folder.Read(files::kProblemFileName).substr(0, problems.size()), problems) << "earlier records untouched";
    EXPECT_EQ(folder.Read(files::kProgressFileName), "00000000\n26/12/01\n--------\n--------\n");
    Loaded after(folder.path());
    ASSERT_EQ(after.status, lsOk);
    ASSERT_EQ(after.gs.collection.problemCount, 3);
    EXPECT_EQ(std::memcmp(after.gs.collection.problemBoard[3], record, sizeof record), 0);
    EXPECT_EQ(after.gs.collection.problemAuthor[3], "\x83|");
    EXPECT_EQ(after.gs.collection.problemAuthor[1], "\x82\xa0");
    EXPECT_FALSE(after.gs.progress.soundOn);
}

TEST(AppendTest, RefusedAppendsLeaveBothFiles)
{
    TempFolder folder;
    int32_t record[16][16] = {};
    record[8][8] = ceBlack;

    GameState gs;
    gs.collection.problemCount = kMaxProblems;
    EXPECT_EQ(files::AppendProblem(folder.path(), gs, record, "").Str(), "この問題集はいっぱいです (101 問)");
    gs.collection.problemCount = 2;
    EXPECT_EQ(files::AppendProblem(folder.path(), gs, record, "").Str(), "問題ファイルが読めません");
    EXPECT_EQ(gs.collection.problemCount, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / files::kProgressFileName));
}

}  // namespace
