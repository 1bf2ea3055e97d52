// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modes.h"

#include <string>

#include "files/TextCodec.h"
#include "solver/Coordinates.h"
#include "solver/Solver.h"

using namespace files;

void PrepareProblem(GameState& gs, int n)
{
    gs.currentProblem = n;
    gs.PutProblemOnBoard();
    gs.ConvertProblemCodes();
}

int JudgeMode(GameState& gs, std::FILE* out)
{
    for (int n = 1; n <= gs.problemCount; ++n) {
        PrepareProblem(gs, n);
        ForEachPoint([&](int x, int y) {
            if (gs.board[x][y] != ceEmpty)
                return;
            const int j = gs.JudgeMove(x, y);
            const TPoint t = j == jdThree ? gs.threePoint : TPoint{};
            std::fprintf(out, "%d %d %d %d %d %d\n", n, x, y, j, t.x, t.y);
        });
    }
    return 0;
}

int ReplyMode(GameState& gs, int moveCount, std::FILE* out)
{
    for (int n = 1; n <= gs.problemCount; ++n) {
        PrepareProblem(gs, n);
        gs.moveCount = moveCount;
        ForEachPoint([&](int x, int y) {
            if (gs.board[x][y] != ceEmpty)
                return;
            const int j = gs.JudgeMove(x, y);
            if (j != jdPlain && j != jdThree)
                return;
            gs.board[x][y] = ceBlack;
            const WhiteReply r = gs.ChooseWhiteReply(j);
            std::fprintf(out, "%d %d %d %d %d %d %d\n", n, x, y, j, r.point.x, r.point.y, r.five ? 1 : 0);
            gs.board[x][y] = ceEmpty;
        });
    }
    return 0;
}

namespace {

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

std::string AuthorText(const GameState& gs, int n)
{
    const std::string& author = gs.problemAuthor[n];
    if (author.empty())
        return "(none)";
    return Cp932ToUtf8(author);
}

std::string LineText(const SolverLine& line)
{
    std::string text;
    int number = 0;
    for (const SolverMove& m : line) {
        if (number != 0)
            text += ' ';
        text += std::to_string(++number);
        text += '.';
        text += PointName(m.black);
        if (m.outcome == moSolved)
            text += " five";
        else
            text += ' ', text += PointName(m.white);
    }
    return text;
}

}  // namespace

int ShowMode(GameState& gs, int n, std::FILE* out)
{
    gs.currentProblem = n;
    gs.PutProblemOnBoard();
    int32_t stored[kBoardCells][kBoardCells];
    std::copy(&gs.board[0][0], &gs.board[0][0] + kBoardCells * kBoardCells, &stored[0][0]);
    gs.ConvertProblemCodes();

    std::fprintf(out, "Problem %d of %d, author %s\n\n   ", n, gs.problemCount, AuthorText(gs, n).c_str());
    for (int x = 1; x <= kBoardSize; ++x)
        std::fprintf(out, " %c", 'A' + x - 1);
    std::fputc('\n', out);
    std::string scripted;
    for (int y = 1; y <= kBoardSize; ++y) {
        std::fprintf(out, "%2d ", y);
        for (int x = 1; x <= kBoardSize; ++x) {
            const int32_t code = stored[x][y];
            char mark = '.';
            if (code == ceBlack)
                mark = 'X';
            else if (code == ceWhite || code == cePresetWhite)
                mark = 'O';
            else if (GameState::IsReplyMarker(code)) {
                mark = '*';
                scripted += ' ';
                scripted += PointName({x, y});
                scripted += "->";
                scripted += PointName(GameState::DecodeMarker(code));
            } else
                mark = JudgeMark(gs.JudgeMove(x, y));
            std::fprintf(out, " %c", mark);
        }
        std::fputc('\n', out);
    }
    std::fprintf(out,
                 "\nX black  O white  . empty  * empty with a scripted White answer to a first stone there\n"
                 "5 Black makes five  3 double three  4 double four  6 overline (3, 4, 6 are forbidden for Black)\n");
    if (!scripted.empty())
        std::fprintf(out, "Scripted answers:%s\n", scripted.c_str());
    return 0;
}

int SolveMode(GameState& gs, int first, int last, std::FILE* out)
{
    Solver solver(gs);
    int unique = 0, several = 0, none = 0;
    for (int n = first; n <= last; ++n) {
        const std::vector<FirstStoneWin> wins = solver.SolveProblem(n);
        std::string names;
        for (const FirstStoneWin& w : wins)
            names += ' ', names += PointName(w.first);
        std::fprintf(out, "Problem %d: %zu winning first stone%s%s\n", n, wins.size(), wins.size() == 1 ? "" : "s",
                     wins.empty() ? "" : names.insert(0, 1, ':').c_str());
        for (const FirstStoneWin& w : wins)
            std::fprintf(out, "  %s: %s\n", PointName(w.first).c_str(), LineText(w.line).c_str());
        (wins.empty() ? none : wins.size() == 1 ? unique : several)++;
    }
    std::fprintf(out, "Summary: %d problem%s, %d with one winning first stone, %d with several, %d without a win\n",
                 last - first + 1, last == first ? "" : "s", unique, several, none);
    return 0;
}

int VerifyMode(GameState& gs, std::FILE* out, std::FILE* err)
{
    Solver solver(gs);
    int failures = 0;
    for (int n = 1; n <= gs.problemCount; ++n)
        if (!solver.HasWin(n, nullptr)) {
            std::fprintf(err, "problem %d: Black has no win within four stones\n", n);
            ++failures;
        }
    if (failures != 0) {
        std::fprintf(err, "%d of %d problems failed\n", failures, gs.problemCount);
        return 1;
    }
    std::fprintf(out, "All %d problems have a win for Black\n", gs.problemCount);
    return 0;
}
