// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/FullWidth.h"

#include <algorithm>

#include "rules/LineScans.h"
#include "solver/Lines.h"
#include "solver/Order.h"

// Why the candidate sets are enough. Black wins only with a five on the
// fourth stone at the latest, and White blocks one completion point at every
// turn, so the stone before the last winning one must leave two completion
// points: a straight four, four black stones in the middle of six points
// whose ends are empty. With two stones left such a six must already hold
// three black stones in its middle four, and with three stones left two:
// stones never leave the board, so a six that is spoilt now stays spoilt.
// Positions without such a six are lost at once, and with two stones left
// only the points that complete one are tried. With three stones left the
// stones tried are fours (a five of points with three black stones) and
// quiet stones inside such a six; every other stone is the restriction the
// header names.
namespace {

// A point that lies in every open six with at least `need` black stones in
// its middle: a white stone there spoils them all. (0, 0) when none.
TPoint CommonPoint(const rules::Attempt& gs, const Lines& l, int need)
{
    int8_t count[kBoardCells][kBoardCells] = {};
    int total = 0;
    TPoint common;
    for (const Lines::Six& six : l.sixes) {
        if (six.blacks < need)
            continue;
        ++total;
        for (int k = 0; k < 6; ++k) {
            const int x = six.start.x + k * dirX[six.d], y = six.start.y + k * dirY[six.d];
            if (gs.board[x][y] == ceEmpty && ++count[x][y] == total)
                common = {x, y};
        }
    }
    if (total == 0 || common.x == 0 || count[common.x][common.y] != total)
        return {};
    return common;
}

// Where q lies in a six: 0..5 from its start, or -1 outside it.
int PlaceInSix(const rules::Attempt&, const Lines::Six& six, TPoint q)
{
    // Every direction but the vertical one steps x by one.
    const int k = six.d == 2 ? q.y - six.start.y : q.x - six.start.x;
    const bool on =
        k >= 0 && k < 6 && six.start.x + k * rules::kDX[six.d] == q.x && six.start.y + k * rules::kDY[six.d] == q.y;
    return on ? k : -1;
}

// A quiet stone at q (no four) wins with three stones left only if it leaves
// two sixes of three black stones that no one white stone spoils together:
// with one, White takes either of its ends.
bool QuietStoneCanWin(const rules::Attempt& gs, const Lines& l, TPoint q)
{
    int sixes = 0;
    for (const Lines::Six& six : l.sixes) {
        const int k = PlaceInSix(gs, six, q);
        sixes += k < 0 ? six.blacks >= 3 : (k > 0 && k < 5 && six.blacks + 1 >= 3);
    }
    return sixes >= 2;
}

// The lines a search measures, one set per stones left: a search at a
// number of stones left calls only searches with fewer, so each set is in
// use once at a time, and its sixes keep their room from node to node.
struct LinesScratch {
    Lines measured[5], lines[5], after[5];
};
LinesScratch& Scratch()
{
    thread_local LinesScratch scratch;
    return scratch;
}

// How much a point matters to Black's shapes: White's likeliest defences first.
int Weight(const Lines& l, TPoint p) { return 8 * l.six[p.x][p.y] + l.five[p.x][p.y]; }

// A white stone at w lies in no open five or six that holds a black stone,
// and in no five with another white stone: it spoils none of the windows
// Black's five, fours and threes must stand in before the last stone (a
// window of later stones alone holds too few), takes no point Black's win
// needs, and makes no shape of White's. Against it Black wins wherever it
// would win if White passed.
bool Idle(const rules::Patterns& patterns, const Lines& l, TPoint w)
{
    if (Weight(l, w) != 0)
        return false;
    for (int d = 1; d <= 4; ++d)
        if ((patterns.Line(d, w.x, w.y).white & 0x1FFu << (rules::Patterns::Bit(d, w.x, w.y) - 4)) != 0)
            return false;
    return true;
}

}  // namespace

void FullWidth::Prepare(const rules::Collection& problems, int n)
{
    gs_.currentProblem = n;
    problems.PutOnBoard(n, gs_.board);
    gs_.board.ConvertProblemCodes();
    PrepareBoard();
}

void FullWidth::PrepareBoard()
{
    blacks_.clear(), whites_.clear();
    rootBlackFives_.clear(), rootWhiteFives_.clear(), rootBlacks_.clear();
    ForEachPoint([&](int x, int y) {
        if (Cells()[x][y] == ceBlack)
            rootBlacks_.push_back({x, y});
        if (Cells()[x][y] != ceEmpty)
            return;
        if (gs_.board.CheckBlackFive(x, y, 0) == 1)
            rootBlackFives_.push_back({x, y});
        if (gs_.board.CheckWhiteFive(x, y, 0) == 1)
            rootWhiteFives_.push_back({x, y});
    });
}

const std::vector<TPoint>& FullWidth::Blacks()
{
    allBlacks_ = rootBlacks_;
    allBlacks_.insert(allBlacks_.end(), blacks_.begin(), blacks_.end());
    return allBlacks_;
}

void FullWidth::Place(TPoint p, int32_t colour)
{
    gs_.board.Apply(p.x, p.y, colour);
    (colour == ceBlack ? blacks_ : whites_).push_back(p);
}

void FullWidth::Remove(int32_t colour)
{
    std::vector<TPoint>& stones = colour == ceBlack ? blacks_ : whites_;
    gs_.board.Undo();
    stones.pop_back();
}

// No completion point of either colour outlives the next turn: Black plays a
// five as soon as it has one, White plays its five or blocks Black's, and a
// side with a completion point left to it has lost or won. So besides the
// start's own points, the only ones to look for lie on the lines of the
// colour's last stone, within four points, and complete five in that line.
FullWidth::Fives FullWidth::FivePoints(const rules::Patterns& patterns, int32_t colour, size_t most)
{
    Fives found;
    const bool black = colour == ceBlack;
    // CheckBlackFive(x, y, dir) == 1 or CheckWhiteFive(x, y, dir) == 1 on
    // the line word: exactly five black stones, five or more white ones.
    auto five = [&](const rules::LineBits& l, int b) {
        return black ? rules::LineBlackFive(l, b) == 1
                     : rules::RunBack(l.white, b) + rules::RunForward(l.white, b) >= 4;
    };
    auto add = [&](TPoint p) {
        if (std::find(found.begin(), found.end(), p) == found.end())
            found.Add(p);
    };
    for (const TPoint p : black ? rootBlackFives_ : rootWhiteFives_) {
        if (found.size() >= most || Cells()[p.x][p.y] != ceEmpty)
            continue;
        for (int d = 1; d <= 4; ++d)
            if (five(patterns.Line(d, p.x, p.y), rules::Patterns::Bit(d, p.x, p.y))) {
                add(p);
                break;
            }
    }
    const std::vector<TPoint>& stones = black ? blacks_ : whites_;
    if (stones.empty())
        return found;
    // On the line words of the last stone: a side ends at the ring or at a
    // stone of the other colour; its empty points within four that complete
    // five in that line count, the nearest first, the backward side first.
    const TPoint s = stones.back();
    for (int d = 1; d <= 4 && found.size() < most; ++d) {
        const rules::LineBits& l = patterns.Line(d, s.x, s.y);
        const int c = rules::Patterns::Bit(d, s.x, s.y);
        const uint32_t end = black ? l.stop : (l.stop & ~l.white) | l.black;
        const uint32_t hits = patterns.FiveHitsThrough(!black, d, s.x, s.y) & l.empty;
        // The ring's stop bits lie below bit 9 and above bit 23: both sides end.
        const int back = 31 - std::countl_zero(end & ((1u << c) - 1));
        const int ahead = c + 1 + std::countr_zero(end >> (c + 1));
        auto at = [&](int b) { return TPoint{s.x + (b - c) * rules::kDX[d], s.y + (b - c) * rules::kDY[d]}; };
        const uint32_t behind = hits & ((1u << c) - 1) & ~((2u << back) - 1) & (~0u << (c - 4));
        const uint32_t before = hits & ~((2u << c) - 1) & ((1u << ahead) - 1) & ((32u << c) - 1);
        for (uint32_t bits = behind; bits != 0 && found.size() < most;) {
            const int b = 31 - std::countl_zero(bits);
            bits &= ~(1u << b);
            add(at(b));
        }
        for (uint32_t bits = before; bits != 0 && found.size() < most; bits &= bits - 1)
            add(at(std::countr_zero(bits)));
    }
    return found;
}

bool FullWidth::Wins(int left, SolverLine* line) { return Wins(left, line, nullptr, false); }

bool FullWidth::Wins(int left, SolverLine* line, Lines* measured, bool tables)
{
    // The search writes stones through the pattern state, so one sync per
    // node serves every read of it.
    const rules::Patterns& patterns = gs_.board.LinePatterns();
    if (const Fives f = FivePoints(patterns, ceBlack, 1); !f.empty()) {
        if (line)
            line->push_back({f[0], {}, moSolved});
        return true;
    }
    if (left <= 1)
        return false;
    const Fives whiteFives = FivePoints(patterns, ceWhite, 2);
    if (whiteFives.size() >= 2)
        return false;
    // Without a six of need black stones Black cannot win in time: told
    // from the lines at once, before the windows are measured.
    const int need = 5 - left;
    if (left <= 3 && !(measured ? measured->mostSix >= need : HasSix(patterns, need)))
        return false;
    if (whiteFives.size() == 1)
        return TryBlack(whiteFives[0], left, line);
    if (measured == nullptr)
        MeasureLines(patterns, Blacks(), false, Scratch().measured[left]), measured = &Scratch().measured[left];
    Lines& lines = *measured;
    // A stone is tried when it completes a straight four's six (two stones
    // left), else when it is empty and lies in a six of need black stones
    // or a five of three (any point with four left); with three left a
    // quiet stone must also leave two sixes.
    auto listed = [&](TPoint p, PointFigures f) {
        if (left == 2)
            return std::any_of(lines.sixes.begin(), lines.sixes.end(), [&](const Lines::Six& six) {
                const int k = PlaceInSix(gs_, six, p);
                return six.blacks >= need && k > 0 && k < 5;
            });
        return left >= 4 || f.six >= need || f.five >= 3;
    };
    auto worth = [&](TPoint p, PointFigures f) { return left != 3 || f.five >= 3 || QuietStoneCanWin(gs_, lines, p); };
    // The last winning stone wins again as a rule: it is tried before the
    // tables and the list are made, the list comes in the same order, and
    // the stone is not tried twice.
    const TPoint killer = killer_[left];
    const bool killerListed = killer.x != 0 && Cells()[killer.x][killer.y] == ceEmpty &&
                              listed(killer, left >= 3 ? FiguresAt(patterns, killer) : PointFigures{});
    if (killerListed && worth(killer, left == 3 ? FiguresAt(patterns, killer) : PointFigures{}) &&
        TryBlack(killer, left, line))
        return true;

    std::vector<TPoint> candidates;
    if (left == 2) {
        // The points that complete a straight four.
        for (const Lines::Six& six : lines.sixes)
            for (int k = 1; k < 5 && six.blacks >= need; ++k) {
                const TPoint p{six.start.x + k * dirX[six.d], six.start.y + k * dirY[six.d]};
                if (Cells()[p.x][p.y] == ceEmpty &&
                    std::find(candidates.begin(), candidates.end(), p) == candidates.end())
                    candidates.push_back(p);
            }
    } else {
        if (!tables)
            AddPointTables(patterns, Blacks(), lines);
        ForEachPoint([&](int x, int y) {
            if (Cells()[x][y] == ceEmpty && (left >= 4 || lines.six[x][y] >= need || lines.five[x][y] >= 3))
                candidates.push_back({x, y});
        });
        OrderByFigure(candidates.begin(), candidates.end(), [&](TPoint p) { return Weight(lines, p); });
    }
    // The tables are there from three stones left on.
    auto figures = [&](TPoint p) {
        return left >= 3 ? PointFigures{lines.five[p.x][p.y], lines.six[p.x][p.y]} : PointFigures{};
    };
    for (const TPoint p : candidates)
        if (!(killerListed && p == killer) && worth(p, figures(p)) && TryBlack(p, left, line)) {
            killer_[left] = p;
            return true;
        }
    return false;
}

bool FullWidth::TryBlack(TPoint p, int left, SolverLine* line)
{
    ++nodes_;
    const int judge = gs_.board.JudgeMove(p.x, p.y);
    if (judge == jdFive) {
        if (line)
            line->push_back({p, {}, moSolved});
        return true;
    }
    if ((judge != jdPlain && judge != jdThree) || left <= 1)
        return false;
    Place(p, ceBlack);
    const bool won = WhiteTurn(p, left - 1, line, nullptr);
    Remove(ceBlack);
    return won;
}

// White to answer Black's stone `black`; Black has `left` stones after it.
bool FullWidth::WhiteTurn(TPoint black, int left, SolverLine* line, TPoint* refutation)
{
    const size_t mark = line ? line->size() : 0;
    // Black's sixes after an answer are the ones measured before it that
    // do not hold the white stone, in the same order: a white stone only
    // spoils windows.
    Lines& after = Scratch().after[left];
    auto answer = [&](TPoint w, SolverLine* into, const Lines* before) {
        if (before) {
            after.sixes.clear(), after.mostSix = 0;
            for (const Lines::Six& six : before->sixes)
                if (PlaceInSix(gs_, six, w) < 0)
                    after.sixes.push_back(six), after.mostSix = std::max(after.mostSix, six.blacks);
        }
        Place(w, ceWhite);
        if (into)
            into->push_back({black, w, moContinue});
        const bool won = Wins(left, into, before ? &after : nullptr, false);
        Remove(ceWhite);
        if (!won && into)
            into->resize(mark);
        return won;
    };
    // A refutation drops whatever win against an earlier answer was written.
    auto refuted = [&](TPoint w) {
        if (refutation)
            *refutation = w;
        if (line)
            line->resize(mark);
        return false;
    };
    const rules::Patterns& patterns = gs_.board.LinePatterns();
    if (const Fives f = FivePoints(patterns, ceWhite, 1); !f.empty())
        return refuted(f[0]);
    if (const Fives f = FivePoints(patterns, ceBlack, 2); f.size() == 2) {
        if (line)
            line->push_back({black, f[0], moContinue}), line->push_back({f[1], {}, moSolved});
        return true;
    } else if (f.size() == 1) {
        return answer(f[0], line, nullptr) || refuted(f[0]);
    }

    // A free answer. With no six left that could still hold a straight four
    // in time, every answer refutes. Else Black's win if White passed shows
    // the points to take first; then every empty point is tried, the
    // likeliest defences first.
    Lines& lines = Scratch().lines[left];
    MeasureLines(patterns, Blacks(), false, lines);
    const bool hopeless = left <= 1 || lines.mostSix < 5 - left;
    // One stone that spoils every six Black could still use refutes at once.
    if (const TPoint c = hopeless ? TPoint{} : CommonPoint(gs_, lines, 5 - left); c.x != 0)
        return refuted(c);
    // The answer that refuted the last stone often refutes this one too.
    if (const TPoint k = refutationKiller_[left];
        !hopeless && k.x != 0 && Cells()[k.x][k.y] == ceEmpty && !answer(k, nullptr, &lines))
        return refuted(k);
    AddPointTables(patterns, Blacks(), lines);
    SolverLine passLine;
    // The pass leaves the board as it is: its search reuses these lines.
    const bool passWin = !hopeless && Wins(left, &passLine, &lines, true);
    std::vector<TPoint> order, rest;
    bool listed[kBoardCells][kBoardCells] = {};
    auto add = [&](TPoint p) {
        if (p.x != 0 && Cells()[p.x][p.y] == ceEmpty && !listed[p.x][p.y])
            listed[p.x][p.y] = true, (Weight(lines, p) == 0 ? rest : order).push_back(p);
    };
    for (const SolverMove& m : passLine)
        add(m.black), add(m.white);
    const size_t fromLine = order.size();
    ForEachPoint([&](int x, int y) { add({x, y}); });
    OrderByFigure(order.begin() + static_cast<std::ptrdiff_t>(fromLine), order.end(),
                  [&](TPoint p) { return Weight(lines, p); });
    order.insert(order.end(), rest.begin(), rest.end());
    if (order.empty())  // a full board: White cannot answer
        return passWin && (!line || (line->insert(line->end(), passLine.begin(), passLine.end()), true));
    if (hopeless)
        return refuted(order[0]);
    for (size_t i = 0; i < order.size(); ++i) {
        if (quick_ && passWin && i > 0 && Idle(patterns, lines, order[i]))
            continue;
        if (!answer(order[i], i == 0 ? line : nullptr, &lines)) {
            refutationKiller_[left] = order[i];
            return refuted(order[i]);
        }
    }
    return true;
}
