// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-check as its users run it: the real binary on real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CheckTool.h"
#include "common/Diagram.h"
#include "files/ProblemFile.h"
#include "rules/Notation.h"
#include "solver/FullWidth.h"
#include "solver/Solver.h"

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Black: a four with a five point at (8, 3) (and (8, 8), an overline
// point) and two twos meeting at (3, 11) for a double three.
const std::vector<std::string> kTraps = {
    "...............",  // 15
    "...............",  // 14
    "...............",  // 13
    ".......X.......",  // 12
    ".......X.......",  // 11
    ".......X.......",  // 10
    ".......X.......",  //  9
    "...............",  //  8
    ".......X.......",  //  7
    "..X............",  //  6
    "...XX..........",  //  5
    "..X............",  //  4
    "...............",  //  3
    "..........O....",  //  2
    "...............",  //  1
};

TEST_F(CheckTool, JudgeListsEveryEmptyPointWithItsCode)
{
    // A marker at (1, 1) and meaningless codes at (2, 1) and (3, 1) read as
    // empty; the preset white stone at (4, 1) as a stone.
    const auto file = Write("t.ren", TestRecord(kTraps, {{{1, 1}, 17}, {{2, 1}, 5}, {{3, 1}, -3}, {{4, 1}, 9}}));
    const ToolRun r = Check("judge " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto lines = OutputLines(r.out);
    size_t stones = 1;
    for (const std::string& row : kTraps)
        stones += std::count(row.begin(), row.end(), 'X') + std::count(row.begin(), row.end(), 'O');
    EXPECT_EQ(lines.size(), 225u - stones);
    EXPECT_EQ(lines.front(), "1 1 1 0 0 0");
    EXPECT_TRUE(Has(lines, "1 2 1 0 0 0"));
    EXPECT_FALSE(Has(lines, "1 4 1 0 0 0"));
    EXPECT_TRUE(Has(lines, "1 8 3 5 0 0"));
    EXPECT_TRUE(Has(lines, "1 8 8 6 0 0"));
    EXPECT_TRUE(Has(lines, "1 3 11 3 0 0"));
    // A single three hands over its straight-four point.
    EXPECT_TRUE(Has(lines, "1 6 11 9 3 11") || Has(lines, "1 6 11 9 7 11")) << r.out;
}

TEST_F(CheckTool, ReplyAnswersPlainAndThreeMovesOnly)
{
    const auto file = Write("t.ren", TestRecord(kTraps));
    const ToolRun r = Check("reply " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = OutputLines(r.out);
    // Black's five point is blocked first; forbidden and five moves print nothing.
    EXPECT_TRUE(Has(lines, "1 1 1 0 8 3 0"));
    for (const std::string& line : lines) {
        EXPECT_NE(line.rfind("1 8 3 ", 0), 0u) << line;
        EXPECT_NE(line.rfind("1 3 11 ", 0), 0u) << line;
    }
}

TEST_F(CheckTool, ReplyOfTheSeventhProblemFollowsTheMoveCount)
{
    // (9, 8) white, nothing else to block: White's fixed answer (6, 11)
    // comes on Black's second stone of the seventh problem only.
    std::vector<std::string> rows(15, "...............");
    rows[7] = "........O......";
    rows[0] = "X..............";
    std::string text;
    for (int n = 1; n <= 7; ++n)
        text += TestRecord(rows);
    const auto file = Write("seven.ren", text);
    const auto second = OutputLines(Check("reply --move-count 2 " + file).out);
    const auto first = OutputLines(Check("reply " + file).out);
    EXPECT_TRUE(Has(second, "7 1 15 0 6 11 0"));
    EXPECT_FALSE(Has(second, "6 1 15 0 6 11 0"));
    EXPECT_FALSE(Has(first, "7 1 15 0 6 11 0"));
}

TEST_F(CheckTool, UnreadableFilesFailWithStatusTwo)
{
    const auto shortFile = Write("short.ren", "[a] 1 2 3\n");
    for (const std::string& args : {"judge " + (dir_ / "missing.ren").string(), "reply " + shortFile,
                                    "show " + shortFile + " 1", "verify " + shortFile, std::string("solve"), std::string("judge")}) {
        const ToolRun r = Check(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err, "") << args;
    }
}

TEST_F(CheckTool, ShowMarksTrapsAndScriptedAnswers)
{
    const auto file = Write("t.ren", TestRecord(kTraps, {{{1, 1}, Marker(8, 2)}}));
    const ToolRun r = Check("show " + file + " 1");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = OutputLines(r.out);
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[2], "    A B C D E F G H I J K L M N O");
    // Rows are labelled from the bottom: the top row is 15.
    EXPECT_EQ(lines[3], "15  * . . . . . . . . . . . . . .");
    EXPECT_EQ(lines[5], "13  . . . . . . . 5 . . . . . . .");
    EXPECT_EQ(lines[10], " 8  . . . . . . . 6 . . . . . . .");
    EXPECT_EQ(lines[13], " 5  . . 3 X X . . . . . . . . . .");
    EXPECT_EQ(lines[17], " 1  . . . . . . . . . . . . . . .");
    EXPECT_NE(r.out.find("Scripted answers: A15->H14"), std::string::npos) << r.out;
    EXPECT_EQ(Check("show " + file + " 2").status, 2);
}

TEST_F(CheckTool, SolveShowsTheWinningLine)
{
    const ToolRun r = Check("solve " PORKAR_ASSETS_DIR "/PORKAR21.REN 1");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = OutputLines(r.out);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    const std::string prefix = "Problem 1: 1 sound first stone: ";
    ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << r.out;
    const std::string key = lines[0].substr(prefix.size());
    EXPECT_EQ(lines[1].rfind("  " + key + " against every defence: 1." + key + " ", 0), 0u) << r.out;
    EXPECT_NE(lines[1].find(" five"), std::string::npos);
    EXPECT_EQ(lines[2], "  1 winning first stone against the program's White: " + key);
    EXPECT_EQ(lines[3].rfind("  " + key + ": 1." + key + " ", 0), 0u) << r.out;
    EXPECT_NE(lines[3].find(" five"), std::string::npos);
    EXPECT_EQ(lines[3].find("refuted"), std::string::npos);
    EXPECT_EQ(lines[4].rfind("Summary: 1 problem, 1 with one sound first stone; against the program's White 1 with one "
                             "winning first stone", 0), 0u) << r.out;
}

// A problem that holds only against the program's White: after C7 it blocks
// the three at B7, and F7, a double three at the start, becomes Black's
// four-three. A renju player blocks at F7 instead.
const std::vector<std::string> kBlockedOnTheWrongSide = {
    "...............",  // 15
    "...............",  // 14
    "...............",  // 13
    "...............",  // 12
    "......O........",  // 11
    ".O.............",  // 10
    "...............",  //  9
    "....O.X........",  //  8
    "...XX..........",  //  7
    "....X..........",  //  6
    ".....O.........",  //  5
};

TEST_F(CheckTool, SolveAndVerifyNameTheRefutingAnswer)
{
    const auto file = Write("wrong-side.ren", TestRecord(kBlockedOnTheWrongSide));
    const ToolRun solve = Check("solve " + file);
    ASSERT_EQ(solve.status, 0) << solve.err;
    const auto lines = OutputLines(solve.out);
    ASSERT_EQ(lines.size(), 4u) << solve.out;
    EXPECT_EQ(lines[0], "Problem 1: 0 sound first stones");
    EXPECT_EQ(lines[1], "  1 winning first stone against the program's White: C7");
    EXPECT_EQ(lines[2], "  C7: 1.C7 B7 2.F7 G7 3.D5 C4 4.H9 five (refuted by White F7)");

    const ToolRun verify = Check("verify " + file);
    EXPECT_EQ(verify.status, 1);
    EXPECT_EQ(verify.out, "");
    EXPECT_EQ(verify.err, "problem 1: no first stone wins against every defence; C7 is refuted by White F7\n"
                          "1 of 1 problems failed\n");
}

// Every shipped problem is broken in turn by one more white stone that
// leaves the key winning against the program's White but refutable; verify
// must name the problem and an answer that really refutes the key.
TEST_F(CheckTool, VerifyNamesTheAnswerThatRefutesABrokenProblem)
{
    const auto state = MakeState();
    GameState& gs = *state;
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs.collection), lsOk);
    // Problems whose key is a four leave White one answer, so none breaks them
    // this way; the first problem with a freer key does.
    for (int n = 1; n <= gs.collection.problemCount; ++n) {
        FullWidth full(gs.attempt);
        full.Prepare(gs.collection, n);
        const std::vector<FirstStoneProof> sound = full.SoundFirstStones();
        ASSERT_EQ(sound.size(), 1u) << n;
        const TPoint key = sound[0].first;
        // The extra stone: the first empty point, in scan order, that breaks
        // the problem this way.
        TPoint extra;
        ForEachPoint([&](int x, int y) {
            if (extra.x != 0 || gs.collection.problemBoard[n][x][y] != ceEmpty || TPoint{x, y} == key)
                return;
            gs.collection.problemBoard[n][x][y] = ceWhite;
            full.Prepare(gs.collection, n);
            if (!full.ProveFirstStone(key).sound && Solver(gs.attempt, gs.collection).FirstStoneWins(n, key, nullptr))
                extra = {x, y};
            gs.collection.problemBoard[n][x][y] = ceEmpty;
        });
        if (extra.x == 0)
            continue;
        gs.collection.problemBoard[n][extra.x][extra.y] = ceWhite;
        std::string text;
        for (int m = 1; m <= gs.collection.problemCount; ++m) {
            StoredCells cells;
            ForEachPoint([&](int x, int y) { cells.at[x][y] = gs.collection.problemBoard[m][x][y]; });
            text += Record("[a]", CellWords(cells));
        }
        const ToolRun r = Check("verify " + Write("broken.ren", text));
        EXPECT_EQ(r.status, 1);
        const std::string named = "problem " + std::to_string(n) + ": no first stone wins against every defence; " +
                                  PointName(key) + " is refuted by White ";
        const size_t at = r.err.find(named);
        ASSERT_NE(at, std::string::npos) << r.err;
        const auto answer = ParsePointName(r.err.substr(at + named.size(), r.err.find('\n', at) - at - named.size()));
        ASSERT_TRUE(answer.has_value()) << r.err;
        // After the key and that answer Black has no win left.
        full.Prepare(gs.collection, n);
        gs.attempt.board[key.x][key.y] = ceBlack;
        gs.attempt.board[answer->x][answer->y] = ceWhite;
        full.PrepareBoard();
        EXPECT_FALSE(full.Wins(3, nullptr)) << "problem " << n << " after " << PointName(key) << " " << PointName(*answer);
        EXPECT_EQ(r.err.find("problem " + std::to_string(n + 1) + ":"), std::string::npos) << r.err;
        return;
    }
    FAIL() << "no extra white stone breaks any problem";
}

TEST_F(CheckTool, VerifyNamesABrokenProblem)
{
    std::ifstream in(PORKAR_ASSETS_DIR "/PORKAR21.REN", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Empty the black stones of the third record: 1 + 226 * 2 words in.
    std::istringstream words(text);
    std::string out, word;
    for (int i = 0; words >> word; ++i) {
        const bool third = i > 2 * 226 && i < 3 * 226;
        out += (third && word == "1" ? "0" : word) + (i % 15 == 0 ? "\n" : " ");
    }
    const ToolRun r = Check("verify " + Write("broken.ren", out));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("problem 3:"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("problem 2:"), std::string::npos) << r.err;
}

// The shipped first problem with one more white stone in a far corner: the
// counts are unequal and the stone plays no part; quality names it and fails.
// A collection of one problem is below the bar's variety, which only --bar
// turns into a failure.
TEST_F(CheckTool, QualityNamesAnIdleStoneAndUnequalCounts)
{
    const auto state = MakeState();
    GameState& gs = *state;
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs.collection), lsOk);
    ASSERT_EQ(gs.collection.problemBoard[1][1][1], ceEmpty);
    StoredCells cells;
    ForEachPoint([&](int x, int y) { cells.at[x][y] = gs.collection.problemBoard[1][x][y]; });
    const ToolRun shipped = Check("quality " + Write("one.ren", Record("[a]", CellWords(cells))));
    cells.at[1][1] = ceWhite;
    const ToolRun r = Check("quality " + Write("corner.ren", Record("[a]", CellWords(cells))));
    EXPECT_EQ(r.status, 1);
    const auto lines = OutputLines(r.out);
    ASSERT_FALSE(lines.empty()) << r.out;
    EXPECT_EQ(lines[0].rfind("problem 1: black ", 0), 0u) << r.out;
    EXPECT_NE(lines[0].find(" A15"), std::string::npos) << r.out;
    EXPECT_EQ(OutputLines(shipped.out)[0].find(" A15"), std::string::npos) << shipped.out;
    EXPECT_NE(r.err.find("quality: 1 problems with unequal stone counts\n"), std::string::npos) << r.err;
    EXPECT_EQ(shipped.status, 0) << shipped.err;
    EXPECT_NE(shipped.out.find("quality: below the bar: only "), std::string::npos) << shipped.out;
    const ToolRun bar = Check("quality --bar " + (dir_ / "one.ren").string());
    EXPECT_EQ(bar.status, 1);
    EXPECT_NE(bar.err.find("quality: below the bar: only "), std::string::npos) << bar.err;
}

}  // namespace


