// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window draws and where it puts its controls, read back from the
// canvas and the controls.
#include "WindowFixture.h"

using namespace porkar;

// Found by argument lookup, for the messages of failed comparisons.
std::ostream& operator<<(std::ostream& os, const Bounds& b) { return os << b.left << "," << b.top << " " << b.width << "x" << b.height; }

namespace {

const TestProblem kPosition = {"[A]", {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "......XO.......",
    "........P......",
}, {{{9, 9}, Marker(3, 3)}}};

Bounds BoundsOf(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

// Every control where the layout puts it (a label's width follows its text).
void ExpectControlsAt(const TForm1& f, const Layout& l)
{
    EXPECT_EQ(BoundsOf(f.Controls().Button1), l.button1);
    EXPECT_EQ(BoundsOf(f.Controls().Button2), l.button2);
    EXPECT_EQ(BoundsOf(f.Controls().Button3), l.button3);
    EXPECT_EQ(BoundsOf(f.Controls().Button4), l.button4);
    for (const auto& [label, at] : {std::pair{f.Controls().Label1, l.label1}, std::pair{f.Controls().Label2, l.label2}}) {
        EXPECT_EQ(label->Left(), at.left);
        EXPECT_EQ(label->Top(), at.top);
        EXPECT_EQ(label->Height(), at.height);
    }
    for (auto* face : {f.Controls().Image2, f.Controls().Image3, f.Controls().Image4, f.Controls().Image5})
        EXPECT_EQ(BoundsOf(face), l.face);
    EXPECT_EQ(BoundsOf(f.Controls().ListBox1), l.list);
}

}  // namespace

// The window's geometry, written out once: everything else follows LayoutFor.
TEST(LayoutFor, FiguresAndTruncation)
{
    const Layout l = LayoutFor(333);
    EXPECT_EQ(l.grid, 19);
    EXPECT_EQ(l.stoneRadius, 9);
    EXPECT_EQ(l.starRadius, 2);
    EXPECT_EQ(l.board, (Bounds{19, 19, 304, 304}));
    EXPECT_EQ(l.whiteBox, (Bounds{332, 19, 133, 38}));
    EXPECT_EQ(l.blackBox, (Bounds{332, 285, 133, 38}));
    EXPECT_EQ(l.button1, (Bounds{332, 220, 66, 28}));
    EXPECT_EQ(l.button2, (Bounds{399, 220, 66, 28}));
    EXPECT_EQ(l.button3, (Bounds{332, 252, 66, 28}));
    EXPECT_EQ(l.button4, (Bounds{399, 252, 66, 28}));
    EXPECT_EQ(l.label2, (Bounds{332, 174, 0, 19}));
    EXPECT_EQ(l.label1, (Bounds{332, 197, 0, 19}));
    EXPECT_EQ(l.face, (Bounds{332, 57, 114, 114}));
    EXPECT_EQ(l.list, (Bounds{57, 57, 209, 247}));

    const struct { int height, grid, radius, star, button1Top, label2Top; } cases[] = {
        {340, 20, 9, 2, 231, 183},  // 0.15 * 20 and 11.6 * 20 land just below whole numbers
        {333, 19, 9, 2, 220, 174},
        {510, 30, 14, 4, 347, 275},
        {36, 2, 0, 0, 23, 18},
        {35, 2, 0, 0, 23, 18},
        {37, 2, 1, 0, 23, 18},
        {12, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Layout at = LayoutFor(c.height);
        EXPECT_EQ(at.grid, c.grid) << c.height;
        EXPECT_EQ(at.stoneRadius, c.radius) << c.height;
        EXPECT_EQ(at.starRadius, c.star) << c.height;
        EXPECT_EQ(at.button1.top, c.button1Top) << c.height;
        EXPECT_EQ(at.label2.top, c.label2Top) << c.height;
    }
}

class LayoutTest : public WindowTest {};

TEST_F(LayoutTest, WindowAt553x333)
{
    WriteData({kPosition});
    TForm1& f = Open();
    EXPECT_EQ(f.Caption(), "ポルカラVer2.1");
    EXPECT_EQ(f.Left(), 102);
    EXPECT_EQ(f.Top(), 76);
    EXPECT_EQ(f.ClientWidth(), 553);
    EXPECT_EQ(f.ClientHeight(), 333);
    const Layout l = LayoutFor(333);
    const int c = l.grid;
    EXPECT_EQ(f.GridStep(), c);
    EXPECT_EQ(f.StoneRadius(), l.stoneRadius);

    // Board and boxes: outline on the first row and column, yellow inside,
    // nothing past the right edge.
    for (const Bounds& r : {l.board, l.whiteBox, l.blackBox}) {
        EXPECT_EQ(Pixel(r.left, r.top + 5), clBlack) << r;
        EXPECT_EQ(Pixel(r.Right() - 1, r.Bottom() - 5), clBlack) << r;
        EXPECT_EQ(Pixel(r.left + 3, r.top + 3), clYellow) << r;
        EXPECT_EQ(Pixel(r.Right(), r.Bottom() - 5), clWhite) << r;
    }
    // Star points on (4, 4) ... (12, 12); a plain crossing has no dot.
    for (const auto& s : {TPoint{4, 4}, {12, 4}, {8, 8}, {4, 12}, {12, 12}})
        EXPECT_EQ(Pixel(Centre(s.x, c) - 1, Centre(s.y, c) - 1), clBlack) << s.x << "," << s.y;
    EXPECT_EQ(Pixel(Centre(6, c) - 1, Centre(6, c) - 1), clYellow);

    ExpectControlsAt(f, l);
    EXPECT_FALSE(f.Controls().ListBox1->Visible());

    // Four black stones in their box, three white ones in theirs, filled
    // from the right.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Pixel(Centre(22 - k, c) + 3, Centre(15, c) + 3), clBlack) << k;
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Pixel(Centre(21 - k, c) + 3, Centre(1, c) - 3), clWhite) << k;
    EXPECT_EQ(Pixel(Centre(17, c) + 3, Centre(1, c) - 3), clYellow);

    // The position: black, white, preset white drawn as white, the marker
    // point as an empty crossing.
    auto inside = [&](int x, int y) { return Pixel(Centre(x, c) + 3, Centre(y, c) - 3); };
    EXPECT_EQ(inside(7, 7), clBlack);
    EXPECT_EQ(inside(8, 7), clWhite);
    EXPECT_EQ(inside(9, 8), clWhite);
    EXPECT_EQ(inside(9, 9), clYellow);
    EXPECT_EQ(f.Controls().Image1, f.Controls().Image2);
    EXPECT_EQ(VisibleFace(), f.Controls().Image2);
    EXPECT_FALSE(f.Controls().Timer1->Enabled());
    EXPECT_EQ(f.Controls().Timer1->Interval(), 600);
}

TEST_F(LayoutTest, EveryRedrawFollowsTheHeight)
{
    WriteData({kPosition});
    TForm1& f = Open();
    for (int height : {340, 510, 37, 333}) {
        f.SetClientSize(553, height);
        WindowTest::Settle();
        const Layout l = LayoutFor(height);
        EXPECT_EQ(f.GridStep(), l.grid) << height;
        EXPECT_EQ(f.StoneRadius(), l.stoneRadius) << height;
        ExpectControlsAt(f, l);
        EXPECT_EQ(Pixel(l.board.left + 3, l.board.top + 3), clYellow) << height;
        EXPECT_EQ(Pixel(l.board.Right(), l.board.top + 3), clWhite) << height;
    }
}

TEST_F(LayoutTest, StoneArcsAtHeight170)
{
    WriteData({{"[A]", {"...............", "...............", "...............", "...............", "...............", "...............",
                        "...............", ".......X......."}}});
    TForm1& f = Open();
    f.SetClientSize(553, 170);
    WindowTest::Settle();
    ASSERT_EQ(f.GridStep(), 10);
    // The arc's box (87, 87)-(92, 92), from (90, 87) to (87, 88).
    EXPECT_EQ(Offset(90, 10, -0.3), 87);
    EXPECT_EQ(Offset(90, 10, 0.3), 92);
    EXPECT_EQ(Offset(90, 10, -0.1), 88);
    // The white highlight stands on the upper left of the black stone only.
    int upperLeft = 0, elsewhere = 0;
    for (int x = 85; x <= 95; ++x)
        for (int y = 85; y <= 95; ++y)
            if (Pixel(x, y) == clWhite)
                (x <= 90 && y <= 90 ? upperLeft : elsewhere)++;
    EXPECT_GT(upperLeft, 0);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(LayoutTest, TinyWindowCollapsesWithoutFailing)
{
    WriteData({kPosition});
    TForm1& f = Open();
    f.SetClientSize(553, 12);
    WindowTest::Settle();
    EXPECT_EQ(f.GridStep(), 0);
    PressPoint(1, 1);
    QTest::mousePress(f.Client(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    EXPECT_FALSE(f.Controls().Timer1->Enabled());
}

TEST_F(LayoutTest, PressOnTheFaceIsAPressOffTheBoard)
{
    WriteData({kPosition});
    TForm1& f = Open();
    QTest::mousePress(f.Controls().Image2->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 1);
}
