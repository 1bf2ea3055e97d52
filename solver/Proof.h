// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A proof put into words: lines in renju notation, and White's answers to a
// key grouped by the win that beats them.
#pragma once

#include <string>
#include <vector>

#include "solver/Solver.h"

// "1.K7 G3 2.J7 J8 3.L7 five": numbered black stones, each with White's
// answer, or fiveWord after the stone that makes five.
std::string LineText(const SolverLine& line, const std::string& fiveWord = "five");

// White's answers that Black beats with the same continuation.
struct AnswerGroup {
    std::vector<TPoint> answers;
    SolverLine line;           // the whole line after the first answer
    std::string continuation;  // its text from Black's second stone on
};

// Groups the lines of FullWidth::WinsAgainstEachAnswer, smallest groups first
// (the answers that need a line of their own), in the order found otherwise.
std::vector<AnswerGroup> GroupAnswers(const std::vector<SolverLine>& wins, const std::string& fiveWord = "five");
