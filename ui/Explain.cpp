// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of the problem in a small window beside the board: the
// key's lines and the refuted tries, each played on the board at the pace
// of White's answers when it is clicked; a click on the board or Esc ends it.
#include "ui/MainWindow.h"

using namespace porkar;

// Offered freely once the problem was solved, its solution watched or an
// attempt lost; before that only when the player says so.
void TForm1::kaisetsuClick()
{
    if (Busy() || !session_.Loaded())
        return;
    if (!session_.ExplanationEarned() && !hooks_.ask(lang::Tr("Explanation", "まだ解いていません。解説を見ますか？").Str()))
        return;
    session_.Explain();
    explanation_.Show(session_, Left() + ClientWidth() + 16, Top());
}

// Plays entry index of the explanation from the problem's start.
void TForm1::ShowExplained(int index)
{
    if (!session_.HasEntry(index) || controls_.Timer1->Enabled())
        return;
    controls_.ListBox1->Hide();
    explanation_.Draw(session_, index);
    SetupProblem();
    DrawBoard();
    session_.StartLine(index);
    controls_.Label2->SetCaption(play::Message(play::kExplaining));
    controls_.Timer1->SetEnabled(true);
    UpdateCommands();
}

// One stone of the line per tick; White's stones come after the marker, as
// White's answers do.
void TForm1::ExplainTick()
{
    const std::optional<play::Session::LineStep> step = session_.NextLineStep();
    if (!step) {
        controls_.Timer1->SetEnabled(false);
        UpdateCommands();
        return;
    }
    const play::Stone s = step->stone;
    if (step->marker)
        return DrawMarkerStone(s.at.x, s.at.y);
    if (s.colour == ceBlack)
        DrawBlackStone(s.at.x, s.at.y);
    else
        DrawWhiteStone(s.at.x, s.at.y);
    // The side's box gives up the stone, as in play.
    RepaintBox(s.colour == ceBlack, step->shown);
    PlayStoneSound();
}


// Ends a line being shown, the problem set up afresh.
bool TForm1::StopExplained()
{
    if (!session_.PlayingLine())
        return false;
    controls_.Timer1->SetEnabled(false);
    SetupProblem();
    DrawBoard();
    return true;
}
