// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The help for a stuck player: a hint marked on the board, the solution
// played out, one stone taken back, and a view of the progress.
#include "play/Help.h"
#include "files/ProblemFile.h"
#include "ui/Geometry.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr TColor kHintColor = RGBColor(224, 0, 0);
}  // namespace

void TForm1::hintoClick()
{
    if (Busy())
        return;
    ClearHint();
    if (!session_.Hint()) {
        controls_.Label2->SetCaption(play::Message(play::UndoWins(Game(), session_.Undos()) ? play::kUndoWins : play::kNoWinLeft));
        return;
    }
    DrawHintMark(*session_.HintShown());
    controls_.HintTimer->SetEnabled(true);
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
    if (!session_.ClearHint())
        return;
    controls_.HintTimer->SetEnabled(false);
    DrawBoard();
}

void TForm1::kaitouClick()
{
    if (Busy())
        return;
    if (!session_.StartWatching()) {
        controls_.Label2->SetCaption(play::Message(play::kNoWinLeft));
        return;
    }
    ShowAttempt();
    DrawBoard();
    controls_.Label2->SetCaption(play::Message(play::kWatching));
    controls_.Timer1->SetEnabled(true);
    UpdateCommands();
}

// Ends a solution being watched or an explained line at once, the problem
// set up afresh.
bool TForm1::StopPlayback()
{
    if (StopExplained())
        return true;
    if (!session_.Watching())
        return false;
    controls_.Timer1->SetEnabled(false);
    SetupProblem();
    DrawBoard();
    return true;
}

void TForm1::modosuClick()
{
    if (Busy() || !session_.MayUndo())
        return;
    ClearHint();
    lang::Text message;
    play::Face face = play::Face::None;
    session_.Undo(message, face);
    DrawBoard();
    controls_.Label2->SetCaption(message);
    SwitchFace(FaceImage(face));
    UpdateCommands();
}

// Greys out the help that cannot be used now; the handlers check again.
void TForm1::UpdateCommands()
{
    const bool loaded = session_.Loaded() && !session_.Editing(), watching = session_.Watching();
    const bool line = session_.PlayingLine();
    menu_.modosu->SetEnabled(!watching && !line && session_.MayUndo());
    menu_.hinto->SetEnabled(loaded && !watching && !line && Game().attempt.moveOutcome != moSolved);
    menu_.kaitou->SetEnabled(loaded);
    menu_.kaisetsu->SetEnabled(loaded && !watching);
}

void TForm1::seisekiClick() { progress_.Show(session_); }

void TForm1::StepFromView(int problem)
{
    if (controls_.Timer1->Enabled())
        return;
    controls_.ListBox1->Hide();
    StepToProblem(problem);
}

void TForm1::RefreshProgress() { progress_.Refresh(session_); }

// The explanation belongs to the problem it explains.
void TForm1::CloseExplanation()
{
    explanation_.Close();
}
