// Builds problem-file text from ASCII diagrams: X black, O white, W preset
// white, . empty; a record's cells can also be given as raw words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> DiagramWords(std::string_view diagram)
{
    std::vector<std::string> words;
    for (char c : diagram) {
        switch (c) {
        case 'X': words.push_back("1"); break;
        case 'O': words.push_back("2"); break;
        case 'W': words.push_back("9"); break;
        case '.': words.push_back("0"); break;
        default: break;
        }
    }
    return words;
}

// One record: the header, then the cells, fifteen to a line.
inline std::string Record(std::string_view header, const std::vector<std::string>& cells)
{
    std::string text(header);
    for (size_t k = 0; k < cells.size(); ++k)
        text += (k % 15 == 0 ? "\n" : " ") + cells[k];
    return text + "\n";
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
    "........W......\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "...............\n"
    "..............X\n";
