// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Marks.h"

#include <memory>

#include "play/Help.h"
#include "rules/Notation.h"

namespace play {

std::vector<TPoint> ForbiddenPoints(const GameState& gs)
{
    // The judge works in place: a scratch board with the problem's codes
    // converted, as the handler converts them before judging.
    // Each point's judgement depends on the board alone, so the judge of
    // every empty point at once gives each one as its own call would.
    rules::Board board = gs.attempt.board;
    board.ConvertProblemCodes();
    PointJudgements judged;
    board.JudgeEveryEmptyPoint(judged);
    std::vector<TPoint> points;
    ForEachPoint([&](int x, int y) {
        const bool scripted = gs.attempt.moveCount == 0 && rules::Board::IsReplyMarker(gs.attempt.board[x][y]);
        const int j = judged.judge[x][y];
        if (!scripted && (j == jdDoubleThree || j == jdDoubleFour || j == jdOverline))
            points.push_back({x, y});
    });
    return points;
}

// The solving stone is judged on an empty point and never written into the
// board, so it counts as black here whatever its cell holds.
std::optional<std::array<TPoint, 5>> WinningFive(const GameState& gs, TPoint black)
{
    if (!OnBoard(black.x, black.y))
        return std::nullopt;
    auto isBlack = [&](TPoint p) { return p == black || gs.attempt.board[p.x][p.y] == ceBlack; };
    for (int d = 1; d <= 4; ++d) {
        const int dx = dirX[d], dy = dirY[d];
        TPoint start = black;
        while (isBlack({start.x - dx, start.y - dy}))
            start = {start.x - dx, start.y - dy};
        std::array<TPoint, 5> five{};
        int n = 0;
        for (TPoint p = start; isBlack(p); p = {p.x + dx, p.y + dy}, ++n)
            if (n < 5)
                five[static_cast<size_t>(n)] = p;
        if (n == 5)
            return five;
    }
    return std::nullopt;
}

lang::Text AttemptText(int problem, const std::vector<std::pair<TPoint, TPoint>>& moves)
{
    lang::Text text = lang::Tr("Marks", "第%1問").Arg(problem);
    for (const auto& [black, white] : moves) {
        text = lang::Text::Verbatim("%1%2").Arg(std::move(text)).Arg(lang::Tr("Marks", " 黒%1").Arg(PointName(black)));
        if (white.x != 0)
            text =
                lang::Text::Verbatim("%1%2").Arg(std::move(text)).Arg(lang::Tr("Marks", " 白%1").Arg(PointName(white)));
    }
    return text;
}

}  // namespace play
