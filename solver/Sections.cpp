// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Sections.h"

#include <iterator>

// Scales the table kSections to problemCount problems, each section starting right after the one
// before.
std::vector<Section> SectionsOf(int problemCount)
{
    std::vector<Section> sections;
    if (problemCount <= 0)
        return sections;
    const int full = std::end(kSections)[-1].last, half = full / 2;
    int before = 0;
    for (const Section& s : kSections) {
        Section cut = s;
        cut.first = before + 1;
        // Rounds to the nearest: if full were 100, 50 problems and s.last 25 give (1250 + 50) /
        // 100 = 13. The last section takes problemCount itself.
        cut.last = &s == std::end(kSections) - 1 ? problemCount : (problemCount * s.last + half) / full;
        before = cut.last;
        sections.push_back(cut);
    }
    return sections;
}
