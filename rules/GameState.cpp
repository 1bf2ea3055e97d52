// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameState.h"

#include <algorithm>
#include <bit>

namespace {

// The directions a scan examines: dir alone when it is 1..4, else all four.
struct DirRange {
    int first, last;
};
DirRange Directions(int dir) { return dir >= 1 && dir <= 4 ? DirRange{dir, dir} : DirRange{1, 4}; }

// The outcome of a judgement that ends the attempt on Black's own stone (the
// stone is then not written into the board); moContinue for any other.
int EndingOutcome(int judge)
{
    switch (judge) {
    case jdDoubleThree: return moDoubleThree;
    case jdDoubleFour: return moDoubleFour;
    case jdOverline: return moOverline;
    case jdFive: return moSolved;
    default: return moContinue;
    }
}

}  // namespace

void GameState::InitBoard()
{
    for (auto& column : board)
        for (auto& cell : column)
            cell = ceBorder;
    ForEachPoint([this](int x, int y) { board[x][y] = ceEmpty; });
}

void GameState::InitDirections()
{
    dirX[1] = 1, dirY[1] = 0;
    dirX[2] = 0, dirY[2] = 1;
    dirX[3] = 1, dirY[3] = 1;
    dirX[4] = 1, dirY[4] = -1;
}

TPoint GameState::DecodeMarker(int32_t v) { return {(v - 1) / kBoardSize, (v - 1) % kBoardSize + 1}; }

int32_t GameState::BoardCode(int32_t stored)
{
    switch (stored) {
    case ceEmpty:
    case ceBlack:
    case ceWhite:
    case cePresetWhite:
        return stored;
    default:
        return IsReplyMarker(stored) ? stored : ceEmpty;
    }
}

void GameState::PutProblemOnBoard()
{
    const bool stored = currentProblem >= 1 && currentProblem <= kMaxProblems;
    ForEachPoint([&](int x, int y) { board[x][y] = stored ? BoardCode(problemBoard[currentProblem][x][y]) : ceEmpty; });
}

void GameState::ConvertProblemCodes()
{
    ForEachPoint([this](int x, int y) {
        if (board[x][y] == cePresetWhite)
            board[x][y] = ceWhite;
        else if (board[x][y] > cePresetWhite)
            board[x][y] = ceEmpty;
    });
}

void GameState::SettleBlackMove(int x, int y)
{
    const int32_t cell = board[x][y];
    if (moveCount == 1 && IsReplyMarker(cell)) {
        board[x][y] = ceBlack;
        whiteMove = DecodeMarker(cell);
        board[whiteMove.x][whiteMove.y] = ceWhite;
        moveOutcome = moContinue;
        return;
    }
    if (moveCount == 1 || moveCount == 2)
        ConvertProblemCodes();

    TPoint reply;
    const int j = JudgeMove(x, y);
    if (const int ending = EndingOutcome(j); ending != moContinue) {
        gameOver = 1, moveOutcome = ending;
    } else {
        board[x][y] = ceBlack;
        if (moveCount == 4) {
            gameOver = 1, moveOutcome = moOutOfStones;
        } else {
            const WhiteReply r = ChooseWhiteReply(j);
            reply = r.point;
            if (r.five)
                gameOver = 1, moveOutcome = moWhiteFive;
        }
    }
    // No reply point at all (the fallback block is full): White passes.
    if (reply.x != 0)
        board[reply.x][reply.y] = ceWhite;
    whiteMove = reply;
    if (gameOver == 0)
        moveOutcome = moContinue;
}

namespace {

// Stones of colour next to (x, y) on both sides of direction d, at most
// reach on each side; the cell at (x, y) itself is not read.
int RunThrough(const GameState& gs, int x, int y, int d, int32_t colour, int reach)
{
    int n = 0;
    for (int k = 1; k <= reach && gs.board[x - k * gs.dirX[d]][y - k * gs.dirY[d]] == colour; ++k)
        ++n;
    for (int k = 1; k <= reach && gs.board[x + k * gs.dirX[d]][y + k * gs.dirY[d]] == colour; ++k)
        ++n;
    return n;
}

}  // namespace

int GameState::CheckBlackFive(int x, int y, int dir) const
{
    int result = 0;
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d) {
        const int n = RunThrough(*this, x, y, d, ceBlack, 5);
        if (n == 4)
            return 1;
        if (n > 4)
            result = 2;
    }
    return result;
}

int GameState::CheckWhiteFive(int x, int y, int dir) const
{
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d)
        if (RunThrough(*this, x, y, d, ceWhite, 4) >= 4)
            return 1;
    return 0;
}

// Walks one side of the line through (x, y) in direction d (sign -1
// backward, +1 forward) over black stones. Returns the distance of the first
// empty point within reach, or 0 when a white stone or the border ends the
// side first. Only that first empty point can complete a shape.
int GameState::FirstEmpty(int x, int y, int d, int sign, int reach) const
{
    for (int k = 1; k <= reach; ++k) {
        const int32_t cell = board[x + sign * k * dirX[d]][y + sign * k * dirY[d]];
        if (cell == ceEmpty)
            return k;
        if (cell == ceWhite || cell < 0)
            return 0;
    }
    return 0;
}

// Most points of a puzzle have too few black stones near them for any
// shape: a four or a three through (x, y) needs at least two more black
// stones within four steps on one line. Such points are plain at once; the
// full scans would find nothing there either and leave the same state.
bool GameState::HasShapeRoom(int x, int y) const
{
    for (int d = 1; d <= 4; ++d) {
        int blacks = 0;
        for (int side = -1; side <= 1; side += 2)
            for (int k = 1; k <= 4; ++k) {
                const int32_t cell = board[x + side * k * dirX[d]][y + side * k * dirY[d]];
                if (cell == ceBorder)
                    break;
                blacks += cell == ceBlack;
            }
        if (blacks >= 2)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The counters and the judge on the pattern state.
//
// Each operation below is the walk of Part 1.3 step for step, in the same
// order and with the same writes to threePoint and lastFourDir, but every
// cell it reads comes from one line word of rules::Patterns: a run of black
// stones is a count of leading ones, the first empty point of a side the
// nearest empty-or-stop bit. A counter's temporary black stone is set in a
// copy of the line word only, since a count of fours or threes never leaves
// its line; only the true-three test, whose nested JudgeMove reads every
// line of the straight-four point, puts the stone into the pattern state
// (and takes it out again). The public operations leave the board as the
// original counters did.

namespace {

constexpr int kDX[5] = {0, 1, 0, 1, 1};
constexpr int kDY[5] = {0, 0, 1, 1, -1};

// The line with a black stone at bit c.
rules::LineBits WithBlack(rules::LineBits l, int c)
{
    const uint32_t m = 1u << c;
    l.black |= m, l.white &= ~m, l.empty &= ~m, l.stop &= ~m;
    return l;
}

// Stones of a kind next to bit c on the backward (lower bits) and forward
// side; bit c itself is not read. c is 9..23.
int RunBack(uint32_t bits, int c) { return std::countl_one(bits << (32 - c)); }
int RunForward(uint32_t bits, int c) { return std::countr_one(bits >> (c + 1)); }

// CheckBlackFive in one direction: 1 exactly five, 2 six or more, else 0.
int LineBlackFive(const rules::LineBits& l, int c)
{
    const int n = std::min(RunBack(l.black, c), 5) + std::min(RunForward(l.black, c), 5);
    return n == 4 ? 1 : n > 4 ? 2 : 0;
}

// FirstEmpty on the line: the distance of the first empty point within
// reach, black stones and other codes stepped over; 0 when a stop bit
// (white, negative, off the board) comes first. The bits below 9 and above
// 23 are stop bits, so both masks are never zero.
int LineFirstEmptyBack(const rules::LineBits& l, int c, int reach)
{
    const uint32_t m = (l.empty | l.stop) & ((1u << c) - 1);
    const int h = 31 - std::countl_zero(m);
    const int k = c - h;
    return k <= reach && (l.empty >> h & 1u) ? k : 0;
}
int LineFirstEmptyForward(const rules::LineBits& l, int c, int reach)
{
    const uint32_t m = (l.empty | l.stop) >> (c + 1);
    const int k = std::countr_zero(m) + 1;
    return k <= reach && (l.empty >> (c + k) & 1u) ? k : 0;
}
int LineFirstEmpty(const rules::LineBits& l, int c, int sign, int reach)
{
    return sign < 0 ? LineFirstEmptyBack(l, c, reach) : LineFirstEmptyForward(l, c, reach);
}

// CountFours in one direction, the stone already at bit c.
struct LineFours {
    int count = 0;
    bool straight = false;
    bool completion = false;  // lastFourDir becomes this direction
};
LineFours FoursInLine(const rules::LineBits& l, int c)
{
    LineFours f;
    int b = LineFirstEmptyBack(l, c, 4);
    if (b > 0 && LineBlackFive(l, c - b) == 1)
        ++f.count, f.completion = true;
    else
        b = 0;
    const int k = LineFirstEmptyForward(l, c, 4);
    if (k > 0 && LineBlackFive(l, c + k) == 1) {
        f.completion = true;
        if (b > 0 && b + k == 5)
            f.straight = true;
        else
            ++f.count;
    }
    return f;
}

// At least n (1..4) bits set: cheaper than a bit count on processors
// without POPCNT, the default of the distribution's x86-64 flags.
bool AtLeast(uint32_t m, int n)
{
    for (int i = 1; i < n && m != 0; ++i)
        m &= m - 1;
    return m != 0;
}

// The black stones within four points on both sides of bit c.
uint32_t BlacksNear(const rules::LineBits& l, int c) { return l.black & (0x1EFu << (c - 4)); }

}  // namespace

int GameState::BlackFiveAt(int x, int y, int dir) const
{
    int result = 0;
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d) {
        const int r = LineBlackFive(patterns_.Line(d, x, y), rules::Patterns::Bit(d, x, y));
        if (r == 1)
            return 1;
        if (r == 2)
            result = 2;
    }
    return result;
}

// HasShapeRoom on the bits: the border holds no black stone, so counting
// the black bits of the window is counting up to the border.
bool GameState::ShapeRoomAt(int x, int y) const
{
    for (int d = 1; d <= 4; ++d)
        if (AtLeast(BlacksNear(patterns_.Line(d, x, y), rules::Patterns::Bit(d, x, y)), 2))
            return true;
    return false;
}

// A four through (x, y) needs three more black stones within four points on
// its line. Exact only while no other code stands on the board (a reply
// marker or preset white stone is stepped over by the walk but ends a run),
// so it is asked only then.
bool GameState::FourRoomAt(int x, int y) const
{
    for (int d = 1; d <= 4; ++d)
        if (AtLeast(BlacksNear(patterns_.Line(d, x, y), rules::Patterns::Bit(d, x, y)), 3))
            return true;
    return false;
}

int GameState::FoursAt(int x, int y, int dir)
{
    lastFourDir = 0;
    int count = 0;
    bool straight = false;
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d) {
        const int c = rules::Patterns::Bit(d, x, y);
        const LineFours f = FoursInLine(WithBlack(patterns_.Line(d, x, y), c), c);
        count += f.count;
        straight = straight || f.straight;
        if (f.completion)
            lastFourDir = d;
    }
    return count == 1 && straight ? kStraightFour : count;
}

// CountThrees: in each direction but excludedDir the first empty point of
// the backward, then of the forward side is a three's straight-four point
// when CountFours there, in that direction, gives a single straight four.
int GameState::ThreesAt(int x, int y, int excludedDir)
{
    int n = 0;
    for (int d = 1; d <= 4; ++d) {
        if (d == excludedDir)
            continue;
        const int c = rules::Patterns::Bit(d, x, y);
        const rules::LineBits l = WithBlack(patterns_.Line(d, x, y), c);
        for (int sign : {-1, +1}) {
            const int k = LineFirstEmpty(l, c, sign, 3);
            if (k == 0)
                continue;
            const int q = c + sign * k;
            const LineFours f = FoursInLine(WithBlack(l, q), q);
            lastFourDir = f.completion ? d : 0;  // CountFours(q, d) hands it over
            if (f.count == 1 && f.straight) {
                threePoint = {x + sign * k * kDX[d], y + sign * k * kDY[d]};
                ++n;
                break;
            }
        }
    }
    return n;
}

// CountTrueThrees: as ThreesAt, and the straight-four point must not be
// forbidden itself, judged with (x, y) black; so the stone goes into the
// pattern state for the nested judgements.
int GameState::TrueThreesAt(int x, int y, int excludedDir)
{
    const int32_t before = patterns_.Cell(x, y);
    patterns_.Set(x, y, ceBlack);
    int n = 0;
    for (int d = 1; d <= 4; ++d) {
        if (d == excludedDir)
            continue;
        const int c = rules::Patterns::Bit(d, x, y);
        for (int sign : {-1, +1}) {
            const rules::LineBits& l = patterns_.Line(d, x, y);
            const int k = LineFirstEmpty(l, c, sign, 3);
            if (k == 0)
                continue;
            const int q = c + sign * k;
            const LineFours f = FoursInLine(WithBlack(l, q), q);
            lastFourDir = f.completion ? d : 0;
            if (!(f.count == 1 && f.straight))
                continue;
            const TPoint p{x + sign * k * kDX[d], y + sign * k * kDY[d]};
            const int j = JudgeAt(p.x, p.y);
            if (j == jdPlain || j == jdThree || j == jdFive) {
                threePoint = p;
                ++n;
                break;
            }
        }
    }
    // A point that was not empty is emptied by the public caller, as the
    // original counter left it.
    patterns_.Set(x, y, before);
    return n;
}

int GameState::JudgeAt(int x, int y)
{
    if (!ShapeRoomAt(x, y)) {
        lastFourDir = 0;
        return jdPlain;
    }
    switch (BlackFiveAt(x, y, 0)) {
    case 1:
        return jdFive;
    case 2:
        return jdOverline;
    default:
        break;
    }
    lastFourDir = 0;
    const int f = FoursAt(x, y, 0);
    if (f >= 2 && f <= 9)
        return jdDoubleFour;
    const int e = lastFourDir;
    const int t = ThreesAt(x, y, e);
    if (t == 1)
        return jdThree;
    if (t == 0)
        return jdPlain;
    const int u = TrueThreesAt(x, y, e);
    if (u >= 2)
        return jdDoubleThree;
    return u == 1 ? jdThree : jdPlain;
}

void GameState::EmptyAfterCounter(int x, int y)
{
    if (board[x][y] != ceEmpty) {
        board[x][y] = ceEmpty;
        patterns_.Set(x, y, ceEmpty);
    }
}

int GameState::CountFours(int x, int y, int dir)
{
    SyncPatterns();
    const int r = FoursAt(x, y, dir);
    EmptyAfterCounter(x, y);
    return r;
}

int GameState::CountThrees(int x, int y, int excludedDir)
{
    SyncPatterns();
    const int r = ThreesAt(x, y, excludedDir);
    EmptyAfterCounter(x, y);
    return r;
}

int GameState::CountTrueThrees(int x, int y, int excludedDir)
{
    SyncPatterns();
    const int r = TrueThreesAt(x, y, excludedDir);
    EmptyAfterCounter(x, y);
    return r;
}

int GameState::JudgeMove(int x, int y)
{
    SyncPatterns();
    // The original judge's counters emptied the point when they ran, that
    // is past the room test and the fives; it matters only for a point that
    // was not empty, against the precondition.
    const bool counted = board[x][y] != ceEmpty && ShapeRoomAt(x, y) && BlackFiveAt(x, y, 0) == 0;
    const int r = JudgeAt(x, y);
    if (counted)
        EmptyAfterCounter(x, y);
    return r;
}

void GameState::JudgeEveryEmptyPoint(PointJudgements& out)
{
    SyncPatterns();
    for (int x = 0; x < kBoardCells; ++x)
        for (int y = 0; y < kBoardCells; ++y)
            out.judge[x][y] = -1, out.three[x][y] = {};
    ForEachPoint([&](int x, int y) {
        if (board[x][y] != ceEmpty)
            return;
        const int j = JudgeAt(x, y);
        out.judge[x][y] = static_cast<int8_t>(j);
        if (j == jdThree)
            out.three[x][y] = threePoint;
    });
}

TPoint PointSet::First() const
{
    for (int w = 0; w < 4; ++w)
        if (word[w] != 0) {
            const int i = w * 64 + std::countr_zero(word[w]);
            return {i / kBoardSize + 1, i % kBoardSize + 1};
        }
    return {};
}

// The points where a stone of the colour makes five (White: five or more;
// Black: exactly five in some direction), every line at once: bit p of L[k]
// is set when the k points before p hold the colour, of R[k] when the k
// points after it do.
PointSet GameState::FivePointsAt(bool white, bool emptyOnly) const
{
    PointSet set;
    for (int d = 1; d <= 4; ++d)
        for (int line = 1; line <= 29; ++line) {
            const rules::LineBits& l = patterns_.LineAt(d, line);
            const uint32_t s = white ? l.white : l.black;
            if (!AtLeast(s, 4))
                continue;
            uint32_t L[6], R[6];
            L[0] = R[0] = ~0u;
            for (int k = 1; k <= 5; ++k)
                L[k] = L[k - 1] & (s << k), R[k] = R[k - 1] & (s >> k);
            uint32_t hit;
            if (white) {
                hit = L[4] | R[4] | (L[3] & R[1]) | (L[2] & R[2]) | (L[1] & R[3]);
            } else {
                hit = 0;
                for (int a = 0; a <= 4; ++a)
                    hit |= (L[a] & ~L[a + 1]) & (R[4 - a] & ~R[5 - a]);
            }
            hit &= emptyOnly ? l.empty : rules::kLineMap.onBoard[d][line];
            for (; hit != 0; hit &= hit - 1) {
                const int pos = std::countr_zero(hit) - 8;
                switch (d) {
                case 1: set.Add(pos, line); break;
                case 2: set.Add(line, pos); break;
                case 3: set.Add(pos, pos - line + 15); break;
                default: set.Add(pos, line + 1 - pos); break;
                }
            }
        }
    return set;
}

PointSet GameState::FivePoints(bool white)
{
    SyncPatterns();
    return FivePointsAt(white, false);
}

WhiteReply GameState::ChooseWhiteReply(int judge)
{
    SyncPatterns();
    if (const TPoint p = FivePointsAt(true, true).First(); p.x != 0)
        return {p, true};
    if (const TPoint p = FivePointsAt(false, true).First(); p.x != 0)
        return {p, false};
    const FixedAnswer& fixed = kSeventhProblemAnswer;
    if (currentProblem == fixed.problem && moveCount == fixed.moveCount &&
        board[fixed.whiteHeld.x][fixed.whiteHeld.y] == ceWhite)
        return {fixed.reply, false};
    // threePoint is read before FindFourThreePoint's counters overwrite it.
    if (judge == jdThree)
        return {threePoint, false};
    if (FourThreePointAt() == 1)
        return {fourPoint, false};
    // The fallback: the lower right quarter, centre lines included.
    for (int x = 8; x <= kBoardSize; ++x)
        for (int y = 8; y <= kBoardSize; ++y)
            if (board[x][y] == ceEmpty)
                return {{x, y}, false};
    return {};
}

int GameState::FindFourThreePoint()
{
    SyncPatterns();
    return FourThreePointAt();
}

// A point without three black stones near it on any line makes no four:
// CountFours would give 0 and leave lastFourDir 0, which is all the original
// scan did there.
int GameState::FourThreePointAt()
{
    const bool filter = patterns_.Others() == 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (patterns_.Cell(x, y) != ceEmpty)
                continue;
            if (filter && !FourRoomAt(x, y)) {
                lastFourDir = 0;
                continue;
            }
            if (FoursAt(x, y, 0) != 1)
                continue;
            const int t = ThreesAt(x, y, 0);
            if (t == 1 || (t > 1 && TrueThreesAt(x, y, 0) == 1)) {
                fourPoint = {x, y};
                return 1;
            }
        }
    return 0;
}
