// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The play session without a window: what belongs to one problem (the
// attempt, its history line, the help seen, the explanation) is made and
// ended with that problem, whatever the way away from it.
#include "play/Session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "common/HintProblem.h"
#include "files/History.h"
#include "files/ProblemFile.h"

namespace {

namespace fs = std::filesystem;

// Problem 1: kHintProblem; problem 2: an empty board.
class SessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("porkar-session-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(folder_);
        session = std::make_unique<play::Session>(folder_);
        session->SetHistoryFile(folder_ / "history");
        session->SetToday([] { return std::string("26/12/18"); });
        GameState& gs = session->Game();
        const StoredCells cells = CellsOf(kHintProblem);
        ForEachPoint([&](int x, int y) { gs.collection.problemBoard[1][x][y] = cells.at[x][y]; });
        gs.collection.problemCount = 2;
        for (int n = 1; n <= 2; ++n)
            gs.progress.solvedDate[n] = kUnsolvedText;
        gs.attempt.currentProblem = 1;
        session->StartAttempt();
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Play(TPoint p)
    {
        session->PlaceBlack({}, play::Face::Start);
        session->SettleBlack(p);
    }
    std::vector<files::Attempt> Lines() const { return files::ReadHistory(folder_ / "history"); }

    fs::path folder_;
    std::unique_ptr<play::Session> session;
};

// Each way away from problem 1 after each kind of attempt: the attempt is
// recorded once, under problem 1 with its own stones and help, and the next
// problem starts with no help seen and no explanation.
TEST_F(SessionTest, LeavingRecordsTheAttemptUnderTheProblemLeftAndKeepsNothingOfIt)
{
    const struct {
        const char* way;
        std::function<void(play::Session&)> leave;
    } ways[] = {
        {"another problem", [](play::Session& s) { s.GoTo(2); }},
        {"another collection", [](play::Session& s) { s.LeaveProblem(); }},
        {"the composer", [](play::Session& s) { s.StartComposing(1); }},
    };
    const struct {
        const char* attempt;
        std::function<void()> play;
        size_t lines;  // history lines once left
        const char* help;
    } attempts[] = {
        {"no stone", [] {}, 0, ""},
        {"a stone", [this] { Play({1, 1}); }, 1, "-"},
        {"a stone after the hint and the explanation",
         [this] {
             session->Hint();
             session->Explain();
             Play({1, 1});
         },
         1, "he"},
        {"a lost attempt, recorded when lost",
         [this] {
             for (TPoint p : {TPoint{1, 1}, TPoint{1, 3}, TPoint{1, 5}, TPoint{1, 7}})
                 if (session->Game().attempt.gameOver == 0)
                     Play(p);
         },
         1, "-"},
    };
    for (const auto& w : ways)
        for (const auto& a : attempts) {
            SCOPED_TRACE(std::string(w.way) + " after " + a.attempt);
            TearDown();
            SetUp();
            a.play();
            w.leave(*session);
            const std::vector<files::Attempt> lines = Lines();
            ASSERT_EQ(lines.size(), a.lines);
            if (!lines.empty()) {
                EXPECT_EQ(lines[0].number, 1);
                EXPECT_EQ(lines[0].stones, files::ProblemStones(session->Game().collection, 1));
                EXPECT_EQ(lines[0].help, a.help);
            }
            EXPECT_EQ(session->HelpSeen(), "");
            EXPECT_TRUE(session->Explained().entries.empty());
            EXPECT_FALSE(session->ExplanationEarned());
        }
}

// Help counts for every attempt at the problem until another is chosen.
TEST_F(SessionTest, HelpSeenCountsForEveryAttemptAtTheProblemUntilAnotherIsChosen)
{
    ASSERT_EQ(session->Hint(), (TPoint{7, 8}));
    Play({1, 1});
    session->StartAttempt();  // やり直し
    EXPECT_EQ(session->HelpSeen(), "h");
    ASSERT_TRUE(session->StartWatching());
    EXPECT_EQ(session->HelpSeen(), "hs");
    session->GoTo(2);
    session->StartAttempt();
    EXPECT_EQ(session->HelpSeen(), "");
    Play({1, 1});
    session->GoTo(1);
    const std::vector<files::Attempt> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].help, "h") << "the retried attempt at problem 1";
    EXPECT_EQ(lines[1].number, 2);
    EXPECT_EQ(lines[1].help, "-");
}

// A watched solution plays Black's stones of the line and records neither a
// solve nor a history line; a solve of the player's own does both.
TEST_F(SessionTest, AWatchedSolutionRecordsNothingAndTheOwnSolveEverything)
{
    ASSERT_TRUE(session->StartWatching());
    std::vector<TPoint> stones;
    while (session->WatchedStonesLeft() && session->Game().attempt.gameOver == 0) {
        const TPoint p = session->NextWatchedStone();
        stones.push_back(p);
        Play(p);
    }
    EXPECT_EQ(session->Game().attempt.moveOutcome, moSolved);
    EXPECT_EQ(stones.front(), (TPoint{7, 8}));
    EXPECT_EQ(session->Game().progress.solved[1], 0);
    EXPECT_TRUE(session->ExplanationEarned());
    EXPECT_TRUE(Lines().empty());

    session->StartAttempt();
    EXPECT_FALSE(session->Watching());
    for (const TPoint p : stones)
        Play(p);
    EXPECT_EQ(session->Game().progress.solved[1], 1);
    EXPECT_EQ(session->Game().progress.solvedDate[1], "26/12/18");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].outcome, "solved");
    EXPECT_EQ(Lines()[0].help, "s") << "the watched solution was help for the attempt after it";
}

// An explained line plays each white stone after its marker, on the board
// of the problem set up afresh.
TEST_F(SessionTest, AnExplainedLineShowsAMarkerBeforeEachWhiteStone)
{
    const play::Explanation& e = session->Explain();
    ASSERT_FALSE(e.entries.empty());
    ASSERT_FALSE(session->HasEntry(static_cast<int>(e.entries.size())));
    session->StartAttempt();
    session->StartLine(0);
    ASSERT_TRUE(session->PlayingLine());
    const std::vector<play::Stone> line = e.entries[0].stones;
    size_t placed = 0;
    for (int guard = 0; guard < 40; ++guard) {
        const auto step = session->NextLineStep();
        if (!step)
            break;
        ASSERT_LT(placed, line.size());
        EXPECT_EQ(step->stone.at, line[placed].at);
        if (step->marker) {
            EXPECT_EQ(step->stone.colour, ceWhite);
            EXPECT_EQ(session->Game().attempt.board[step->stone.at.x][step->stone.at.y], ceEmpty);
        } else {
            EXPECT_EQ(session->Game().attempt.board[step->stone.at.x][step->stone.at.y], step->stone.colour);
            ++placed;
        }
    }
    EXPECT_EQ(placed, line.size());
    EXPECT_TRUE(session->PlayingLine()) << "the line stays on the board until it is ended";
    session->StartAttempt();
    EXPECT_FALSE(session->PlayingLine());
}

}  // namespace
