// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation against the solver, on shipped problems: every line it
// plays for the key is a win under the rules, and every refutation it names
// leaves Black without a win against every defence.
#include "play/Explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "files/ProblemFile.h"
#include "play/Attempt.h"
#include "solver/FullWidth.h"

namespace {

std::unique_ptr<GameState> Collection()
{
    auto gs = std::make_unique<GameState>();
    EXPECT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    return gs;
}

class ExplanationTest : public testing::TestWithParam<int> {};

TEST_P(ExplanationTest, EveryLineHoldsOnTheBoard)
{
    auto gs = Collection();
    const int n = GetParam();
    ASSERT_LE(n, gs->collection.problemCount);
    gs->attempt.currentProblem = n;
    play::ResetAttempt(*gs);
    const play::Explanation e = play::Explain(*gs);
    ASSERT_TRUE(e.key) << "every shipped problem has one key";
    ASSERT_GE(e.entries.size(), 2u);
    EXPECT_EQ(e.entries[0].text.Str().rfind("正解 ", 0), 0u) << e.entries[0].text.Str();

    rules::Attempt board = gs->attempt;
    FullWidth full(board);
    int refutations = 0;
    for (const play::Entry& entry : e.entries) {
        SCOPED_TRACE(entry.text.Str());
        full.Prepare(gs->collection, n);
        ASSERT_FALSE(entry.stones.empty());
        if (entry.stones.front().at == *e.key) {
            // A win: every black stone allowed, the last one exactly five.
            for (size_t i = 0; i < entry.stones.size(); ++i) {
                const play::Stone s = entry.stones[i];
                ASSERT_EQ(board.board[s.at.x][s.at.y], ceEmpty);
                if (s.colour == ceBlack) {
                    const int judge = board.board.JudgeMove(s.at.x, s.at.y);
                    if (i + 1 == entry.stones.size())
                        EXPECT_EQ(judge, jdFive);
                    else
                        EXPECT_TRUE(judge == jdPlain || judge == jdThree) << "stone " << i << ": " << judge;
                }
                board.board[s.at.x][s.at.y] = s.colour;
            }
            continue;
        }
        // A refuted try: after it and White's answer Black has no win left.
        ++refutations;
        const play::Stone tried = entry.stones.front();
        if (entry.stones.size() == 1) {
            const int judge = board.board.JudgeMove(tried.at.x, tried.at.y);
            EXPECT_TRUE(judge == jdDoubleThree || judge == jdDoubleFour || judge == jdOverline ||
                        !full.ProveFirstStone(tried.at).sound);
            continue;
        }
        ASSERT_EQ(entry.stones.size(), 2u);
        board.board[tried.at.x][tried.at.y] = ceBlack;
        board.board[entry.stones[1].at.x][entry.stones[1].at.y] = ceWhite;
        full.PrepareBoard();
        EXPECT_FALSE(full.Wins(3, nullptr)) << "White's answer is a real refutation";
    }
    EXPECT_GT(refutations, 0) << "a problem worth playing has tempting tries";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExplanationTest, testing::Values(1, 12, 25, 38, 50, 63, 77, 90, 101));

TEST(ExplanationWordsTest, TheTriedStoneIsExplainedEvenWhenQuiet)
{
    auto gs = Collection();
    gs->attempt.currentProblem = 1;
    play::ResetAttempt(*gs);
    const play::Explanation plain = play::Explain(*gs);
    const TPoint corner{1, 1};
    ASSERT_EQ(gs->attempt.board[1][1], ceEmpty);
    const play::Explanation tried = play::Explain(*gs, corner);
    EXPECT_EQ(tried.entries.size(), plain.entries.size() + 1);
    const auto entry = std::find_if(tried.entries.begin(), tried.entries.end(),
                                    [](const play::Entry& e) { return e.text.Str().rfind("A15? 白 ", 0) == 0; });
    ASSERT_NE(entry, tried.entries.end());
    EXPECT_EQ(entry->stones.size(), 2u) << entry->text.Str();
    // The player's own try comes first after the key's lines.
    ASSERT_NE(entry, tried.entries.begin());
    EXPECT_EQ(std::prev(entry)->stones.front().at, *tried.key) << std::prev(entry)->text.Str();
}

// Every line the explanation shows for the key is a shortest win against
// its defence: the same search finds none with one black stone fewer.
TEST(ExplanationWordsTest, EveryKeyLineIsAShortestWin)
{
    auto gs = Collection();
    for (int n = 1; n <= gs->collection.problemCount; ++n) {
        gs->attempt.currentProblem = n;
        play::ResetAttempt(*gs);
        const play::Explanation e = play::Explain(*gs);
        ASSERT_TRUE(e.key) << n;
        rules::Attempt board = gs->attempt;
        FullWidth full(board);
        for (size_t i = 1; i < e.entries.size() && e.entries[i].stones.front().at == *e.key; ++i) {
            const std::vector<play::Stone>& stones = e.entries[i].stones;
            ASSERT_GE(stones.size(), 3u);
            const int blacks = static_cast<int>(std::count_if(
                stones.begin(), stones.end(), [](const play::Stone& s) { return s.colour == ceBlack; }));
            full.Prepare(gs->collection, n);
            board.board.Apply(stones[0].at.x, stones[0].at.y, ceBlack);
            board.board.Apply(stones[1].at.x, stones[1].at.y, ceWhite);
            full.PrepareBoard();
            EXPECT_FALSE(full.Wins(blacks - 2, nullptr)) << "problem " << n << ": " << e.entries[i].text.Str();
        }
    }
}

}  // namespace
