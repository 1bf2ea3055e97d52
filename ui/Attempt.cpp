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
    const bool wasEditing = session_.Editing();
    session_.StartAttempt();
    if (wasEditing)
        UpdateEditorMenu();
    ShowAttempt();
}

// The window of an attempt just started: its prompt, the first face, no
// marks and no timer.
void TForm1::ShowAttempt()
{
    controls_.Timer1->SetEnabled(false);
    controls_.Label2->Hide();
    controls_.Label1->Hide();
    controls_.Label2->SetCaption(play::Message(play::kPrompt));
    controls_.Label1->SetCaption(play::ProblemLine(Game(), Game().attempt.currentProblem));
    controls_.Image1->Hide();
    controls_.Image1 = controls_.Image2;
    cursorAt_ = TPoint{8, 8};
    if (cursor_)
        cursor_ = cursorAt_;
    controls_.HintTimer->SetEnabled(false);
    controls_.Label1->Show();
    controls_.Label2->Show();
    controls_.Image1->Show();
    UpdateCommands();
}

// Navigation and help are idle while a reply is shown, the list is open or
// a problem is being composed.
bool TForm1::Busy() const { return controls_.Timer1->Enabled() || controls_.ListBox1->Visible() || session_.Editing(); }

void TForm1::StepToProblem(int problem)
{
    session_.GoTo(problem);
    CloseExplanation();
    SetupProblem();
    DrawBoard();
}

void TForm1::Button3Click()
{
    if (StopPlayback())
        return;
    if (Busy() || !play::MayRetry(Game()))
        return;
    SetupProblem();
    DrawBoard();
}

// The left (and middle) button skips to the nearest unsolved problem, the
// right one steps plainly. With no problem loaded there is nowhere to go.
void TForm1::Button1MouseDown(TMouseButton button)
{
    StopPlayback();
    if (Busy() || !session_.Loaded())
        return;
    StepToProblem(play::NeighbourProblem(Game(), play::Way::Previous, button != TMouseButton::mbRight));
}

void TForm1::Button2MouseDown(TMouseButton button)
{
    StopPlayback();
    if (Busy() || !session_.Loaded())
        return;
    StepToProblem(play::NeighbourProblem(Game(), play::Way::Next, button != TMouseButton::mbRight));
}

void TForm1::sentakuClick()
{
    if (Busy() || !session_.Loaded())
        return;
    controls_.ListBox1->Clear();
    for (int n = 1; n <= Game().collection.problemCount; ++n)
        controls_.ListBox1->Add(play::ListLine(Game(), n));
    controls_.ListBox1->SetItemIndex(Game().attempt.currentProblem - 1);
    controls_.ListBox1->Show();
}

void TForm1::ListBox1Click()
{
    const int picked = controls_.ListBox1->ItemIndex();
    if (picked < 0 || picked >= Game().collection.problemCount)
        return;
    controls_.ListBox1->Hide();
    StepToProblem(picked + 1);
}

void TForm1::gameClick()
{
    if (controls_.ListBox1->Visible())
        controls_.ListBox1->Hide();
}

// Any mouse button plays: the press names a point, the stone is drawn and
// counted before it is judged, then the rules settle the move and the timer
// presents the outcome.
void TForm1::FormMouseDown(TMouseButton button, int X, int Y)
{
    if (StopExplained())
        return;
    if (session_.Editing() && wi != 0)
        return EditPress(PointFromPress(X, wi), PointFromPress(Y, wi), button == TMouseButton::mbRight);
    if (controls_.Timer1->Enabled() || controls_.ListBox1->Visible() || wi == 0)
        return;
    const int x = PointFromPress(X, wi), y = PointFromPress(Y, wi);
    // The mouse took over from the keyboard: the cursor goes until an arrow key.
    if (cursor_) {
        cursor_.reset();
        DrawBoard();
    }
    if (!play::TakesBlackStone(Game(), x, y))
        return;
    PutBlackStone(x, y);
}

// Black's stone from a press, or from the solution being shown, which
// records no solve.
void TForm1::PutBlackStone(int x, int y)
{
    ClearHint();
    session_.PlaceBlack(controls_.Label2->Text(), FaceOf(controls_.Image1));
    DrawBlackStone(x, y);
    RepaintBox(true);
    PlayStoneSound();

    session_.SettleBlack({x, y});
    SaveChange();
    if (Game().attempt.moveOutcome == moSolved && !session_.Watching())
        RefreshProgress();
    controls_.Timer1->SetEnabled(true);
    UpdateCommands();
}

void TForm1::Timer1Timer()
{
    if (session_.PlayingLine())
        return ExplainTick();
    const int tick = session_.NextTick();
    if (session_.WatchedStonePending()) {
        session_.SetWatchedStonePending(false);
        const TPoint next = session_.NextWatchedStone();
        return PutBlackStone(next.x, next.y);
    }
    const play::TickShow show =
        session_.Watching() ? play::WatchedTick(Game(), tick) : play::ReplyTick(Game(), tick);
    if (show.marker)
        DrawMarkerStone(Game().attempt.whiteMove.x, Game().attempt.whiteMove.y);
    if (show.whiteStone) {
        DrawWhiteStone(Game().attempt.whiteMove.x, Game().attempt.whiteMove.y);
        RepaintBox(false);
        PlayStoneSound();
    }
    if (show.message) {
        controls_.Label2->SetCaption(play::Message(show.message));
        SwitchFace(FaceImage(show.face));
    }
    if (!show.stop)
        return;
    // While a solution is shown, its next black stone comes one tick later.
    if (session_.WatchedStonesLeft() && Game().attempt.gameOver == 0) {
        session_.SetWatchedStonePending(true);
        return;
    }
    controls_.Timer1->SetEnabled(false);
    session_.StopWatching();
    UpdateCommands();
    // The marks follow the stones once the reply is on the board.
    if (AnyMarkShown())
        DrawBoard();
}

TImage* TForm1::FaceImage(play::Face face) const
{
    switch (face) {
    case play::Face::Start: return controls_.Image2;
    case play::Face::Reply: return controls_.Image3;
    case play::Face::Lost: return controls_.Image4;
    case play::Face::Solved: return controls_.Image5;
    case play::Face::None: break;
    }
    return controls_.Image1;
}

play::Face TForm1::FaceOf(const TImage* image) const
{
    for (play::Face f : {play::Face::Start, play::Face::Reply, play::Face::Lost, play::Face::Solved})
        if (FaceImage(f) == image)
            return f;
    return play::Face::None;
}
