// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped collection stands in order of rising difficulty, in three
// sections: beginner, intermediate and advanced. They are also the levels a
// new collection is made at, one row each: the reports, the progress view,
// the generator, the new-collection dialog and the documents all read them
// here.
#pragma once

#include <vector>

#include "solver/Quality.h"

struct Section {
    // UTF-8. The folder of a new collection is named by it; the window shows
    // it translated (play::SectionName).
    const char* name;
    int first, last;  // problem numbers, inclusive
    // The difficulty (solver/HumanOrder) of the shipped section's problems,
    // both included: the range a new problem of this level keeps to.
    // Neighbouring sections share their boundary figure.
    int least, most;
    // The kind of key the section's difficulty follows, which the generator
    // favours at this level, and the kinds (KindBit) a new problem of this
    // level may have.
    KeyKind favoured;
    unsigned kinds;
};

// The shipped collection's sections, lowest level first.
inline constexpr Section kSections[] = {
    {"初級", 1, 30, 10, 39, KeyKind::kFour, KindBit(KeyKind::kFour) | KindBit(KeyKind::kThree)},
    {"中級", 31, 70, 39, 75, KeyKind::kThree, kAnyKind},
    {"上級", 71, 101, 75, 115, KeyKind::kQuiet, KindBit(KeyKind::kQuiet)},
};

// The sections of a collection of problemCount problems, as the progress view
// counts solves in them. The shipped length has the rows as they stand; any
// other is cut at the same shares, each boundary rounded half up: 10 problems
// are 1-3, 4-7 and 8-10. In a very short collection a section may be empty
// (last < first): of 2 problems, 初級 holds 1 and 上級 2. None for no
// problems. The per-section difficulty figures of porkar21-check quality and
// porkar21-generate are for a collection of the shipped length only.
std::vector<Section> SectionsOf(int problemCount);
