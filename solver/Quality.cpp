// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Quality.h"

#include <algorithm>

#include "rules/Notation.h"
#include "solver/FullWidth.h"
#include "solver/Soundness.h"

namespace {

// Whether q lies on the line of direction d through p, within four points:
// in one window of five with it.
bool OnLine(TPoint p, TPoint q, int d)
{
    for (int t = -4; t <= 4; ++t)
        if (t != 0 && p.x + t * dirX[d] == q.x && p.y + t * dirY[d] == q.y)
            return true;
    return false;
}

// The lowest direction in which a stone on p makes a four, or 0 when there is none; with fours in
// several directions the later ones are not reported.
int FourDirection(rules::Attempt& gs, TPoint p)
{
    for (int d = 1; d <= 4; ++d)
        if (gs.board.CountFours(p.x, p.y, d) != 0)
            return d;
    return 0;
}

// Here a direction shows itself by lowering the count: d is taken when the count for d falls below
// the count for 0. With no threes nothing can fall below, and the result is 0.
int ThreeDirection(rules::Attempt& gs, TPoint p)
{
    const int all = gs.board.CountThrees(p.x, p.y, 0);
    for (int d = 1; d <= 4; ++d)
        if (gs.board.CountThrees(p.x, p.y, d) < all)
            return d;
    return 0;
}

bool Forbidden(int judge) { return judge == jdDoubleThree || judge == jdDoubleFour || judge == jdOverline; }

}  // namespace

const char* KeyKindName(KeyKind k)
{
    switch (k) {
    case KeyKind::kFour: return "four";
    case KeyKind::kThree: return "three";
    default: return "quiet";
    }
}

KeyKind KindOfKey(rules::Attempt& gs, TPoint p)
{
    const int judge = gs.board.JudgeMove(p.x, p.y);
    // A double four also has a nonzero count of fours, so it is kept out by its judgement and ends
    // as quiet. Fours are asked before threes, so a stone making both is a four.
    if (judge != jdDoubleFour && gs.board.CountFours(p.x, p.y, 0) != 0)
        return KeyKind::kFour;
    return judge == jdThree ? KeyKind::kThree : KeyKind::kQuiet;
}

const char* MotifName(Motif m)
{
    switch (m) {
    case Motif::kForbiddenTurn: return "forbidden point turned";
    case Motif::kCounterFour: return "white counter-four";
    case Motif::kQuietKey: return "quiet key";
    case Motif::kFourSlide: return "four along the same line";
    case Motif::kFourTurn: return "four, then a turn";
    case Motif::kThreeToFour: return "three becomes the four";
    case Motif::kThreeToThree: return "three line kept as the three";
    default: return "three aside";
    }
}

Stones CountStones(const GameState& gs, int n)
{
    Stones s;
    ForEachPoint([&](int x, int y) {
        const int32_t c = gs.collection.problemBoard[n][x][y];
        s.black += c == ceBlack;
        s.white += c == ceWhite || c == cePresetWhite;
    });
    return s;
}

bool WhiteCounterFour(rules::Attempt& gs, const std::vector<SolverLine>& wins)
{
    auto whiteFour = [&] {
        bool four = false;
        // An empty point where White would complete a five is the sign of a White four.
        // ForEachPoint cannot be left early, so once four is true the remaining points skip the
        // board test.
        ForEachPoint(
            [&](int x, int y) { four = four || (gs.board[x][y] == ceEmpty && gs.board.CheckWhiteFive(x, y, 0) == 1); });
        return four;
    };
    bool threat = false;
    for (const SolverLine& l : wins) {
        std::vector<TPoint> placed;
        for (const SolverMove& m : l) {
            if (threat || m.outcome == moSolved)
                break;
            gs.board[m.black.x][m.black.y] = ceBlack, placed.push_back(m.black);
            // A white x of 0 marks a move without an answer; there is no stone to place and the
            // line ends here.
            if (m.white.x == 0)
                break;
            gs.board[m.white.x][m.white.y] = ceWhite, placed.push_back(m.white);
            // Tested straight after White's stone, because Black's next stone may block the four
            // and hide it.
            threat = whiteFour();
        }
        // Runs however the line ended, so the next line starts from the prepared board. It relies
        // on each stone having been put on an empty point.
        for (const TPoint q : placed)
            gs.board[q.x][q.y] = ceEmpty;
        if (threat)
            break;
    }
    return threat;
}

Motif MotifOf(rules::Attempt& gs, const SolverLine& line, const std::vector<TPoint>& seconds, bool counterFour)
{
    // Judged before the key is placed: the question is whether the point was forbidden at the
    // start, not after the first move.
    if (std::any_of(seconds.begin(), seconds.end(), [&](TPoint s) { return Forbidden(gs.board.JudgeMove(s.x, s.y)); }))
        return Motif::kForbiddenTurn;
    if (counterFour)
        return Motif::kCounterFour;
    const TPoint key = line[0].black;
    const KeyKind kind = KindOfKey(gs, key);
    if (kind == KeyKind::kQuiet || line.size() < 2)
        return Motif::kQuietKey;
    // The key's own direction has to be taken while its point is still empty; the second stone is
    // then judged with the key and White's answer on the board.
    const int keyFour = FourDirection(gs, key);
    const TPoint w = line[0].white, s = line[1].black;
    gs.board[key.x][key.y] = ceBlack;
    if (w.x != 0)
        gs.board[w.x][w.y] = ceWhite;
    const int four = FourDirection(gs, s), three = ThreeDirection(gs, s);
    gs.board[key.x][key.y] = ceEmpty;
    if (w.x != 0)
        gs.board[w.x][w.y] = ceEmpty;
    // An equal direction is not enough, since parallel lines share it: the second stone must also
    // lie within four points of the key on that line.
    if (kind == KeyKind::kFour)
        return four == keyFour && OnLine(s, key, four) ? Motif::kFourSlide : Motif::kFourTurn;
    if (four != 0 && OnLine(s, key, four))
        return Motif::kThreeToFour;
    if (three != 0 && OnLine(s, key, three))
        return Motif::kThreeToThree;
    return Motif::kThreeAside;
}

std::string RoleOfStone(GameState& gs, int n, TPoint key, TPoint p)
{
    // The stone is taken out of the stored problem itself, so both the proof and the examination
    // see the position without it. Every return must come after cell has been given back its code.
    int32_t& cell = gs.collection.problemBoard[n][p.x][p.y];
    const int32_t kept = cell;
    cell = ceEmpty;
    // Most stones are there for the key: its proof alone tells them.
    FullWidth full(gs.attempt);
    full.Prepare(gs.collection, n);
    if (!full.ProveFirstStone(key).sound) {
        cell = kept;
        return "the key needs it";
    }
    // With a second sound first stone the program's White has no say.
    const Soundness s = ExamineProblem(gs, n, {.onlyWithOneSound = true});
    cell = kept;
    const auto other =
        std::find_if(s.sound.begin(), s.sound.end(), [&](const FirstStoneProof& q) { return q.first != key; });
    // A lost key is reported before a second one, even when another first stone is sound.
    if (std::none_of(s.sound.begin(), s.sound.end(), [&](const FirstStoneProof& q) { return q.first == key; }))
        return "the key needs it";
    if (other != s.sound.end())
        return "stops a second key " + PointName(other->first);
    if (!s.programOnly.empty())
        return "refutes the try " + PointName(s.programOnly[0].first) + " against the program's White";
    if (s.programWins.empty())
        return "the key beats the program's White only with it";
    return {};
}

std::vector<TPoint> IdleStones(GameState& gs, int n, TPoint key)
{
    std::vector<TPoint> idle;
    ForEachPoint([&](int x, int y) {
        const int32_t c = gs.collection.problemBoard[n][x][y];
        // Each stone is tried alone, with the others back in place, so two stones listed here may
        // not both be removable at once.
        if ((c == ceBlack || c == ceWhite || c == cePresetWhite) && RoleOfStone(gs, n, key, {x, y}).empty())
            idle.push_back({x, y});
    });
    return idle;
}
