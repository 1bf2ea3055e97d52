// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/BoardText.h"

#include <algorithm>

#include "rules/Notation.h"

namespace {

// Sets up one problem on the caller's game state and draws it as text. Stones and scripted answers
// come from a copy of the raw cells, the judge's marks from the converted board. Scripted answers
// are gathered while the grid is scanned and printed after the legend.
char JudgeMark(int judge)
{
    switch (judge) {
    case jdFive: return '5';
    case jdDoubleThree: return '3';
    case jdDoubleFour: return '4';
    case jdOverline: return '6';
    default: return '.';
    }
}

}  // namespace

std::string BoardText(GameState& gs, int n, const std::string& author)
{
    gs.attempt.currentProblem = n;
    gs.PutProblemOnBoard();
    int32_t stored[kBoardCells][kBoardCells];
    // Must be taken before ConvertProblemCodes, which empties reply markers and makes preset white
    // stones plain white, so the scripted answers could no longer be read.
    std::copy(&gs.attempt.board[0][0], &gs.attempt.board[0][0] + kBoardCells * kBoardCells, &stored[0][0]);
    gs.attempt.board.ConvertProblemCodes();

    std::string text = "Problem " + std::to_string(n) + " of " + std::to_string(gs.collection.problemCount) +
                       ", author " + (author.empty() ? "(none)" : author) + "\n\n   ";
    for (int x = 1; x <= kBoardSize; ++x)
        text += ' ', text += char('A' + x - 1);
    text += '\n';
    std::string scripted;
    for (int y = 1; y <= kBoardSize; ++y) {
        const std::string label = RowName(y);
        // Pads a one-character label to two; the min keeps the unsigned subtraction from wrapping
        // on a longer one.
        text += std::string(2 - std::min<size_t>(2, label.size()), ' ') + label + ' ';
        for (int x = 1; x <= kBoardSize; ++x) {
            const int32_t code = stored[x][y];
            char mark = '.';
            if (code == ceBlack)
                mark = 'X';
            else if (code == ceWhite || code == cePresetWhite)
                mark = 'O';
            else if (rules::Board::IsReplyMarker(code)) {
                // A scripted point never reaches the judge, so it shows * even where Black would
                // make five or be forbidden.
                mark = '*';
                scripted += ' ' + PointName({x, y}) + "->" + PointName(rules::Board::DecodeMarker(code));
            } else
                mark = JudgeMark(gs.attempt.board.JudgeMove(x, y));
            text += ' ', text += mark;
        }
        text += '\n';
    }
    text += "\nX black  O white  . empty  * empty with a scripted White answer to a first stone there\n"
            "5 Black makes five  3 double three  4 double four  6 overline (3, 4, 6 are forbidden for Black)\n";
    if (!scripted.empty())
        text += "Scripted answers:" + scripted + "\n";
    return text;
}
