// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-check import: boards as show prints them back into records, and
// a refusal naming the line and column for anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "CheckTool.h"
#include "common/Diagram.h"
#include "files/ProblemFile.h"

namespace {

// show, then import, gives back each problem's stones, scripted answers and
// author: the whole shipped collection reads back as it was.
TEST_F(CheckTool, ImportReadsBoardsAsShowPrintsThem)
{
    std::string boards;
    for (int n = 1; n <= kMaxProblems; ++n) {
        const ToolRun shown = Check("show " PORKAR_ASSETS_DIR "/PORKAR21.REN " + std::to_string(n));
        ASSERT_EQ(shown.status, 0) << shown.err;
        boards += shown.out;
    }
    const ToolRun imported = Check("import " + Write("boards.txt", boards));
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto shipped = MakeState(), back = MakeState();
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", shipped->collection), lsOk);
    ASSERT_EQ(files::ReadProblemFile(Write("back.ren", imported.out), back->collection), lsOk);
    ASSERT_EQ(back->collection.problemCount, kMaxProblems);
    for (int n = 1; n <= kMaxProblems; ++n) {
        EXPECT_EQ(back->collection.problemAuthor[n], shipped->collection.problemAuthor[n]) << "problem " << n;
        const auto& cells = back->collection.problemBoard[n];
        EXPECT_TRUE(std::equal(&cells[0][0], &cells[0][0] + 256, &shipped->collection.problemBoard[n][0][0])) << n;
    }
}

// Every malformed text ends in status 1 and a message naming the line and
// column of the fault, however odd its bytes or long its lines.
TEST_F(CheckTool, ImportNamesWhereEachFaultIs)
{
    const std::string shown = Check("show " + Write("s.ren", TestRecord({"X.."}, {{{3, 3}, Marker(4, 4)}})) + " 1").out;
    std::vector<std::string> lines;
    std::istringstream in(shown);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 22u) << shown;
    // The shown board with line n (from 1) replaced by `text`, or `text` put
    // before it; then the same for the point A13, the author and the answers.
    auto edited = [&](size_t n, const std::string& text, bool insert = false) {
        std::string result;
        for (size_t i = 1; i <= lines.size(); ++i)
            result += i != n ? lines[i - 1] + "\n" : insert ? text + "\n" + lines[i - 1] + "\n" : text + "\n";
        return result;
    };
    auto point = [&](const std::string& c) { return edited(6, "13  " + c + lines[5].substr(5)); };
    auto author = [&](const std::string& a) { return edited(1, "Problem 1 of 1, author " + a); };
    auto answers = [&](const std::string& a) { return edited(22, "Scripted answers: " + a); };
    std::string boards102;
    for (int i = 0; i < 102; ++i)
        boards102 += shown;

    const struct { std::string text; const char* message; } errors[] = {
        {point("Q"), "line 6, column 5: 'Q' is no point"},
        {point("\xE3"), "line 6, column 5: '\\xE3' is no point"},
        {point(std::string(1, '\0')), "line 6, column 5: '\\x00' is no point"},
        {edited(8, "", true), "line 8, column 1: an empty line inside the board"},
        {edited(8, "   \r", true), "line 8, column 4: an empty line inside the board"},
        {edited(7, "12"), "line 7, column 3: row 12 needs 15 points"},
        {edited(7, "99" + lines[6].substr(2)), "line 7, column 1: row 12 expected"},
        {edited(7, lines[6] + " ."), "line 7, column 34: more than 15 points"},
        {shown.substr(0, shown.find(" 1  ")), "line 17, column 1: the board ends after 14 rows"},
        {"hello\n", "line 1, column 1: neither"},
        {"", "no board found"},
        // The second word is found where it stands, not inside the first.
        {answers("C13->D12 C1"), "line 22, column 28: 'C1' is no"},
        {answers("C13->A15"), "line 22, column 19: 'C13->A15'"},
        {answers("C13->C13"), "line 22, column 19: 'C13->C13'"},
        {answers("C13->D12 C13->D11"), "line 22, column 28: 'C13->D11'"},
        {answers(std::string(100000, 'Q')), "line 22, column 19: 'QQQ"},
        {"Scripted answers: C13->D12\n", "line 1, column 1: scripted answers"},
        {author("A B"), "line 1, column 24: the author A B holds"},
        {author("A]"), "line 1, column 24: the author A] holds"},
        {author("\x83|\x83\x8B"), "line 1, column 24: the author \\x83|\\x83\\x8B has no code page 932"},
        {author("\xF0\x9F\x98\x80"), "line 1, column 24: the author \xF0\x9F\x98\x80 has no code page 932"},
        {author(std::string(5000, 'a')), "line 1, column 24: the author aaa"},
        {edited(1, lines[0], true), "line 2, column 1: a second header"},
        {shown + lines[0] + "\n", "line 23, column 1: a header without a board"},
        {boards102, "line 2226, column 1: a problem file holds at most 101 boards"},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.message);
        const ToolRun r = Check("import " + Write("bad.txt", e.text));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(e.message), std::string::npos) << r.err;
        // Quoted text is cut short: a message stays a line.
        EXPECT_LT(r.err.size(), 300u);
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_EQ(Check("import " + Write("all.txt", boards102.substr(shown.size()))).status, 0) << "101 boards fit";
}

}  // namespace
