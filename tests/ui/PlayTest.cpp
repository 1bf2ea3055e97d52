// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole attempts played through real mouse presses on the window, with the
// reply animation's ticks fired directly.
#include "WindowFixture.h"

using namespace porkar;

class PlayTest : public WindowTest {};

// The press on (9, 8) solves the problem at once, so everything up to the first Ticks call is the
// state left by the press alone. The second half solves it again to show that an existing date is
// kept.
TEST_F(PlayTest, SolvingShowsTheBowAndRecordsTheFirstDateOnly)
{
    WriteData({kShapes});
    TForm1& f = Open();
    // Starts as the board's colour, so the check below fails if the sound hook does not run or
    // runs before the stone is drawn.
    porkar::TColor stoneWhileSounding = clYellow;
    // This hook takes the place of the fixture's own, so it has to keep the count in sounds
    // itself.
    f.Hooks().playSound = [&](const std::string&) {
        ++sounds;
        // Sampled 3 pixels right of and above the centre: inside the stone, but off the grid
        // lines, so an empty point would give yellow.
        stoneWhileSounding = Pixel(Centre(9, 19) + 3, Centre(8, 19) - 3);
    };
    PressPoint(9, 8);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(stoneWhileSounding, clBlack) << "the stone is drawn before the sound blocks";
    EXPECT_EQ(Pixel(Centre(9, 19) + 3, Centre(8, 19) - 3), clBlack) << "drawn before the judgement";
    // The black box is emptied from the left: the place at x 361 is bare while the one at 380
    // still holds its stone.
    EXPECT_EQ(Pixel(361 + 3, 304 + 3), clYellow) << "the black box lost a stone";
    EXPECT_EQ(Pixel(380 + 3, 304 + 3), clBlack);
    EXPECT_TRUE(f.Controls().Timer1->Enabled());
    // The solving stone is on the picture but not in the board array. Code that looks for the
    // winning five has to be told the last point.
    EXPECT_EQ(f.Session().Game().attempt.board[9][8], ceEmpty);
    EXPECT_EQ(f.Session().Game().progress.solved[1], 1);
    EXPECT_EQ(f.Session().Game().progress.solvedDate[1], "26/12/16");
    // The first line of the file holds the sound setting and problem 1 follows on the second.
    EXPECT_EQ(ReadFile("PORKAR21.DAT"), "--------\n26/12/16\n") << "saved the moment it is solved";
    EXPECT_EQ(f.Session().Game().progressChanged, 0);
    Ticks(1);
    EXPECT_FALSE(f.Controls().Timer1->Enabled());
    EXPECT_EQ(f.Controls().Label2->Caption(), "正解です");
    EXPECT_EQ(VisibleFace(), f.Controls().Image5);
    EXPECT_EQ(sounds, 1) << "no sound on the tick of an outcome on Black's stone";

    PressPoint(10, 10);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1) << "the attempt is over";

    // Again, after the date has been saved: nothing changes.
    f.Session().Game().progressChanged = 0;
    // A date unlike the one just recorded, so that overwriting it on the second solve would show.
    f.Session().Game().progress.solvedDate[1] = "25/01/01";
    QTest::mouseClick(f.Controls().Button3->Widget(), Qt::LeftButton);
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:25/01/01 A 作");
    PressPoint(9, 8);
    Ticks(1);
    EXPECT_EQ(f.Controls().Label2->Caption(), "正解です");
    EXPECT_EQ(f.Session().Game().progress.solvedDate[1], "25/01/01");
    // With the old date kept there is nothing to save, so the flag must stay clear as well.
    EXPECT_EQ(f.Session().Game().progressChanged, 0);
}

// Forbidden shapes and a stone too many are judged on the press itself: gameOver is set before any
// tick, and the single tick that follows shows the message and the losing face. White does not
// reply.
TEST_F(PlayTest, EveryOutcomeOnBlacksStone)
{
    const struct { const char* name; TPoint move; int before; const char* message; } cases[] = {
        {"double three", {7, 3}, 0, "三々禁です"},
        {"double four", {7, 7}, 0, "四々禁です"},
        {"overline", {6, 11}, 0, "長連禁です"},
        {"fourth stone", {14, 14}, 3, "珠数オーバーです"},
    };
    for (const auto& c : cases) {
        WriteData({kShapes});
        TForm1& f = Open();
        // Stands in for stones already played. With 3 on the count the next press is the fourth
        // stone, one more than an attempt allows.
        f.Session().Game().attempt.moveCount = c.before;
        PressPoint(c.move.x, c.move.y);
        ASSERT_TRUE(f.Controls().Timer1->Enabled()) << c.name;
        EXPECT_EQ(f.Session().Game().attempt.gameOver, 1) << c.name;
        Ticks(1);
        EXPECT_EQ(f.Controls().Label2->Caption(), c.message) << c.name;
        EXPECT_EQ(VisibleFace(), f.Controls().Image4) << c.name;
        EXPECT_FALSE(f.Controls().Timer1->Enabled()) << c.name;
        // The leftmost place of the white box is the first to be emptied when White replies, so a
        // stone still there proves no reply was taken from it.
        EXPECT_EQ(Pixel(361 + 3, 38 - 3), clWhite) << c.name << ": the white box keeps its stones";
        EXPECT_EQ(f.Session().Game().progress.solved[1], 0);
    }
}

// Plays three full rounds and checks each stage of the reply: the press settles White's move, the
// first tick shows it as a marker and the second as a stone.
TEST_F(PlayTest, WhiteRepliesWithMarkerThenStoneAndTheFacesAlternate)
{
    WriteData({{"[A]", {}}});
    TForm1& f = Open();
    f.Menu().son->Click();
    const TPoint moves[] = {{1, 1}, {1, 3}, {1, 5}};
    TImage* faces[] = {f.Controls().Image3, f.Controls().Image2, f.Controls().Image3};
    for (int i = 0; i < 3; ++i) {
        // Cleared for each round so that the count below covers one black and one white stone.
        sounds = 0;
        PressPoint(moves[i].x, moves[i].y);
        ASSERT_TRUE(f.Controls().Timer1->Enabled());
        // White's move is chosen and entered in the board during the press. The ticks only bring
        // it into view, which is why it can be read here before any of them.
        const TPoint w = f.Session().Game().attempt.whiteMove;
        ASSERT_EQ(f.Session().Game().attempt.board[w.x][w.y], ceWhite);
        PressPoint(2, 2);
        EXPECT_EQ(f.Session().Game().attempt.moveCount, i + 1) << "presses are ignored during the animation";
        // The handler is called directly, so what stops the move to another problem is its own
        // check and not a disabled button. Such a move would have reset moveCount.
        f.Button2MouseDown(TMouseButton::mbRight);
        EXPECT_EQ(f.Session().Game().attempt.moveCount, i + 1) << "so is navigation";

        Ticks(1);
        EXPECT_TRUE(f.Controls().Timer1->Enabled());
        EXPECT_EQ(Pixel(Centre(w.x, 19) + 3, Centre(w.y, 19) - 3), clAqua);
        Ticks(1);
        EXPECT_FALSE(f.Controls().Timer1->Enabled());
        EXPECT_EQ(Pixel(Centre(w.x, 19) + 3, Centre(w.y, 19) - 3), clWhite);
        EXPECT_EQ(sounds, 2) << "Black's stone and White's";
        EXPECT_EQ(f.Controls().Label2->Caption(), "次はどこかな？");
        EXPECT_EQ(VisibleFace(), faces[i]) << i;
        // The white box holds 3 - moveCount stones, filled from the right.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(Pixel(Centre(21 - k, 19) + 3, 38 - 3), k <= 2 - i ? clWhite : clYellow) << i << " " << k;
    }
}

TEST_F(PlayTest, ScriptedReplyAndWhitesFive)
{
    // The first stone on (10, 10) is answered at (2, 2) by script; then White
    // has four in a column and completes five.
    WriteData({{"[A]", {".O.............", ".O.............", ".O.............", ".O............."},
                {{{10, 10}, Marker(2, 5)}}}});
    TForm1& f = Open();
    f.Menu().soff->Click();
    PressPoint(10, 10);
    // The marker sits on (10, 10) and names (2, 5), so a first stone on (10, 10) is answered
    // there. The point is next to White's four in column 2, yet the scripted reply is not judged
    // as a five: the ordinary prompt follows.
    EXPECT_EQ(f.Session().Game().attempt.whiteMove, (TPoint{2, 5}));
    Ticks(2);
    EXPECT_EQ(f.Controls().Label2->Caption(), "次はどこかな？");
    EXPECT_EQ(VisibleFace(), f.Controls().Image3);
    EXPECT_EQ(sounds, 0) << "the sound is off";
    EXPECT_EQ(f.Session().Game().attempt.board[2][5], ceWhite);

    f.Session().Game().attempt.board[2][5] = ceEmpty;  // give White its five again for the second stone
    PressPoint(12, 12);
    // (12, 12) does not block column 2, so White completes rows 1 to 5. The outcome is already
    // known at the press; two ticks are still needed because White's stone has to be shown first.
    EXPECT_EQ(f.Session().Game().attempt.moveOutcome, moWhiteFive);
    Ticks(2);
    EXPECT_EQ(f.Controls().Label2->Caption(), "白五連です");
    EXPECT_EQ(VisibleFace(), f.Controls().Image4);
    PressPoint(13, 13);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 2);
}

TEST_F(PlayTest, PressArithmeticAtHeight333)
{
    WriteData({{"[A]", {}}});
    TForm1& f = Open();
    const struct { int X; int x; } cases[] = {{28, 0}, {29, 1}, {47, 1}, {48, 2}, {313, 15}, {314, 16}};
    // With a step of 19 each point takes 19 pixels: 29 to 47 is point 1 and 295 to 313 is point
    // 15. The results 0 and 16 lie just off the board.
    for (const auto& c : cases)
        EXPECT_EQ(PointFromPress(c.X, f.GridStep()), c.x) << c.X;
    // One pixel to the right of column 15 gives column 16, so the press is dropped although its
    // row is valid.
    QTest::mousePress(f.Client(), Qt::RightButton, {}, QPoint(314, 100));
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    // The last pixel of column 15 and the first of row 1, so both limits are tried in one press.
    QTest::mousePress(f.Client(), Qt::MiddleButton, {}, QPoint(313, 29));
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1) << "any button plays";
    EXPECT_EQ(f.Session().Game().attempt.board[15][1], ceBlack);
}

TEST_F(PlayTest, PresetWhiteIsNotPlayableAndConvertsBeforeTheJudgement)
{
    // P puts a preset white stone on (1, 1), and the marker on (5, 5) names (1, 2) as its answer.
    // The first press tries the preset point and the second leaves the marker's point alone, so
    // both entries have to be cleared up without having been used.
    WriteData({{"[A]", {"P.............."}, {{{5, 5}, Marker(1, 2)}}}});
    TForm1& f = Open();
    PressPoint(1, 1);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    PressPoint(9, 9);
    EXPECT_EQ(f.Session().Game().attempt.board[1][1], ceWhite);
    EXPECT_NE(f.Session().Game().attempt.whiteMove, (TPoint{1, 2})) << "the marker answers only a first stone on its own point";
    // White chooses freely here and may take (5, 5) itself, so either White or empty is right, but
    // no marker may remain.
    EXPECT_EQ(f.Session().Game().attempt.board[5][5], (f.Session().Game().attempt.whiteMove == TPoint{5, 5} ? ceWhite : ceEmpty)) << "the marker is gone";
}

TEST_F(PlayTest, NavigationAndTheList)
{
    // Problems 2 and 5 are unsolved; 1, 3 and 4 carry a date. The steps below depend on this
    // pattern.
    WriteData({{"[A]", {}}, {"[B]", {}}, {"[C]", {}}, {"[D]", {}}, {"[E]", {}}}, {"1", "--------", "3", "4", "--------"});
    TForm1& f = Open();
    ASSERT_EQ(f.Session().Game().attempt.currentProblem, 2);
    // These buttons act on the press, and the mouse button used decides how they step. The release
    // follows so that the widget is not left held down.
    auto press = [&](TButton* b, Qt::MouseButton m) { QTest::mousePress(b->Widget(), m); QTest::mouseRelease(b->Widget(), m); };

    f.Session().Game().attempt.currentProblem = 3;
    // From 3 the left button skips the solved 4 and lands on 5. The middle button below behaves
    // the same way and wraps past the solved 1 to 2.
    press(f.Controls().Button2, Qt::LeftButton);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 5);
    press(f.Controls().Button2, Qt::MiddleButton);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 2) << "wraps to the first unsolved";
    press(f.Controls().Button1, Qt::LeftButton);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 5);
    // The right button goes to the neighbour whether it is solved or not, here from 5 to 4.
    press(f.Controls().Button1, Qt::RightButton);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 4);
    press(f.Controls().Button2, Qt::RightButton);
    press(f.Controls().Button2, Qt::RightButton);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 1) << "right button steps plainly and wraps";
    press(f.Controls().Button1, Qt::RightButton);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 5);

    // Keyboard on the press-only buttons does nothing.
    f.Controls().Button2->Widget()->setFocus();
    QTest::keyClick(f.Controls().Button2->Widget(), Qt::Key_Space);
    QTest::keyClick(f.Controls().Button2->Widget(), Qt::Key_Return);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 5);

    // Retry only after a first stone.
    QTest::mouseClick(f.Controls().Button3->Widget(), Qt::LeftButton);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    PressPoint(3, 3);
    // The reply has to finish first, as the window ignores input while it is being shown.
    Ticks(2);
    ASSERT_EQ(f.Session().Game().attempt.moveCount, 1);
    f.Controls().Button3->Widget()->setFocus();
    QTest::keyClick(f.Controls().Button3->Widget(), Qt::Key_Space);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    EXPECT_EQ(f.Session().Game().attempt.board[3][3], ceEmpty);

    f.Menu().sentaku->Click();
    ASSERT_TRUE(f.Controls().ListBox1->Visible());
    ASSERT_EQ(f.Controls().ListBox1->Count(), 5);
    EXPECT_EQ(f.Controls().ListBox1->Item(0), "第001問:1A 作");
    EXPECT_EQ(f.Controls().ListBox1->Item(1), "第002問:--------B 作");
    // List items count from 0 and problems from 1, so problem 5 is item 4.
    EXPECT_EQ(f.Controls().ListBox1->ItemIndex(), 4);
    PressPoint(4, 4);
    press(f.Controls().Button2, Qt::LeftButton);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0) << "the open list blocks the board";
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 5) << "and the navigation";
    // Choosing the game menu closes the list and keeps the current problem, the way to leave it
    // without a choice.
    f.Menu().game->Click();
    EXPECT_FALSE(f.Controls().ListBox1->Visible());
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 5);

    f.Menu().sentaku->Click();
    f.Controls().ListBox1->SetItemIndex(2);
    // Called directly in place of a mouse click on the row. The handler reads ItemIndex, so the
    // index has to be set first.
    f.Controls().ListBox1->OnClick();
    EXPECT_FALSE(f.Controls().ListBox1->Visible());
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 3);
    EXPECT_EQ(f.Controls().Label2->Caption(), "黒二手で四三勝ちは？");
    EXPECT_EQ(VisibleFace(), f.Controls().Image2);
}

// An empty problem file is not a load failure: the window opens on problem 1 with a count of zero.
// Plain stepping, the search for an unsolved problem and the list must each cope with having
// nothing to go to.
TEST_F(PlayTest, NoProblemsLoadedLeavesNavigationIdle)
{
    WriteFile("PORKAR21.REN", "");
    WriteFile("PORKAR21.DAT", "--------\n");
    TForm1& f = Open();
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 1);
    f.Button1MouseDown(TMouseButton::mbRight);
    f.Button2MouseDown(TMouseButton::mbLeft);
    f.sentakuClick();
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 1);
    EXPECT_FALSE(f.Controls().ListBox1->Visible());
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:");
}

TEST_F(PlayTest, ListNumbersHaveThreeDigits)
{
    // The title has no bracketed name, so the list entries end after the date.
    std::vector<TestProblem> many(100, TestProblem{"x", {}});
    WriteData(many);
    TForm1& f = Open();
    f.sentakuClick();
    EXPECT_EQ(f.Controls().ListBox1->Item(0), "第001問:--------");
    EXPECT_EQ(f.Controls().ListBox1->Item(9), "第010問:--------");
    EXPECT_EQ(f.Controls().ListBox1->Item(99), "第100問:--------");
}
