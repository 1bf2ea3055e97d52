// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The help for a stuck player: a hint marked on the board, the solution
// played out, one stone taken back, and a view of the progress.
#include "play/Help.h"
#include "files/ProblemFile.h"
#include "play/Record.h"
#include "ui/Geometry.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr TColor kHintColor = RGBColor(224, 0, 0);
constexpr TColor kSolvedTileColor = RGBColor(150, 220, 150);
constexpr TColor kHelpedTileColor = RGBColor(170, 200, 240);
constexpr TColor kTriedTileColor = RGBColor(250, 210, 150);

TColor TileColor(play::Standing standing)
{
    switch (standing) {
    case play::Standing::SolvedClean: return kSolvedTileColor;
    case play::Standing::SolvedWithHelp: return kHelpedTileColor;
    case play::Standing::Tried: return kTriedTileColor;
    case play::Standing::Untouched: break;
    }
    return clWhite;
}
constexpr int kTileColumns = 10;
constexpr int kTileSize = 30;

}  // namespace

void TForm1::hintoClick()
{
    if (Busy())
        return;
    ClearHint();
    if (helpSeen_.find('h') == std::string::npos)
        helpSeen_ += 'h';
    hint_ = play::HintStone(state);
    if (!hint_) {
        Label2->SetCaption(play::Message(play::UndoWins(state, history_) ? play::kUndoWins : play::kNoWinLeft));
        return;
    }
    DrawHintMark(*hint_);
    HintTimer->SetEnabled(true);
}

void TForm1::HintTimerTimer() { ClearHint(); }

// A red ring with a dot on the point, drawn over the board.
void TForm1::DrawHintMark(TPoint p)
{
    TCanvas& canvas = *Canvas();
    const int X = Centre(p.x, wi), Y = Centre(p.y, wi), r = stoneRadius, dot = Scaled(wi, 0.15);
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Color = kHintColor;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Ellipse(X - r, Y - r, X + r, Y + r);
    canvas.Ellipse(X - r + 1, Y - r + 1, X + r - 1, Y + r - 1);
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kHintColor;
    canvas.Ellipse(X - dot, Y - dot, X + dot + 1, Y + dot + 1);
    canvas.Pen.Color = clBlack;
}

// The mark goes with a full redraw, which draws the board without it.
void TForm1::ClearHint()
{
    if (!hint_)
        return;
    hint_.reset();
    HintTimer->SetEnabled(false);
    DrawBoard();
}

void TForm1::kaitouClick()
{
    if (Busy())
        return;
    const SolverLine line = play::SolutionLine(state);
    if (line.empty()) {
        Label2->SetCaption(play::Message(play::kNoWinLeft));
        return;
    }
    SetupProblem();
    DrawBoard();
    if (helpSeen_.find('s') == std::string::npos)
        helpSeen_ += 's';
    Label2->SetCaption(play::Message(play::kWatching));
    for (const SolverMove& m : line)
        watched_.push_back(m.black);
    watchStonePending_ = true;
    Timer1->SetEnabled(true);
    UpdateCommands();
}

// Ends a solution being watched or an explained line at once, the problem
// set up afresh.
bool TForm1::StopPlayback()
{
    if (StopExplained())
        return true;
    if (watched_.empty())
        return false;
    Timer1->SetEnabled(false);
    SetupProblem();
    DrawBoard();
    return true;
}

void TForm1::StopWatching()
{
    watched_.clear();
    watchedNext_ = 0;
    watchStonePending_ = false;
}

void TForm1::modosuClick()
{
    if (Busy() || !play::MayUndo(state.attempt, history_))
        return;
    ClearHint();
    lang::Text message;
    play::Face face = play::Face::None;
    history_.Pop(state.attempt, message, face);
    tick = 0;
    DrawBoard();
    Label2->SetCaption(message);
    SwitchFace(FaceImage(face));
    UpdateCommands();
}

// Greys out the help that cannot be used now; the handlers check again.
void TForm1::UpdateCommands()
{
    const bool loaded = state.collection.problemCount > 0 && !editing_, watching = !watched_.empty();
    modosu->SetEnabled(!watching && shown_.empty() && play::MayUndo(state.attempt, history_));
    hinto->SetEnabled(loaded && !watching && shown_.empty() && state.attempt.moveOutcome != moSolved);
    kaitou->SetEnabled(loaded);
    kaisetsu->SetEnabled(loaded && !watching);
}

void TForm1::seisekiClick()
{
    if (!progressForm_) {
        progressForm_ = std::make_unique<TForm>();
        progressForm_->SetCaption(lang::Tr("Help", "成績"));
        progressTitle_ = new TLabel(progressForm_.get());
        progressTitle_->SetBounds(8, 6, 0, 18);
        progressSections_ = new TLabel(progressForm_.get());
        progressSections_->SetBounds(8, 26, 0, 18);
        progressGrid_ = new TTileGrid(progressForm_.get());
        progressGrid_->OnTileClick = [this](int index) {
            if (Timer1->Enabled())
                return;
            ListBox1->Hide();
            StepToProblem(index + 1);
        };
    }
    RefreshProgress();
    const int rows = (state.collection.problemCount + kTileColumns - 1) / kTileColumns;
    progressGrid_->SetBounds(8, 50, kTileColumns * kTileSize, std::max(1, rows) * kTileSize);
    progressForm_->SetClientSize(kTileColumns * kTileSize + 16, std::max(1, rows) * kTileSize + 58);
    progressForm_->Show();
}

void TForm1::RefreshProgress()
{
    if (!progressForm_)
        return;
    progressTitle_->SetCaption(play::ProgressTitle(state));
    const std::vector<play::ProblemRecord> records = play::Records(state, files::ReadHistory(historyFile));
    progressSections_->SetCaption(play::SectionTotals(records, state.collection.problemCount));
    std::vector<TTile> tiles;
    for (int n = 1; n <= state.collection.problemCount; ++n) {
        const play::ProblemRecord& r = records[static_cast<size_t>(n)];
        tiles.push_back(
            {std::to_string(n), play::RecordHint(play::ProblemLine(state, n), r).Str(), TileColor(r.standing)});
    }
    progressGrid_->SetTiles(std::move(tiles), kTileColumns, kTileSize);
}

// A line in the history for the attempt that just ended; nothing is told
// when it cannot be written.
void TForm1::LogAttempt(int outcome)
{
    if (state.attempt.currentProblem < 1 || state.attempt.currentProblem > state.collection.problemCount ||
        historyFile.empty())
        return;
    files::Attempt a;
    a.when = files::NowText();
    a.stones = files::ProblemStones(state.collection, state.attempt.currentProblem);
    std::error_code ec;
    a.folder = std::filesystem::absolute(folder_, ec).lexically_normal().string();
    a.number = state.attempt.currentProblem;
    a.outcome = play::OutcomeWord(outcome);
    a.moves = state.attempt.moveCount;
    a.help = helpSeen_.empty() ? "-" : helpSeen_;
    a.seconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - attemptStart_).count());
    files::AppendAttempt(historyFile, a);
}

// An attempt left with stones down and no outcome ends as abandoned.
void TForm1::EndUnfinishedAttempt()
{
    if (state.attempt.moveCount > 0 && state.attempt.gameOver == 0 && watched_.empty())
        LogAttempt(moContinue);
}

// Every way away from the problem shown (another problem, another
// collection, the composer): the attempt is recorded under this problem,
// with its own stones and help, and nothing of it goes on with the next one.
void TForm1::LeaveProblem()
{
    EndUnfinishedAttempt();
    play::ResetAttempt(state);
    helpSeen_.clear();
    explainEarned_ = false;
    helpProblem_ = 0;
    if (explanationForm_)
        explanationForm_->Close();
    explanation_ = {};
}
