#include "ui/Geometry.h"
#include "ui/MainWindow.h"

using namespace porkar;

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
    wi = GridStep(H);
    canvas.Rectangle(0, 0, W, H);
    stoneRadius = StoneRadiusFor(H);
    const int c = wi;

    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clYellow;
    canvas.Rectangle(c, c, 17 * c, 17 * c);
    DrawBox(false);
    DrawBox(true);
    for (int i = 1; i <= 15; ++i) {
        canvas.MoveTo(2 * c, (i + 1) * c);
        canvas.LineTo(16 * c, (i + 1) * c);
    }
    for (int i = 1; i <= 15; ++i) {
        canvas.MoveTo((i + 1) * c, 2 * c);
        canvas.LineTo((i + 1) * c, 16 * c);
    }

    const int ten = Scaled(c, 0.15);
    canvas.Brush.Color = clBlack;
    const int stars[5][2] = {{5, 5}, {13, 5}, {9, 9}, {5, 13}, {13, 13}};
    for (const auto& s : stars) {
        const int X = s[0] * c, Y = s[1] * c;
        canvas.Ellipse(X - ten, Y - ten, X + ten, Y + ten);
    }

    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) {
            if (board[x][y] == ceBlack)
                DrawBlackStone(x, y);
            else if (board[x][y] == ceWhite || board[x][y] == cePresetWhite)
                DrawWhiteStone(x, y);
        }

    const int buttonLeft = Scaled(c, 17.5), buttonWidth = Scaled(c, 3.5), buttonHeight = Scaled(c, 1.5);
    Button1->SetBounds(buttonLeft, Scaled(c, 11.6), buttonWidth, buttonHeight);
    Button2->SetBounds(21 * c, Scaled(c, 11.6), buttonWidth, buttonHeight);
    Button3->SetBounds(buttonLeft, Scaled(c, 13.3), buttonWidth, buttonHeight);
    Button4->SetBounds(21 * c, Scaled(c, 13.3), buttonWidth, buttonHeight);

    Label1->Hide();
    Label2->Hide();
    Image1->Hide();
    Label1->SetTop(Scaled(c, 10.4));
    Label1->SetLeft(Scaled(c, 17.5));
    Label1->SetHeight(c);
    Label2->SetTop(Scaled(c, 9.2));
    Label2->SetLeft(Scaled(c, 17.5));
    Label2->SetHeight(c);
    for (TImage* face : {Image2, Image3, Image4, Image5, Image1})
        face->SetBounds(Scaled(c, 17.5), 3 * c, 6 * c, 6 * c);
    ListBox1->SetBounds(3 * c, 3 * c, 11 * c, 13 * c);

    DrawBoxStones(true);
    DrawBoxStones(false);

    Label1->Show();
    Label2->Show();
    Image1->Show();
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
    const int top = black ? 15 * wi : wi;
    Canvas()->Rectangle(Scaled(wi, 17.5), top, Scaled(wi, 24.5), top + 2 * wi);
}

void TForm1::DrawBoxStones(bool black)
{
    if (black)
        for (int k = 1; k <= 4 - moveCount; ++k)
            DrawBlackStone(22 - k, 15);
    else
        for (int k = 1; k <= 3 - moveCount; ++k)
            DrawWhiteStone(21 - k, 1);
}

void TForm1::RepaintBox(bool black)
{
    TCanvas& canvas = *Canvas();
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Brush.Color = clYellow;
    DrawBox(black);
    DrawBoxStones(black);
}
