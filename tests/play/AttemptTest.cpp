// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions of an attempt, without a window.
#include "play/Attempt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/Diagram.h"
#include "files/TextCodec.h"

using play::Face;
using play::TickShow;
using play::Way;

namespace {

// A collection of count problems; solved lists the solved ones.
std::unique_ptr<GameState> Collection(int count, std::initializer_list<int> solved)
{
    auto gs = MakeState();
    gs->collection.problemCount = count;
    // Problems are numbered from 1, so entry 0 is not set here.
    for (int n = 1; n <= count; ++n)
        gs->progress.solvedDate[n] = kUnsolvedText;
    // Flag and date go together, as they do after SettleBlackStone records a first solve.
    for (int n : solved)
        gs->progress.solved[n] = 1, gs->progress.solvedDate[n] = "26/01/02";
    return gs;
}

// A tick without a message holds a null pointer, which std::string must not be built from. Turning
// both sides into strings also compares the words and not the addresses.
std::string Text(const char* s) { return s ? s : "(none)"; }

}  // namespace

TEST(Navigation, NearestUnsolvedWrapsAndThePlainStepToo)
{
    // With nearest set, solved problems are skipped: from 2 backwards, 1 is solved, so the search
    // wraps to 5. When no other problem is unsolved, the step is a plain one, so from 3 the next
    // is 4 although it is solved. Without nearest the solved flags play no part, and a collection
    // of one leads back to itself.
    const struct { int count; std::initializer_list<int> solved; int from; Way way; bool nearest; int to; } cases[] = {
        {5, {1, 3, 4}, 3, Way::Next, true, 5},
        {5, {1, 3, 4}, 5, Way::Next, true, 2},      // past the end, over solved 1
        {5, {1, 3, 4}, 2, Way::Previous, true, 5},  // past the start
        {5, {1, 3, 4}, 5, Way::Previous, true, 2},
        {5, {1, 2, 4, 5}, 3, Way::Next, true, 4},   // only the current one unsolved: plain step
        {5, {1, 2, 4, 5}, 3, Way::Previous, true, 2},
        {5, {1, 2, 3, 4, 5}, 1, Way::Previous, true, 5},
        {5, {}, 4, Way::Previous, false, 3},
        {5, {}, 1, Way::Previous, false, 5},
        {5, {}, 5, Way::Next, false, 1},
        {1, {}, 1, Way::Next, true, 1},
        {1, {1}, 1, Way::Previous, false, 1},
    };
    for (const auto& c : cases) {
        auto gs = Collection(c.count, c.solved);
        gs->attempt.currentProblem = c.from;
        EXPECT_EQ(play::NeighbourProblem(*gs, c.way, c.nearest), c.to)
            << "from " << c.from << (c.way == Way::Next ? " next" : " previous") << (c.nearest ? " nearest" : " plain");
    }
}

TEST(Texts, ProblemLineAndListLine)
{
    // A hex escape takes in every hex digit that follows, so the literal has to be split before
    // the c, or it would be read as part of the escape.
    const std::string yamada = "\x8e" "R" "\x93" "c";  // 山田 in code page 932
    // The two lines differ in more than padding: problem 12 is 第12問 in one and 第012問 in the other,
    // and only the first puts a space between date and author. A named author is followed by 作,
    // the anonymous one stands alone, and an empty name adds nothing. The stored name is in code
    // page 932 while the expected text is UTF-8.
    const struct { int n; std::string date, author; std::string line, item; } cases[] = {
        {1, kUnsolvedText, "", "第1問:--------", "第001問:--------"},
        {2, "26/01/02", files::kAnonymousAuthor, "第2問:26/01/02 作者不明", "第002問:26/01/02作者不明"},
        {12, kUnsolvedText, yamada, "第12問:-------- 山田 作", "第012問:--------山田 作"},
        {101, "26/01/02", "A", "第101問:26/01/02 A 作", "第101問:26/01/02A 作"},
    };
    for (const auto& c : cases) {
        auto gs = Collection(101, {});
        gs->progress.solvedDate[c.n] = c.date;
        gs->collection.problemAuthor[c.n] = c.author;
        EXPECT_EQ(play::ProblemLine(*gs, c.n).Str(), c.line);
        EXPECT_EQ(play::ListLine(*gs, c.n).Str(), c.item);
    }
    // No stored problem to speak of: the number alone.
    auto gs = Collection(0, {});
    // Numbers outside the collection, below it or above it, get neither date nor author.
    EXPECT_EQ(play::ProblemLine(*gs, 0).Str(), "第0問:");
    EXPECT_EQ(play::ProblemLine(*gs, 1).Str(), "第1問:");
    EXPECT_EQ(play::ProblemLine(*gs, 102).Str(), "第102問:");
}

TEST(ReplyAnimation, WhatEachTickShows)
{
    // Board points run from 1 to 15, so 0,0 is no point; as white's move it means that white
    // passes.
    const TPoint white{3, 4}, pass{0, 0};
    // Fields left out of the expected TickShow keep their defaults and are compared too, so {}
    // means that nothing is shown and the ticking goes on. An attempt decided by black's stone
    // ends on tick 1. Otherwise tick 1 marks white's point and tick 2 puts the stone there and
    // stops; white's five needs both ticks, as its stone has to appear before the message.
    const struct { const char* name; int outcome; TPoint whiteMove; int moveCount, tick; TickShow show; } cases[] = {
        {"solved", moSolved, pass, 2, 1, {.message = "正解です", .face = Face::Solved, .stop = true}},
        {"double three", moDoubleThree, pass, 1, 1, {.message = "三々禁です", .face = Face::Lost, .stop = true}},
        {"double four", moDoubleFour, pass, 1, 1, {.message = "四々禁です", .face = Face::Lost, .stop = true}},
        {"overline", moOverline, pass, 1, 1, {.message = "長連禁です", .face = Face::Lost, .stop = true}},
        {"fourth stone", moOutOfStones, pass, 4, 1, {.message = "珠数オーバーです", .face = Face::Lost, .stop = true}},
        {"marker", moContinue, white, 1, 1, {.marker = true}},
        {"after the first stone", moContinue, white, 1, 2,
         {.whiteStone = true, .message = "次はどこかな？", .face = Face::Reply, .stop = true}},
        {"after the second", moContinue, white, 2, 2,
         {.whiteStone = true, .message = "次はどこかな？", .face = Face::Start, .stop = true}},
        {"after the third", moContinue, white, 3, 2,
         {.whiteStone = true, .message = "次はどこかな？", .face = Face::Reply, .stop = true}},
        {"white's five", moWhiteFive, white, 2, 1, {.marker = true}},
        {"white's five told", moWhiteFive, white, 2, 2,
         {.whiteStone = true, .message = "白五連です", .face = Face::Lost, .stop = true}},
        {"white passes: no marker", moContinue, pass, 1, 1, {}},
        {"white passes: no stone", moContinue, pass, 2, 2, {.message = "次はどこかな？", .face = Face::Start, .stop = true}},
        {"a late tick does nothing", moContinue, white, 1, 3, {}},
    };
    for (const auto& c : cases) {
        auto gs = MakeState();
        gs->attempt.moveOutcome = c.outcome;
        gs->attempt.whiteMove = c.whiteMove;
        gs->attempt.moveCount = c.moveCount;
        const TickShow s = play::ReplyTick(*gs, c.tick);
        EXPECT_EQ(s.marker, c.show.marker) << c.name;
        EXPECT_EQ(s.whiteStone, c.show.whiteStone) << c.name;
        EXPECT_EQ(Text(s.message), Text(c.show.message)) << c.name;
        EXPECT_EQ(s.face, c.show.face) << c.name;
        EXPECT_EQ(s.stop, c.show.stop) << c.name;
    }
}

TEST(Move, WhereAPressMayPutAStone)
{
    // The first diagram row is y = 1 and its characters run along x, so X, O and P stand at 1,1 to
    // 3,1. The dot at 4,1 is then overwritten with a marker that holds the reply point 9,9.
    auto gs = FromDiagram({"XOP.",
                           "..............."},
                          {{{4, 1}, Marker(9, 9)}});
    const struct { TPoint p; bool takes; } cases[] = {
        {{1, 1}, false}, {{2, 1}, false}, {{3, 1}, false},  // black, white, preset white
        {{4, 1}, true},                                      // a reply marker is an empty point
        {{5, 1}, true}, {{15, 15}, true},
        {{0, 5}, false}, {{16, 5}, false}, {{5, 0}, false}, {{5, 16}, false},  // the ring and beyond
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::TakesBlackStone(*gs, c.p.x, c.p.y), c.takes) << c.p.x << "," << c.p.y;
    // 5,1 took a stone in the loop above, so the refusal comes from this flag alone.
    gs->attempt.gameOver = 1;
    EXPECT_FALSE(play::TakesBlackStone(*gs, 5, 1)) << "the attempt is over";
}

TEST(Move, AFirstSolveRecordsTheDateOnce)
{
    const Diagram four = {"XXXX..........."};
    auto gs = Collection(2, {});
    gs->attempt.currentProblem = 2;
    // The temporary from CellsOf lives until the end of this statement, long enough for the copy.
    // The size is that of the destination, so both boards must have the same layout.
    std::memcpy(gs->collection.problemBoard[2], CellsOf(four).at, sizeof gs->collection.problemBoard[2]);

    play::ResetAttempt(*gs);
    EXPECT_FALSE(play::MayRetry(*gs));
    // The move is counted here, before the stone is settled, and the same is done ahead of each
    // later call.
    gs->attempt.moveCount = 1;
    // 10,10 is far from the row of four, so this stone neither wins nor breaks a rule and the
    // attempt goes on.
    play::SettleBlackStone(*gs, 10, 10, "26/12/16");
    EXPECT_EQ(gs->attempt.moveOutcome, moContinue);
    EXPECT_EQ(gs->progress.solved[2], 0) << "a plain stone records nothing";
    EXPECT_EQ(gs->progressChanged, 0);
    EXPECT_TRUE(play::MayRetry(*gs));

    play::ResetAttempt(*gs);
    EXPECT_EQ(gs->attempt.moveCount, 0);
    EXPECT_EQ(gs->attempt.board[10][10], ceEmpty) << "the problem is on the board again";
    // Cells are indexed x first: this is the fourth stone of the first row, not the first of the
    // fourth.
    EXPECT_EQ(gs->attempt.board[4][1], ceBlack);
    gs->attempt.moveCount = 1;
    // Black holds 1,1 to 4,1, so this stone completes five in a row.
    play::SettleBlackStone(*gs, 5, 1, "26/12/16");
    EXPECT_EQ(gs->attempt.moveOutcome, moSolved);
    EXPECT_EQ(gs->progress.solved[2], 1);
    EXPECT_EQ(gs->progress.solvedDate[2], "26/12/16");
    EXPECT_EQ(gs->progressChanged, 1);

    // Set back to 0 so that a second recording of the same solve would show up as a change.
    gs->progressChanged = 0;
    play::ResetAttempt(*gs);
    gs->attempt.moveCount = 1;
    play::SettleBlackStone(*gs, 5, 1, "27/01/01");
    EXPECT_EQ(gs->progress.solvedDate[2], "26/12/16") << "the first solve's date stays";
    EXPECT_EQ(gs->progressChanged, 0);
}

TEST(Start, LoadFailureMessages)
{
    EXPECT_EQ(play::LoadFailureMessage(lsNoProblemFile).Str(), "問題ファイルが見つかりません");
    EXPECT_EQ(play::LoadFailureMessage(lsBadDataFile).Str(), "データファイルが異常です");
}
