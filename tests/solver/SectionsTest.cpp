// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of a collection of any length, as the progress view counts
// solves in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/Sections.h"

namespace {

// "初級 1-30" per section, an empty one as "中級 2-1".
std::vector<std::string> Spans(int problemCount)
{
    std::vector<std::string> spans;
    for (const Section& s : SectionsOf(problemCount))
        spans.push_back(std::string(s.name) + " " + std::to_string(s.first) + "-" + std::to_string(s.last));
    return spans;
}

}  // namespace

TEST(Sections, AnotherLengthIsCutAtTheSameShares)
{
    using V = std::vector<std::string>;
    const struct {
        int problems;
        V spans;
    } cases[] = {
        {101, {"初級 1-30", "中級 31-70", "上級 71-101"}},
        {10, {"初級 1-3", "中級 4-7", "上級 8-10"}},
        {50, {"初級 1-15", "中級 16-35", "上級 36-50"}},
        {2, {"初級 1-1", "中級 2-1", "上級 2-2"}},
        {1, {"初級 1-0", "中級 1-1", "上級 2-1"}},
        {0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Spans(c.problems), c.spans) << c.problems;
}
