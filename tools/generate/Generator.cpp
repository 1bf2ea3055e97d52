// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generator.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

bool Inside(int x, int y, int margin) { return x >= 1 + margin && x <= kBoardSize - margin && y >= 1 + margin && y <= kBoardSize - margin; }

// The point p under symmetry s of the square: s & 4 transposes, s & 1 and
// s & 2 mirror the columns and the rows.
TPoint Transform(TPoint p, int s)
{
    int x = p.x, y = p.y;
    if (s & 4)
        std::swap(x, y);
    if (s & 1)
        x = kBoardSize + 1 - x;
    if (s & 2)
        y = kBoardSize + 1 - y;
    return {x, y};
}

// A run of five or more stones of one colour anywhere on the board.
bool HasFiveOnBoard(const GameState& gs)
{
    for (int d = 1; d <= 4; ++d)
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const int32_t c = gs.board[x][y];
                if (c != ceBlack && c != ceWhite)
                    continue;
                int run = 1;
                while (gs.board[x + run * gs.dirX[d]][y + run * gs.dirY[d]] == c)
                    ++run;
                if (run >= 5)
                    return true;
            }
    return false;
}

bool Forcing(GameState& gs, int x, int y)
{
    const int j = gs.JudgeMove(x, y);
    if (j != jdPlain && j != jdThree)
        return false;
    return j == jdThree || gs.CountFours(x, y, 0) != 0;
}

}  // namespace

int Problem::Difficulty() const { return 10 * failingForcing + (quietFirst ? 25 : 0) + stones; }

Generator::Generator(uint32_t seed) : rng_(seed)
{
    gs_.InitBoard();
    gs_.InitDirections();
    gs_.problemCount = kMaxProblems;
}

Position Generator::Candidate()
{
    Position pos;
    std::uniform_int_distribution<int> pairs(3, 6), centre(5, 11), dir(0, 7), pick(0, 99);
    const int k = pairs(rng_);
    std::vector<TPoint> blacks{{centre(rng_), centre(rng_)}};
    pos.cell[blacks[0].x][blacks[0].y] = ceBlack;
    // Black grows in lines (stones one or two points apart), White sits
    // close to Black, the way renju shapes stand.
    auto grow = [&](int32_t code, int reach, int count) {
        for (int placed = 0, tries = 0; placed < count && tries < 200; ++tries) {
            const TPoint from = blacks[std::uniform_int_distribution<size_t>(0, blacks.size() - 1)(rng_)];
            const int d = dir(rng_);
            const int step = pick(rng_) < 65 ? 1 : reach;
            const int x = from.x + step * kStepX[d], y = from.y + step * kStepY[d];
            if (!Inside(x, y, 1) || pos.cell[x][y] != ceEmpty)
                continue;
            pos.cell[x][y] = code;
            if (code == ceBlack)
                blacks.push_back({x, y});
            ++placed;
        }
    };
    grow(ceBlack, 2, k - 1);
    grow(ceWhite, 3, static_cast<int>(blacks.size()));
    return pos;
}

std::vector<FirstStoneWin> Generator::Solve(const Position& pos, int slot, SolverOptions options)
{
    std::copy(&pos.cell[0][0], &pos.cell[0][0] + 16 * 16, &gs_.problemBoard[slot][0][0]);
    Solver solver(gs_, options);
    return solver.SolveProblem(slot);
}

std::string Generator::Key(const Position& pos) const
{
    std::string best;
    for (int s = 0; s < 8; ++s) {
        std::string key(225, '\0');
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const TPoint t = Transform({x, y}, s);
                int32_t code = pos.cell[x][y];
                if (GameState::IsReplyMarker(code)) {
                    const TPoint m = Transform(GameState::DecodeMarker(code), s);
                    code = GameState::EncodeMarker(m);
                }
                key[(t.x - 1) * kBoardSize + t.y - 1] = static_cast<char>(code);
            }
        if (best.empty() || key < best)
            best = key;
    }
    return best;
}

bool Generator::TryScript(Position& pos, const std::vector<FirstStoneWin>& wins, TPoint keep)
{
    Solver solver(gs_);
    for (const FirstStoneWin& w : wins) {
        if (w.first == keep)
            continue;
        // White answers on a point of Black's own winning line: the answer a
        // good player gives, and one the program's White misses.
        bool refuted = false;
        for (size_t i = 1; i < w.line.size() && !refuted; ++i) {
            const TPoint r = w.line[i].black;
            if (pos.cell[r.x][r.y] != ceEmpty)
                continue;
            pos.cell[w.first.x][w.first.y] = GameState::EncodeMarker(r);
            std::copy(&pos.cell[0][0], &pos.cell[0][0] + 16 * 16, &gs_.problemBoard[1][0][0]);
            refuted = !solver.FirstStoneWins(1, w.first, nullptr);
        }
        if (!refuted)
            return false;
    }
    return true;
}

bool Generator::Judge(const Position& start, Problem& out)
{
    Position pos = start;
    std::copy(&pos.cell[0][0], &pos.cell[0][0] + 16 * 16, &gs_.problemBoard[1][0][0]);
    gs_.currentProblem = 1;
    gs_.PutProblemOnBoard();
    bool threat = HasFiveOnBoard(gs_);
    for (int x = 1; x <= kBoardSize && !threat; ++x)
        for (int y = 1; y <= kBoardSize && !threat; ++y)
            threat = gs_.board[x][y] == ceEmpty && (gs_.CheckBlackFive(x, y, 0) == 1 || gs_.CheckWhiteFive(x, y, 0) == 1);
    if (threat) {
        ++stats_.rejectedShape;
        return false;
    }

    // Lines with a four-three second stone are few and cheap to find; the
    // full search for every winning first stone comes only after them.
    const std::vector<FirstStoneWin> promised = Solve(pos, 1, {.secondStoneFourThree = true});
    if (promised.empty()) {
        ++stats_.noWin;
        return false;
    }
    const FirstStoneWin* main = nullptr;
    for (const FirstStoneWin& w : promised) {
        gs_.PutProblemOnBoard();
        gs_.ConvertProblemCodes();
        if (!IsFourThree(gs_, w.first.x, w.first.y)) {
            main = &w;
            break;
        }
    }
    if (main == nullptr) {
        ++stats_.firstIsFourThree;
        return false;
    }
    const std::vector<FirstStoneWin> wins = Solve(pos, 1, {.maxWins = 3});
    out.winningFirsts = static_cast<int>(wins.size());
    out.scripted = false;
    if (wins.size() > 1) {
        if (wins.size() == 3 || !TryScript(pos, wins, main->first)) {
            ++stats_.severalFirsts;
            return false;
        }
        ++stats_.repaired;
        out.scripted = true;
    }
    std::string key = Key(pos);
    if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) {
        ++stats_.duplicates;
        return false;
    }
    seen_.push_back(std::move(key));

    out.position = pos;
    out.first = main->first;
    out.line = main->line;
    std::copy(&pos.cell[0][0], &pos.cell[0][0] + 16 * 16, &gs_.problemBoard[1][0][0]);
    gs_.PutProblemOnBoard();
    gs_.ConvertProblemCodes();
    out.failingForcing = 0;
    out.stones = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            out.stones += gs_.board[x][y] == ceBlack || gs_.board[x][y] == ceWhite;
            if (gs_.board[x][y] == ceEmpty && TPoint{x, y} != out.first && Forcing(gs_, x, y))
                ++out.failingForcing;
        }
    out.quietFirst = !Forcing(gs_, out.first.x, out.first.y);
    return true;
}

bool Generator::Next(Problem& out, int tries)
{
    for (int i = 0; i < tries; ++i) {
        ++stats_.candidates;
        if (Judge(Candidate(), out))
            return true;
    }
    return false;
}

bool Generator::HoldsInSlot(const Problem& p, int n)
{
    const std::vector<FirstStoneWin> wins = Solve(p.position, n, {.maxWins = 2});
    if (wins.size() != 1 || wins[0].first != p.first)
        return false;
    Solver solver(gs_, {.secondStoneFourThree = true});
    return solver.FirstStoneWins(n, p.first, nullptr);
}

std::string PositionText(const Position& pos)
{
    std::string text;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            text += std::to_string(pos.cell[x][y]);
            text += x == kBoardSize ? '\n' : ' ';
        }
    }
    return text;
}
