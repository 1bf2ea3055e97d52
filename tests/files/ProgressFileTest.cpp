// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProgressFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <memory>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "ProblemText.h"
#include "Processes.h"
#include "ProgressFixture.h"
#include "TempFolder.h"
#include "files/ProblemFile.h"
#include "common/Sounding.h"

using namespace files;

namespace {


// Checks how progress text is parsed into a GameState and how one problem is turned back into a
// line. Most tests set the problem count first and then call the fixture's Read, which writes the
// text into a temporary folder and parses that file; the count decides how many date words the
// text must hold. The LoadProblems tests put both files in the folder and check which is read
// first. The line tests work on a state alone, without a file.
TEST_F(ProgressFileTest, ReadsSoundDatesAndOpensFirstUnsolved)
{
    SetCount(4);
    // The first word is the sound flag, so dates start at the second: 26/12/15 goes to problem 1,
    // 00000000 to problem 2 and the dashes to 3 and 4. Zeros are a date like any other here and
    // mean solved.
    ASSERT_EQ(Read("--------\r\n26/12/15\r\n00000000\r\n--------\r\n--------\r\n"), lsOk);
    EXPECT_TRUE(gs->progress.soundOn);
    EXPECT_EQ(gs->progress.solved[1], 1);
    EXPECT_EQ(gs->progress.solvedDate[1], "26/12/15");
    EXPECT_EQ(gs->progress.solved[2], 1);
    EXPECT_EQ(gs->progress.solvedDate[2], "00000000");
    EXPECT_EQ(gs->progress.solved[3], 0);
    EXPECT_EQ(gs->progress.solvedDate[3], kUnsolvedText);
    // Problems 3 and 4 are both unsolved; the lower number wins.
    EXPECT_EQ(gs->progress.firstUnsolved, 3);
}

struct SoundCase {
    std::string word;
    bool on;
};

class SoundWordTest : public ProgressFileTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(SoundWordTest, OnlyDashesMeanSoundOn)
{
    // Starts from the opposite value, so a read that leaves the flag alone fails.
    gs->progress.soundOn = !GetParam().on;
    ASSERT_EQ(Read(GetParam().word + "\n"), lsOk);
    EXPECT_EQ(gs->progress.soundOn, GetParam().on);
}

// Seven and nine dashes stand on either side of the exact eight, so a test by prefix or by first
// character would not pass.
INSTANTIATE_TEST_SUITE_P(Words, SoundWordTest,
    testing::Values(SoundCase{"--------", true}, SoundCase{"00000000", false}, SoundCase{"-------", false},
        SoundCase{"---------", false}, SoundCase{"on", false}));

TEST_F(ProgressFileTest, AllSolvedNamesNoFirstUnsolvedAndExtraWordsAreIgnored)
{
    SetCount(2);
    ASSERT_EQ(Read("-------- a b c d e"), lsOk);
    // Problems count from 1, which leaves 0 free to mean that none is unsolved.
    EXPECT_EQ(gs->progress.firstUnsolved, 0);
    EXPECT_EQ(gs->progress.solvedDate[2], "b");
}

TEST_F(ProgressFileTest, WordsUpToTheLimitAreTakenWhole)
{
    SetCount(1);
    // The two last bytes bring the word to exactly kMaxProgressWordBytes. The same word with one
    // more byte is refused below, not cut.
    const std::string date = std::string(kMaxProgressWordBytes - 2, '9') + "\x82\xa0";
    ASSERT_EQ(Read("--------\n" + date + "\n"), lsOk);
    EXPECT_EQ(gs->progress.solvedDate[1], date);
    EXPECT_EQ(Read("--------\n" + date + "x\n"), lsBadDataFile);
}

struct ShortCase {
    const char* name;
    std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// bytes of the struct.
void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class ProgressFailureTest : public ProgressFileTest, public testing::WithParamInterface<ShortCase> {};

TEST_P(ProgressFailureTest, IsBadData)
{
    // Three problems need four words: the sound flag and three dates.
    SetCount(3);
    EXPECT_EQ(Read(GetParam().text), lsBadDataFile);
}

// The explicit length 8 + 1 + 6 keeps the NULs, at which a plain C string would end. The four NULs
// form one word, so that text has three words where four are needed.
INSTANTIATE_TEST_SUITE_P(Damaged, ProgressFailureTest,
    testing::Values(ShortCase{"Empty", ""}, ShortCase{"OnlyWhitespace", " \r\n"}, ShortCase{"OnlySound", "--------\n"},
        ShortCase{"OneWordShort", "--------\n--------\n--------\n"},
        ShortCase{"NulSplitsNothing", std::string("--------\n\0\0\0\0 x", 8 + 1 + 6)}),
    [](const testing::TestParamInfo<ShortCase>& param) { return std::string(param.param.name); });

TEST_F(ProgressFileTest, MissingFileIsBadData)
{
    SetCount(0);
    EXPECT_EQ(ReadProgressFile(DataFile(), gs->collection.problemCount, gs->progress), lsBadDataFile);
    // The folder's own path stands where a file is expected.
    EXPECT_EQ(ReadProgressFile(folder.path(), gs->collection.problemCount, gs->progress), lsBadDataFile);
}

TEST_F(ProgressFileTest, LoadProblemsReadsProgressOnlyAfterTheProblemFile)
{
    folder.Write(kProgressFileName, "00000000\n");
    // The progress file says off, so a flag that is still on proves that it was not read.
    gs->progress.soundOn = true;
    EXPECT_EQ(LoadProblems(folder.path(), *gs), lsNoProblemFile);
    EXPECT_TRUE(gs->progress.soundOn);

    folder.Write(kProblemFileName, Record("[a]", EmptyCells(10)));
    EXPECT_EQ(LoadProblems(folder.path(), *gs), lsBadDataFile);
    EXPECT_TRUE(gs->progress.soundOn);

    gs = Fresh();
    folder.Write(kProblemFileName, Record("[a]", EmptyCells()) + Record("[b]", EmptyCells()));
    // Two problems need three words, but the progress file still holds only the sound word.
    EXPECT_EQ(LoadProblems(folder.path(), *gs), lsBadDataFile);
    EXPECT_EQ(gs->loadStatus, lsBadDataFile);

    gs = Fresh();
    folder.Write(kProgressFileName, "00000000\n26/01/02\n--------\n");
    EXPECT_EQ(LoadProblems(folder.path(), *gs), lsOk);
    EXPECT_FALSE(gs->progress.soundOn);
    EXPECT_EQ(gs->collection.problemCount, 2);
    // Problem 1 has a date and problem 2 has dashes, so loading opens the second.
    EXPECT_EQ(gs->attempt.currentProblem, 2);
    EXPECT_EQ(gs->loadStatus, lsOk);
}

TEST_F(ProgressFileTest, LoadingWritesNoFile)
{
    folder.Write(kProblemFileName, Record("[a]", EmptyCells()));
    folder.Write(kProgressFileName, "--------\n--------\n");
    const auto before = std::filesystem::last_write_time(DataFile());
    ::chmod(DataFile().c_str(), 0444);
    ASSERT_EQ(LoadProblems(folder.path(), *gs), lsOk);
    EXPECT_EQ(std::filesystem::last_write_time(DataFile()), before);
    // The {} is the end iterator; the two entries are the files written above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

struct LineCase {
    const char* name;
    int solved;
    std::string date;
    std::string line;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ProgressLineTest : public testing::TestWithParam<LineCase> {};

// The line must be exactly eight bytes without whitespace, or the reader would split it and give
// later problems the wrong dates.
TEST_P(ProgressLineTest, IsEightBytesThatReadBackAsOneWord)
{
    auto gs = std::make_unique<GameState>();
    gs->progress.solved[1] = GetParam().solved;
    gs->progress.solvedDate[1] = GetParam().date;
    EXPECT_EQ(ProgressLine(gs->progress, 1), GetParam().line);
}

// Longer dates are cut at eight bytes, shorter ones filled with underscores, and whitespace
// becomes an underscore. Nine dashes and an x would be cut to the unsolved mark, so the last byte
// turns into an underscore.
INSTANTIATE_TEST_SUITE_P(Dates, ProgressLineTest,
    testing::Values(LineCase{"Unsolved", 0, "26/12/15", "--------"}, LineCase{"ShortDate", 1, "26/12/15", "26/12/15"},
        LineCase{"FourDigitYearLosesTheDay", 1, "2026/12/15", "2026/12/"}, LineCase{"Short", 1, "1/2/3", "1/2/3___"},
        LineCase{"Empty", 1, "", "________"}, LineCase{"Whitespace", 1, "26 1\t2\r\n5", "26_1_2__"},
        LineCase{"WouldReadAsUnsolved", 1, "---------x", "-------_"},
        LineCase{"DoubleByteKept", 1, "\x97\x5f\x98\x61", "\x97\x5f\x98\x61____"}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

TEST(TodayTextTest, IsTwoDigitYearMonthDay)
{
    // The day changes, so only the form and the ranges of month and day are checked.
    EXPECT_TRUE(std::regex_match(TodayText(), std::regex(R"(\d\d/(0[1-9]|1[0-2])/(0[1-9]|[12]\d|3[01]))")));
}

// A failure told with no words, or with another failure's words, would send
// the player looking in the wrong place.
TEST(SaveMessageTest, EveryFailureHasWordsOfItsOwn)
{
    EXPECT_EQ(SaveMessage(SaveResult::Ok).Str(), "");
    const SaveResult failures[] = {SaveResult::NotFound, SaveResult::Corrupt, SaveResult::CannotWrite};
    std::set<std::string> seen;
    for (const SaveResult r : failures) {
        EXPECT_NE(SaveMessage(r).Str(), "");
        // The insert reports false for words already in the set, which catches two failures that
        // share a message.
        EXPECT_TRUE(seen.insert(SaveMessage(r).Str()).second) << SaveMessage(r).Str();
    }
    EXPECT_EQ(SaveMessage(SaveResult::NotFound).Str(), "PORKAR21.DATが見つかりません");
}

}  // namespace
