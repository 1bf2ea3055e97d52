// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules core as it stood before the pattern state (commit 92f8d75), kept
// verbatim in namespace reference as the oracle of the differential test
// (DifferentialTest.cpp). Do not change it: it defines what byte-identical
// means for the judge and White's reply.
#include "rules/reference/ReferenceRules.h"

namespace reference {

namespace {

// Puts a temporary black stone on an empty point for the life of a counter
// and empties the point again on every way out.
class TemporaryBlack {
public:
    explicit TemporaryBlack(int32_t& cell) : cell_(cell) { cell_ = ceBlack; }
    ~TemporaryBlack() { cell_ = ceEmpty; }
    TemporaryBlack(const TemporaryBlack&) = delete;
    TemporaryBlack& operator=(const TemporaryBlack&) = delete;

private:
    int32_t& cell_;
};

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

// Each completion point counts as one four, except the forward point of a
// straight four (five steps from the backward one), which counts once.
int GameState::CountFours(int x, int y, int dir)
{
    TemporaryBlack stone(board[x][y]);
    lastFourDir = 0;
    int count = 0;
    bool straight = false;
    const auto [first, last] = Directions(dir);
    for (int d = first; d <= last; ++d) {
        int b = FirstEmpty(x, y, d, -1, 4);
        if (b > 0 && CheckBlackFive(x - b * dirX[d], y - b * dirY[d], d) == 1) {
            ++count;
            lastFourDir = d;
        } else {
            b = 0;
        }
        const int k = FirstEmpty(x, y, d, +1, 4);
        if (k > 0 && CheckBlackFive(x + k * dirX[d], y + k * dirY[d], d) == 1) {
            lastFourDir = d;
            if (b > 0 && b + k == 5)
                straight = true;
            else
                ++count;
        }
    }
    return count == 1 && straight ? kStraightFour : count;
}

namespace {

// The walk both three counters share: in each direction but excludedDir, the
// first empty point of the backward side, then of the forward side, is
// offered to counts(point, d) while a temporary black stone stands on
// (x, y). A direction counts once; the forward point is offered only when
// the backward one did not count. The point of every three counted is
// recorded in threePoint.
template <typename Counts>
int CountThreeLines(GameState& gs, int x, int y, int excludedDir, Counts counts)
{
    TemporaryBlack stone(gs.board[x][y]);
    int n = 0;
    for (int d = 1; d <= 4; ++d) {
        if (d == excludedDir)
            continue;
        for (int sign : {-1, +1}) {
            const int k = gs.FirstEmpty(x, y, d, sign, 3);
            const TPoint p{x + sign * k * gs.dirX[d], y + sign * k * gs.dirY[d]};
            if (k > 0 && counts(p, d)) {
                gs.threePoint = p;
                ++n;
                break;
            }
        }
    }
    return n;
}

}  // namespace

int GameState::CountThrees(int x, int y, int excludedDir)
{
    return CountThreeLines(*this, x, y, excludedDir,
                           [this](TPoint p, int d) { return CountFours(p.x, p.y, d) == kStraightFour; });
}

// Like CountThrees, but a three counts only when its straight-four point is
// not forbidden itself, judged with this stone still on the board.
int GameState::CountTrueThrees(int x, int y, int excludedDir)
{
    return CountThreeLines(*this, x, y, excludedDir, [this](TPoint p, int d) {
        if (CountFours(p.x, p.y, d) != kStraightFour)
            return false;
        const int j = JudgeMove(p.x, p.y);
        return j == jdPlain || j == jdThree || j == jdFive;
    });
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

int GameState::JudgeMove(int x, int y)
{
    if (!HasShapeRoom(x, y)) {
        lastFourDir = 0;
        return jdPlain;
    }
    switch (CheckBlackFive(x, y, 0)) {
    case 1:
        return jdFive;
    case 2:
        return jdOverline;
    default:
        break;
    }
    lastFourDir = 0;
    const int f = CountFours(x, y, 0);
    if (f >= 2 && f <= 9)
        return jdDoubleFour;
    const int e = lastFourDir;
    const int t = CountThrees(x, y, e);
    if (t == 1)
        return jdThree;
    if (t == 0)
        return jdPlain;
    const int u = CountTrueThrees(x, y, e);
    if (u >= 2)
        return jdDoubleThree;
    return u == 1 ? jdThree : jdPlain;
}

WhiteReply GameState::ChooseWhiteReply(int judge)
{
    auto emptyWhere = [this](auto&& pred) {
        return FirstPoint([&](int x, int y) { return board[x][y] == ceEmpty && pred(x, y); });
    };
    if (const TPoint p = emptyWhere([this](int x, int y) { return CheckWhiteFive(x, y, 0) == 1; }); p.x != 0)
        return {p, true};
    if (const TPoint p = emptyWhere([this](int x, int y) { return CheckBlackFive(x, y, 0) == 1; }); p.x != 0)
        return {p, false};
    const FixedAnswer& fixed = kSeventhProblemAnswer;
    if (currentProblem == fixed.problem && moveCount == fixed.moveCount &&
        board[fixed.whiteHeld.x][fixed.whiteHeld.y] == ceWhite)
        return {fixed.reply, false};
    // threePoint is read before FindFourThreePoint's counters overwrite it.
    if (judge == jdThree)
        return {threePoint, false};
    if (FindFourThreePoint() == 1)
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
    const TPoint p = FirstPoint([this](int x, int y) {
        if (board[x][y] != ceEmpty || CountFours(x, y, 0) != 1)
            return false;
        const int t = CountThrees(x, y, 0);
        return t == 1 || (t > 1 && CountTrueThrees(x, y, 0) == 1);
    });
    if (p.x == 0)
        return 0;
    fourPoint = p;
    return 1;
}

}  // namespace reference
