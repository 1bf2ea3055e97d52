// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's optional marks, the keyboard and the copied attempt.
#include "WindowFixture.h"

#include "platform/Application.h"
#include "platform/Settings.h"
#include "play/Marks.h"
#include "rules/Notation.h"

#include <QImage>

using namespace porkar;

namespace {

// (4, 5) makes a four and a three: allowed. (7, 11) would make two threes.
const TestProblem kFourThree = {"[A]", {
    "...............",
    "...............",
    "...............",
    "...............",
    "XXX............",
    "...X...........",
    "...X...........",
    "...............",
    "...............",
    "...............",
    "......X.X......",
    ".......X.......",
    ".......X.......",
}};


}  // namespace

class MarksTest : public WindowTest {
protected:
    // Three ticks cover the longest round played here: a reply takes two, marker then stone, and
    // an outcome on Black's stone takes one.
    void Play(TPoint p)
    {
        PressPoint(p.x, p.y);
        Ticks(3);
    }
    // Walks the cursor from where it stands to p, showing it first.
    void CursorTo(TPoint p)
    {
        // Cursor() holds nothing until an arrow key is pressed, and the loops below dereference
        // it. The first arrow shows the cursor at the centre and the second moves it, so the pair
        // leaves it beside the centre, which is fine because the loops steer from wherever it
        // stands.
        if (!form->Cursor())
            Key(Qt::Key_Left), Key(Qt::Key_Right);
        // Each key moves one point, column first and then row. The point must be on the board: the
        // cursor stops at the top edge, so a target above it would keep the row loop running for
        // good.
        while (form->Cursor()->x != p.x)
            Key(form->Cursor()->x < p.x ? Qt::Key_Right : Qt::Key_Left);
        while (form->Cursor()->y != p.y)
            Key(form->Cursor()->y < p.y ? Qt::Key_Down : Qt::Key_Up);
    }
    // Pixels that differ from a picture in a box.
    static int Changed(const QImage& a, const QImage& b, QRect box)
    {
        int n = 0;
        // QRect's right and bottom are the last pixels inside the box, hence <=. Both pictures
        // must cover the whole box.
        for (int x = box.left(); x <= box.right(); ++x)
            for (int y = box.top(); y <= box.bottom(); ++y)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // A deep copy, so that later drawing in the window cannot change a picture kept for
    // comparison.
    QImage Picture() const { return form->Picture().copy(); }
};

TEST_F(MarksTest, OptionsStartOffAndAreRememberedInTheSettingsFile)
{
    WriteData({kFourThree});
    TForm1& f = Open();
    for (TMenuItem* item : {f.Menu().zahyou, f.Menu().saigo, f.Menu().kinshu, f.Menu().kachisuji})
        EXPECT_FALSE(item->Checked()) << item->Caption();
    f.Menu().zahyou->Click();
    f.Menu().kinshu->Click();
    // Read while the first window is still open: the option is written at the click, not on the
    // way out.
    EXPECT_TRUE(ReadFile("settings.ini").find("coordinates=true") != std::string::npos) << ReadFile("settings.ini");
    TForm1& again = Open();
    EXPECT_TRUE(again.Menu().zahyou->Checked());
    EXPECT_TRUE(again.Menu().kinshu->Checked());
    EXPECT_FALSE(again.Menu().saigo->Checked());
    EXPECT_EQ(ReadFile("PORKAR21.DAT"), "--------\n--------\n") << "nothing of it in the progress file";

    const char damagedText[] = "\x01[marks\nforbidden=\xff\xfe\n";
    // The length comes from sizeof less one, which keeps the literal's closing zero byte out of
    // the file. The stray byte before the section name and the invalid UTF-8 value damage both
    // header and entry.
    WriteFile("settings.ini", std::string(damagedText, sizeof damagedText - 1));
    TForm1& damaged = Open();
    EXPECT_FALSE(damaged.Menu().kinshu->Checked()) << "a damaged file reads as the defaults";
}

TEST_F(MarksTest, CoordinatesAreDrawnInTheMarginOnly)
{
    WriteData({kFourThree});
    TForm1& f = Open();
    const QImage off = Picture();
    f.Menu().zahyou->Click();
    const QImage on = Picture();
    const int c = f.GridStep();
    // Letters below the last line, numbers left of the first column.
    const QRect letters(Centre(1, c) - c / 2, Centre(15, c) + 1, 15 * c, c - 2);
    // These two strips lie side by side: with a step of 19 the numbers may use x from 0 to 17, and
    // the frame strip below covers x from 18 to 21.
    const QRect numbers(0, Centre(1, c) - c / 2, c - 1, 15 * c);
    EXPECT_GT(Changed(off, on, letters), 0);
    EXPECT_GT(Changed(off, on, numbers), 0);
    const QRect frame(c - 1, Centre(1, c) - c, 4, 15 * c);
    EXPECT_EQ(Changed(off, on, frame), 0) << "the numbers, 10 to 15 too, are whole, clear of the frame";
    // Fifteen lines span fourteen steps, so a square of thirteen steps that starts 2 pixels inside
    // the first line ends short of the last one.
    const QRect inside(Centre(1, c) + 2, Centre(1, c) + 2, 13 * c, 13 * c);
    EXPECT_EQ(Changed(off, on, inside), 0) << "the playing area is untouched";
    EXPECT_EQ(ColumnName(1), "A");
    EXPECT_EQ(RowName(15), "1") << "rows count from the bottom";
    EXPECT_EQ(RowName(8), "8");

    f.Menu().zahyou->Click();
    EXPECT_TRUE(Picture() == off) << "off again: the picture without marks";
}

TEST_F(MarksTest, ForbiddenPointsAreMarkedAndAFourThreeIsNot)
{
    WriteData({kFourThree});
    TForm1& f = Open();
    f.Menu().kinshu->Click();
    const std::vector<TPoint> marked = play::ForbiddenPoints(f.Session().Game());
    // A stone on (8, 11) joins (7, 11) and (9, 11) into a row of three, and (8, 12) and (8, 13)
    // into a column of three.
    EXPECT_NE(std::find(marked.begin(), marked.end(), TPoint{8, 11}), marked.end()) << "double three";
    EXPECT_EQ(std::find(marked.begin(), marked.end(), TPoint{4, 5}), marked.end()) << "four-three";
    // Samples 2 pixels off the centre both ways, clear of the grid lines that cross there, so an
    // unmarked empty point gives the board's yellow.
    auto cross = [&](TPoint p) { return Pixel(Centre(p.x, f.GridStep()) + 2, Centre(p.y, f.GridStep()) + 2); };
    EXPECT_NE(cross({8, 11}), clYellow);
    EXPECT_EQ(cross({4, 5}), clYellow);
    EXPECT_EQ(cross({12, 3}), clYellow);
}

TEST_F(MarksTest, LastMoveAndWinningLine)
{
    WriteData({kFourThree});
    TForm1& f = Open();
    f.Menu().saigo->Click();
    f.Menu().kachisuji->Click();
    Play({4, 5});  // four-three: White blocks the four
    const TPoint w = f.Session().Game().attempt.whiteMove;
    // Row 5 now holds Black on columns 1 to 4 against the left edge, so (5, 5) is the one point
    // that stops the five and the reply is certain.
    ASSERT_EQ(w, (TPoint{5, 5}));
    EXPECT_NE(Pixel(Centre(w.x, f.GridStep()), Centre(w.y, f.GridStep())), clWhite) << "White's last stone is marked";
    Play({4, 4});  // the three becomes a straight four
    const TPoint w2 = f.Session().Game().attempt.whiteMove;
    ASSERT_NE(w2, w);
    EXPECT_EQ(Pixel(Centre(w.x, f.GridStep()) + 1, Centre(w.y, f.GridStep()) + 1), clWhite) << "only the last one";
    EXPECT_NE(Pixel(Centre(w2.x, f.GridStep()), Centre(w2.y, f.GridStep())), clWhite);
    // Column 4 now has Black on rows 4 to 7, open at (4, 3) and (4, 8). White can close one end,
    // so the test takes whichever is still empty instead of relying on White's choice.
    const TPoint end = f.Session().Game().attempt.board[4][3] == ceEmpty ? TPoint{4, 3} : TPoint{4, 8};
    Play(end);
    ASSERT_EQ(f.Session().Game().attempt.moveOutcome, moSolved);
    // The winning point is passed in because a solving stone is drawn but not entered in
    // attempt.board, as PlayTest checks.
    const auto five = play::WinningFive(f.Session().Game(), end);
    ASSERT_TRUE(five);
    for (const TPoint p : *five)
        EXPECT_NE(Pixel(Centre(p.x, f.GridStep()) - f.StoneRadius() - 1, Centre(p.y, f.GridStep())), clYellow) << p.x << "," << p.y;
    EXPECT_EQ(Pixel(Centre(end.x, f.GridStep()) + 3, Centre(end.y, f.GridStep()) + 3), clBlack) << "the winning stone stays in view";
}

TEST_F(MarksTest, ASolveWithArrowKeysAndEnterOnly)
{
    WriteData({kShapes, kFourThree});
    TForm1& f = Open();
    const QImage before = Picture();
    Key(Qt::Key_PageDown);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 2) << "Page Down: the next unsolved problem";
    Key(Qt::Key_PageUp);
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 1);
    EXPECT_TRUE(Picture() == before) << "no cursor until an arrow key";

    Key(Qt::Key_Up);
    ASSERT_EQ(f.Cursor(), (TPoint{8, 8})) << "starts at the centre";
    // Seven steps lead from row 8 to row 1, so twenty presses push well past the edge.
    for (int i = 0; i < 20; ++i)
        Key(Qt::Key_Up);
    EXPECT_EQ(f.Cursor(), (TPoint{8, 1})) << "stops at the edge";
    CursorTo({9, 8});
    Key(Qt::Key_Return);
    // One tick is enough: a solving stone gets no reply from White.
    Ticks(1);
    EXPECT_EQ(f.Session().Game().attempt.moveOutcome, moSolved);
    EXPECT_EQ(f.Session().Game().progress.solved[1], 1);

    // Space on a focused やり直し keeps pressing it: a retry.
    f.Controls().Button3->Widget()->setFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    Key(Qt::Key_F1);
    Settle();
    ASSERT_NE(porkar::Application->HelpWindow(), nullptr);
    // The help window belongs to Application and not to the form, so it is closed here rather than
    // left open for the next test.
    porkar::Application->HelpWindow()->close();
}

TEST_F(MarksTest, CopyPutsTheAttemptOnTheClipboard)
{
    WriteData({kFourThree});
    TForm1& f = Open();
    Play({4, 5});
    Play({12, 12});
    f.Menu().kopii->Click();
    // Rows are counted from the bottom as 16 - y, so (4, 5) reads D11 and (12, 12) reads L4.
    // White's first reply is forced to E11; the second is a free choice, so its text is built from
    // whiteMove.
    EXPECT_EQ(ClipboardText(), "第1問 黒D11 白E11 黒L4 白" + ColumnName(f.Session().Game().attempt.whiteMove.x) + RowName(f.Session().Game().attempt.whiteMove.y));
    // The empty second point stands for a stone White has not answered, and its part is left out.
    // (10, 7) gives J9, which shows that the column letters do not skip I.
    EXPECT_EQ(play::AttemptText(12, {{{8, 8}, {10, 7}}, {{11, 6}, {}}}).Str(), "第12問 黒H8 白J9 黒K10");
}
