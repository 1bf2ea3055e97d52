// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Hint, solution, undo and the progress view, on the real window.
#include "WindowFixture.h"

#include <QFontMetrics>
#include <QImage>

#include <fstream>
#include <iterator>

#include "common/HintProblem.h"
#include "play/Explanation.h"
#include "play/Help.h"
#include "rules/Notation.h"

using namespace porkar;

namespace {

// Black solves it with four stones, (7, 8), (9, 8), (9, 7) and (9, 9), which the tests below play
// out or expect from the solution.
const TestProblem kProblem = {"[A]", kHintProblem};

}  // namespace

// Adds to the window fixture a way to play whole moves and to look at the drawn board. The helpers
// work on `form`, the window opened last, so values from an earlier window must be taken before
// the next Open().
class HelpTest : public WindowTest {
protected:
    // Presses and lets the reply animation run to its end.
    void Play(TPoint p)
    {
        // A press alone leaves the reply pending, and undo is refused in that state. The three
        // ticks finish it, so the next step meets a settled board.
        PressPoint(p.x, p.y);
        Ticks(3);
    }
    void Play(std::initializer_list<TPoint> stones)
    {
        // Each stone waits for the reply to the one before it, since a press during the animation
        // would not be an ordinary move.
        for (TPoint p : stones)
            Play(p);
    }
    // Samples one pixel inside the stone's radius, to the right of the centre, where the hint's
    // mark is drawn.
    TColor InsideHintRing(TPoint p) const { return Pixel(Centre(p.x, form->GridStep()) + form->StoneRadius() - 1, Centre(p.y, form->GridStep())); }
    // A deep copy, so later drawing in the window cannot change a picture kept for comparison.
    QImage Picture() const { return form->Picture().copy(); }
};

TEST_F(HelpTest, FollowingTheHintsSolvesTheProblem)
{
    WriteData({kProblem});
    TForm1& f = Open();
    f.Menu().hinto->Click();
    ASSERT_EQ(f.ShownHint(), (TPoint{7, 8})) << "before the first stone: the key";
    EXPECT_NE(InsideHintRing({7, 8}), clYellow) << "the mark is drawn on the board";
    EXPECT_TRUE(f.Controls().HintTimer->Enabled());

    // Four stones are the full length of the solution. The bound and the game-over check together
    // end the loop even when a hint leads nowhere.
    for (int stone = 0; stone < 4 && f.Session().Game().attempt.gameOver == 0; ++stone) {
        // The hint for the first stone is already showing from the click above, so a new one is
        // asked for from the second stone on.
        if (stone > 0)
            f.Menu().hinto->Click();
        ASSERT_TRUE(f.ShownHint()) << "stone " << stone;
        // The point is copied out before the press, because the press clears the shown hint.
        const TPoint p = *f.ShownHint();
        Play(p);
        EXPECT_FALSE(f.ShownHint()) << "the press takes the mark away";
    }
    EXPECT_EQ(f.Session().Game().attempt.moveOutcome, moSolved);
    // `solved` is indexed by problem number, counted from 1.
    EXPECT_EQ(f.Session().Game().progress.solved[1], 1) << "a solve with hints is a solve";
}

TEST_F(HelpTest, TheMarkGoesAfterItsTimeAndALostWinPointsToUndo)
{
    // Three problems, because the test moves on twice: the first gives a hint, the second can be
    // lost at (7, 3), and the third has no stones and so no win to point to.
    WriteData({kProblem, kShapes, {"[C]", {}}});
    TForm1& f = Open();
    const QImage before = Picture();
    f.Menu().hinto->Click();
    ASSERT_TRUE(f.ShownHint());
    // The timer's handler is called directly, so the test does not wait for the real time to pass.
    f.Controls().HintTimer->OnTimer();
    EXPECT_FALSE(f.ShownHint());
    EXPECT_FALSE(f.Controls().HintTimer->Enabled());
    EXPECT_EQ(Picture(), before) << "the board as it was";

    // A right press on this button goes to the next problem.
    f.Button2MouseDown(TMouseButton::mbRight);
    Play({7, 3});  // a double three ends the attempt
    ASSERT_EQ(f.Session().Game().attempt.moveOutcome, moDoubleThree);
    // Help stays available after a lost attempt, but it answers with a message instead of a mark
    // on the board.
    EXPECT_TRUE(f.Menu().hinto->Enabled());
    f.Menu().hinto->Click();
    EXPECT_FALSE(f.ShownHint());
    EXPECT_EQ(f.Controls().Label2->Caption(), "一手戻せば勝てます (Ctrl+Z)") << "(9, 8) made five before the forbidden stone";

    f.Button2MouseDown(TMouseButton::mbRight);
    f.Menu().hinto->Click();
    EXPECT_FALSE(f.ShownHint());
    EXPECT_EQ(f.Controls().Label2->Caption(), "もう勝てません。やり直しましょう") << "an empty board has no win";
}

TEST_F(HelpTest, TheSolutionIsPlayedAndLeavesTheProblemUnsolved)
{
    WriteData({kProblem});
    TForm1& f = Open();
    // A stone is played first so that the solution has an attempt to clear away; on a fresh board
    // the zero count below would prove nothing.
    Play({1, 1});
    f.Menu().kaitou->Click();
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0) << "the problem is set up again";
    EXPECT_TRUE(f.Controls().Timer1->Enabled());
    EXPECT_EQ(f.Controls().Label2->Caption(), "解答を再生中");
    EXPECT_FALSE(f.Menu().modosu->Enabled());
    PressPoint(2, 2);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0) << "no stone of the player's while the solution plays";
    int ticks = 0;
    // Forty ticks are far more than four stones and their replies need. The limit makes a solution
    // that does not stop fail the test instead of hanging it.
    for (; f.Controls().Timer1->Enabled() && ticks < 40; ++ticks) {
        f.Controls().Timer1->OnTimer();
        // The last tick stops the timer and puts up the closing message, so the playing message is
        // checked just while the timer still runs.
        if (f.Controls().Timer1->Enabled()) {
            EXPECT_EQ(f.Controls().Label2->Caption(), "解答を再生中") << "tick " << ticks;
        }
    }
    EXPECT_FALSE(f.Controls().Timer1->Enabled());
    // The count covers Black's stones alone: the four of the solution, without White's replies.
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 4);
    EXPECT_EQ(f.Controls().Label2->Caption(), "これが解答です") << "watching is not solving";
    EXPECT_EQ(VisibleFace(), f.Controls().Image3);
    EXPECT_EQ(f.Session().Game().attempt.board[7][8], ceBlack);
    EXPECT_EQ(f.Session().Game().progress.solved[1], 0);
    // With no change marked, watching the solution gives the progress file nothing new to save.
    EXPECT_EQ(f.Session().Game().progressChanged, 0);

    // やり直し, navigation and Esc each end a solution at once.
    const std::vector<std::pair<const char*, std::function<void()>>> stops = {
        {"retry", [&] { f.Controls().Button3->OnClick(); }},
        {"next", [&] { f.Button2MouseDown(TMouseButton::mbRight); }},
        {"Esc", [&] { Key(Qt::Key_Escape); }},
    };
    // Each way out is tried on a solution started anew, so one case cannot lean on the state the
    // one before it left.
    for (const auto& [name, stop] : stops) {
        f.Menu().kaitou->Click();
        f.Controls().Timer1->OnTimer();
        f.Controls().Timer1->OnTimer();
        // Two ticks bring exactly one black stone to the board, so the stop comes in the middle of
        // the solution and has something to clear.
        ASSERT_EQ(f.Session().Game().attempt.moveCount, 1) << name;
        stop();
        EXPECT_FALSE(f.Controls().Timer1->Enabled()) << name;
        EXPECT_EQ(f.Session().Game().attempt.moveCount, 0) << name;
        EXPECT_EQ(f.Controls().Label2->Caption(), "黒二手で四三勝ちは？") << name;
    }

    // A real mouse click this time, through the widget, where the loop above called the handler
    // itself.
    QTest::mouseClick(f.Controls().Button3->Widget(), Qt::LeftButton);
    Play({{7, 8}, {9, 8}, {9, 7}, {9, 9}});
    EXPECT_EQ(f.Session().Game().attempt.moveOutcome, moSolved);
    EXPECT_EQ(f.Session().Game().progress.solved[1], 1) << "solved as usual afterwards";
}

TEST_F(HelpTest, UndoGivesTheShorterAttemptBack)
{
    // Each case names the outcome its stones must reach before undo. Undo has to work in an open
    // attempt and after each of three ways to lose. The expected result is not written down: it
    // comes from playing the same stones without the last one.
    const struct { const char* name; TestProblem problem; std::vector<TPoint> stones; int outcome; } cases[] = {
        {"in the middle", kProblem, {{7, 8}, {1, 1}}, moContinue},
        {"after a forbidden stone", kShapes, {{1, 1}, {7, 3}}, moDoubleThree},
        {"after the fourth stone", kProblem, {{1, 1}, {1, 3}, {1, 5}, {1, 7}}, moOutOfStones},
        // The scripted answer (2, 6) leaves White a gap that its next stone fills.
        {"after White's five", {"[C]", {".O.............", ".O.............", ".O.............", ".O............."},
                                {{{10, 10}, Marker(2, 6)}}},
         {{10, 10}, {12, 12}}, moWhiteFive},
    };
    for (const auto& c : cases) {
        WriteData({c.problem});
        Open();
        for (TPoint p : c.stones)
            Play(p);
        ASSERT_EQ(form->Session().Game().attempt.moveOutcome, c.outcome) << c.name;
        form->Menu().modosu->Click();
        // Everything about the undone board is read now, because the second Open() below makes
        // `form` the replay's window.
        const QImage undone = Picture();
        const int moves = form->Session().Game().attempt.moveCount;
        const std::string message = form->Controls().Label2->Caption();
        TImage* face = VisibleFace();

        TForm1& replay = Open();
        // Plays all stones but the last: for {7, 8}, {1, 1} just (7, 8). Writing i + 1 < size
        // avoids subtracting from an unsigned size.
        for (size_t i = 0; i + 1 < c.stones.size(); ++i)
            Play(c.stones[i]);
        EXPECT_EQ(moves, replay.Session().Game().attempt.moveCount) << c.name;
        EXPECT_EQ(message, replay.Controls().Label2->Caption()) << c.name;
        // The two faces belong to different windows, so their pointers can't be compared with each
        // other, just whether a face shows at all.
        EXPECT_EQ(face == nullptr, VisibleFace() == nullptr) << c.name;
        EXPECT_TRUE(undone == Picture()) << c.name << ": board and boxes as in the replay";
    }
}

TEST_F(HelpTest, UndoIsRefusedDuringTheReplyAfterASolveAndBeforeAStone)
{
    WriteData({kShapes});
    TForm1& f = Open();
    // Undo on a board without a stone must leave the count at 0 and not take it below.
    f.Menu().modosu->Click();
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);
    // Pressed without ticks, so the reply is still under way when undo is clicked.
    PressPoint(1, 1);
    f.Menu().modosu->Click();
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1) << "not during the animation";
    // Finishes the reply that the refused undo left alone; the next stone needs a settled board.
    Ticks(3);
    Play({9, 8});
    ASSERT_EQ(f.Session().Game().attempt.moveOutcome, moSolved);
    f.Menu().modosu->Click();
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 2) << "not after a solve";
    EXPECT_EQ(f.Controls().Label2->Caption(), "正解です");
}

TEST_F(HelpTest, ProgressViewCountsAndOpensAProblem)
{
    // The second list gives one progress line per problem: a date for a solved one, dashes for an
    // unsolved one.
    WriteData({kProblem, kShapes, kProblem}, {"26/01/02", "--------", "--------"});
    TForm1& f = Open();
    f.Menu().seiseki->Click();
    Settle();
    ASSERT_NE(f.ProgressForm(), nullptr);
    EXPECT_TRUE(f.ProgressForm()->Visible());
    EXPECT_EQ(f.ProgressTitle()->Caption(), "解いた問題 1 / 3");
    const auto& tiles = f.ProgressGrid()->Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0].text, "1");
    // The date comes from the progress file and the count of attempts from the history. Nothing
    // has been played here, so a solved problem can show 0 attempts.
    EXPECT_EQ(tiles[0].hint, "第1問:26/01/02 A 作\n挑戦 0 回");
    EXPECT_NE(tiles[0].color, tiles[1].color) << "solved ones stand out";
    EXPECT_EQ(tiles[1].color, tiles[2].color);

    int x = 0, y = 0;
    // Tiles count from 0 and problems from 1, so tile 1 opens problem 2.
    f.ProgressGrid()->TileCentre(1, x, y);
    QTest::mouseClick(f.ProgressGrid()->Widget(), Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 2);
    // Played on the main window while the progress view stays open, which must then update without
    // being opened again.
    Play({9, 8});
    EXPECT_EQ(f.ProgressTitle()->Caption(), "解いた問題 2 / 3") << "a solve shows at once";
    f.ProgressForm()->Close();
}

// Every finished attempt is a line of the history, and the progress view
// tells a clean solve from a solve with help and a try.
TEST_F(HelpTest, TheHistoryKeepsEveryAttemptAndTheViewTellsHowEachWent)
{
    // The second and third problems share their stones on purpose, to show what the view does with
    // one position under two numbers.
    WriteData({kProblem, kShapes, kShapes, {"[D]", {}}});
    TForm1& f = Open();
    Play({1, 1});
    // Retrying with a stone on the board closes the attempt and records it as abandoned.
    f.Controls().Button3->OnClick();                                 // 1: abandoned
    f.Menu().hinto->Click();
    Play({{7, 8}, {9, 8}, {9, 7}, {9, 9}});               // 1: solved with a hint
    // Leaving a finished attempt adds no line of its own: it was recorded when it ended. That is
    // why five lines are expected and not more.
    f.Button2MouseDown(TMouseButton::mbRight);
    Play({7, 3});                                         // 2: a double three
    f.Button2MouseDown(TMouseButton::mbRight);
    Play({9, 8});                                         // 3: solved clean
    f.Button2MouseDown(TMouseButton::mbRight);
    Play({1, 1});
    f.Menu().owari->Click();                                     // 4: abandoned on the way out

    // Read after the window was told to quit, since the fifth line is written on the way out.
    const std::vector<files::Attempt> lines = files::ReadHistory(f.Session().HistoryFile());
    ASSERT_EQ(lines.size(), 5u);
    // In the order the attempts ended. The moves are Black's stones, so the full solution counts
    // 4, and help is a dash when none was used.
    const struct { int number; const char* outcome; int moves; const char* help; } expected[] = {
        {1, "abandoned", 1, "-"}, {1, "solved", 4, "h"}, {2, "double-three", 1, "-"}, {3, "solved", 1, "-"},
        {4, "abandoned", 1, "-"},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].number, expected[i].number) << i;
        EXPECT_EQ(lines[i].outcome, expected[i].outcome) << i;
        EXPECT_EQ(lines[i].moves, expected[i].moves) << i;
        EXPECT_EQ(lines[i].help, expected[i].help) << i;
        // The history stores the normalised folder path, so the expected one is normalised too
        // before comparing.
        EXPECT_EQ(lines[i].folder, std::filesystem::path(dir.path().toStdString()).lexically_normal().string()) << i;
    }
    // The first line belongs to no problem; problem n has line n + 1. Problems 1 and 3 therefore
    // date the second and fourth lines, the solve with a hint just like the clean one.
    EXPECT_EQ(ReadFile("PORKAR21.DAT"), "--------\n26/12/16\n--------\n26/12/16\n--------\n")
        << "the solved dates stay as they are";

    // Problems 2 and 3 have the same stones: the history follows the stones.
    f.Menu().seiseki->Click();
    const auto& tiles = f.ProgressGrid()->Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0].color, RGBColor(170, 200, 240)) << "solved with help";
    EXPECT_EQ(tiles[1].color, RGBColor(150, 220, 150)) << "the same stones were solved clean as problem 3";
    EXPECT_EQ(tiles[3].color, RGBColor(250, 210, 150)) << "tried";
    // The abandoned attempt and the solve with a hint both count.
    EXPECT_NE(tiles[0].hint.find("挑戦 2 回"), std::string::npos) << tiles[0].hint;
    EXPECT_NE(tiles[2].hint.find("最短 0 秒"), std::string::npos) << tiles[2].hint;
    // The sections count by stones as the tiles do: 1 + 2 + 0 makes three solved of four, although
    // just two problems carry a date. The solve with help is counted in its section and again in
    // the brackets.
    EXPECT_EQ(f.ProgressSections()->Caption(), "初級 1/1  中級 2/2  上級 0/1  (助けあり 1)");
    f.ProgressForm()->Close();
}

// The explanation is offered after a lost attempt, asks first before one,
// and plays a clicked line on the board until a click or Esc ends it.
TEST_F(HelpTest, TheExplanationPlaysItsLinesOnTheBoard)
{
    // The shipped collection: its problems are sound, each with one key.
    std::ifstream shipped(PORKAR_ASSETS_DIR "/PORKAR21.REN", std::ios::binary);
    const std::string problems((std::istreambuf_iterator<char>(shipped)), {});
    WriteFile("PORKAR21.REN", problems);
    // One line ahead of the problems, then a line of dashes for each of them, the same layout the
    // history test expects.
    std::string progress = "--------\n";
    for (int n = 0; n < kMaxProblems; ++n)
        progress += "--------\n";
    WriteFile("PORKAR21.DAT", progress);
    TForm1& f = Open();
    // The key is worked out here from the untouched problem, before anything is played, and serves
    // as the expected value for the list and the board.
    const TPoint key = *play::Explain(f.Session().Game()).key;
    std::vector<std::string> questions;
    bool answer = false;
    // The hook captures `answer` by reference, so setting it later changes the reply without
    // installing a new hook.
    f.Hooks().ask = [&](const std::string& q) { questions.push_back(q); return answer; };
    f.Menu().kaisetsu->Click();
    ASSERT_EQ(questions.size(), 1u) << "not yet earned: asked first";
    EXPECT_EQ(f.ExplanationForm(), nullptr);

    // From here a question would be answered with yes and the window would open anyway. The
    // unchanged number of questions below is what shows that none was asked.
    answer = true;
    // Stones far from the action down the first column, until the attempt is lost.
    for (int y = 1; y <= kBoardSize && f.Session().Game().attempt.gameOver == 0; y += 2)
        if (f.Session().Game().attempt.board[1][y] == ceEmpty)
            Play({1, y});
    ASSERT_EQ(f.Session().Game().attempt.gameOver, 1);
    ASSERT_NE(f.Session().Game().attempt.moveOutcome, moSolved);
    f.Menu().kaisetsu->Click();
    EXPECT_EQ(questions.size(), 1u) << "a lost attempt earns it";
    ASSERT_NE(f.ExplanationForm(), nullptr);
    EXPECT_TRUE(f.ExplanationForm()->Visible());
    TListBox& list = *f.ExplanationList();
    ASSERT_GE(list.Count(), 3);
    EXPECT_EQ(list.Item(0), "正解 " + PointName(key));
    bool triedExplained = false;
    // A15 is the point (1, 1), the first stone the loop above tries: the letter is the column and
    // the rows count down from 15 at the top. The entry goes on with White's answer to it.
    for (int i = 0; i < list.Count(); ++i)
        triedExplained = triedExplained || list.Item(i).rfind("A15? 白 ", 0) == 0;
    EXPECT_TRUE(triedExplained) << "the stone the player tried";

    list.SetItemIndex(0);
    // Choosing the row and handling the click are two steps here; the handler plays the row that
    // is selected.
    list.OnClick();
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0) << "the problem set up again";
    EXPECT_EQ(f.Controls().Label2->Caption(), "解説の手順です");
    // Runs the line to its end, with a limit so that a timer that does not stop fails the test
    // instead of hanging it.
    for (int i = 0; i < 40 && f.Controls().Timer1->Enabled(); ++i)
        f.Controls().Timer1->OnTimer();
    EXPECT_EQ(f.Session().Game().attempt.board[key.x][key.y], ceBlack) << "the key is on the board";
    EXPECT_EQ(Pixel(Centre(key.x, f.GridStep()) + 3, Centre(key.y, f.GridStep()) - 3), clBlack);
    // (1, 1) is empty in this line, so a stone played there by mistake would show in the checks
    // below.
    PressPoint(1, 1);
    EXPECT_EQ(f.Session().Game().attempt.board[key.x][key.y], ceEmpty) << "a click on the board ends it";
    EXPECT_EQ(f.Session().Game().attempt.board[1][1], ceEmpty) << "and plays no stone";
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 0);

    list.SetItemIndex(1);
    list.OnClick();
    // One tick starts the line, so Esc interrupts it while the timer is still running.
    f.Controls().Timer1->OnTimer();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(f.Controls().Timer1->Enabled()) << "Esc ends it at once";
    EXPECT_EQ(f.Session().Game().attempt.board[key.x][key.y], ceEmpty);
    PressPoint(key.x, key.y);
    EXPECT_EQ(f.Session().Game().attempt.moveCount, 1) << "the game goes on as before";
    f.ExplanationForm()->Close();
    // Quitting closes the attempt with the stone just played, so the last history line is the one
    // that must carry the e.
    f.Menu().owari->Click();
    EXPECT_NE(files::ReadHistory(f.Session().HistoryFile()).back().help.find('e'), std::string::npos) << "the history says it was seen";
}

// A line chosen in the explanation is drawn beside it as a problem book
// draws it, the stone boxes give up the stones it plays, and Esc in the
// explanation's own window ends it.
TEST_F(HelpTest, TheExplanationDrawsTheLineAndItsBoxesFollow)
{
    std::ifstream shipped(PORKAR_ASSETS_DIR "/PORKAR21.REN", std::ios::binary);
    WriteFile("PORKAR21.REN", std::string((std::istreambuf_iterator<char>(shipped)), {}));
    TForm1& f = Open();
    f.Hooks().ask = [](const std::string&) { return true; };
    // GoTo picks the problem, SetupProblem puts its stones in place and DrawBoard shows them. The
    // pixel checks below need all three.
    f.Session().GoTo(84);
    f.SetupProblem();
    f.DrawBoard();
    f.Menu().kaisetsu->Click();
    TListBox& list = *f.ExplanationList();
    int turned = -1;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Item(i).find("初め三々禁の G11 が 黒 F12 の後は打てます") != std::string::npos)
            turned = i;
    // Stops here when no line matches, since `turned` is still -1 then and is later converted to
    // an unsigned index.
    ASSERT_GE(turned, 0) << "problem 84's forbidden point turned";
    list.SetItemIndex(turned);
    list.OnClick();
    const TMiniPicture& picture = f.ExplanationPicture()->Picture();
    const TPoint key = *f.Session().Explained().key;
    EXPECT_EQ(picture.key, std::pair(key.x, key.y));
    // G is the seventh column, and row 11 is the fifth from the top, 16 - 11 = 5, hence (7, 5).
    EXPECT_EQ(picture.crossed, std::pair(7, 5)) << "G11 crossed";
    const auto numbered = std::count_if(picture.stones.begin(), picture.stones.end(),
                                        [](const TMiniStone& s) { return s.number > 0; });
    // The list's rows and the explanation's entries share their index. Stones with a number are
    // the moves of the line; those of the problem itself have none and are left out of the count.
    EXPECT_EQ(numbered, static_cast<long>(f.Session().Explained().entries[static_cast<size_t>(turned)].stones.size()));
    // The picture's key ring is drawn in red.
    const QImage shot = f.ExplanationPicture()->Widget()->grab().toImage();
    // A point level with the key's centre and far enough to the right to meet the ring around the
    // stone instead of the stone itself.
    const int ring = f.ExplanationPicture()->Centre(key.x) + f.ExplanationPicture()->Centre(1) / 2 + 1;
    const QColor red = shot.pixelColor(ring, f.ExplanationPicture()->Centre(key.y));
    // Wide limits instead of one exact colour, so a softened edge of the ring still passes.
    EXPECT_TRUE(red.red() > 200 && red.green() < 100) << red.name().toStdString();

    // Black's box: four stones, then three once the key is played.
    const TColor full = Pixel(Centre(18, f.GridStep()), Centre(15, f.GridStep()));
    // Column 18 lies beyond the 15 of the board, in Black's stone box. This is the fourth stone's
    // place, the first to empty when a stone is played.
    EXPECT_EQ(full, clBlack);
    f.Controls().Timer1->OnTimer();
    EXPECT_EQ(Pixel(Centre(18, f.GridStep()), Centre(15, f.GridStep())), clYellow) << "the box gives up the key";
    // The line must still be running here, or the Esc below would have nothing to end.
    EXPECT_TRUE(f.Controls().Timer1->Enabled());
    // The player's click in the list gave it the focus.
    QApplication::setActiveWindow(f.ExplanationForm()->Window());
    // The window is made active first, because a widget in an inactive window does not receive the
    // focus at once.
    list.Widget()->setFocus();
    QTest::keyClick(list.Widget(), Qt::Key_Escape);
    EXPECT_FALSE(f.Controls().Timer1->Enabled()) << "Esc in the explanation ends the line";
    EXPECT_EQ(Pixel(Centre(18, f.GridStep()), Centre(15, f.GridStep())), clBlack) << "the problem set up again";
}

// Every line of the explanation shows whole in its list, in both languages,
// on problems whose lines are the longest.
TEST_F(HelpTest, EveryExplanationLineFitsItsList)
{
    std::ifstream shipped(PORKAR_ASSETS_DIR "/PORKAR21.REN", std::ios::binary);
    WriteFile("PORKAR21.REN", std::string((std::istreambuf_iterator<char>(shipped)), {}));
    TForm1& f = Open();
    // No attempt has been lost on these problems, so the explanation asks first; the hook always
    // agrees.
    f.Hooks().ask = [](const std::string&) { return true; };
    for (const int n : {4, 55, 84, 98}) {
        f.Session().GoTo(n);
        f.SetupProblem();
        f.Menu().kaisetsu->Click();
        TListBox& list = *f.ExplanationList();
        for (const char* language : {"ja", "en"}) {
            SCOPED_TRACE(std::string(language) + " problem " + std::to_string(n));
            // The language changes while the explanation is open, so its lines must be rewritten
            // in place and are measured in the new wording.
            ASSERT_TRUE(f.UseLanguage(language));
            // Taken from the list's own font, so the widths are those of the text as the list
            // shows it.
            const QFontMetrics metrics(list.Widget()->font());
            // Each line must stay 8 pixels short of the list's width: a list 400 wide allows 392.
            for (int i = 0; i < list.Count(); ++i)
                EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(list.Item(i))), list.Width() - 8)
                    << list.Item(i);
            // The picture starts 2 pixels after the list's width, so a list widened to fit its
            // lines has to push the picture along.
            EXPECT_EQ(f.ExplanationPicture()->Left(), list.Width() + 2) << "the picture beside the list";
        }
        // The next problem then opens in Japanese as the first did, and its switch to English is a
        // real change again.
        f.UseLanguage("ja");
    }
}
