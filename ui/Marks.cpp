// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's optional marks, each a check item remembered in the settings
// file: coordinates, the last move, the forbidden points and the winning
// line; with the hint and the keyboard cursor they are drawn over the board
// at every full redraw, and none of them is drawn while all are off.
#include <algorithm>

#include "play/Marks.h"
#include "rules/Notation.h"
#include "ui/Geometry.h"
#include "ui/MainWindow.h"
#include "ui/Menus.h"

using namespace porkar;

namespace {

constexpr TColor kMarkColor = RGBColor(224, 0, 0);
constexpr TColor kCursorColor = RGBColor(0, 0, 224);
constexpr TColor kLabelColor = RGBColor(0, 0, 128);  // dark on the yellow board and the white margin

}  // namespace

void TForm1::OptionClick(TMenuItem* option)
{
    option->SetChecked(!option->Checked());
    for (const MenuRow& row : MenuBar())
        if (row.settingsKey && menu_.*row.item == option)
            settings_->WriteBool(row.settingsKey, option->Checked());
    // Mid-reply the board already holds White's stone: the next redraw, at
    // the end of the reply, shows the change.
    if (!controls_.Timer1->Enabled())
        DrawBoard();
}

bool TForm1::AnyMarkShown() const
{
    const auto& rows = MenuBar();
    return cursor_ || std::any_of(rows.begin(), rows.end(), [this](const MenuRow& row) {
               return row.settingsKey && (menu_.*row.item)->Checked();
           });
}

void TForm1::kopiiClick() { SetClipboardText(play::AttemptText(Game().attempt.currentProblem, session_.Undos().Moves()).Str()); }

void TForm1::DrawRing(TPoint p, int radius, TColor color)
{
    TCanvas& canvas = *Canvas();
    const int X = Centre(p.x, wi), Y = Centre(p.y, wi);
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Color = color;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Ellipse(X - radius, Y - radius, X + radius + 1, Y + radius + 1);
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Pen.Color = clBlack;
}

void TForm1::DrawCoordinates()
{
    TCanvas& canvas = *Canvas();
    canvas.Font.Color = kLabelColor;
    canvas.Font.Height = std::max(6, Scaled(wi, 0.6));
    for (int k = 1; k <= kBoardSize; ++k) {
        canvas.TextCentred(Centre(k, wi), Centre(kBoardSize, wi) + Scaled(wi, 0.75), ColumnName(k));
        // In the margin left of the board's frame, where two digits fit whole.
        canvas.TextCentred(Centre(0, wi) / 2, Centre(k, wi), RowName(k));
    }
}

void TForm1::DrawMarks()
{
    if (wi == 0)
        return;
    TCanvas& canvas = *Canvas();
    const int dot = std::max(1, Scaled(wi, 0.15));
    const std::vector<std::pair<TPoint, TPoint>> moves = session_.Undos().Moves();
    // The stone an attempt ended on (five or forbidden) never enters the
    // board; with marks redrawn at the end of a reply it must stay in view.
    if (!moves.empty() && Game().attempt.gameOver == 1 && AnyMarkShown()) {
        const TPoint last = moves.back().first;
        if (Game().attempt.board[last.x][last.y] == ceEmpty)
            DrawBlackStone(last.x, last.y);
    }
    // The cursor first: every mark is drawn over it.
    if (cursor_) {
        DrawRing(*cursor_, stoneRadius + 2, kCursorColor);
        DrawRing(*cursor_, stoneRadius + 1, kCursorColor);
    }
    if (menu_.zahyou->Checked())
        DrawCoordinates();
    if (menu_.kinshu->Checked() && Game().attempt.gameOver == 0)
        for (const TPoint p : play::ForbiddenPoints(Game())) {
            const int X = Centre(p.x, wi), Y = Centre(p.y, wi), r = std::max(2, Scaled(wi, 0.25));
            canvas.Pen.Color = kMarkColor;
            canvas.MoveTo(X - r, Y - r);
            canvas.LineTo(X + r + 1, Y + r + 1);
            canvas.MoveTo(X + r, Y - r);
            canvas.LineTo(X - r - 1, Y + r + 1);
            canvas.Pen.Color = clBlack;
        }
    if (menu_.saigo->Checked() && !moves.empty()) {
        const auto [black, white] = moves.back();
        const bool lost = Game().attempt.gameOver == 1 && Game().attempt.moveOutcome != moSolved;
        for (const TPoint p : {white, lost ? black : TPoint{}})
            if (p.x != 0) {
                const int X = Centre(p.x, wi), Y = Centre(p.y, wi);
                canvas.Brush.Color = kMarkColor;
                canvas.Pen.Style = TPenStyle::psClear;
                canvas.Ellipse(X - dot, Y - dot, X + dot + 1, Y + dot + 1);
                canvas.Pen.Style = TPenStyle::psSolid;
            }
    }
    if (menu_.kachisuji->Checked() && Game().attempt.moveOutcome == moSolved && !moves.empty())
        if (const auto five = play::WinningFive(Game(), moves.back().first))
            for (const TPoint p : *five)
                DrawRing(p, stoneRadius + 1, kMarkColor);
    if (session_.HintShown())
        DrawHintMark(*session_.HintShown());
}
