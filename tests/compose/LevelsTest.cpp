// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The levels of new collections are the rows of one table: the generator's
// command line and the documents that describe the levels agree with it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "compose/Pack.h"

namespace fs = std::filesystem;

namespace {

// A file that will not open records a failure and gives empty text; the test runs on, and its
// later searches in that text fail too.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ToolRun {
    int status = -1;
    std::string err;
};

// porkar21-generate with arguments; its standard error.
ToolRun Generate(const std::string& arguments)
{
    // The process id keeps two test programs running at once from sharing the file. The arguments
    // reach the shell unquoted, so it splits them at spaces.
    const fs::path err = fs::temp_directory_path() / ("porkar-levels-" + std::to_string(::getpid()));
    const int raw = std::system((std::string(PORKAR_GENERATE) + " " + arguments + " 2>" + err.string()).c_str());
    // -1 stands for a tool that did not exit by itself, so it can match no expected status. The
    // text is read here, before the file is removed.
    ToolRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(err)};
    fs::remove(err);
    return r;
}

// The table's level numbers: "1|2|3" or "1, 2 or 3".
std::string Numbers(const char* between, const char* last)
{
    std::string list;
    // The first number gets no separator even when it is also the last, so a table of one row
    // gives just "1". With three rows, 2 follows `between` and 3 follows `last`.
    for (size_t i = 1; i <= std::size(kSections); ++i)
        list += (i == 1 ? "" : i == std::size(kSections) ? last : between) + std::to_string(i);
    return list;
}

// The dash is an en dash, as the documents must write it: 1 and 20 give "1–20", and a plain hyphen
// would not match.
std::string Range(int least, int most) { return std::to_string(least) + "–" + std::to_string(most); }

// The cells of the Markdown table whose header row begins with `header`.
std::vector<std::vector<std::string>> TableRows(const std::string& text, const std::string& header)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    bool inside = false;
    // Lines before the header are passed over, the |--- line is skipped, and the first line after
    // it that does not begin with "| " ends the table. A header that is not found gives no rows,
    // which the caller's size check reports.
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(header, 0) == 0) {
            inside = true;
            continue;
        }
        if (!inside || line.rfind("|---", 0) == 0)
            continue;
        if (line.rfind("| ", 0) != 0)
            break;
        std::vector<std::string> cells;
        // Each cell ends at " |" and the next begins three characters on. In "| 1 | easy |" the
        // first runs from 2 to 3, the second from 6 to 10, and the search from 13 finds nothing
        // more.
        for (size_t at = 2, end; (end = line.find(" |", at)) != std::string::npos; at = end + 3)
            cells.push_back(line.substr(at, end - at));
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

// The exit status tells the two refusals apart: 2 for a level outside the table, 1 for a good
// level stopped at the folder.
TEST(Levels, TheGeneratorTakesEveryLevelOfTheTableAndNoOther)
{
    // A level it takes gets as far as the output folder, which is refused
    // before any problem is made.
    const fs::path taken = fs::temp_directory_path() / ("porkar-levels-taken-" + std::to_string(::getpid()));
    fs::create_directories(taken);
    // The temporary stream closes at the end of the statement, so the folder is already not empty
    // when the tool looks at it.
    std::ofstream(taken / "note") << "mine";
    const int count = static_cast<int>(std::size(kSections));
    // Runs from 0 to one past the last row, so the nearest wrong level on either side is tried as
    // well.
    for (int level = 0; level <= count + 1; ++level) {
        const ToolRun r = Generate("--count 1 --level " + std::to_string(level) + " --out " + taken.string());
        const bool row = level >= 1 && level <= count;
        EXPECT_EQ(r.status, row ? 1 : 2) << level << ": " << r.err;
        EXPECT_EQ(r.err.find("--level takes " + Numbers(", ", " or ") + "\n") != std::string::npos, !row) << r.err;
    }
    fs::remove_all(taken);

    // An option without its value makes the tool print its usage, which must list the same levels
    // and their names.
    const std::string usage = Generate("--count").err;
    EXPECT_NE(usage.find(" --level " + Numbers("|", "|") + " "), std::string::npos) << usage;
    for (int level = 1; level <= count; ++level)
        EXPECT_NE(usage.find(std::to_string(level) + " (" + kSections[level - 1].name + ")"), std::string::npos)
            << usage;
}

TEST(Levels, TheDocumentsGiveEachLevelAsTheTableHasIt)
{
    const std::string difficulty = ReadText(PORKAR_SOURCE_DIR "/tools/generate/DIFFICULTY.md");
    const auto levels = TableRows(difficulty, "| level | section | difficulty |");
    const auto shipped = TableRows(difficulty, "| section | problems | difficulty |");
    ASSERT_EQ(levels.size(), std::size(kSections));
    ASSERT_EQ(shipped.size(), std::size(kSections));
    std::string readme = ReadText(PORKAR_SOURCE_DIR "/README.md");
    // A phrase may be wrapped over two lines of the README; with spaces for line ends it is still
    // found.
    std::replace(readme.begin(), readme.end(), '\n', ' ');
    for (size_t i = 0; i < std::size(kSections); ++i) {
        const Section& s = kSections[i];
        EXPECT_EQ(levels[i], (std::vector<std::string>{std::to_string(i + 1), s.name, Range(s.least, s.most)}));
        // Guards the three indexed cells below. Unlike the table of levels, whose rows must match
        // as a whole, this one may have further columns.
        ASSERT_GE(shipped[i].size(), 3u);
        EXPECT_EQ(shipped[i][0], s.name);
        EXPECT_EQ(shipped[i][1], Range(s.first, s.last));
        EXPECT_EQ(shipped[i][2], Range(s.least, s.most));
        EXPECT_NE(readme.find(std::string(s.name) + " " + Range(s.first, s.last)), std::string::npos) << s.name;
        EXPECT_NE(readme.find(std::to_string(i + 1) + " (" + s.name + ")"), std::string::npos) << s.name;
    }
}
