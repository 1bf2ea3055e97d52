// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Session.h"

#include <algorithm>

#include "files/History.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "play/Help.h"
#include "play/Record.h"

namespace play {

// Until a date source is set, today_ gives an empty text, so SettleBlack can call it at once.
Session::Session(std::filesystem::path folder)
    : folder_(std::move(folder)), historyFile_(files::HistoryFile()), today_([] { return std::string(); })
{
}

int Session::Load(bool soundOn)
{
    state_.loadStatus = lsOk;
    // Zero stands for no problem chosen; if loading leaves it so, problem 1 is taken.
    state_.attempt.currentProblem = 0;
    state_.progress.soundOn = soundOn;
    files::LoadProblems(folder_, state_);
    if (state_.attempt.currentProblem == 0)
        state_.attempt.currentProblem = 1;
    // Cleared last, so that setting up the state does not count as a change to save.
    state_.progressChanged = 0;
    return state_.loadStatus;
}

void Session::Adopt(std::filesystem::path folder, const GameState& loaded)
{
    folder_ = std::move(folder);
    state_.collection = loaded.collection;
    state_.progress = loaded.progress;
    state_.attempt.currentProblem = loaded.attempt.currentProblem == 0 ? 1 : loaded.attempt.currentProblem;
    state_.progressChanged = 0;
}

void Session::SetSound(bool on)
{
    state_.progress.soundOn = on;
    state_.progressChanged = 1;
}

files::SaveResult Session::Save()
{
    const files::SaveResult result =
        files::SaveProgress(folder_ / files::kProgressFileName, state_.progress, state_.collection.problemCount);
    // After a failed save the flag stays set, and the progress still counts as unsaved.
    if (result == files::SaveResult::Ok)
        state_.progressChanged = 0;
    return result;
}

void Session::StartAttempt()
{
    editing_ = false;
    verdict_.reset();
    // Must come before ResetAttempt and StopWatching: it reads the move count, and watched_ to
    // tell a shown solution from the player's own attempt.
    EndUnfinishedAttempt();
    shown_.clear();
    shownNext_ = 0;
    shownMarker_ = false;
    ResetAttempt(state_);
    tick_ = 0;
    undos_.Clear();
    hint_.reset();
    StopWatching();
    attemptStart_ = std::chrono::steady_clock::now();
    // Help seen carries over to a retry of the same problem, so a solve after a hint is still
    // logged as helped. Another problem starts afresh.
    if (helpProblem_ != state_.attempt.currentProblem)
        helpSeen_.clear(), explainEarned_ = false, helpProblem_ = state_.attempt.currentProblem;
}

void Session::LeaveProblem()
{
    EndUnfinishedAttempt();
    ResetAttempt(state_);
    helpSeen_.clear();
    explainEarned_ = false;
    // Problems count from 1, so 0 makes the next StartAttempt treat any problem as new.
    helpProblem_ = 0;
    explanation_ = {};
}

void Session::GoTo(int problem)
{
    // Leaves first, so an unfinished attempt is logged under the old number.
    LeaveProblem();
    state_.attempt.currentProblem = problem;
}

void Session::EndUnfinishedAttempt()
{
    // Attempts without a stone are not logged, finished ones were logged by SettleBlack, and
    // watched ones are not the player's.
    if (state_.attempt.moveCount > 0 && state_.attempt.gameOver == 0 && watched_.empty())
        LogAttempt(moContinue);
}

// A line in the history for the attempt that just ended; nothing is told
// when it cannot be written.
void Session::LogAttempt(int outcome)
{
    const int n = state_.attempt.currentProblem;
    if (n < 1 || n > state_.collection.problemCount || historyFile_.empty())
        return;
    files::Attempt a;
    a.when = files::NowText();
    a.stones = files::ProblemStones(state_.collection, n);
    std::error_code ec;
    // With ec the call reports failure there instead of throwing.
    a.folder = std::filesystem::absolute(folder_, ec).lexically_normal().string();
    a.number = n;
    a.outcome = OutcomeWord(outcome);
    a.moves = state_.attempt.moveCount;
    // One letter for each kind of help, in the order first used, such as "hs"; "-" for none.
    a.help = helpSeen_.empty() ? "-" : helpSeen_;
    // A steady clock ignores changes to the system time; 59.9 seconds become 59.
    a.seconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - attemptStart_).count());
    files::AppendAttempt(historyFile_, a);
}

void Session::PlaceBlack(lang::Text message, Face face)
{
    // Pushed before the count rises, so the undo step is given the attempt as it was before this
    // stone.
    undos_.Push(state_.attempt, std::move(message), face);
    ++state_.attempt.moveCount;
}

void Session::SettleBlack(TPoint p)
{
    const bool watching = Watching();
    SettleBlackStone(state_, p.x, p.y, today_(), !watching);
    // White's reply is known only after settling, so the undo step is completed here.
    undos_.Settled(p, state_.attempt.whiteMove);
    if (state_.attempt.gameOver == 1)
        explainEarned_ = true;
    // A watched solution is not logged, though its end does earn the explanation.
    if (!watching && state_.attempt.gameOver == 1)
        LogAttempt(state_.attempt.moveOutcome);
    tick_ = 0;
}

bool Session::MayUndo() const { return play::MayUndo(state_.attempt, undos_); }

bool Session::Undo(lang::Text& message, Face& face)
{
    if (!undos_.Pop(state_.attempt, message, face))
        return false;
    tick_ = 0;
    return true;
}

bool Session::ExplanationEarned() const
{
    return state_.progress.solved[state_.attempt.currentProblem] == 1 || explainEarned_;
}

std::optional<TPoint> Session::Hint()
{
    if (helpSeen_.find('h') == std::string::npos)
        helpSeen_ += 'h';
    hint_ = HintStone(state_);
    return hint_;
}

bool Session::ClearHint()
{
    if (!hint_)
        return false;
    hint_.reset();
    return true;
}

bool Session::StartWatching()
{
    // Solved before anything is reset: without a line the running attempt goes on untouched.
    const SolverLine line = SolutionLine(state_);
    if (line.empty())
        return false;
    StartAttempt();
    // Added after StartAttempt, which may clear helpSeen_; watched_ is filled after it for the
    // same reason.
    if (helpSeen_.find('s') == std::string::npos)
        helpSeen_ += 's';
    for (const SolverMove& m : line)
        watched_.push_back(m.black);
    watchStonePending_ = true;
    return true;
}

void Session::StopWatching()
{
    watched_.clear();
    watchedNext_ = 0;
    watchStonePending_ = false;
}

const Explanation& Session::Explain()
{
    if (helpSeen_.find('e') == std::string::npos)
        helpSeen_ += 'e';
    // The explanation takes up the first black stone still on the undo stack, if there is one.
    const std::optional<TPoint> tried = undos_.Empty() ? std::nullopt : std::optional(undos_.Moves().front().first);
    explanation_ = play::Explain(state_, tried);
    return explanation_;
}

bool Session::HasEntry(int index) const
{
    return index >= 0 && index < static_cast<int>(explanation_.entries.size());
}

// The index is not checked here; HasEntry must have accepted it.
void Session::StartLine(int index)
{
    shown_ = explanation_.entries[static_cast<size_t>(index)].stones;
    shownNext_ = 0;
}

// A black stone takes one call and a white one two, first its marker, then the stone. Black,
// White, Black gives black 1, marker, white 1, black 2, then nothing.
std::optional<Session::LineStep> Session::NextLineStep()
{
    if (shownNext_ >= shown_.size())
        return std::nullopt;
    const Stone s = shown_[shownNext_];
    if (s.colour == ceWhite && !shownMarker_) {
        shownMarker_ = true;
        return LineStep{s, true, 0};
    }
    shownMarker_ = false;
    ++shownNext_;
    state_.attempt.board[s.at.x][s.at.y] = s.colour;
    // Numbers the stone among those of its own colour, itself included.
    const auto shown = std::count_if(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(shownNext_),
                                     [&](const Stone& t) { return t.colour == s.colour; });
    return LineStep{s, false, static_cast<int>(shown)};
}

void Session::StartComposing(int n)
{
    composition_ = n > 0 ? CompositionOf(state_, n) : Composition{};
    LeaveProblem();
    editing_ = true;
    hint_.reset();
    undos_.Clear();
    // Set after LeaveProblem: set earlier, it would make an unfinished attempt look finished and
    // go unlogged.
    state_.attempt.gameOver = 1;
}

void Session::LayComposition()
{
    ForEachPoint([&](int x, int y) { state_.attempt.board[x][y] = composition_.cell[x][y]; });
}

void Session::StopComposing()
{
    editing_ = false;
    verdict_.reset();
}

bool Session::Judged(int request, Verdict verdict)
{
    // Drops a verdict that arrives after editing ended or for an older request: 4 is ignored once
    // 5 is current.
    if (!editing_ || request != verdictRequest_)
        return false;
    verdict_ = std::move(verdict);
    return true;
}

}  // namespace play
