// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "rules/LineScans.h"
#include "solver/Lines.h"
#include "solver/Order.h"

// Pruning rests on three facts of the move cycle, each checked against the
// plain search by the tests:
// - The winning stone is judged jdFive, so it stands on an empty point where
//   CheckBlackFive gives 1 ("five point"). With one stone left only those
//   points are tried.
// - A five is a window of five points in one line that holds no white stone
//   now (white stones never leave the board) and gains one black stone per
//   black move at most. With r stones left some window needs at least 5 - r
//   black stones, and a stone that lies in no window of 5 - r black stones
//   can only help when a window of 6 - r exists already.
// - Black's last stone but one must leave two five points, since White
//   blocks one: a straight four, four black stones in the middle of six
//   points with empty ends. With r stones left (r = 2, 3) such a six holds
//   5 - r black stones already, or only a five can still win.
//   So with two stones left only points completing such a six are tried, and
//   with three only points inside one, fours, or any point when a six of
//   three is there already.
// - With two stones left and no five point on the board, the third stone must
//   make two five points: White blocks the first one by its second rule (or
//   wins by its first), and white stones never make new black five points.
namespace {

// The attempt's counts and the counters' fields: all a settled stone
// changes besides its own cells.
struct Fields {
    int32_t moveCount, gameOver, moveOutcome, lastFourDir;
    TPoint fourPoint, threePoint, whiteMove;

    explicit Fields(const rules::Attempt& gs)
        : moveCount(gs.moveCount), gameOver(gs.gameOver), moveOutcome(gs.moveOutcome),
          lastFourDir(gs.board.lastFourDir), fourPoint(gs.board.fourPoint), threePoint(gs.board.threePoint),
          whiteMove(gs.whiteMove)
    { }
    void Restore(rules::Attempt& gs) const
    {
        gs.moveCount = moveCount, gs.gameOver = gameOver, gs.moveOutcome = moveOutcome;
        gs.board.lastFourDir = lastFourDir, gs.board.fourPoint = fourPoint, gs.board.threePoint = threePoint;
        gs.whiteMove = whiteMove;
    }
};

// The fields and every cell: the first stone may convert the problem's
// preset stones and reply markers all over the board.
struct Snapshot : Fields {
    int32_t board[kBoardCells][kBoardCells];

    explicit Snapshot(const rules::Attempt& gs) : Fields(gs) { std::memcpy(board, gs.board.Cells(), sizeof board); }
    void Restore(rules::Attempt& gs) const
    {
        std::memcpy(&gs.board[0][0], board, sizeof board);
        Fields::Restore(gs);
    }
};

// Black may play on an empty point and on a reply marker.
bool Playable(int32_t cell) { return cell == ceEmpty || cell > cePresetWhite; }
bool BlocksFive(int32_t cell) { return cell == ceWhite || cell == cePresetWhite || cell == ceBorder; }

struct Windows {
    int hot[kBoardCells][kBoardCells] = {};  // most black stones in a window through the point
    int most = 0;                            // most black stones in any window
};

// The board walk, for boards that still hold preset white stones or reply
// markers (the bits tell neither from the other).
Windows MeasureWindowsOnBoard(const rules::Attempt& gs)
{
    Windows w;
    for (int d = 1; d <= 4; ++d)
        ForEachPoint([&](int x, int y) {
            int blacks = 0;
            bool open = true;
            for (int k = 0; k < 5 && open; ++k) {
                const int32_t cell = gs.board[x + k * dirX[d]][y + k * dirY[d]];
                // A window that meets the ring is not open and its walk
                // stops there, so no walk leaves the array.
                open = !BlocksFive(cell);
                blacks += cell == ceBlack;
            }
            if (!open)
                return;
            w.most = std::max(w.most, blacks);
            for (int k = 0; k < 5; ++k) {
                int& h = w.hot[x + k * dirX[d]][y + k * dirY[d]];
                h = std::max(h, blacks);
            }
        });
    return w;
}

// On the line words: a window is open when none of its five bits is a stop
// bit (white, off the board); only windows with a black stone raise a point.
Windows MeasureWindows(rules::Attempt& gs)
{
    const rules::Patterns& patterns = gs.board.LinePatterns();
    if (patterns.Others() != 0)
        return MeasureWindowsOnBoard(gs);
    Windows w;
    for (int d = 1; d <= 4; ++d)
        for (uint32_t lines = patterns.LinesWith(false, 1, d); lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            const rules::LineBits& l = patterns.LineAt(d, line);
            uint32_t starts = rules::kLineMap.onBoard[d][line], nearBlack = 0;
            for (int k = 0; k < 5; ++k)
                starts &= ~(l.stop >> k), nearBlack |= l.black >> k;
            for (uint32_t bits = starts & nearBlack; bits != 0; bits &= bits - 1) {
                const int start = std::countr_zero(bits);
                const int blacks = rules::kBitsIn5[l.black >> start & 0x1Fu];
                w.most = std::max(w.most, blacks);
                struct Raise {
                    Windows& w;
                    int blacks;
                    void Add(int x, int y) { w.hot[x][y] = std::max(w.hot[x][y], blacks); }
                } raise{w, blacks};
                rules::AddLinePoints(raise, d, line, 0x1Fu << start);
            }
        }
    return w;
}

}  // namespace

bool IsFourThree(rules::Attempt& gs, int x, int y)
{
    if (gs.board.JudgeMove(x, y) != jdThree)
        return false;
    return gs.board.CountFours(x, y, 0) == 1;
}

// The five points a black stone at p makes on its own lines, where no
// point was one before: a point off those lines keeps what it was, and one
// on them changes in that line alone, only when its run of black stones
// reaches p, that is at the two ends of p's run.
int Solver::NewFivePoints(const rules::Patterns& patterns, TPoint p, int most)
{
    int count = 0;
    for (int d = 1; d <= 4 && count < most; ++d) {
        const int c = rules::Patterns::Bit(d, p.x, p.y);
        const rules::LineBits l = rules::WithBlack(patterns.Line(d, p.x, p.y), c);
        for (const int q : {c - rules::RunBack(l.black, c) - 1, c + rules::RunForward(l.black, c) + 1})
            count += (l.empty >> q & 1u) != 0 && rules::LineBlackFive(l, q) == 1;
    }
    return std::min(count, most);
}

std::vector<TPoint> Solver::Candidates(bool& noFive)
{
    const int left = 4 - gs_.moveCount;
    const bool prune = left <= options_.pruneDepth;
    // The lists below live while the candidates are made, and no search
    // runs meanwhile: one set per thread serves every node.
    struct Scratch {
        std::vector<TPoint> blacks, others;
        Lines lines;
    };
    thread_local Scratch scratch;
    std::vector<TPoint> fives;
    std::vector<TPoint>& blacks = scratch.blacks;
    std::vector<TPoint>& others = scratch.others;
    blacks.clear(), others.clear();
    // CheckBlackFive(x, y, 0) == 1 at every point, from the rules' pattern state.
    const PointSet fivePoints = gs_.board.FivePoints(false);
    fivePoints.ForEach([&](int x, int y) {
        if (Playable(Cells()[x][y]))
            fives.push_back({x, y});
    });
    noFive = fives.empty();
    const rules::Patterns& patterns = gs_.board.LinePatterns();
    const bool ordinary = patterns.Others() == 0;  // no preset white stone or reply marker left
    // The playable points that make no five where keep(x, y) holds, in scan
    // order; made only once the cheaper tests leave some to try.
    auto collectOthers = [&](auto&& keep) {
        others.reserve(kBoardSize * kBoardSize);
        ForEachPoint([&](int x, int y) {
            if (Playable(Cells()[x][y]) && !fivePoints.Has(x, y) && keep(x, y))
                others.push_back({x, y});
        });
    };
    auto any = [](int, int) { return true; };
    if (!prune)
        return collectOthers(any), fives.insert(fives.end(), others.begin(), others.end()), fives;
    if (left <= 1)
        return fives;
    if (ordinary && left <= 3) {
        // Most positions have no six to use: tell them before the tables.
        if (!HasSix(patterns, 5 - left))
            return fives;
        // The black stones in scan order: each column's word from the top.
        blacks.reserve(kBoardSize * 2);
        for (int x = 1; x <= kBoardSize; ++x)
            for (uint32_t bits = patterns.LineAt(2, x).black; bits != 0; bits &= bits - 1)
                blacks.push_back({x, std::countr_zero(bits) - 8});
        // The stone is in the straight four's six, or that six is there
        // already (a four may also be played to gain a tempo). With two
        // stones left only the sixes' middles count, and the few points
        // kept read their windows of five alone.
        Lines& lines = scratch.lines;
        MeasureLines(patterns, blacks, left == 3, lines);
        if (left == 2) {
            PointSet inSix;
            for (const Lines::Six& six : lines.sixes)
                for (int k = 1; k < 5 && six.blacks >= 3; ++k)
                    inSix.Add(six.start.x + k * rules::kDX[six.d], six.start.y + k * rules::kDY[six.d]);
            inSix.ForEach([&](int x, int y) {
                if (Playable(Cells()[x][y]) && !fivePoints.Has(x, y))
                    others.push_back({x, y});
            });
        } else if (options_.secondStoneFourThree) {
            // Only a four-three is tried here (TryMove), and a four needs an
            // open five of three black stones through the point; a five point
            // makes five instead.
            collectOthers([&](int x, int y) { return lines.five[x][y] >= 3; });
            fives.clear();
        } else {
            collectOthers(
                [&](int x, int y) { return lines.six[x][y] >= 2 || lines.five[x][y] >= 3 || lines.mostSix >= 3; });
        }
        // Every stone kept lies in a window of 5 - left black stones (the
        // six's own), so only the last test below removes any; and on such
        // a board a point's fullest window is its figure in the five table.
        if (left == 2 && fives.empty())
            std::erase_if(others, [&](TPoint p) { return NewFivePoints(patterns, p, 2) < 2; });
        int8_t fullest[kBoardCells][kBoardCells];
        for (const TPoint p : others)
            fullest[p.x][p.y] = static_cast<int8_t>(left == 3 ? lines.five[p.x][p.y] : FiguresAt(patterns, p).five);
        OrderByFigure(others.begin(), others.end(), [&](TPoint p) { return fullest[p.x][p.y]; });
        fives.insert(fives.end(), others.begin(), others.end());
        return fives;
    }
    collectOthers(any);

    const Windows w = MeasureWindows(gs_);
    if (w.most < 5 - left)
        return fives;
    const bool anyStone = w.most >= 6 - left;
    std::erase_if(others, [&](TPoint p) {
        if (!anyStone && w.hot[p.x][p.y] < 5 - left)
            return true;
        return left == 2 && fives.empty() && NewFivePoints(patterns, p, 2) < 2;
    });
    // Stones in the fullest windows first: verification stops at the first win.
    OrderByFigure(others.begin(), others.end(), [&](TPoint p) { return w.hot[p.x][p.y]; });
    fives.insert(fives.end(), others.begin(), others.end());
    return fives;
}

bool Solver::TryMove(TPoint p, SolverLine* line)
{
    if (gs_.moveCount >= 1)
        return TrySettledBoardMove(p, line);
    const Snapshot before(gs_);
    const bool won = SettleAndSearch(p, line);
    // The two stones settled are taken back through the pattern state too;
    // the copy restores whatever else the move handler converted.
    if (gs_.whiteMove.x != 0)
        gs_.board.Set(gs_.whiteMove.x, gs_.whiteMove.y, before.board[gs_.whiteMove.x][gs_.whiteMove.y]);
    gs_.board.Set(p.x, p.y, before.board[p.x][p.y]);
    before.Restore(gs_);
    return won;
}

// From the second stone on the board holds ordinary codes only (Wins
// converts before it tries second stones, the move handler before it judges
// them), so a stone changes its own point and White's answer and nothing
// else: those two are taken back, the cells need no copy.
bool Solver::TrySettledBoardMove(TPoint p, SolverLine* line)
{
    assert(Cells()[p.x][p.y] == ceEmpty);
    const Fields before(gs_);
    if (options_.secondStoneFourThree && gs_.moveCount == 1) {
        const bool fourThree = IsFourThree(gs_, p.x, p.y);
        before.Restore(gs_);
        if (!fourThree)
            return false;
    }
    const bool won = SettleAndSearch(p, line);
    if (gs_.whiteMove.x != 0)
        gs_.board.Set(gs_.whiteMove.x, gs_.whiteMove.y, ceEmpty);
    gs_.board.Set(p.x, p.y, ceEmpty);
    before.Restore(gs_);
    return won;
}

bool Solver::SettleAndSearch(TPoint p, SolverLine* line)
{
    ++gs_.moveCount;
    gs_.SettleBlackMove(p.x, p.y);
    ++settled_;
    const SolverMove move{p, gs_.whiteMove, gs_.moveOutcome};
    const size_t mark = line ? line->size() : 0;
    if (line)
        line->push_back(move);
    const bool won = gs_.moveOutcome == moSolved || (gs_.gameOver == 0 && Wins(line));
    if (!won && line)
        line->resize(mark);
    return won;
}

bool Solver::Wins(SolverLine* line)
{
    if (gs_.gameOver != 0 || gs_.moveCount >= 4)
        return false;
    // The conversion below leaves Black's five points as they are: markers
    // become empty points, presets white stones.
    bool noFive = false;
    const std::vector<TPoint> candidates = Candidates(noFive);
    // Every second stone is settled on the converted board (the move
    // handler converts before it judges, and reads nothing before): one
    // conversion here spares one per stone tried.
    if (gs_.moveCount == 1)
        gs_.board.ConvertProblemCodes();
    // Each stone tried is taken back through the pattern state, so it stays
    // in line with the board from here on.
    const rules::Patterns& patterns = gs_.board.LinePatterns();
    // Every stone tried leaves the board as it found it: the lines with a
    // six are read once for all of them.
    const int left = 3 - gs_.moveCount;
    const bool readSixes = noFive && left >= 2 && left <= options_.pruneDepth && patterns.Others() == 0;
    const SixLines sixes = readSixes ? LinesWithSix(patterns, 5 - left) : SixLines{};
    for (const TPoint p : candidates)
        if (!Hopeless(patterns, p, noFive, readSixes ? &sixes : nullptr) && TryMove(p, line))
            return true;
    return false;
}

// The facts above, read before the stone is settled: White's answer only
// takes points away (a white stone makes no black five point and spoils
// sixes), so a stone that leaves too little without White's answer loses
// with it. A stone that makes five itself is never hopeless. Read on a
// board without five points (noFive), where the stone's five points are
// NewFivePoints.
bool Solver::Hopeless(const rules::Patterns& patterns, TPoint p, bool noFive, const SixLines* sixes)
{
    const int left = 3 - gs_.moveCount;  // Black's stones after p
    if (!noFive || left < 1 || left > options_.pruneDepth || Cells()[p.x][p.y] != ceEmpty)
        return false;
    if (patterns.Others() != 0)
        return false;
    if (left >= 2 && sixes && sixes->AwayFrom(p))
        return false;
    for (int d = 1; d <= 4; ++d)
        if (rules::LineBlackFive(patterns.Line(d, p.x, p.y), rules::Patterns::Bit(d, p.x, p.y)) == 1)
            return false;
    const int fives = NewFivePoints(patterns, p, left == 1 ? 2 : 1);
    // With one stone left two five points must stay, White blocking one;
    // with more, one five point is a win or a six must be at hand.
    return left == 1 ? fives < 2 : fives == 0 && !HasSix(patterns, 5 - left, p);
}

void Solver::StartAttempt(int n)
{
    gs_.currentProblem = n;
    problems_.PutOnBoard(n, gs_.board);
    gs_.moveCount = 0, gs_.gameOver = 0, gs_.moveOutcome = moContinue;
}

bool Solver::FirstStoneWins(int n, TPoint p, SolverLine* line)
{
    StartAttempt(n);
    return Playable(Cells()[p.x][p.y]) && TryMove(p, line);
}

std::vector<FirstStoneWin> Solver::SolveProblem(int n)
{
    StartAttempt(n);
    std::vector<FirstStoneWin> wins;
    bool noFive = false;
    const std::vector<TPoint> candidates = Candidates(noFive);
    // A first stone on a reply marker is answered on the board as it is;
    // any other is settled on the converted board (the move handler
    // converts first), so that board is made once and kept while such
    // stones are tried.
    const Snapshot start(gs_);
    gs_.board.ConvertProblemCodes();
    const Snapshot converted(gs_);
    bool isConverted = true;
    for (const TPoint p : candidates) {
        if (const bool marker = rules::Board::IsReplyMarker(start.board[p.x][p.y]); marker == isConverted) {
            (marker ? start : converted).Restore(gs_);
            isConverted = !marker;
        }
        SolverLine line;
        if (Hopeless(gs_.board.LinePatterns(), p, noFive) || !TryMove(p, &line))
            continue;
        wins.push_back({p, std::move(line)});
        if (std::ssize(wins) == options_.maxWins)
            break;
    }
    start.Restore(gs_);
    std::sort(wins.begin(), wins.end(),
              [](const FirstStoneWin& a, const FirstStoneWin& b) { return ScanOrder(a.first, b.first); });
    return wins;
}

bool Solver::HasWin(int n, SolverLine* line)
{
    const SolverOptions saved = options_;
    options_.maxWins = 1;
    options_.secondStoneFourThree = true;
    std::vector<FirstStoneWin> wins = SolveProblem(n);
    options_.secondStoneFourThree = false;
    if (wins.empty())
        wins = SolveProblem(n);
    options_ = saved;
    if (wins.empty())
        return false;
    if (line)
        *line = std::move(wins[0].line);
    return true;
}
