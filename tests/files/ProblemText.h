// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Problem-file text for the file tests: records from diagrams, or from raw
// cell words where a test needs words that are not codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Diagram.h"

// The words of a diagram given as one text, rows separated by newlines.
inline std::vector<std::string> DiagramWords(std::string_view diagram)
{
    Diagram rows(1);
    for (char c : diagram) {
        if (c == '\n')
            rows.emplace_back();
        else
            rows.back() += c;
    }
    return CellWords(CellsOf(rows));
}

inline std::vector<std::string> EmptyCells(size_t count = 225) { return std::vector<std::string>(count, "0"); }

inline constexpr std::string_view kSampleDiagram =
    "...............\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "......O........\n"
    ".....XX.O......\n"
    "......X........\n"
    "........P......\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "..............X\n";
