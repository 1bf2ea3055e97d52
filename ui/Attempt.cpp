// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of an attempt: problem setup and navigation, Black's move and
// White's reply animation. The decisions are play/'s; these carry them out.
#include "play/Attempt.h"
#include "ui/Geometry.h"
#include "ui/MainWindow.h"

using namespace porkar;

void TForm1::SetupProblem()
{
    if (editing_) {
        editing_ = false;
        verdict_.reset();
        UpdateEditorMenu();
    }
    EndUnfinishedAttempt();
    shown_.clear();
    shownNext_ = 0;
    shownMarker_ = false;
    play::ResetAttempt(state);
    Timer1->SetEnabled(false);
    Label2->Hide();
    Label1->Hide();
    Label2->SetCaption(play::Message(play::kPrompt));
    Label1->SetCaption(play::ProblemLine(state, state.attempt.currentProblem));
    Image1->Hide();
    Image1 = Image2;
    tick = 0;
    history_.Clear();
    hint_.reset();
    cursorAt_ = TPoint{8, 8};
    if (cursor_)
        cursor_ = cursorAt_;
    HintTimer->SetEnabled(false);
    StopWatching();
    Label1->Show();
    Label2->Show();
    Image1->Show();
    UpdateCommands();
    attemptStart_ = std::chrono::steady_clock::now();
    // Help seen counts for every attempt at the problem until another is chosen.
    if (helpProblem_ != state.attempt.currentProblem)
        helpSeen_.clear(), explainEarned_ = false, helpProblem_ = state.attempt.currentProblem;
}

// Navigation and help are idle while a reply is shown, the list is open or
// a problem is being composed.
bool TForm1::Busy() const { return Timer1->Enabled() || ListBox1->Visible() || editing_; }

void TForm1::StepToProblem(int problem)
{
    LeaveProblem();
    state.attempt.currentProblem = problem;
    SetupProblem();
    DrawBoard();
}

void TForm1::Button3Click()
{
    if (StopPlayback())
        return;
    if (Busy() || !play::MayRetry(state))
        return;
    SetupProblem();
    DrawBoard();
}

// The left (and middle) button skips to the nearest unsolved problem, the
// right one steps plainly. With no problem loaded there is nowhere to go.
void TForm1::Button1MouseDown(TMouseButton button)
{
    StopPlayback();
    if (Busy() || state.collection.problemCount == 0)
        return;
    StepToProblem(play::NeighbourProblem(state, play::Way::Previous, button != TMouseButton::mbRight));
}

void TForm1::Button2MouseDown(TMouseButton button)
{
    StopPlayback();
    if (Busy() || state.collection.problemCount == 0)
        return;
    StepToProblem(play::NeighbourProblem(state, play::Way::Next, button != TMouseButton::mbRight));
}

void TForm1::sentakuClick()
{
    if (Busy() || state.collection.problemCount == 0)
        return;
    ListBox1->Clear();
    for (int n = 1; n <= state.collection.problemCount; ++n)
        ListBox1->Add(play::ListLine(state, n));
    ListBox1->SetItemIndex(state.attempt.currentProblem - 1);
    ListBox1->Show();
}

void TForm1::ListBox1Click()
{
    const int picked = ListBox1->ItemIndex();
    if (picked < 0 || picked >= state.collection.problemCount)
        return;
    ListBox1->Hide();
    StepToProblem(picked + 1);
}

void TForm1::gameClick()
{
    if (ListBox1->Visible())
        ListBox1->Hide();
}

// Any mouse button plays: the press names a point, the stone is drawn and
// counted before it is judged, then the rules settle the move and the timer
// presents the outcome.
void TForm1::FormMouseDown(TMouseButton button, int X, int Y)
{
    if (StopExplained())
        return;
    if (editing_ && wi != 0)
        return EditPress(PointFromPress(X, wi), PointFromPress(Y, wi), button == TMouseButton::mbRight);
    if (Timer1->Enabled() || ListBox1->Visible() || wi == 0)
        return;
    const int x = PointFromPress(X, wi), y = PointFromPress(Y, wi);
    // The mouse took over from the keyboard: the cursor goes until an arrow key.
    if (cursor_) {
        cursor_.reset();
        DrawBoard();
    }
    if (!play::TakesBlackStone(state, x, y))
        return;
    PutBlackStone(x, y);
}

// Black's stone from a press, or from the solution being shown, which
// records no solve.
void TForm1::PutBlackStone(int x, int y)
{
    ClearHint();
    history_.Push(state.attempt, Label2->Text(), FaceOf(Image1));

    DrawBlackStone(x, y);
    ++state.attempt.moveCount;
    RepaintBox(true);
    PlayStoneSound();

    const bool watching = !watched_.empty();
    play::SettleBlackStone(state, x, y, today(), !watching);
    history_.Settled({x, y}, state.attempt.whiteMove);
    SaveChange();
    if (state.attempt.gameOver == 1)
        explainEarned_ = true;
    if (!watching && state.attempt.gameOver == 1)
        LogAttempt(state.attempt.moveOutcome);
    if (state.attempt.moveOutcome == moSolved && !watching)
        RefreshProgress();
    tick = 0;
    Timer1->SetEnabled(true);
    UpdateCommands();
}

void TForm1::Timer1Timer()
{
    if (!shown_.empty())
        return ExplainTick();
    ++tick;
    if (watchStonePending_) {
        watchStonePending_ = false;
        const TPoint next = watched_[watchedNext_++];
        return PutBlackStone(next.x, next.y);
    }
    const play::TickShow show = watched_.empty() ? play::ReplyTick(state, tick) : play::WatchedTick(state, tick);
    if (show.marker)
        DrawMarkerStone(state.attempt.whiteMove.x, state.attempt.whiteMove.y);
    if (show.whiteStone) {
        DrawWhiteStone(state.attempt.whiteMove.x, state.attempt.whiteMove.y);
        RepaintBox(false);
        PlayStoneSound();
    }
    if (show.message) {
        Label2->SetCaption(play::Message(show.message));
        SwitchFace(FaceImage(show.face));
    }
    if (!show.stop)
        return;
    // While a solution is shown, its next black stone comes one tick later.
    if (watchedNext_ < watched_.size() && state.attempt.gameOver == 0) {
        watchStonePending_ = true;
        return;
    }
    Timer1->SetEnabled(false);
    StopWatching();
    UpdateCommands();
    // The marks follow the stones once the reply is on the board.
    if (AnyMarkShown())
        DrawBoard();
}

TImage* TForm1::FaceImage(play::Face face) const
{
    switch (face) {
    case play::Face::Start: return Image2;
    case play::Face::Reply: return Image3;
    case play::Face::Lost: return Image4;
    case play::Face::Solved: return Image5;
    case play::Face::None: break;
    }
    return Image1;
}

play::Face TForm1::FaceOf(const TImage* image) const
{
    for (play::Face f : {play::Face::Start, play::Face::Reply, play::Face::Lost, play::Face::Solved})
        if (FaceImage(f) == image)
            return f;
    return play::Face::None;
}
