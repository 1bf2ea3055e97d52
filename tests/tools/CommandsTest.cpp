// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's table of commands and what is made or written from it: the
// usage the real program prints, the commands it runs, and the manual page.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CheckTool.h"
#include "tools/check/Commands.h"

namespace {

std::string Unescaped(std::string text)
{
    for (size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// A font line of roff as the page shows it: the words of .B and .I spaced,
// those of the alternating macros (.RB, .IR, ...) run together.
std::string Rendered(const std::string& line)
{
    std::istringstream in(line);
    std::string macro, word, text;
    in >> macro;
    const bool spaced = macro == ".B" || macro == ".I";
    while (in >> word)
        text += (spaced && !text.empty() ? " " : "") + word;
    return Unescaped(text);
}

struct ManualPage {
    std::vector<std::string> calls;  // the synopsis, one "porkar21-check NAME ARGUMENTS" each
    std::set<std::string> bold;      // the words the description sets in bold
};

ManualPage ReadManualPage()
{
    std::ifstream in(PORKAR_CHECK_MAN_PAGE);
    EXPECT_TRUE(in) << PORKAR_CHECK_MAN_PAGE;
    ManualPage page;
    std::string section, line, call;
    while (std::getline(in, line)) {
        if (line.rfind(".SH ", 0) == 0) {
            section = line.substr(4);
        } else if (section == "SYNOPSIS" && line == ".br") {
            page.calls.push_back(call), call.clear();
        } else if (section == "SYNOPSIS") {
            if (!call.empty())
                call += ' ';
            call += Rendered(line);
        } else if (section == "DESCRIPTION" && line.rfind(".B ", 0) == 0) {
            page.bold.insert(Rendered(line));
        }
        if (section != "SYNOPSIS" && !call.empty())
            page.calls.push_back(call), call.clear();
    }
    return page;
}

}  // namespace

TEST_F(CheckTool, UsageAndManualPageListEveryCommandOfTheTable)
{
    const ToolRun usage = Check("");
    ASSERT_EQ(usage.status, 2);
    const std::vector<std::string> lines = OutputLines(usage.err);
    const ManualPage page = ReadManualPage();
    std::set<std::string> names;
    for (size_t i = 0; i < check::Commands().size(); ++i) {
        const check::Command& c = check::Commands()[i];
        names.insert(c.name);
        const std::string call = std::string("porkar21-check ") + c.name + " " + c.arguments;
        // The usage: a line per row in the table's order, the call and its help.
        ASSERT_LT(i + 1, lines.size()) << usage.err;
        const std::string& line = lines[i + 1];
        EXPECT_EQ(line.rfind((i == 0 ? "usage: " : "       ") + call + "  ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - std::string(c.help).size()), c.help) << line;
        EXPECT_EQ(std::string(c.help).find('\n'), std::string::npos) << c.name;
        EXPECT_NE(std::find(page.calls.begin(), page.calls.end(), call), page.calls.end())
            << call << " is not in the manual page's synopsis";
        EXPECT_TRUE(page.bold.contains(c.name)) << c.name << " is not described in the manual page";
    }
    EXPECT_EQ(lines.size(), check::Commands().size() + 3) << usage.err;
    for (const std::string& call : page.calls) {
        std::string program, name;
        std::istringstream(call) >> program >> name;
        EXPECT_TRUE(names.contains(name)) << "the manual page lists " << call << ", which the table lacks";
    }
}

// Every row is reached by its name: more arguments than any command takes
// come back as that command's usage error.
TEST_F(CheckTool, EveryCommandOfTheTableRunsByItsName)
{
    for (const check::Command& c : check::Commands()) {
        const ToolRun r = Check(std::string(c.name) + " a b c d");
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.err.rfind(std::string("porkar21-check: wrong arguments for ") + c.name + "\n", 0), 0u) << r.err;
    }
    EXPECT_EQ(Check("bogus a").err.rfind("porkar21-check: unknown mode\n", 0), 0u);
}
