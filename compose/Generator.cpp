// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/Generator.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "rules/Notation.h"
#include "solver/FullWidth.h"
#include "solver/Soundness.h"

namespace compose {

namespace {

constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

bool Inside(int x, int y, int margin)
{
    return x >= 1 + margin && x <= kBoardSize - margin && y >= 1 + margin && y <= kBoardSize - margin;
}

}  // namespace

Generator::Generator(uint32_t seed) : rng_(seed) { gs_.collection.problemCount = kMaxProblems; }

Position Generator::Candidate()
{
    Position pos;
    std::uniform_int_distribution<int> pairs(3, 6), more(5, 7), centre(4, 12), dir(0, 7), pick(0, 99);
    const int shape = pick(rng_);
    // A few more stones give quiet keys room: they build two shapes at once.
    const Aims plain;
    const int rich = (aims_.quick ? aims_ : plain).richShare, lined = (aims_.quick ? aims_ : plain).lineShare;
    int k = shape < rich ? more(rng_) : pairs(rng_);
    if (aims_.quick)
        k += aims_.extraBlack;
    std::vector<TPoint> blacks{{centre(rng_), centre(rng_)}}, whites;
    pos.cell[blacks[0].x][blacks[0].y] = ceBlack;
    // In lined positions of a hundred (four of ten by default) Black starts
    // from three stones in a line (one gap at most) that White closes at one
    // end: a four is at hand.
    if (shape >= rich && shape < rich + lined) {
        const int d = dir(rng_), gap = pick(rng_) < 50 ? 3 : 2;
        const TPoint b = blacks[0];
        const TPoint line[] = {{b.x + kStepX[d], b.y + kStepY[d]},
                               {b.x + gap * kStepX[d], b.y + gap * kStepY[d]},
                               {b.x - kStepX[d], b.y - kStepY[d]}};
        if (Inside(line[0].x, line[0].y, 1) && Inside(line[1].x, line[1].y, 1) && Inside(line[2].x, line[2].y, 1)) {
            pos.cell[line[0].x][line[0].y] = pos.cell[line[1].x][line[1].y] = ceBlack;
            pos.cell[line[2].x][line[2].y] = ceWhite;
            blacks.push_back(line[0]), blacks.push_back(line[1]), whites.push_back(line[2]);
        }
    }
    // Black grows in lines (stones one or two points apart), White sits
    // close to Black, the way renju shapes stand; in a third of the
    // positions two of White's stones make lines of their own, so that its
    // answers may make fours Black has to see.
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
    grow(ceBlack, 2, k - static_cast<int>(blacks.size()), blacks);
    const bool ownLines = pick(rng_) < 33;
    // Half of White's stones come later, each one stopping a second key.
    grow(ceWhite, 3,
         static_cast<int>(blacks.size() / 2 - whites.size()) - (ownLines ? 2 : 0) -
             (aims_.quick ? aims_.fewerWhite : 0),
         blacks);
    if (ownLines)
        grow(ceWhite, 2, 2, whites.empty() ? blacks : std::vector<TPoint>(whites));
    return pos;
}

void Generator::Load(const Position& pos, int slot)
{
    std::copy(&pos.cell[0][0], &pos.cell[0][0] + 16 * 16, &gs_.collection.problemBoard[slot][0][0]);
    gs_.attempt.currentProblem = slot;
    gs_.PutProblemOnBoard();
}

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

std::string PositionKey(const Position& pos)
{
    std::string best;
    for (int s = 0; s < 8; ++s) {
        std::string key(225, '\0');
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const TPoint t = Transform({x, y}, s);
                int32_t code = pos.cell[x][y];
                if (rules::Board::IsReplyMarker(code)) {
                    const TPoint m = Transform(rules::Board::DecodeMarker(code), s);
                    code = rules::Board::EncodeMarker(m);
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
bool Generator::Sound(Position& pos, int slot, TPoint& key, bool keyProved)
{
    // Narrowing proved the one sound first stone of the position it left;
    // the program's White is searched only when there is exactly one. A key
    // proved sound leaves only the program's wins to prove.
    const bool narrowed =
        narrowedKey_.x != 0 && std::equal(&pos.cell[0][0], &pos.cell[0][0] + 16 * 16, &narrowed_.cell[0][0]);
    const std::vector<TPoint> known{narrowedKey_};
    Load(pos, slot);
    Examination how{.onlyWithOneSound = true, .known = narrowed ? &known : nullptr, .quick = aims_.quick};
    if (keyProved && !narrowed)
        how.soundKey = key;
    Soundness s = ExamineProblem(gs_, slot, how);
    if (s.sound.size() != 1) {
        ++(s.sound.empty() ? stats_.noSound : stats_.severalSound);
        return false;
    }
    key = s.sound[0].first;
    if (!s.programOnly.empty()) {
        for (const FirstStoneProof& p : s.programOnly) {
            if (p.refutation.x == 0)
                break;
            pos.cell[p.first.x][p.first.y] = rules::Board::EncodeMarker(p.refutation);
        }
        // Markers are empty points to the proofs: the sound stones stay.
        const std::vector<TPoint> one{key};
        Load(pos, slot);
        s = ExamineProblem(gs_, slot, {.known = &one, .quick = aims_.quick});
        stats_.repaired += s.fault.empty();
    }
    if (!s.fault.empty()) {
        ++stats_.programOnly;
        return false;
    }
    return true;
}

bool Generator::Accept(Position& pos, TPoint& key, SolverLine& line, bool keyProved)
{
    Load(pos, 1);
    if (rules::HasLineOfFive(gs_.attempt.board) || rules::HasFiveInOneStone(gs_.attempt.board)) {
        ++stats_.rejectedShape;
        return false;
    }
    // The key is known after narrowing: its four-three line against the
    // program's White costs far less than the proof of soundness, and fails
    // far more often.
    if (aims_.quick && key.x != 0) {
        gs_.attempt.board.ConvertProblemCodes();
        if (!FourThreeLine(key)) {
            ++stats_.noFourThree;
            return false;
        }
    }
    const TPoint expected = key;
    if (!Sound(pos, 1, key, keyProved && key.x != 0) || (aims_.quick && expected.x != 0 && key != expected))
        return false;
    gs_.attempt.board.ConvertProblemCodes();
    if (IsFourThree(gs_.attempt, key.x, key.y)) {
        ++stats_.firstIsFourThree;
        return false;
    }
    line.clear();
    if (!Solver(gs_.attempt, gs_.collection, {.secondStoneFourThree = true}).FirstStoneWins(1, key, &line)) {
        ++stats_.noFourThree;
        return false;
    }
    return true;
}

bool Generator::FourThreeLine(TPoint key)
{
    return !IsFourThree(gs_.attempt, key.x, key.y) &&
           Solver(gs_.attempt, gs_.collection, {.secondStoneFourThree = true}).FirstStoneWins(1, key, nullptr);
}

bool Generator::Judge(const Position& start, Problem& out)
{
    Position pos = start;
    TPoint key;  // the key narrowing keeps, when aims_.quick
    std::vector<TPoint> added;
    SolverLine line;
    auto timed = [](double& seconds, auto&& step) {
        const auto begin = std::chrono::steady_clock::now();
        const bool done = step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return done;
    };
    // Narrowing asked for the key's kind when it chose the key; the white
    // stones it added may turn it, so it is asked again before the costly
    // proofs.
    auto wanted = [&] {
        if (!aims_.quick || aims_.kinds == kAnyKind)
            return true;
        Load(pos, 1);
        gs_.attempt.board.ConvertProblemCodes();
        if (Takes(KindOfKey(gs_.attempt, key)))
            return true;
        ++stats_.otherKind;
        return false;
    };
    stopped_.clear();
    if (!timed(stats_.narrowing, [&] { return Narrow(pos, key); }) || !wanted() ||
        !timed(stats_.accepting, [&] { return Accept(pos, key, line); }) ||
        !timed(stats_.pruning, [&] { return Prune(pos, key, line, added); }))
        return false;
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
    out.added = added;
    timed(stats_.measuring, [&] { return Measure(out), true; });
    if (out.difficulty < aims_.least || out.difficulty > aims_.most) {
        ++stats_.outOfRange;
        return false;
    }
    // Pruning may turn the key's kind (a three whose line lost a stone).
    if (!Takes(out.kind)) {
        ++stats_.otherKind;
        return false;
    }
    // Pruning kept every stone the problem's rules need, so an idle one
    // keeps the four-three line or the board free of threats.
    timed(stats_.naming, [&] { return Roles(out, "keeps a four-three second stone"), true; });
    stats_.idle += out.idle.size() > 1;
    return true;
}

bool Generator::Describe(const Position& start, Problem& out)
{
    Position pos = start;
    TPoint key;
    SolverLine line;
    if (!Accept(pos, key, line))
        return false;
    out = Problem{};
    out.position = pos;
    out.first = key;
    out.line = std::move(line);
    Measure(out);
    Roles(out, "plays no part");
    return true;
}

void Generator::Roles(Problem& p, const char* idleRole)
{
    Load(p.position, 1);
    ForEachPoint([&](int x, int y) {
        const int32_t code = p.position.cell[x][y];
        p.scripted += rules::Board::IsReplyMarker(code);
        if (code != ceBlack && code != ceWhite && code != cePresetWhite)
            return;
        ++p.stones;
        const std::string role = RoleOfStone(gs_, 1, p.first, {x, y});
        if (role.empty())
            p.idle.push_back({x, y});
        const bool added = std::find(p.added.begin(), p.added.end(), TPoint{x, y}) != p.added.end();
        const char* idle = added ? "evens the counts" : idleRole;
        p.roles.push_back(PointName({x, y}) + " " + (role.empty() ? idle : role));
    });
}

void Generator::Measure(Problem& p)
{
    Load(p.position, 1);
    gs_.attempt.board.ConvertProblemCodes();
    p.kind = KindOfKey(gs_.attempt, p.first);
    FullWidth full(gs_.attempt);
    full.PrepareBoard();
    const std::vector<SolverLine> wins = full.WinsAgainstEachAnswer(p.first);
    std::vector<TPoint> seconds;
    for (const SolverLine& l : wins)
        if (l.size() > 1)
            seconds.push_back(l[1].black);
    p.counterFour = WhiteCounterFour(gs_.attempt, wins);
    p.motif = MotifOf(gs_.attempt, p.line, seconds, p.counterFour);
    p.reading = ReadUntilKey(gs_.attempt, p.first);
    p.difficulty = Difficulty({p.reading, p.kind == KeyKind::kQuiet, p.counterFour, p.motif == Motif::kForbiddenTurn});
}

void Generator::Examine(int count, std::vector<Problem>& kept)
{
    for (int i = 0; i < count; ++i)
        if (Problem p; Make(p))
            kept.push_back(std::move(p));
}

bool Generator::Make(Problem& out)
{
    ++stats_.candidates;
    return Judge(Candidate(), out);
}

bool Generator::HoldsInSlot(const Problem& p, int n)
{
    Load(p.position, n);
    const Soundness s = ExamineProblem(gs_, n);
    if (!s.fault.empty() || s.sound[0].first != p.first)
        return false;
    Solver solver(gs_.attempt, gs_.collection, {.secondStoneFourThree = true});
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

}  // namespace compose
