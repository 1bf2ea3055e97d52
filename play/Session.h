// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The play of one collection, as a window shows it: the collection with the
// player's progress, the attempt at the problem shown with its undo, the
// history line it will leave, the help seen, the hint, a solution being
// watched, an explained line being played and a problem being composed.
// Nothing here knows a widget: a window holds one session and shows what it
// says, and a test drives it without a window.
//
// Whatever belongs to one problem is made in StartAttempt and ended in
// LeaveProblem, so moving to another problem, whatever the way, cannot
// leave any of it behind.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/SafeWrite.h"
#include "lang/Text.h"
#include "play/Attempt.h"
#include "play/Editor.h"
#include "play/Explanation.h"
#include "play/History.h"
#include "rules/GameState.h"

namespace play {

class Session {
public:
    explicit Session(std::filesystem::path folder = ".");

    // The collection, the progress and the attempt in play.
    GameState& Game() { return state_; }
    const GameState& Game() const { return state_; }
    int Problem() const { return state_.attempt.currentProblem; }
    bool Loaded() const { return state_.collection.problemCount > 0; }

    const std::filesystem::path& Folder() const { return folder_; }
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // Where finished attempts are appended; empty keeps no history.
    const std::filesystem::path& HistoryFile() const { return historyFile_; }
    void SetHistoryFile(std::filesystem::path file) { historyFile_ = std::move(file); }
    // Today's date as a solve records it.
    void SetToday(std::function<std::string()> today) { today_ = std::move(today); }

    // --- The collection and the progress.
    // Reads the folder's problem file, then its progress file; the first
    // unsolved problem (else the first) becomes the one shown. soundOn stands
    // until the progress file says otherwise. Returns the load's status.
    int Load(bool soundOn);
    // Plays the collection of folder from now on, as loaded (by the caller,
    // under the folder's lock): the problem to show is its first unsolved.
    void Adopt(std::filesystem::path folder, const GameState& loaded);
    bool SoundOn() const { return state_.progress.soundOn; }
    // A change of the sound setting, to be saved.
    void SetSound(bool on);
    // Something of the progress is not saved yet.
    bool Unsaved() const { return state_.progressChanged == 1; }
    // Writes the progress file; on success nothing is left unsaved.
    files::SaveResult Save();

    // --- The attempt.
    // Puts the problem on the board afresh: a new attempt at it. Help seen
    // counts for every attempt at the problem until another is chosen.
    void StartAttempt();
    // Every way away from the problem shown (another problem, another
    // collection, the composer): an attempt with stones down is recorded
    // under this problem, with its own stones and help, and nothing of it
    // goes on with the next one.
    void LeaveProblem();
    // LeaveProblem, then problem becomes the one shown (StartAttempt puts it
    // on the board).
    void GoTo(int problem);
    // An attempt left with stones down and no outcome is recorded as
    // abandoned (the way out).
    void EndUnfinishedAttempt();
    // Black's next stone: the attempt before it remembered for undo with the
    // message and the face on show, and the stone counted. SettleBlack then
    // judges the stone at p and chooses White's
    // answer; a solve is recorded unless a solution is being watched, and an
    // attempt that ends is recorded in the history.
    void PlaceBlack(lang::Text message, Face face);
    void SettleBlack(TPoint p);
    // Takes back Black's last stone and White's answer, giving the message
    // and face of that moment; false when there is nothing to take back.
    bool Undo(lang::Text& message, Face& face);
    bool MayUndo() const;
    const History& Undos() const { return undos_; }
    // The next tick of the reply animation: 1 for the first since Black's
    // last stone.
    int NextTick() { return ++tick_; }

    // --- Help for a stuck player.
    // The letters of the history's help field: h hint, s solution, e explanation.
    const std::string& HelpSeen() const { return helpSeen_; }
    // Solved, watched or lost since the problem was chosen.
    bool ExplanationEarned() const;
    // The stone the hint marks, noted as help seen; nothing when no stone wins.
    std::optional<TPoint> Hint();
    const std::optional<TPoint>& HintShown() const { return hint_; }
    // False when there was no hint to clear.
    bool ClearHint();

    // The problem set up afresh and Black's stones of its solution to watch,
    // noted as help seen; false, and nothing changed, when no line wins
    // from here.
    bool StartWatching();
    bool Watching() const { return !watched_.empty(); }
    // The next black stone of the solution comes at the next tick.
    bool WatchedStonePending() const { return watchStonePending_; }
    void SetWatchedStonePending(bool pending) { watchStonePending_ = pending; }
    bool WatchedStonesLeft() const { return watchedNext_ < watched_.size(); }
    TPoint NextWatchedStone() { return watched_[watchedNext_++]; }
    void StopWatching();

    // The explanation of the problem shown, noted as help seen.
    const Explanation& Explain();
    const Explanation& Explained() const { return explanation_; }
    bool HasEntry(int index) const;
    // Entry index of the explanation becomes the line to play, on the
    // problem as StartAttempt sets it up.
    void StartLine(int index);
    bool PlayingLine() const { return !shown_.empty(); }
    // The line's next step: a marker before each white stone, then the
    // stone, which goes on the board; nothing once the line is over.
    struct LineStep {
        Stone stone;
        bool marker = false;
        int shown = 0;  // stones of the stone's colour on the board from the line, this one included
    };
    std::optional<LineStep> NextLineStep();

    // --- Composing a problem.
    bool Editing() const { return editing_; }
    // The composer's board, from problem n or empty (n 0).
    void StartComposing(int n);
    void StopComposing();
    Composition& Composed() { return composition_; }
    // The composed stones become the board shown.
    void LayComposition();
    // The composition as the next problem of the collection in folder: the
    // open collection in memory and on disk, another one under its lock,
    // after the checks a composer is told of; the failure's text, empty when
    // it was added. tell takes what the opening of another folder says.
    lang::Text AppendComposition(const std::filesystem::path& folder, const std::string& author,
                                 const std::function<void(const lang::Text&)>& tell);
    const std::optional<Verdict>& ShownVerdict() const { return verdict_; }
    // A verdict asked for the composition as it stands: its number; Judged
    // keeps only the newest one's answer.
    int AskVerdict() { verdict_.reset(); return ++verdictRequest_; }
    bool Judged(int request, Verdict verdict);

private:
    void LogAttempt(int outcome);

    GameState state_;
    std::filesystem::path folder_;
    std::filesystem::path historyFile_;
    std::function<std::string()> today_;
    History undos_;
    int tick_ = 0;
    std::chrono::steady_clock::time_point attemptStart_;
    std::string helpSeen_;
    int helpProblem_ = 0;  // the problem helpSeen_ is about
    bool explainEarned_ = false;
    std::optional<TPoint> hint_;
    std::vector<TPoint> watched_;
    size_t watchedNext_ = 0;
    bool watchStonePending_ = false;
    Explanation explanation_;
    std::vector<Stone> shown_;
    size_t shownNext_ = 0;
    bool shownMarker_ = false;
    bool editing_ = false;
    Composition composition_;
    std::optional<Verdict> verdict_;
    int verdictRequest_ = 0;
};

}  // namespace play
