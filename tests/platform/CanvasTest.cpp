// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestForm.h"

using namespace porkar;

namespace {

// A pixel and the colour it must have. Since the background is painted white first, a clWhite
// probe means that the figure left the pixel alone.
struct Probe {
    int x, y;
    TColor color;
};

// The name becomes part of the test's name, and GoogleTest accepts only letters, digits and
// underscores there.
struct FigureCase {
    std::string name;
    std::function<void(TCanvas&)> draw;
    std::vector<Probe> probes;
};

// GoogleTest finds this function by its argument type. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

void SolidBlackOnYellow(TCanvas& c)
{
    c.Pen.Color = clBlack;
    c.Pen.Style = TPenStyle::psSolid;
    c.Brush.Color = clYellow;
}

class CanvasFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(CanvasFigures, CoverExactlyTheirPixels)
{
    TestForm t(100, 80);
    TCanvas& canvas = *t.form.Canvas();
    // With the pen clear, the rectangle paints the whole 100 by 80 client white and leaves no
    // outline that a probe could mistake for a figure.
    canvas.Pen.Style = TPenStyle::psClear;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, 100, 80);
    // Every case starts with a solid pen, but the pen colour is not set here, so each draw
    // function that needs one sets its own.
    canvas.Pen.Style = TPenStyle::psSolid;
    GetParam().draw(canvas);
    for (const Probe& p : GetParam().probes)
        EXPECT_EQ(canvas.Pixel(p.x, p.y), p.color) << "at (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, CanvasFigures,
    ::testing::Values(
        FigureCase{"RectangleCoversLeftTopToRightBottomMinusOne",
                   [](TCanvas& c) {
                       SolidBlackOnYellow(c);
                       // The right and bottom edges are left out: x runs from 10 to 19 and y from
                       // 10 to 14. The black outline lies on those last pixels, so (19, 14) is
                       // black while (20, 12) and (15, 15) stay white.
                       c.Rectangle(10, 10, 20, 15);
                   },
                   {{10, 10, clBlack}, {19, 14, clBlack}, {19, 10, clBlack}, {15, 12, clYellow},
                    {20, 12, clWhite}, {15, 15, clWhite}, {9, 12, clWhite}}},
        FigureCase{"RectangleWithoutPenIsAllBrush",
                   [](TCanvas& c) {
                       SolidBlackOnYellow(c);
                       c.Pen.Style = TPenStyle::psClear;
                       // Leaving out the pen does not shrink the figure. The brush covers the same
                       // pixels, up to and including (19, 14).
                       c.Rectangle(10, 10, 20, 15);
                   },
                   {{10, 10, clYellow}, {19, 14, clYellow}, {20, 14, clWhite}, {19, 15, clWhite}}},
        FigureCase{"ReversedRectangleIsNormalised",
                   [](TCanvas& c) {
                       SolidBlackOnYellow(c);
                       // The corners come in the wrong order and are swapped, which gives the same
                       // 10..19 by 10..14 as above.
                       c.Rectangle(20, 15, 10, 10);
                   },
                   {{10, 10, clBlack}, {15, 12, clYellow}, {20, 12, clWhite}}},
        FigureCase{"EmptyRectangleDrawsNothing",
                   [](TCanvas& c) {
                       SolidBlackOnYellow(c);
                       // With equal edges there is no pixel to cover. Even a single dot at (0, 0)
                       // or (5, 5) would fail the probes.
                       c.Rectangle(0, 0, 0, 0);
                       c.Ellipse(5, 5, 5, 5);
                   },
                   {{0, 0, clWhite}, {5, 5, clWhite}}},
        FigureCase{"HorizontalLineLeavesOutItsEndPoint",
                   [](TCanvas& c) {
                       c.Pen.Color = clBlack;
                       c.MoveTo(5, 5);
                       // Ten pixels, x from 5 to 14. The end point (15, 5) is only where the pen
                       // comes to rest.
                       c.LineTo(15, 5);
                   },
                   {{5, 5, clBlack}, {14, 5, clBlack}, {15, 5, clWhite}, {4, 5, clWhite}}},
        FigureCase{"VerticalLineUpwardsLeavesOutItsEndPoint",
                   [](TCanvas& c) {
                       c.Pen.Color = clRed;
                       c.MoveTo(30, 40);
                       // The rule follows the direction of drawing and not the coordinates: going
                       // up, the start at y = 40 is drawn and the end at y = 20 is not.
                       c.LineTo(30, 20);
                   },
                   {{30, 40, clRed}, {30, 21, clRed}, {30, 20, clWhite}}},
        FigureCase{"LinesChainFromThePenPosition",
                   [](TCanvas& c) {
                       c.Pen.Color = clBlack;
                       c.MoveTo(5, 5);
                       c.LineTo(10, 5);
                       // The first line leaves out (10, 5), but the second starts there and draws
                       // it, so the corner has no gap.
                       c.LineTo(10, 10);
                   },
                   {{10, 5, clBlack}, {10, 9, clBlack}, {10, 10, clWhite}}},
        FigureCase{"LineWithClearPenDrawsNothingButMoves",
                   [](TCanvas& c) {
                       c.Pen.Style = TPenStyle::psClear;
                       c.MoveTo(5, 5);
                       // Nothing is drawn, yet the pen position moves to (15, 5). The next line
                       // starts there, which is why that pixel ends up black.
                       c.LineTo(15, 5);
                       c.Pen.Style = TPenStyle::psSolid;
                       c.Pen.Color = clBlack;
                       c.LineTo(15, 10);
                   },
                   {{5, 5, clWhite}, {15, 5, clBlack}}},
        FigureCase{"EllipseFitsItsBoxMinusOne",
                   [](TCanvas& c) {
                       SolidBlackOnYellow(c);
                       // The box from 10 to 31 gives an ellipse over 10..30 with its centre at
                       // (20, 20). The four black probes are its outermost points, and the corner
                       // (10, 10) lies outside the curve.
                       c.Ellipse(10, 10, 31, 31);
                   },
                   {{20, 10, clBlack}, {20, 30, clBlack}, {10, 20, clBlack}, {30, 20, clBlack},
                    {20, 20, clYellow}, {20, 31, clWhite}, {31, 20, clWhite}, {10, 10, clWhite}}},
        FigureCase{"EllipseWithoutPenIsAllBrush",
                   [](TCanvas& c) {
                       SolidBlackOnYellow(c);
                       c.Pen.Style = TPenStyle::psClear;
                       c.Ellipse(10, 10, 31, 31);
                   },
                   {{20, 11, clYellow}, {20, 20, clYellow}, {20, 31, clWhite}, {31, 20, clWhite}}},
        FigureCase{"ArcRunsCounterClockwiseFromTwelveToNine",
                   [](TCanvas& c) {
                       c.Pen.Color = clBlack;
                       // The box gives a centre of (30, 30) and a radius of 20. The last two
                       // points set the directions of start and end: (30, 10) is straight up, (10,
                       // 30) is straight left. The probes at 30 plus or minus 14 lie on the
                       // diagonals, since 14 times the square root of 2 is about 19.8.
                       c.Arc(10, 10, 51, 51, 30, 10, 10, 30);
                   },
                   // Upper left quadrant drawn, upper right and the lower half not.
                   {{25, 10, clBlack}, {15, 16, clBlack}, {10, 25, clBlack}, {44, 16, clWhite}, {36, 10, clWhite},
                    {44, 44, clWhite}, {16, 44, clWhite}, {50, 30, clWhite}}},
        FigureCase{"ArcFromSixToThreeIsTheLowerRightQuadrant",
                   [](TCanvas& c) {
                       c.Pen.Color = clBlack;
                       // Here both points lie outside the box, so only their direction from the
                       // centre counts: down for the start, right for the end.
                       c.Arc(10, 10, 51, 51, 30, 60, 60, 30);
                   },
                   {{44, 44, clBlack}, {16, 16, clWhite}, {44, 16, clWhite}, {16, 44, clWhite}}}),
    [](const auto& row) { return row.param.name; });

TEST(Canvas, KeepsWhatWasDrawnWhenTheClientGrowsAndClearsTheNewPart)
{
    TestForm t(100, 80);
    TCanvas& canvas = *t.form.Canvas();
    canvas.Pen.Style = TPenStyle::psClear;
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(0, 0, 100, 80);
    // (99, 79) is the last pixel of the old area and must stay black. (120, 90) exists only after
    // growing and must be white, although the brush is still black.
    t.form.SetClientSize(150, 100);
    QApplication::processEvents();
    EXPECT_EQ(t.form.Picture().width(), 150);
    EXPECT_EQ(canvas.Pixel(99, 79), clBlack);
    EXPECT_EQ(canvas.Pixel(120, 90), clWhite);
}

TEST(Canvas, DrawingReachesTheScreenWithoutAFullRedraw)
{
    TestForm t(100, 80);
    TCanvas& canvas = *t.form.Canvas();
    canvas.Pen.Style = TPenStyle::psClear;
    // Checked below as red 0, green 255, blue 255 through QColor, so a mix-up of red and blue on
    // the way to the widget would show.
    canvas.Brush.Color = clAqua;
    canvas.Rectangle(10, 10, 30, 30);
    t.form.Repaint();
    // Grabs the client widget and not the canvas, so that the step from the drawn picture to the
    // widget is tested too.
    const QImage shown = t.form.Client()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(0, 255, 255));
}

}  // namespace
