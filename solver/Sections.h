// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped collection stands in order of rising difficulty, in three
// sections: beginner, intermediate and advanced. A collection of another
// length has no sections.
#pragma once

struct Section {
    const char* name;  // UTF-8
    int first, last;   // problem numbers, inclusive
};

inline constexpr Section kSections[] = {{"初級", 1, 30}, {"中級", 31, 70}, {"上級", 71, 101}};
