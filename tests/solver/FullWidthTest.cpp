// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The full-width search against a plain one on small boards: there Black as
// well as White may play on every empty point, and nothing is forced or
// pruned. A wall of border cells makes the board small enough for the plain
// search to run to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/Diagram.h"
#include "files/ProblemFile.h"
#include "rules/Notation.h"
#include "solver/FullWidth.h"

namespace {

// A board whose playing area is the square [lo, lo + size) in both axes;
// every other point is a wall.
std::unique_ptr<GameState> SmallBoard(int lo, int size)
{
    auto gs = MakeState();
    ForEachPoint([&](int x, int y) {
        if (x < lo || x >= lo + size || y < lo || y >= lo + size)
            gs->attempt.board[x][y] = ceBorder;
    });
    return gs;
}

bool PlainWhiteLoses(GameState& gs, int left);

// Black to move with `left` stones: wins against every defence, trying
// every empty point for both sides.
bool PlainBlackWins(GameState& gs, int left)
{
    bool won = false;
    ForEachPoint([&](int x, int y) {
        if (won || gs.attempt.board[x][y] != ceEmpty)
            return;
        const int judge = gs.attempt.board.JudgeMove(x, y);
        if (judge == jdFive) {
            won = true;
            return;
        }
        if ((judge != jdPlain && judge != jdThree) || left == 1)
            return;
        gs.attempt.board[x][y] = ceBlack;
        won = PlainWhiteLoses(gs, left - 1);
        gs.attempt.board[x][y] = ceEmpty;
    });
    return won;
}

bool PlainWhiteLoses(GameState& gs, int left)
{
    bool refuted = false, answered = false;
    ForEachPoint([&](int x, int y) {
        if (refuted || gs.attempt.board[x][y] != ceEmpty)
            return;
        answered = true;
        if (gs.attempt.board.CheckWhiteFive(x, y, 0) == 1) {
            refuted = true;
            return;
        }
        gs.attempt.board[x][y] = ceWhite;
        refuted = !PlainBlackWins(gs, left);
        gs.attempt.board[x][y] = ceEmpty;
    });
    return answered ? !refuted : PlainBlackWins(gs, left);
}

// Black's stones in short lines, White's among them, on a size x size board.
std::unique_ptr<GameState> RandomPosition(std::mt19937& rng, int lo, int size)
{
    auto gs = SmallBoard(lo, size);
    std::uniform_int_distribution<int> at(lo, lo + size - 1), blacks(3, 5), whites(1, 4), dir(1, 4), gap(1, 2);
    const int b = blacks(rng), w = whites(rng);
    TPoint p{at(rng), at(rng)};
    for (int i = 0; i < b; ++i) {
        if (gs->attempt.board[p.x][p.y] == ceEmpty)
            gs->attempt.board[p.x][p.y] = ceBlack;
        const int d = dir(rng), k = gap(rng);
        const TPoint next{p.x + k * dirX[d], p.y + k * dirY[d]};
        p = gs->attempt.board[next.x][next.y] == ceBorder ? TPoint{at(rng), at(rng)} : next;
    }
    for (int i = 0; i < w; ++i)
        if (const TPoint q{at(rng), at(rng)}; gs->attempt.board[q.x][q.y] == ceEmpty)
            gs->attempt.board[q.x][q.y] = ceWhite;
    return gs;
}

std::string Diagram(const GameState& gs, int lo, int size)
{
    std::string text;
    for (int y = lo; y < lo + size; ++y, text += '\n')
        for (int x = lo; x < lo + size; ++x)
            text += gs.attempt.board[x][y] == ceBlack ? 'X' : gs.attempt.board[x][y] == ceWhite ? 'O' : '.';
    return text;
}

struct SmallCase {
    int left;       // Black's stones in hand
    int size;       // side of the board
    int positions;
    uint32_t seed;
};

class FullWidthVsPlain : public ::testing::TestWithParam<SmallCase> {};

TEST_P(FullWidthVsPlain, AgreeOnRandomPositions)
{
    const SmallCase c = GetParam();
    std::mt19937 rng(c.seed);
    const int lo = 5;
    int wins = 0, losses = 0;
    for (int i = 0; i < c.positions; ++i) {
        auto gs = RandomPosition(rng, lo, c.size);
        FullWidth full(gs->attempt);
        full.PrepareBoard();
        SolverLine line;
        const bool fast = full.Wins(c.left, &line);
        const bool plain = PlainBlackWins(*gs, c.left);
        EXPECT_EQ(fast, plain) << "position " << i << "\n" << Diagram(*gs, lo, c.size);
        (fast ? wins : losses)++;
        if (fast) {
            EXPECT_FALSE(line.empty());
            EXPECT_EQ(line.back().outcome, moSolved);
            EXPECT_LE(std::ssize(line), c.left);
        }
    }
    EXPECT_GT(wins, 0) << "the sample holds no win and proves little";
    EXPECT_GT(losses, 0);
}

INSTANTIATE_TEST_SUITE_P(StonesInHand, FullWidthVsPlain,
                         ::testing::Values(SmallCase{2, 7, 400, 3}, SmallCase{3, 7, 60, 5}, SmallCase{3, 6, 150, 9}));

// Replays a line of the proof on the board: every black stone is legal where
// it stands, the last one makes five, and no more than four are played.
void ExpectPlayable(GameState& gs, const SolverLine& line, const std::string& what)
{
    ASSERT_FALSE(line.empty()) << what;
    ASSERT_LE(line.size(), 4u) << what;
    std::vector<TPoint> placed;
    for (size_t i = 0; i < line.size(); ++i) {
        const SolverMove& m = line[i];
        ASSERT_EQ(gs.attempt.board[m.black.x][m.black.y], ceEmpty) << what;
        const int judge = gs.attempt.board.JudgeMove(m.black.x, m.black.y);
        if (i + 1 == line.size()) {
            EXPECT_EQ(m.outcome, moSolved) << what;
            EXPECT_EQ(judge, jdFive) << what;
            break;
        }
        EXPECT_TRUE(judge == jdPlain || judge == jdThree) << what;
        gs.attempt.board[m.black.x][m.black.y] = ceBlack, placed.push_back(m.black);
        ASSERT_EQ(gs.attempt.board[m.white.x][m.white.y], ceEmpty) << what;
        gs.attempt.board[m.white.x][m.white.y] = ceWhite, placed.push_back(m.white);
    }
    for (const TPoint p : placed)
        gs.attempt.board[p.x][p.y] = ceEmpty;
}

// The wins the proof shows against White's every answer are real lines of
// the game, whatever order the answers were tried in.
TEST(FullWidth, WinsAgainstEveryAnswerReplay)
{
    const auto gs = MakeState();
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    // Problem 30, 60 and 101: keys White may answer anywhere (a key that
    // makes a four, as most of the first problems have, leaves White one answer).
    for (const int n : {30, 60, 101}) {
        FullWidth full(gs->attempt);
        full.Prepare(gs->collection, n);
        const std::vector<FirstStoneProof> sound = full.SoundFirstStones();
        ASSERT_EQ(sound.size(), 1u) << n;
        ExpectPlayable(*gs, sound[0].line, "problem " + std::to_string(n));
        const std::vector<SolverLine> wins = full.WinsAgainstEachAnswer(sound[0].first);
        EXPECT_GT(wins.size(), 1u);
        for (const SolverLine& line : wins)
            ExpectPlayable(*gs, line, "problem " + std::to_string(n) + " after White " + PointName(line[0].white));
    }
}

// The quick search for sound first stones judges stones far from the
// others together, from Black's passing, and skips White's answers that
// cannot matter: it must find what the plain proof of every point finds, on problems of the collection, with a stone of either colour taken
// away, and where Black wins even by passing (two open threes).
TEST(FullWidth, SoundFirstStonesAgreeWithEveryPointProved)
{
    const auto gs = MakeState();
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    const auto threes = FromPoints({{7, 8}, {8, 8}, {9, 8}, {3, 3}, {3, 4}, {3, 5}});
    auto sounds = [](GameState& g, auto prepare) {
        FullWidth scan(g.attempt, true), each(g.attempt);
        prepare(scan);
        std::string found, proved;
        for (const FirstStoneProof& p : scan.SoundFirstStones())
            found += PointName(p.first) + ' ';
        prepare(each);
        ForEachPoint([&](int x, int y) {
            if (each.ProveFirstStone({x, y}).sound)
                proved += PointName({x, y}) + ' ';
        });
        return std::pair{found, proved};
    };
    const auto [passing, everyPoint] = sounds(*threes, [](FullWidth& f) { f.PrepareBoard(); });
    EXPECT_EQ(passing, everyPoint);
    EXPECT_GT(passing.size(), 100u) << "two open threes win with any first stone";
    for (int n = 1; n <= gs->collection.problemCount; n += 10)
        for (const int32_t taken : {ceEmpty, ceWhite, ceBlack}) {
            auto& cells = gs->collection.problemBoard[n];
            const TPoint at = FirstPoint([&](int x, int y) { return cells[x][y] == taken && taken != ceEmpty; });
            if (at.x != 0)
                cells[at.x][at.y] = ceEmpty;
            const auto [found, proved] = sounds(*gs, [&](FullWidth& f) { f.Prepare(gs->collection, n); });
            EXPECT_EQ(found, proved) << "problem " << n << (at.x != 0 ? " without " + PointName(at) : "");
            if (at.x != 0)
                cells[at.x][at.y] = taken;
        }
}

// The same on random positions of the whole board: black stones in short
// lines, white ones beside them, as problems stand.
TEST(FullWidth, QuickSearchAgreesOnRandomPositions)
{
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> centre(5, 11), dir(1, 4), step(-2, 2), count(5, 9);
    int sound = 0;
    for (int i = 0; i < 150; ++i) {
        auto gs = MakeState();
        TPoint p{centre(rng), centre(rng)};
        for (int b = count(rng), w = 0; b > 0; --b) {
            const int d = dir(rng), k = step(rng);
            p = {std::clamp(p.x + k * dirX[d], 2, 14), std::clamp(p.y + k * dirY[d], 2, 14)};
            gs->attempt.board[p.x][p.y] = ceBlack;
            const TPoint q{std::clamp(p.x + step(rng), 1, 15), std::clamp(p.y + step(rng), 1, 15)};
            if (++w % 2 == 0 && gs->attempt.board[q.x][q.y] == ceEmpty)
                gs->attempt.board[q.x][q.y] = ceWhite;
        }
        std::string verdicts[2];
        for (const bool quick : {false, true}) {
            FullWidth full(gs->attempt, quick);
            full.PrepareBoard();
            for (const FirstStoneProof& f : full.SoundFirstStones())
                verdicts[quick] += PointName(f.first) + ' ';
        }
        EXPECT_EQ(verdicts[1], verdicts[0]) << "position " << i << "\n" << Diagram(*gs, 1, kBoardSize);
        sound += !verdicts[0].empty();
    }
    EXPECT_GT(sound, 20) << "the sample holds too few sound first stones to prove much";
}

}  // namespace
