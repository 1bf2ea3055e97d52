// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Proof.h"

#include <algorithm>

#include "rules/Notation.h"

// Puts solver lines into words and uses the same words to compare them: GroupAnswers has LineText
// write each line, cuts off the first move and collects White's answers whose remaining text is
// equal.
std::string LineText(const SolverLine& line, const std::string& fiveWord)
{
    std::string text;
    int number = 0;
    for (const SolverMove& m : line) {
        if (number != 0)
            text += ' ';
        text += std::to_string(++number) + '.' + PointName(m.black);
        if (m.outcome == moSolved)
            text += ' ' + fiveWord;
        else
            text += ' ' + PointName(m.white);
    }
    return text;
}

std::vector<AnswerGroup> GroupAnswers(const std::vector<SolverLine>& wins, const std::string& fiveWord)
{
    std::vector<AnswerGroup> groups;
    for (const SolverLine& line : wins) {
        if (line.empty())
            continue;
        // The text of the first move alone is an exact prefix, so "1.K7 G3 2.J7 J8 3.L7 five"
        // leaves " 2.J7 J8 3.L7 five", space included. A line of one move leaves an empty text.
        const std::string text = LineText(line, fiveWord).substr(LineText({line[0]}, fiveWord).size());
        auto g =
            std::find_if(groups.begin(), groups.end(), [&](const AnswerGroup& e) { return e.continuation == text; });
        if (g == groups.end())
            g = groups.insert(groups.end(), AnswerGroup{{}, line, text});
        g->answers.push_back(line[0].white);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const AnswerGroup& a, const AnswerGroup& b) { return a.answers.size() < b.answers.size(); });
    return groups;
}
