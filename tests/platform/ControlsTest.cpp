// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

#include "TestForm.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/Timer.h"

using namespace porkar;

namespace {

TEST(Label, WidthFollowsTheCaptionAndTheFontIsTheJapaneseGothic)
{
    TestForm t;
    auto* label = new TLabel(&t.form);
    label->SetBounds(332, 174, 36, 19);
    label->SetCaption("黒");
    // The width of one character. The second caption has ten, and as a proportional font may set
    // some of them narrower, the test asks only for more than five times this width.
    const int narrow = label->Width();
    label->SetCaption("黒二手で四三勝ちは？");
    EXPECT_EQ(label->Caption(), "黒二手で四三勝ちは？");
    EXPECT_GT(label->Width(), 5 * narrow);
    // Only the width follows the caption. The height and the left edge stay as SetBounds gave
    // them.
    EXPECT_EQ(label->Height(), 19);
    EXPECT_EQ(label->Left(), 332);
    // QFontInfo tells which font is really used, while the widget's font() only tells what was
    // asked for.
    const QFontInfo font(label->Widget()->font());
    EXPECT_EQ(font.pixelSize(), 13);
    // Fontconfig names a family in the locale's language where the font has such a name.
    const QString family = font.family();
    EXPECT_TRUE(family == "IPAPGothic" || family == "IPA Pゴシック" || family == "Noto Sans CJK JP") << family.toStdString();
}

struct ButtonLog {
    int clicks = 0;
    std::vector<TMouseButton> presses;
};

// Button1/Button2 act only on mouse presses; Button3/Button4 on clicks.
TEST(Button, PressOnlyButtonsIgnoreTheKeyboardWhileClickButtonsTakeSpaceAndEnter)
{
    TestForm t;
    ButtonLog pressLog, clickLog;
    auto* next = new TButton(&t.form);
    next->SetCaption("次へ＞");
    next->SetBounds(10, 10, 66, 28);
    // This button has only OnMouseDown and the other one only OnClick, so each log shows one kind
    // of event.
    next->OnMouseDown = [&](TMouseButton b) { pressLog.presses.push_back(b); };
    auto* retry = new TButton(&t.form);
    retry->SetCaption("やり直し");
    retry->SetBounds(10, 50, 66, 28);
    retry->OnClick = [&] { ++clickLog.clicks; };

    for (TButton* b : {next, retry}) {
        b->Widget()->setFocus();
        // Space, Return and Enter on the keypad are three separate keys. They make three clicks on
        // retry and must leave no press on next.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(b->Widget(), key);
    }
    EXPECT_TRUE(pressLog.presses.empty());
    EXPECT_EQ(clickLog.clicks, 3);

    PressThroughWindow(next->Widget(), {5, 5}, Qt::RightButton);
    PressThroughWindow(next->Widget(), {5, 5}, Qt::LeftButton);
    // The handler is told which mouse button was used, and the log keeps the order: right first,
    // then left.
    EXPECT_EQ(pressLog.presses, (std::vector<TMouseButton>{TMouseButton::mbRight, TMouseButton::mbLeft}));
    PressThroughWindow(retry->Widget(), {5, 5});
    // Three clicks from the keys and one from the mouse.
    EXPECT_EQ(clickLog.clicks, 4);
}

TEST(Button, TabOrderDecidesTheFirstFocus)
{
    porkar::TForm form;
    form.SetClientSize(200, 100);
    auto* prev = new TButton(&form);
    auto* next = new TButton(&form);
    // The tab order is the reverse of the order of creation, so the focus cannot land on the right
    // button merely because it was made first.
    prev->SetTabOrder(1);
    next->SetTabOrder(0);
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), next->Widget());
    QTest::keyClick(next->Widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), prev->Widget());
}

TEST(Image, StretchesWithNearestNeighbourAndHides)
{
    QTemporaryDir dir;
    // Four pixels of four colours. Stretched to 40 by 40 each becomes a block of 20 by 20, so the
    // borders run between 19 and 20. The probes sit right at those borders, where smooth scaling
    // would have mixed the colours.
    QImage src(2, 2, QImage::Format_RGB32);
    src.setPixelColor(0, 0, Qt::black);
    src.setPixelColor(1, 0, Qt::yellow);
    src.setPixelColor(0, 1, QColor(0, 128, 0));
    src.setPixelColor(1, 1, Qt::white);
    const QString path = dir.filePath("face.bmp");
    ASSERT_TRUE(src.save(path, "BMP"));

    TestForm t;
    auto* face = new TImage(&t.form);
    EXPECT_TRUE(face->Empty());
    // A missing file is reported by the return value, and the same image can still load another
    // file afterwards.
    EXPECT_FALSE(face->LoadFromFile(dir.filePath("missing.bmp").toStdString()));
    ASSERT_TRUE(face->LoadFromFile(path.toStdString()));
    face->SetBounds(0, 0, 40, 40);
    const QImage shown = face->Widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(19, 19), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(20, 19), QColor(Qt::yellow));
    EXPECT_EQ(shown.pixelColor(19, 20), QColor(0, 128, 0));
    EXPECT_EQ(shown.pixelColor(39, 39), QColor(Qt::white));
    face->Hide();
    EXPECT_FALSE(face->Visible());
    EXPECT_FALSE(face->Widget()->isVisible());
}

TEST(ListBox, OnlyTheUsersPickRaisesOnClick)
{
    TestForm t(300, 300);
    auto* list = new TListBox(&t.form);
    list->SetBounds(57, 57, 209, 247);
    int clicks = 0;
    // Neither a valid index nor the -1 that stands for no selection, so a handler that never ran
    // cannot pass for a pick.
    int pickedIndex = -2;
    list->OnClick = [&] {
        ++clicks;
        // Read inside the handler: the selection has to be up to date before OnClick is raised.
        pickedIndex = list->ItemIndex();
    };
    for (const char* item : {"第001問:--------", "第002問:--------", "第003問:--------"}) list->Add(item);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(2), "第003問:--------");
    // Selecting from code moves the selection but must not raise OnClick.
    list->SetItemIndex(1);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicks, 0);

    auto* widget = static_cast<QListWidget*>(list->Widget());
    EXPECT_EQ(widget->visualItemRect(widget->item(0)).height(), 12);
    // The click goes to the viewport because an item view takes its mouse events there, and
    // visualItemRect is given in the viewport's coordinates.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(2)).center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pickedIndex, 2);

    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->ItemIndex(), -1);
}

// Builds a game menu holding a sound submenu with ON and OFF, and next to it a help entry without
// a submenu. ON starts out checked. ON is added before OFF, which makes OFF Items(1).
struct SoundMenu {
    explicit SoundMenu(TForm& form)
    {
        menu = new TMainMenu(&form);
        game = new TMenuItem(&form);
        game->SetCaption("ゲーム(&G)");
        oto = new TMenuItem(&form);
        oto->SetCaption("サウンド(&S)");
        son = new TMenuItem(&form);
        son->SetCaption("ON(&N)");
        son->SetChecked(true);
        soff = new TMenuItem(&form);
        soff->SetCaption("OFF(&F)");
        herupu = new TMenuItem(&form);
        herupu->SetCaption("ヘルプ(&H)");
        oto->Add(son);
        oto->Add(soff);
        game->Add(oto);
        menu->Add(game);
        menu->Add(herupu);
    }
    TMainMenu* menu;
    TMenuItem *game, *oto, *son, *soff, *herupu;
};

// The text is compared with its & mark included. Gives null when nothing matches, so callers check
// the result before using it.
QAction* ActionOf(QMenuBar* bar, const char* text)
{
    for (QAction* a : bar->actions())
        if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
}

TEST(Menu, CheckMarksChangeOnlyWhenTheHandlerSetsThem)
{
    TestForm t;
    SoundMenu m(t.form);
    int sonClicks = 0;
    m.son->OnClick = [&] { ++sonClicks; };
    m.soff->OnClick = [&] {
        m.soff->SetChecked(true);
        m.son->SetChecked(false);
    };
    // This handler leaves the marks alone. ON was checked and must remain so, whereas an ordinary
    // checkable action would have switched itself off.
    m.son->Click();
    EXPECT_EQ(sonClicks, 1);
    EXPECT_TRUE(m.son->Checked());
    // Here the handler sets both marks itself; choosing OFF does not clear ON by any other way.
    m.soff->Click();
    EXPECT_TRUE(m.soff->Checked());
    EXPECT_FALSE(m.son->Checked());
    EXPECT_EQ(m.oto->Count(), 2);
    EXPECT_EQ(m.oto->Items(1), m.soff);
}

TEST(Menu, OpeningTheGameMenuRaisesItsOnClickAndHelpActsAtOnce)
{
    TestForm t;
    SoundMenu m(t.form);
    int gameOpened = 0, helpClicked = 0;
    m.game->OnClick = [&] { ++gameOpened; };
    m.herupu->OnClick = [&] { ++helpClicked; };
    // Lets the menu bar be laid out first, because the clicks below are aimed by actionGeometry.
    QApplication::processEvents();
    auto* bar = static_cast<QMainWindow*>(t.form.Window())->menuBar();

    QAction* help = ActionOf(bar, "ヘルプ(&H)");
    ASSERT_NE(help, nullptr);
    // An entry without children gets no drop-down menu, so one click raises its OnClick directly
    // and leaves no popup open.
    EXPECT_EQ(help->menu(), nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help).center());
    EXPECT_EQ(helpClicked, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QAction* game = ActionOf(bar, "ゲーム(&G)");
    ASSERT_NE(game, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game).center());
    EXPECT_EQ(gameOpened, 1);
    // A popup left open would take the mouse input of whatever comes next.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

TEST(Timer, EnabledStartsAndStopsTheTicks)
{
    TestForm t;
    auto* timer = new TTimer(&t.form);
    timer->SetEnabled(false);
    timer->SetInterval(5);
    int ticks = 0;
    timer->OnTimer = [&] {
        // The handler stops its own timer from within the second tick, and no further tick may
        // follow.
        if (++ticks == 2) timer->SetEnabled(false);
    };
    // Six intervals of 5 ms, long enough for a tick to show up if the disabled timer were running.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
    timer->SetEnabled(true);
    EXPECT_TRUE(timer->Enabled());
    // Waits for the ticks themselves and not for a fixed time, so a slow machine passes. About two
    // seconds is the limit.
    for (int waited = 0; ticks < 2 && waited < 2000; waited += 5) QTest::qWait(5);
    EXPECT_EQ(ticks, 2);
    // Six more intervals, to show that the count stays at 2.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer->Interval(), 5);
}

}  // namespace
