// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A composer's economy: one key kept and every other one stopped by a white
// stone, then every stone the problem keeps its key without taken away.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "compose/Generator.h"
#include "solver/FullWidth.h"

namespace compose {

namespace {

bool Inside(int x, int y, int margin)
{
    return x >= 1 + margin && x <= kBoardSize - margin && y >= 1 + margin && y <= kBoardSize - margin;
}

}  // namespace

// Black's shapes offer more than one key as a rule. A composer keeps one
// and stops each other one with a white stone on a point it needs (the
// other key itself or a stone of its win), so every such stone has a role.
bool Generator::Narrow(Position& pos, TPoint& kept)
{
    TPoint key = kept;
    // The stop of the last round proved the key and the stopped stone on
    // the board this round starts from.
    std::vector<FirstStoneProof> known;
    for (int round = 0; round < aims_.rounds; ++round) {
        Load(pos, 1);
        gs_.attempt.board.ConvertProblemCodes();
        FullWidth full(gs_.attempt, aims_.quick);
        full.PrepareBoard();
        std::vector<FirstStoneProof> sound = full.SoundFirstStones(2, known);
        // The scan proved every point before its second sound stone (every
        // point when it found fewer): only a point after it is proved again.
        std::vector<TPoint> listed;
        for (const FirstStoneProof& p : sound)
            listed.push_back(p.first);
        auto soundAt = [&](TPoint p) {
            if (std::find(listed.begin(), listed.end(), p) != listed.end())
                return true;
            const bool read =
                listed.size() < 2 || p.x < listed.back().x || (p.x == listed.back().x && p.y < listed.back().y);
            return !read && full.ProveFirstStone(p).sound;
        };
        if (round == 0 && kept.x != 0 && !soundAt(kept))
            return false;
        if (key.x == 0 && !sound.empty()) {
            // With quick aims the key must also beat the program's White
            // with a four-three second stone, as Accept asks again: a sound
            // stone that cannot is passed over, and a shape without one ends
            // before the rounds that would stop the others.
            auto lined = [&](TPoint p) { return !aims_.quick || FourThreeLine(p); };
            std::vector<TPoint> keys;
            for (const FirstStoneProof& p : sound)
                if (lined(p.first))
                    keys.push_back(p.first);
            // A sound key of the kind: a four may be any point (fours are
            // few and quickly read), another kind one of the listed stones.
            auto ofKind = [&](KeyKind kind) {
                if (kind == KeyKind::kFour)
                    return FirstPoint([&](int x, int y) {
                        return gs_.attempt.board[x][y] == ceEmpty && KindOfKey(gs_.attempt, {x, y}) == kind &&
                               soundAt({x, y}) && lined({x, y});
                    });
                for (const TPoint p : keys)
                    if (KindOfKey(gs_.attempt, p) == kind)
                        return p;
                return TPoint{};
            };
            // Past the favoured kind, a key that makes a four is the rarer
            // kind: kept first when the shape offers one, else a quiet one,
            // else any.
            if (aims_.favoured)
                key = ofKind(*aims_.favoured);
            if (key.x == 0)
                key = ofKind(KeyKind::kFour);
            if (key.x == 0)
                key = ofKind(KeyKind::kQuiet);
            if (key.x == 0 && !keys.empty())
                key = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng_)];
            if (key.x == 0) {
                ++stats_.noFourThree;
                return false;
            }
            // The key stays the one chosen: a kind the aims do not take ends
            // the candidate before the rounds that would stop the others.
            if (!Takes(KindOfKey(gs_.attempt, key))) {
                ++stats_.otherKind;
                return false;
            }
        }
        std::erase_if(sound, [&](const FirstStoneProof& p) { return p.first == key; });
        if (sound.empty()) {
            if (aims_.quick)
                kept = key;
            const bool one = key.x != 0 && (round == 0 || soundAt(key));
            if (one)
                narrowed_ = pos, narrowedKey_ = key;
            return one;
        }
        const FirstStoneProof& other = sound[0];
        stopped_.push_back(other.first);
        std::vector<TPoint> stops{other.first};
        for (size_t i = 1; i < other.line.size(); ++i)
            stops.push_back(other.line[i].black);
        std::shuffle(stops.begin() + 1, stops.end(), rng_);
        // The key's line search put the problem back on the board as stored:
        // the stops are tried on the board the next round starts from.
        Load(pos, 1);
        gs_.attempt.board.ConvertProblemCodes();
        bool stopped = false;
        for (const TPoint c : stops) {
            if (c == key || gs_.attempt.board[c.x][c.y] != ceEmpty)
                continue;
            gs_.attempt.board[c.x][c.y] = ceWhite;
            bool four = false;
            ForEachPoint([&](int x, int y) {
                four = four || (gs_.attempt.board[x][y] == ceEmpty && gs_.attempt.board.CheckWhiteFive(x, y, 0) == 1);
            });
            FullWidth trial(gs_.attempt, aims_.quick);
            trial.PrepareBoard();
            known.clear();
            if (!four)
                known.push_back(trial.ProveFirstStone(other.first));
            if (!four && !known[0].sound)
                known.push_back(trial.ProveFirstStone(key));
            stopped = known.size() == 2 && known[1].sound;
            gs_.attempt.board[c.x][c.y] = ceEmpty;
            if (stopped) {
                pos.cell[c.x][c.y] = ceWhite;
                break;
            }
        }
        if (!stopped)
            return false;
    }
    return false;
}

// The checks that cost little and fail most: the key still sound, and no
// second sound stone among the keys narrowing stopped or on the lines through
// the points where trial differs from pos (a stone taken away opens them).
bool Generator::KeyAlone(const Position& trial, const Position& from, TPoint key)
{
    Load(trial, 1);
    gs_.attempt.board.ConvertProblemCodes();
    FullWidth full(gs_.attempt, aims_.quick);
    full.PrepareBoard();
    if (!full.ProveFirstStone(key).sound)
        return false;
    bool tried[kBoardCells][kBoardCells] = {};
    auto second = [&](TPoint q) {
        if (!OnBoard(q.x, q.y) || q == key || tried[q.x][q.y] || gs_.attempt.board[q.x][q.y] != ceEmpty)
            return false;
        tried[q.x][q.y] = true;
        return full.ProveFirstStone(q).sound;
    };
    if (std::any_of(stopped_.begin(), stopped_.end(), second))
        return false;
    bool near = false;
    ForEachPoint([&](int x, int y) {
        if (near || trial.cell[x][y] == from.cell[x][y])
            return;
        for (int d = 1; d <= 4 && !near; ++d)
            for (int k = -5; k <= 5 && !near; ++k)
                near = second({x + k * dirX[d], y + k * dirY[d]});
    });
    return !near;
}

bool Generator::Prune(Position& pos, TPoint key, SolverLine& line, std::vector<TPoint>& added)
{
    // A trial position: the same key, sound, the only one that beats the
    // program's White, still a four-three at the second stone. The key alone
    // is proved first; that rules most needed stones out cheaply, and the
    // proof of soundness then looks only at the program's wins. Trials are
    // not candidates: the counts of rejections stay.
    auto judge = [&](Position& trial) {
        if (!KeyAlone(trial, pos, key))
            return false;
        const GeneratorStats counted = stats_;
        TPoint k = aims_.quick ? key : TPoint{};
        SolverLine l;
        const bool kept = Accept(trial, k, l, aims_.quick) && k == key;
        stats_ = counted;
        if (kept)
            pos = trial, line = std::move(l);
        return kept;
    };
    // A stone needed in one round is tried again in the next; with
    // aims_.quick the positions that failed are remembered.
    std::set<std::string> failed;
    auto accept = [&](Position& trial) {
        std::string id;
        if (aims_.quick) {
            id.assign(reinterpret_cast<const char*>(&trial.cell[0][0]), sizeof trial.cell);
            if (failed.contains(id))
                return false;
        }
        const bool kept = judge(trial);
        if (!kept && aims_.quick)
            failed.insert(std::move(id));
        return kept;
    };
    auto change = [&](TPoint p, int32_t code) {
        Position trial = pos;
        trial.cell[p.x][p.y] = code;
        return accept(trial);
    };
    auto counts = [&] {
        int balance = 0;
        ForEachPoint([&](int x, int y) {
            balance += pos.cell[x][y] == ceBlack ? 1 : pos.cell[x][y] == ceWhite ? -1 : 0;
        });
        return balance;
    };
    for (bool removed = true; removed;) {
        removed = false;
        // The colour with more stones gives first, so the counts meet; a
        // stone needed now may be idle once another has gone, so the
        // rounds go on until none can go.
        const int32_t first = counts() > 0 ? ceBlack : ceWhite;
        std::vector<TPoint> stones;
        for (const int32_t colour : {first, int32_t{first == ceBlack ? ceWhite : ceBlack}})
            ForEachPoint([&](int x, int y) {
                if (pos.cell[x][y] == colour)
                    stones.push_back({x, y});
            });
        // Needed stones stay needed as a rule: when after a round Black's
        // stones outnumber White's ones, the scripts that may turn into
        // stones and the stones allowed to even the counts, the quick search
        // gives up. Taking a stone of the fewer colour away only widens the
        // gap, so the round is given up as soon as the stones of the more
        // numerous colour left to try cannot close it.
        auto hopeless = [&](size_t tried) {
            int scripts = 0;
            ForEachPoint([&](int x, int y) { scripts += rules::Board::IsReplyMarker(pos.cell[x][y]); });
            const int lead = counts();
            const int32_t more = lead > 0 ? ceBlack : ceWhite;
            const auto left = std::count_if(stones.begin() + static_cast<std::ptrdiff_t>(tried), stones.end(),
                                            [&](TPoint p) { return pos.cell[p.x][p.y] == more; });
            return aims_.quick && std::abs(lead) - left > aims_.mostAdded + scripts + aims_.stretch;
        };
        // Most stones that pass the cheap checks one after another go
        // together: one proof of soundness for all of them.
        if (aims_.quick) {
            Position batch = pos;
            int taken = 0;
            for (const TPoint p : stones) {
                Position trial = batch;
                trial.cell[p.x][p.y] = ceEmpty;
                if (KeyAlone(trial, batch, key))
                    batch = trial, ++taken;
            }
            if (taken > 1 && accept(batch)) {
                stats_.pruned += taken, removed = true;
                continue;
            }
        }
        for (size_t i = 0; i < stones.size(); ++i) {
            if (change(stones[i], ceEmpty))
                ++stats_.pruned, removed = true;
            if (hopeless(i + 1)) {
                ++stats_.unbalanced;
                return false;
            }
        }
    }
    // A scripted answer tells the program's White where to play against a
    // tempting stone; a white stone on that point refutes the try in plain
    // sight and has a role. Black has more stones as a rule, so scripts give
    // way to stones while it does.
    ForEachPoint([&](int x, int y) {
        const int32_t code = pos.cell[x][y];
        if (counts() <= 0 || !rules::Board::IsReplyMarker(code))
            return;
        const TPoint r = rules::Board::DecodeMarker(code);
        if (pos.cell[r.x][r.y] != ceEmpty && !rules::Board::IsReplyMarker(pos.cell[r.x][r.y]))
            return;
        Position trial = pos;
        trial.cell[x][y] = ceEmpty, trial.cell[r.x][r.y] = ceWhite;
        accept(trial);
    });
    if (Stretch(pos, key, added, accept))
        return true;
    // Stones of the fewer colour near the others even the counts; they play
    // no part, so only a few may.
    const int kMostAdded = aims_.mostAdded;
    std::vector<TPoint> near;
    ForEachPoint([&](int x, int y) {
        if (pos.cell[x][y] != ceEmpty || !Inside(x, y, 1))
            return;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (OnBoard(x + dx, y + dy) &&
                    (pos.cell[x + dx][y + dy] == ceBlack || pos.cell[x + dx][y + dy] == ceWhite)) {
                    near.push_back({x, y});
                    return;
                }
    });
    std::shuffle(near.begin(), near.end(), rng_);
    for (int balance = counts(), tried = 0; balance != 0; balance = counts()) {
        if (std::abs(balance) > kMostAdded - static_cast<int>(added.size()) || tried >= 24) {
            ++stats_.unbalanced;
            return false;
        }
        for (; tried < std::ssize(near); ++tried) {
            const TPoint p = near[static_cast<size_t>(tried)];
            if (p != key && pos.cell[p.x][p.y] == ceEmpty && change(p, balance > 0 ? ceWhite : ceBlack)) {
                added.push_back(p);
                break;
            }
        }
        if (tried >= std::ssize(near)) {
            ++stats_.unbalanced;
            return false;
        }
    }
    return true;
}

// Black with a few stones more than White: one black stone more that opens
// as many second keys as Black leads by, each stopped by a white stone, evens
// the counts with stones that have roles, where stones added only to even
// them would have none.
bool Generator::Stretch(Position& pos, TPoint key, std::vector<TPoint>& added,
                        const std::function<bool(Position&)>& accept)
{
    int lead = 0;
    ForEachPoint([&](int x, int y) { lead += pos.cell[x][y] == ceBlack ? 1 : pos.cell[x][y] == ceWhite ? -1 : 0; });
    if (lead < 2 || lead > aims_.stretch)
        return false;
    std::vector<TPoint> near;
    ForEachPoint([&](int x, int y) {
        if (pos.cell[x][y] != ceEmpty || !Inside(x, y, 1) || TPoint{x, y} == key)
            return;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (OnBoard(x + dx, y + dy) && pos.cell[x + dx][y + dy] == ceBlack &&
                    (dx == 0 || dy == 0 || dx == dy || dx == -dy)) {
                    near.push_back({x, y});
                    return;
                }
    });
    std::shuffle(near.begin(), near.end(), rng_);
    near.resize(std::min<size_t>(near.size(), 16));
    const GeneratorStats counted = stats_;
    for (const TPoint b : near) {
        Position trial = pos;
        trial.cell[b.x][b.y] = ceBlack;
        TPoint k = key;
        if (!Narrow(trial, k))
            continue;
        int balance = 0;
        ForEachPoint([&](int x, int y) {
            balance += trial.cell[x][y] == ceBlack ? 1 : trial.cell[x][y] == ceWhite ? -1 : 0;
        });
        if (balance == 0 && accept(trial)) {
            stats_ = counted;
            ++stats_.stretched;
            added.push_back(b);
            return true;
        }
    }
    stats_ = counted;
    return false;
}

}  // namespace compose
