// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The edges of input a player meets first: a double click in the list, Esc,
// the keyboard cursor beside the mouse, and help items greyed out when they
// cannot be used.
#include "WindowFixture.h"

#include <QListWidget>
#include <QMouseEvent>

using namespace porkar;

// Sends mouse clicks, keys and menu clicks to an open game window and checks what the player would
// find afterwards. Each test writes its problems first and then opens the window on them. Results
// are read from the session's attempt, the menu items and, for the keyboard cursor, the pixels of
// the board.
class InputTest : public WindowTest {};

TEST_F(InputTest, ADoubleClickInTheListOpensTheProblemAndPutsNoStone)
{
    WriteData({{"[A]", {}}, {"[B]", {}}, {"[C]", {}}});
    TForm1& f = Open();
    f.Menu().sentaku->Click();
    auto* list = static_cast<QListWidget*>(f.Controls().ListBox1->Widget());
    const QPoint inList = list->visualItemRect(list->item(2)).center();
    // Rows count from 0 and problems from 1, so a click on row 2 opens problem 3.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inList);
    ASSERT_FALSE(f.Controls().ListBox1->Visible());
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 3);

    // The second click of the double click lands on the board under the list.
    const QPoint onBoard = list->viewport()->mapTo(f.Client(), inList);
    // Qt reports the second press of a double click as MouseButtonDblClick, so that event is sent
    // by hand at the place the row had.
    QMouseEvent second(QEvent::MouseButtonDblClick, onBoard, f.Client()->mapToGlobal(onBoard), Qt::LeftButton,
                       Qt::LeftButton, {});
    QApplication::sendEvent(f.Client(), &second);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0) << "no stone from the double click";

    QTest::mouseClick(f.Client(), Qt::LeftButton, {}, onBoard);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1) << "the next click plays";
}

TEST_F(InputTest, EscClosesTheList)
{
    WriteData({{"[A]", {}}, {"[B]", {}}});
    TForm1& f = Open();
    f.Menu().sentaku->Click();
    ASSERT_TRUE(f.Controls().ListBox1->Visible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(f.Controls().ListBox1->Visible());
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 1);
}

TEST_F(InputTest, TheCursorGoesWithTheMouseAndComesBackWhereItWas)
{
    WriteData({{"[A]", {}}});
    TForm1& f = Open();
    const int c = f.GridStep();
    // Two grid steps a side with (9, 8) in the middle, so the stone put at (3, 3) below lies
    // outside it.
    const QRect around(Centre(9, c) - c, Centre(8, c) - c, 2 * c, 2 * c);
    const QImage before = f.Picture().copy(around);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    ASSERT_EQ(f.Cursor(), (TPoint{9, 8}));
    // Unless the cursor is seen to change the picture here, the later match with the picture
    // before would prove nothing.
    ASSERT_NE(f.Picture().copy(around), before);
    PressPoint(3, 3);
    EXPECT_FALSE(f.Cursor()) << "hidden by the mouse";
    EXPECT_EQ(f.Picture().copy(around), before) << "and gone from the board";
    Ticks(3);
    // The first arrow after the mouse only brings the cursor back: it stays on (9, 8) and does not
    // go up to (9, 7).
    Key(Qt::Key_Up);
    EXPECT_EQ(f.Cursor(), (TPoint{9, 8})) << "an arrow shows it where it was";
}

TEST_F(InputTest, HelpThatCannotBeUsedIsGreyedOut)
{
    // Black holds columns 2 to 5 of row 1, so (6, 1) makes five and solves the problem, while (10,
    // 10) does not.
    WriteData({{"[A]", {".XXXX.........."}}});
    TForm1& f = Open();
    EXPECT_FALSE(f.Menu().modosu->Enabled()) << "no stone to take back";
    EXPECT_TRUE(f.Menu().hinto->Enabled());
    EXPECT_TRUE(f.Menu().kaitou->Enabled());
    PressPoint(10, 10);
    Ticks(3);
    EXPECT_TRUE(f.Menu().modosu->Enabled());
    f.Menu().modosu->Click();
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    EXPECT_FALSE(f.Menu().modosu->Enabled());
    PressPoint(6, 1);
    Ticks(3);
    ASSERT_EQ(f.Session().Game().attempt.moveOutcome, moSolved);
    EXPECT_FALSE(f.Menu().modosu->Enabled()) << "never after a solve";
    EXPECT_FALSE(f.Menu().hinto->Enabled());
}
