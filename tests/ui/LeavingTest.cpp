// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving a problem, whatever the way: the attempt is recorded under the
// problem that was left, with its own stones and help, and nothing of it
// (help seen, the explanation) goes on with the next problem.
#include "WindowFixture.h"

#include <functional>

#include "files/ProblemFile.h"

using namespace porkar;

namespace {

// Leaves a problem in each way the table lists and reads the history file to see what was
// recorded. Every round does the same: hint, one stone, explanation, leave, then one stone on the
// problem arrived at and quit. The first line of the history must carry the help, and the second
// must carry none.
class LeavingTest : public WindowTest {
protected:
    void Play(TPoint p)
    {
        PressPoint(p.x, p.y);
        Ticks(3);
    }
    // A folder of its own for the second collection, so that writing it leaves the first one's
    // files alone. It is deleted with the fixture.
    QTemporaryDir other;
};

TEST_F(LeavingTest, TheAttemptHelpAndExplanationStayWithTheProblemLeft)
{
    const struct {
        const char* way;
        std::function<void(TForm1&)> leave;
    } ways[] = {
        {"next, right button", [](TForm1& f) { f.Button2MouseDown(TMouseButton::mbRight); }},
        {"next, left button", [](TForm1& f) { f.Button2MouseDown(TMouseButton::mbLeft); }},
        {"the list",
         [](TForm1& f) {
             f.Menu().sentaku->Click();
             // Row 1 is the second problem. Setting the index does not stand for a click here, so
             // the handler is called next.
             f.Controls().ListBox1->SetItemIndex(1);
             f.Controls().ListBox1->OnClick();
         }},
        {"Page Down", [this](TForm1&) { Key(Qt::Key_PageDown); }},
        {"a progress tile",
         [](TForm1& f) {
             f.Menu().seiseki->Click();
             int x = 0, y = 0;
             f.ProgressGrid()->TileCentre(1, x, y);
             QTest::mouseClick(f.ProgressGrid()->Widget(), Qt::LeftButton, {}, QPoint(x, y));
             f.ProgressForm()->Close();
         }},
        {"another collection",
         [this](TForm1& f) {
             // The stream is a temporary, closed at the end of this statement, so the file is
             // complete before it is opened as a collection.
             std::ofstream(other.filePath("PORKAR21.REN").toStdString()) << RenText({kShapes, kShapes});
             ASSERT_TRUE(f.OpenCollection(other.path().toStdString()));
         }},
        {"the composer",
         [](TForm1& f) {
             f.Menu().tsukuru->Click();
             f.Menu().yameru->Click();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        WriteData({{"[A]", {}}, kShapes});
        // The rounds share one folder. Lines left from the round before would upset the counts of
        // 1 and 2 below.
        std::filesystem::remove(std::filesystem::path(dir.path().toStdString()) / "history");
        TForm1& f = Open();
        f.Session().SetHistoryFile(std::filesystem::path(dir.path().toStdString()) / "history");
        f.Hooks().ask = [](const std::string&) { return true; };
        // Taken before leaving, since opening another collection replaces the one these stones are
        // read from.
        const std::string stones = files::ProblemStones(f.Session().Game().collection, 1);
        f.Menu().hinto->Click();
        Play({1, 1});
        f.Menu().kaisetsu->Click();
        ASSERT_NE(f.ExplanationForm(), nullptr);
        w.leave(f);
        EXPECT_FALSE(f.ExplanationForm()->Visible()) << "the explanation of the problem left";

        std::vector<files::Attempt> lines = files::ReadHistory(f.Session().HistoryFile());
        // One line exactly: leaving must record the attempt, and not twice. Stopping here also
        // keeps lines[0] valid.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].number, 1);
        EXPECT_EQ(lines[0].stones, stones);
        EXPECT_EQ(lines[0].outcome, "abandoned");
        EXPECT_EQ(lines[0].moves, 1);
        // Both the hint and the explanation were seen, and each has left its letter.
        EXPECT_EQ(lines[0].help, "he");

        Play({1, 1});
        // Quitting ends the second attempt, which adds its line to the same file.
        f.Menu().owari->Click();
        lines = files::ReadHistory(f.Session().HistoryFile());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].help, "-") << "no help was seen on this attempt";
        EXPECT_EQ(lines[1].moves, 1);
    }
}

}  // namespace
