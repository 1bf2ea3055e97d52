// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProblemFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "ProblemText.h"
#include "TempFolder.h"
#include "files/TextCodec.h"

using namespace files;

namespace {

// A header word and the author expected from it. An empty author stands both for empty brackets
// and for a header without a usable pair.
struct CutCase {
    std::string header;
    std::string author;
};

// PrintToString quotes the header and escapes unprintable bytes, so cases with bytes such as 0x83
// stay readable in a failure report.
void PrintTo(const CutCase& c, std::ostream* os) { *os << testing::PrintToString(c.header); }

class CutAuthorTest : public testing::TestWithParam<CutCase> {};

// The cut runs from the first "[" to the first "]" of the whole header. Without a "]" it runs to
// the end, and a "]" ahead of the "[" gives an empty author, even if a complete pair follows.
TEST_P(CutAuthorTest, TakesBytesBetweenFirstBrackets)
{
    EXPECT_EQ(CutAuthor(GetParam().header), GetParam().author);
}

// Matching is by byte, with no nesting: in "[[x]]" the first "]" ends the author, leaving "[x". In
// the header 5B 83 5D 5D the trail byte at index 2 is taken for the closing bracket, so only the
// lead byte 83 remains.
INSTANTIATE_TEST_SUITE_P(Headers, CutAuthorTest,
    testing::Values(CutCase{"a[b]c", "b"}, CutCase{"a[bc", "bc"}, CutCase{"abc", ""},
        CutCase{"a]b[c]d", ""}, CutCase{"[]", ""}, CutCase{"", ""}, CutCase{"[[x]]", "[x"},
        CutCase{std::string("No.1[") + kAnonymousAuthor + "]", kAnonymousAuthor},
        // 0x83 0x5B and 0x83 0x5D are double-byte characters whose trail bytes are brackets.
        CutCase{"[\x83\x5b]", "\x83\x5b"}, CutCase{"[\x83\x5d]", "\x83"}, CutCase{"\x83\x5b" "ab]", "ab"}));

// Each test gets a fresh state in a heap block: the problem store is large.
class ProblemFileTest : public testing::Test {
protected:
    // Goes through a real file and the path overload of ReadProblemFile. It does not reset gs, so
    // a test that needs a clean state for a second load must replace gs first.
    int Load(const std::string& text)
    {
        const auto file = folder.Write(kProblemFileName, text);
        return ReadProblemFile(file, gs->collection);
    }

    TempFolder folder;
    std::unique_ptr<GameState> gs = std::make_unique<GameState>();
};

// Word k of a record, counted from 0, lands at x = k % 15 + 1, y = k / 15 + 1, and boards are
// indexed [problem][x][y] from 1. Word 15 is therefore (1, 2), not (2, 1). Values such as 240 or
// -3 are kept as they are, and a leading plus sign is accepted.
TEST_F(ProblemFileTest, StoresRecordsInFileOrderAndCodesAsRead)
{
    auto cells = EmptyCells();
    cells[0] = "5";      // (1, 1)
    cells[14] = "-3";    // (15, 1)
    cells[15] = "240";   // (1, 2)
    cells[224] = "+17";  // (15, 15)
    const std::string text = Record("No.1[Yamada]", DiagramWords(kSampleDiagram)) + Record("plain", cells);

    ASSERT_EQ(Load(text), lsOk);
    EXPECT_EQ(gs->collection.problemCount, 2);
    EXPECT_EQ(gs->collection.problemAuthor[1], "Yamada");
    EXPECT_EQ(gs->collection.problemAuthor[2], "");
    // Row 6 of the sample diagram has its O in column 7, hence [7][6]; swapped indexes would fail
    // here and on the next line.
    EXPECT_EQ(gs->collection.problemBoard[1][7][6], ceWhite);
    EXPECT_EQ(gs->collection.problemBoard[1][6][7], ceBlack);
    EXPECT_EQ(gs->collection.problemBoard[1][7][7], ceBlack);
    EXPECT_EQ(gs->collection.problemBoard[1][9][7], ceWhite);
    EXPECT_EQ(gs->collection.problemBoard[1][7][8], ceBlack);
    EXPECT_EQ(gs->collection.problemBoard[1][9][9], cePresetWhite);
    EXPECT_EQ(gs->collection.problemBoard[1][15][15], ceBlack);
    // The corner opposite the stone at (15, 15) in the same row, which would hold it if rows were
    // read backwards.
    EXPECT_EQ(gs->collection.problemBoard[1][1][15], ceEmpty);
    EXPECT_EQ(gs->collection.problemBoard[2][1][1], 5);
    EXPECT_EQ(gs->collection.problemBoard[2][15][1], -3);
    EXPECT_EQ(gs->collection.problemBoard[2][1][2], 240);
    EXPECT_EQ(gs->collection.problemBoard[2][15][15], 17);
}

// The reshape function changes only the whitespace of a valid text, so the words and their order
// stay the same.
struct LayoutCase {
    const char* name;
    std::string (*reshape)(const std::string&);
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// ProblemFileTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ProblemLayoutTest : public ProblemFileTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ProblemLayoutTest, LineStructureCarriesNoMeaning)
{
    const std::string text = Record("a[b]", DiagramWords(kSampleDiagram)) + Record("[c]", EmptyCells());
    ASSERT_EQ(Load(text), lsOk);
    // Moving leaves gs null, so a new state must be in place before the next Load dereferences it.
    // The first result lives on as the reference for the board comparison.
    const auto expected = std::move(gs);
    gs = std::make_unique<GameState>();

    ASSERT_EQ(Load(GetParam().reshape(text)), lsOk);
    EXPECT_EQ(gs->collection.problemCount, 2);
    EXPECT_EQ(gs->collection.problemAuthor[1], "b");
    EXPECT_EQ(gs->collection.problemAuthor[2], "c");
    ForEachPoint([&](int x, int y) {
        EXPECT_EQ(gs->collection.problemBoard[1][x][y], expected->collection.problemBoard[1][x][y]) << x << "," << y;
    });
}

// Builds a separate result, so inserted text is not searched again. MixedWhitespace needs this, as
// its replacement for a blank contains blanks itself.
std::string Replace(const std::string& text, char from, const std::string& to)
{
    std::string out;
    for (char c : text)
        out += c == from ? to : std::string(1, c);
    return out;
}

std::string OneLine(const std::string& text) { return Replace(text, '\n', " "); }
std::string CrLf(const std::string& text) { return Replace(text, '\n', "\r\n"); }
std::string OneWordPerLine(const std::string& text) { return Replace(text, ' ', "\n"); }
// Also puts whitespace ahead of the first header, vertical tab and form feed included.
std::string MixedWhitespace(const std::string& text) { return "\v\f " + Replace(text, ' ', "\t \r\n  ") + "\n\n\t"; }
// The last cell is then ended by the end of the file instead of by whitespace.
std::string NoFinalLineEnd(const std::string& text) { return text.substr(0, text.size() - 1); }

// Works for any case type with a name member. GoogleTest wants these names unique within a suite
// and made of letters, digits and underscores.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Layouts, ProblemLayoutTest,
    testing::Values(LayoutCase{"OneLine", OneLine}, LayoutCase{"CrLf", CrLf},
        LayoutCase{"OneWordPerLine", OneWordPerLine}, LayoutCase{"MixedWhitespace", MixedWhitespace},
        LayoutCase{"NoFinalLineEnd", NoFinalLineEnd}),
    CaseName<LayoutCase>);

struct BadCase {
    const char* name;
    std::string text;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class ProblemFailureTest : public ProblemFileTest, public testing::WithParamInterface<BadCase> {};

// Some cases put a whole good record ahead of the damage; the count must still be 0, so a partly
// read file never offers its first problems.
TEST_P(ProblemFailureTest, FailsWithoutCountingAnyProblem)
{
    EXPECT_EQ(Load(GetParam().text), lsBadDataFile);
    EXPECT_EQ(gs->collection.problemCount, 0);
}

// The index counts from 0 in file order, so cell 3 is the point (4, 1).
std::vector<std::string> WithCell(size_t k, const std::string& word)
{
    auto cells = EmptyCells();
    cells[k] = word;
    return cells;
}

const std::string kGoodRecord = Record("[a]", EmptyCells());

// EndsInsideRecord is one cell short of 225. In HeaderWithBlank the header word ends at the blank,
// and "b]" is then read as the first cell. The two 32-bit cases lie one past each end of the
// range. Texts holding NUL bytes are built with an explicit length, as a plain literal would stop
// at the first NUL, and "1\0" is kept apart from "2" so that the digit does not join the octal
// escape.
INSTANTIATE_TEST_SUITE_P(DamagedFiles, ProblemFailureTest,
    testing::Values(BadCase{"EndsAfterHeader", kGoodRecord + "[b]\n"},
        BadCase{"EndsInsideRecord", kGoodRecord + Record("[b]", EmptyCells(224))},
        BadCase{"HeaderWithBlank", Record("[a b]", EmptyCells())},
        BadCase{"LetterCell", Record("[a]", WithCell(3, "x1"))},
        BadCase{"SignWithoutDigits", Record("[a]", WithCell(3, "-"))},
        BadCase{"DoubleSign", Record("[a]", WithCell(3, "--5"))},
        // "%d" takes 12 and leaves "abc" for the next cell, which is no number.
        BadCase{"TrailingLettersInsideRecord", Record("[a]", WithCell(3, "12abc"))},
        BadCase{"TooLargeFor32Bits", Record("[a]", WithCell(3, "2147483648"))},
        BadCase{"TooSmallFor32Bits", Record("[a]", WithCell(3, "-2147483649"))},
        BadCase{"HugeNumber", Record("[a]", WithCell(3, std::string(5000, '9')))},
        BadCase{"NulInCells", Record("[a]", WithCell(3, std::string("1\0" "2", 3)))},
        BadCase{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}),
    CaseName<BadCase>);

TEST_F(ProblemFileTest, ReadsNumbersTheWayPercentDDoes)
{
    // 7 is the 225th cell; "abc[x]" left behind becomes the next header.
    auto first = EmptyCells();
    // Leading zeros do not mean octal, and the next two cells are the extreme values still
    // accepted.
    first[0] = "007";
    first[1] = "-2147483648";
    first[2] = "2147483647";
    first[224] = "7abc[x]";
    // The second record gets an empty header of its own, because the rest of the previous word
    // serves as one.
    const std::string text = Record("[a]", first) + Record("", EmptyCells()).substr(1);

    ASSERT_EQ(Load(text), lsOk);
    EXPECT_EQ(gs->collection.problemCount, 2);
    EXPECT_EQ(gs->collection.problemBoard[1][1][1], 7);
    EXPECT_EQ(gs->collection.problemBoard[1][2][1], INT32_MIN);
    EXPECT_EQ(gs->collection.problemBoard[1][3][1], INT32_MAX);
    EXPECT_EQ(gs->collection.problemBoard[1][15][15], 7);
    EXPECT_EQ(gs->collection.problemAuthor[2], "x");
}

// The counterpart of the HeaderWithBlank failure: the stray 5 becomes cell (1, 1), and the 224
// cells after it complete the 225, so the shift goes unnoticed.
TEST_F(ProblemFileTest, HeaderWithBlankShiftsLaterWordsWhenTheyAreNumbers)
{
    ASSERT_EQ(Load(Record("a[b] 5", EmptyCells(224))), lsOk);
    EXPECT_EQ(gs->collection.problemCount, 1);
    EXPECT_EQ(gs->collection.problemAuthor[1], "b");
    EXPECT_EQ(gs->collection.problemBoard[1][1][1], 5);
}

// Running out of words where a header would start is a normal end, unlike running out after a
// header.
TEST_F(ProblemFileTest, EmptyOrBlankFileHoldsNoProblems)
{
    for (const std::string text : {"", " \r\n\t\n"}) {
        gs->collection.problemCount = 0;
        EXPECT_EQ(Load(text), lsOk);
        EXPECT_EQ(gs->collection.problemCount, 0);
    }
}

TEST_F(ProblemFileTest, AcceptsHeadersUpToTheLimitAndBytesOfAnyValueWhole)
{
    // The limit counts the brackets too: (kMaxHeaderBytes - 5) + 3 + 2 is exactly kMaxHeaderBytes,
    // and the "x" added below makes it one byte too long. A NUL is allowed in a header, though not
    // in a cell.
    const std::string author = std::string(kMaxHeaderBytes - 5, 'A') + std::string("\0\x80\xff", 3);
    ASSERT_EQ(Load(Record("[" + author + "]", EmptyCells())), lsOk);
    EXPECT_EQ(gs->collection.problemAuthor[1], author);

    gs = std::make_unique<GameState>();
    EXPECT_EQ(Load(Record("[" + author + "]x", EmptyCells())), lsBadDataFile);
}

TEST_F(ProblemFileTest, HoldsExactlyMaxProblemsAndRefusesMore)
{
    std::string text;
    for (int n = 1; n <= kMaxProblems; ++n) {
        // Appended, not concatenated: GCC 12 at -O3 warns falsely on "[" + s.
        std::string header = "[";
        header.append(std::to_string(n)).append("]");
        // Each record carries its number in both header and first cell, so the checks on the last
        // slot show that author and board arrived at the same index.
        text += Record(header, WithCell(0, std::to_string(n)));
    }
    ASSERT_EQ(Load(text), lsOk);
    EXPECT_EQ(gs->collection.problemCount, kMaxProblems);
    EXPECT_EQ(gs->collection.problemAuthor[kMaxProblems], std::to_string(kMaxProblems));
    EXPECT_EQ(gs->collection.problemBoard[kMaxProblems][1][1], kMaxProblems);

    gs = std::make_unique<GameState>();
    // One record too many refuses the whole file rather than dropping the surplus.
    EXPECT_EQ(Load(text + Record("[extra]", EmptyCells())), lsBadDataFile);
    EXPECT_EQ(gs->collection.problemCount, 0);
}

TEST_F(ProblemFileTest, MissingFileOrFolderIsNoProblemFile)
{
    EXPECT_EQ(ReadProblemFile(folder.path() / kProblemFileName, gs->collection), lsNoProblemFile);
    // The path exists here but names a folder, which gives the same status as a missing file.
    EXPECT_EQ(ReadProblemFile(folder.path(), gs->collection), lsNoProblemFile);
}

TEST_F(ProblemFileTest, StreamReadErrorIsBadData)
{
    std::istringstream in(kGoodRecord);
    // The text itself is good, so only the stream state can cause the failure. A read error must
    // not pass for the end of input, or it would look like an empty file, which loads as lsOk.
    in.setstate(std::ios::badbit);
    EXPECT_EQ(ReadProblemFile(in, gs->collection), lsBadDataFile);
}

}  // namespace
