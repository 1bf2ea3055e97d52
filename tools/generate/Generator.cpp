// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generator.h"

#include <algorithm>
#include <array>

#include "solver/FullWidth.h"
#include "solver/Soundness.h"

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

// Every wrong first stone that makes a four or a three tempts and fails
// against some defence; a key that threatens nothing is hard to see; the more
// White's answers call for different second stones, the more there is to
// read; stones on the board add a little.
int Problem::Difficulty() const { return 10 * tempting + 4 * secondStones + (quietFirst ? 25 : 0) + stones; }

Generator::Generator(uint32_t seed) : rng_(seed)
{
    gs_.InitBoard();
    gs_.InitDirections();
    gs_.problemCount = kMaxProblems;
}

Position Generator::Candidate()
{
    Position pos;
    std::uniform_int_distribution<int> pairs(3, 6), centre(4, 12), dir(0, 7), pick(0, 99);
    const int k = pairs(rng_);
    std::vector<TPoint> blacks{{centre(rng_), centre(rng_)}}, whites;
    pos.cell[blacks[0].x][blacks[0].y] = ceBlack;
    // Black grows in lines (stones one or two points apart), White sits
    // close to Black, the way renju shapes stand; in a third of the
    // positions White has lines of its own, so that its answers may make
    // fours Black has to see.
    auto grow = [&](int32_t code, int reach, int count, const std::vector<TPoint>& near) {
        for (int placed = 0, tries = 0; placed < count && tries < 200 && !near.empty(); ++tries) {
            const TPoint from = near[std::uniform_int_distribution<size_t>(0, near.size() - 1)(rng_)];
            const int d = dir(rng_);
            const int step = pick(rng_) < 65 ? 1 : reach;
            const int x = from.x + step * kStepX[d], y = from.y + step * kStepY[d];
            if (!Inside(x, y, 1) || pos.cell[x][y] != ceEmpty)
                continue;
            pos.cell[x][y] = code;
            (code == ceBlack ? blacks : whites).push_back({x, y});
            ++placed;
        }
    };
    grow(ceBlack, 2, k - 1, blacks);
    grow(ceWhite, 3, static_cast<int>(blacks.size()), blacks);
    if (pick(rng_) < 33)
        grow(ceWhite, 2, 2, std::vector<TPoint>(whites));
    return pos;
}

void Generator::Load(const Position& pos, int slot)
{
    std::copy(&pos.cell[0][0], &pos.cell[0][0] + 16 * 16, &gs_.problemBoard[slot][0][0]);
    gs_.currentProblem = slot;
    gs_.PutProblemOnBoard();
}

std::string PositionKey(const Position& pos)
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

// Exactly one first stone wins against every defence and it is the only one
// that beats the program's White; a tempting stone that beats the program's
// White only because of the reply rules gets a scripted answer: the
// defence that refutes it.
bool Generator::Sound(Position& pos, int slot, TPoint& key)
{
    Load(pos, slot);
    FullWidth full(gs_);
    full.Prepare(slot);
    const std::vector<FirstStoneProof> sound = full.SoundFirstStones(2);
    if (sound.size() != 1) {
        ++(sound.empty() ? stats_.noSound : stats_.severalSound);
        return false;
    }
    key = sound[0].first;
    Soundness s = ExamineProblem(gs_, slot);
    if (!s.programOnly.empty() && s.sound.size() == 1) {
        for (const FirstStoneProof& p : s.programOnly) {
            if (p.refutation.x == 0)
                break;
            pos.cell[p.first.x][p.first.y] = GameState::EncodeMarker(p.refutation);
        }
        Load(pos, slot);
        s = ExamineProblem(gs_, slot);
        stats_.repaired += s.fault.empty();
    }
    if (!s.fault.empty()) {
        ++stats_.programOnly;
        return false;
    }
    return true;
}

bool Generator::Judge(const Position& start, Problem& out)
{
    Position pos = start;
    Load(pos, 1);
    bool threat = HasFiveOnBoard(gs_);
    for (int x = 1; x <= kBoardSize && !threat; ++x)
        for (int y = 1; y <= kBoardSize && !threat; ++y)
            threat = gs_.board[x][y] == ceEmpty && (gs_.CheckBlackFive(x, y, 0) == 1 || gs_.CheckWhiteFive(x, y, 0) == 1);
    if (threat) {
        ++stats_.rejectedShape;
        return false;
    }
    TPoint key;
    if (!Sound(pos, 1, key))
        return false;
    gs_.ConvertProblemCodes();
    if (IsFourThree(gs_, key.x, key.y)) {
        ++stats_.firstIsFourThree;
        return false;
    }
    SolverLine line;
    if (!Solver(gs_, {.secondStoneFourThree = true}).FirstStoneWins(1, key, &line)) {
        ++stats_.noFourThree;
        return false;
    }
    std::string id = PositionKey(pos);
    if (std::find(seen_.begin(), seen_.end(), id) != seen_.end()) {
        ++stats_.duplicates;
        return false;
    }
    seen_.push_back(std::move(id));
    out = Problem{};
    out.position = pos;
    out.first = key;
    out.line = std::move(line);
    Describe(out);
    return true;
}

void Generator::Describe(Problem& p)
{
    Load(p.position, 1);
    gs_.ConvertProblemCodes();
    ForEachPoint([&](int x, int y) {
        const int32_t code = p.position.cell[x][y];
        p.stones += code == ceBlack || code == ceWhite || code == cePresetWhite;
        p.scripted += GameState::IsReplyMarker(code);
        if (gs_.board[x][y] == ceEmpty && TPoint{x, y} != p.first && Forcing(gs_, x, y))
            ++p.tempting;
    });
    p.quietFirst = !Forcing(gs_, p.first.x, p.first.y);
    p.fourFirst = gs_.JudgeMove(p.first.x, p.first.y) != jdDoubleFour && gs_.CountFours(p.first.x, p.first.y, 0) != 0;
    const TPoint second = p.line.size() > 1 ? p.line[1].black : TPoint{};
    const int judge = second.x == 0 ? jdPlain : gs_.JudgeMove(second.x, second.y);
    auto forbidden = [](int j) { return j == jdDoubleThree || j == jdDoubleFour || j == jdOverline; };
    p.trap = forbidden(judge);

    FullWidth full(gs_);
    full.PrepareBoard();
    std::vector<TPoint> seconds;
    const std::vector<SolverLine> wins = full.WinsAgainstEachAnswer(p.first);
    for (const SolverLine& l : wins)
        if (l.size() > 1 && std::find(seconds.begin(), seconds.end(), l[1].black) == seconds.end())
            seconds.push_back(l[1].black);
    p.secondStones = static_cast<int>(seconds.size());
    // The motif counts whichever White answer leads to it.
    for (const TPoint s : seconds)
        p.trap = p.trap || forbidden(gs_.JudgeMove(s.x, s.y));

    // White's own threats: some white stone of the proof, its answer to the
    // key or a later block, makes a four that Black has to block and still
    // win. The lines hold White's every answer to the key.
    auto whiteFour = [&] {
        bool four = false;
        ForEachPoint([&](int x, int y) { four = four || (gs_.board[x][y] == ceEmpty && gs_.CheckWhiteFive(x, y, 0) == 1); });
        return four;
    };
    for (const SolverLine& l : wins) {
        std::vector<TPoint> placed;
        for (const SolverMove& m : l) {
            if (p.whiteThreat || m.outcome == moSolved)
                break;
            gs_.board[m.black.x][m.black.y] = ceBlack, placed.push_back(m.black);
            if (m.white.x == 0)
                break;
            gs_.board[m.white.x][m.white.y] = ceWhite, placed.push_back(m.white);
            p.whiteThreat = whiteFour();
        }
        for (const TPoint q : placed)
            gs_.board[q.x][q.y] = ceEmpty;
        if (p.whiteThreat)
            break;
    }
}

void Generator::Examine(int count, std::vector<Problem>& kept)
{
    for (int i = 0; i < count; ++i) {
        ++stats_.candidates;
        if (Problem p; Judge(Candidate(), p))
            kept.push_back(std::move(p));
    }
}

bool Generator::HoldsInSlot(const Problem& p, int n)
{
    Load(p.position, n);
    const Soundness s = ExamineProblem(gs_, n);
    if (!s.fault.empty() || s.sound[0].first != p.first)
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
