// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Geometry.h"
#include "ui/MainWindow.h"

using namespace porkar;

// Draws the board, the stones and the two boxes of stones in hand, and moves the controls to match
// the window's height. Painting and resizing both go through DrawBoard, which works out the
// layout, stores the grid step and stone radius in wi and stoneRadius, and then paints from back
// to front. The single-stone methods read those two fields, so they rely on an earlier DrawBoard.
// RepaintBox redraws just one box when a stone leaves it.
void TForm1::FormPaint()
{
    DrawBoard();
    ReportLoadStatus();
}

void TForm1::FormResize() { DrawBoard(); }

void TForm1::DrawBoard()
{
    TCanvas& canvas = *Canvas();
    const int H = ClientHeight(), W = ClientWidth();

    canvas.Pen.Style = TPenStyle::psClear;
    canvas.Brush.Color = clWhite;
    // At a height of 333 the grid step is 333 / 17 = 19, the stone radius trunc(9.25) = 9 and the
    // star radius trunc(2.85) = 2.
    layout_ = LayoutFor(H);
    wi = layout_.grid;
    canvas.Rectangle(0, 0, W, H);
    stoneRadius = layout_.stoneRadius;
    const int c = wi;

    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clYellow;
    const Bounds& square = layout_.board;
    canvas.Rectangle(square.left, square.top, square.Right(), square.Bottom());
    // DrawBox sets no colours, so both boxes take the black pen and yellow brush chosen above.
    DrawBox(false);
    DrawBox(true);
    for (int i = 1; i <= kBoardSize; ++i) {
        canvas.MoveTo(Centre(1, c), Centre(i, c));
        canvas.LineTo(Centre(kBoardSize, c), Centre(i, c));
    }
    for (int i = 1; i <= kBoardSize; ++i) {
        canvas.MoveTo(Centre(i, c), Centre(1, c));
        canvas.LineTo(Centre(i, c), Centre(kBoardSize, c));
    }

    const int ten = layout_.starRadius;
    canvas.Brush.Color = clBlack;
    const TPoint stars[] = {{4, 4}, {12, 4}, {8, 8}, {4, 12}, {12, 12}};
    for (const TPoint s : stars) {
        const int X = Centre(s.x, c), Y = Centre(s.y, c);
        canvas.Ellipse(X - ten, Y - ten, X + ten, Y + ten);
    }

    // Stones come after the grid and stars so that their discs cover the lines. A preset white
    // stone looks like any other, and other codes leave the point bare.
    ForEachPoint([this](int x, int y) {
        if (Game().attempt.board[x][y] == ceBlack)
            DrawBlackStone(x, y);
        else if (Game().attempt.board[x][y] == ceWhite || Game().attempt.board[x][y] == cePresetWhite)
            DrawWhiteStone(x, y);
    });

    auto place = [](TControl* control, const Bounds& b) { control->SetBounds(b.left, b.top, b.width, b.height); };
    place(controls_.Button1, layout_.button1);
    place(controls_.Button2, layout_.button2);
    place(controls_.Button3, layout_.button3);
    place(controls_.Button4, layout_.button4);

    controls_.Label1->Hide();
    controls_.Label2->Hide();
    controls_.Image1->Hide();
    place(controls_.Label1, layout_.label1);
    place(controls_.Label2, layout_.label2);
    // Image1 is whichever face is current. It is listed too because at the start it is a separate
    // empty image, not one of the other four.
    for (TImage* face : {controls_.Image2, controls_.Image3, controls_.Image4, controls_.Image5, controls_.Image1})
        place(face, layout_.face);
    place(controls_.ListBox1, layout_.list);

    DrawBoxStones(true);
    DrawBoxStones(false);
    DrawMarks();

    controls_.Label1->Show();
    controls_.Label2->Show();
    controls_.Image1->Show();
}

namespace {

// A stone with a short arc inside it: the highlight on Black's upper left,
// the shadow on White's lower right.
void DrawStone(TCanvas& canvas, int A, int B, int r, int c, TColor brush, TColor arcPen, bool highlight)
{
    canvas.Brush.Color = brush;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Ellipse(A - r, B - r, A + r, B + r);
    canvas.Pen.Color = arcPen;
    // Truncation makes the arc's box slightly lopsided: with A = 38 and c = 19 it runs from
    // trunc(32.3) = 32 to trunc(43.7) = 43.
    const int l = Offset(A, c, -0.3), t = Offset(B, c, -0.3), rr = Offset(A, c, 0.3), b = Offset(B, c, 0.3);
    if (highlight)
        canvas.Arc(l, t, rr, b, A, t, l, Offset(B, c, -0.1));
    else
        canvas.Arc(l, t, rr, b, A, b, rr, Offset(B, c, 0.1));
}

}  // namespace

void TForm1::DrawBlackStone(int x, int y)
{
    DrawStone(*Canvas(), Centre(x, wi), Centre(y, wi), stoneRadius, wi, clBlack, clWhite, true);
}

void TForm1::DrawWhiteStone(int x, int y)
{
    DrawStone(*Canvas(), Centre(x, wi), Centre(y, wi), stoneRadius, wi, clWhite, clBlack, false);
}

void TForm1::DrawMarkerStone(int x, int y)
{
    DrawStone(*Canvas(), Centre(x, wi), Centre(y, wi), stoneRadius, wi, clAqua, clBlack, false);
}

// The two stone boxes right of the board: White's from c to 3c with three
// stones at (21 - k, 1), Black's from 15c to 17c with four at (22 - k, 15);
// each shows what its side still has in hand, filled from the right.
void TForm1::DrawBox(bool black)
{
    const Bounds& box = black ? layout_.blackBox : layout_.whiteBox;
    Canvas()->Rectangle(box.left, box.top, box.Right(), box.Bottom());
}

void TForm1::DrawBoxStones(bool black, int used)
{
    // A negative count means the moves of the current attempt.
    if (used < 0)
        used = Game().attempt.moveCount;
    if (black)
        for (int k = 1; k <= 4 - used; ++k)
            DrawBlackStone(22 - k, 15);
    else
        for (int k = 1; k <= 3 - used; ++k)
            DrawWhiteStone(21 - k, 1);
}

void TForm1::RepaintBox(bool black, int used)
{
    TCanvas& canvas = *Canvas();
    // Drawing a stone leaves its own brush and arc colour on the canvas, so the box's colours are
    // set again here. The filled box then wipes out the old stones before the remaining ones are
    // drawn.
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Brush.Color = clYellow;
    DrawBox(black);
    DrawBoxStones(black, used);
}
