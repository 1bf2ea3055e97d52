// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>

#include <vector>

#include "TestForm.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/Timer.h"

using namespace porkar;

namespace {

// Drives a TForm through Qt's event loop: a test sets up a form, shows it, drains the queue with
// processEvents, then reads back geometry or what its handlers recorded. Redraws and resizes can
// wait in that queue, so the counters mean something only after it is drained, or after Repaint
// has run a pending redraw. GameShapedForm supplies the counting handlers for the menu-bar and
// redraw tests; the others start from an already shown TestForm.
struct Press {
    TMouseButton button;
    int x, y;
    friend bool operator==(const Press&, const Press&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Press;
// without it a failed comparison of presses would print raw bytes.
void PrintTo(const Press& p, std::ostream* os) { *os << int(p.button) << "@" << p.x << "," << p.y; }

// Builds the game's shape of form: a menu bar, the game window's place and size.
struct GameShapedForm {
    GameShapedForm()
    {
        auto* menu = new TMainMenu(&form);
        auto* game = new TMenuItem(&form);
        game->SetCaption("ゲーム(&G)");
        auto* quit = new TMenuItem(&form);
        quit->SetCaption("終了(&Q)");
        game->Add(quit);
        menu->Add(game);
        form.SetLeft(102);
        form.SetTop(76);
        form.SetClientSize(553, 333);
        // Both handlers hold this, so the object must stay where it was built: a copy would go on
        // counting into the old one.
        form.OnPaint = [this] { ++paints; };
        form.OnResize = [this] { ++resizes; };
    }
    TForm form;
    int paints = 0;
    int resizes = 0;
};

TEST(Form, ClientAreaExcludesTheMenuBarAndKeepsItsPlace)
{
    GameShapedForm d;
    EXPECT_EQ(d.form.ClientHeight(), 333);
    d.form.Show();
    QApplication::processEvents();
    auto* window = static_cast<QMainWindow*>(d.form.Window());
    EXPECT_EQ(d.form.ClientWidth(), 553);
    EXPECT_EQ(d.form.ClientHeight(), 333);
    EXPECT_EQ(d.form.Client()->size(), QSize(553, 333));
    EXPECT_EQ(d.form.Picture().size(), QSize(553, 333));
    EXPECT_GT(window->menuBar()->height(), 0);
    // The bar adds to the window's height and takes nothing from the client area: a bar of 22
    // pixels would give a window 355 high.
    EXPECT_EQ(window->height(), 333 + window->menuBar()->height());
    EXPECT_EQ(d.form.Left(), 102);
    EXPECT_EQ(d.form.Top(), 76);
}

TEST(Form, FullRedrawRunsOnlyForShowResizeAndInvalidate)
{
    GameShapedForm d;
    d.form.Show();
    QApplication::processEvents();
    ASSERT_EQ(d.paints, 1);
    // Showing may resize more than once, so only a minimum is asked here and the later check
    // counts from a baseline.
    ASSERT_GE(d.resizes, 1);

    // A stone drawn off the board must survive the update it schedules.
    TCanvas& canvas = *d.form.Canvas();
    canvas.Brush.Color = clBlack;
    canvas.Ellipse(10, 10, 30, 30);
    QApplication::processEvents();
    // With no full redraw pending, Repaint must not run OnPaint, or the game's repaint would wipe
    // the stone just drawn.
    d.form.Repaint();
    EXPECT_EQ(d.paints, 1);

    d.form.Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(d.paints, 2);

    const int resizesBefore = d.resizes;
    d.form.SetClientSize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(d.paints, 3);
    EXPECT_EQ(d.resizes, resizesBefore + 1);
    EXPECT_EQ(d.form.ClientHeight(), 400);
}

TEST(Form, RepaintRunsAPendingFullRedrawAtOnce)
{
    GameShapedForm d;
    d.form.Show();
    QApplication::processEvents();
    d.form.Invalidate();
    // No events are processed after Invalidate, so the second paint can only come from this call.
    d.form.Repaint();
    EXPECT_EQ(d.paints, 2);
}

TEST(Form, MovingAndShowingControlsWhilePaintingDoesNotLoop)
{
    GameShapedForm d;
    auto* label = new TLabel(&d.form);
    // This replaces the counting handler, so it has to count for itself. If changing the label or
    // drawing on the canvas asked for another full redraw, the count would climb during the 20
    // rounds below.
    d.form.OnPaint = [&] {
        ++d.paints;
        label->Hide();
        label->SetLeft(label->Left() + 1);
        label->SetCaption("第" + std::to_string(d.paints) + "問");
        d.form.Canvas()->Rectangle(0, 0, 50, 50);
        label->Show();
    };
    d.form.Show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(d.paints, 1);
}

TEST(Form, PressesReachOnMouseDownInClientPixelsAlsoThroughDisabledPictures)
{
    TestForm t(200, 150);
    std::vector<Press> got;
    t.form.OnMouseDown = [&](TMouseButton b, int x, int y) { got.push_back({b, x, y}); };
    auto* face = new TImage(&t.form);
    face->SetBounds(100, 50, 60, 60);
    // The picture covers x 100 to 159 and y 50 to 109. The second and third presses land on it,
    // the third on its last pixel, and must still arrive in the form's coordinates: 110,60 and not
    // 10,10.
    face->SetEnabled(false);

    PressThroughWindow(t.form.Client(), {20, 30}, Qt::LeftButton);
    PressThroughWindow(t.form.Client(), {110, 60}, Qt::RightButton);
    PressThroughWindow(t.form.Client(), {159, 109}, Qt::MiddleButton);
    const std::vector<Press> want{{TMouseButton::mbLeft, 20, 30},
                                  {TMouseButton::mbRight, 110, 60},
                                  {TMouseButton::mbMiddle, 159, 109}};
    EXPECT_EQ(got, want);
}

TEST(Form, IconComesFromAPictureFileAndAMissingOneIsRefused)
{
    QTemporaryDir dir;
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::yellow);
    const QString path = dir.filePath("icon.bmp");
    ASSERT_TRUE(icon.save(path, "BMP"));
    TestForm t;
    // The refusal is tried first, while no icon is set, so that the null check can show it left
    // nothing behind.
    EXPECT_FALSE(t.form.SetIcon(dir.filePath("missing.bmp").toStdString()));
    EXPECT_TRUE(t.form.Window()->windowIcon().isNull());
    EXPECT_TRUE(t.form.SetIcon(path.toStdString()));
    EXPECT_FALSE(t.form.Window()->windowIcon().isNull());
}

TEST(Form, CloseRequestAsksTheHandlerWhichDecides)
{
    TestForm t;
    int asked = 0;
    t.form.OnCloseQuery = [&](bool& canClose) {
        ++asked;
        canClose = false;
    };
    t.form.Close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(t.form.Visible());
}

}  // namespace
