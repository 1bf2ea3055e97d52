// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up from the data files, the load-failure report, the ways out and
// the help.
#include "WindowFixture.h"

#include "platform/Application.h"
#include "platform/Language.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const char kAnonymous[] = "\x8d\xec\x8e\xd2\x95\x73\x96\xbe";  // 作者不明 in code page 932

// Whether text holds name as a word of its own: "Open" is not named by "Opens".
bool Names(const std::string& text, const std::string& name)
{
    // isalpha is undefined for negative values, and the bytes of UTF-8 text are negative where
    // char is signed, hence the cast.
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // Goes on after a hit that is part of a longer word. In "Opens, then Open" the first hit is
    // refused for the s behind it and the last one counts. The tests for both ends of the text
    // come first, so no character outside it is read.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        if ((at == 0 || !letter(text[at - 1])) &&
            (at + name.size() == text.size() || !letter(text[at + name.size()])))
            return true;
    return false;
}

}  // namespace

class ShellTest : public WindowTest {
protected:
    // The language is shared by the whole process. Resetting it here rather than at the end of a
    // test also covers a test that stops early at a failed ASSERT while English is on.
    void TearDown() override { porkar::SetLanguage("ja"); }
};

TEST_F(ShellTest, StartsOnTheFirstUnsolvedProblemWithTheSoundSetting)
{
    WriteFile("PORKAR21.REN", RenText({{"[A]", {}}, {std::string("x[") + kAnonymous + "]", {}}, {"[B]", {}}}));
    // The first line is the sound setting, with zeros for off; then comes one line for each
    // problem. Problem 1 has a date, so the window should open on 2.
    WriteFile("PORKAR21.DAT", "00000000\n26/01/02\n--------\n--------\n");
    TForm1& f = Open();
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 2);
    EXPECT_FALSE(f.Menu().son->Checked());
    EXPECT_TRUE(f.Menu().soff->Checked());
    EXPECT_EQ(f.Session().Game().progressChanged, 0);
    // 作者不明 is shown as it stands, while an ordinary name such as A gets 作 after it.
    EXPECT_EQ(f.Controls().Label1->Caption(), "第2問:-------- 作者不明");
    EXPECT_EQ(f.Controls().Label2->Caption(), "黒二手で四三勝ちは？");
    // The right button steps back by one even onto a solved problem, which lets the test see a
    // stored date in the caption.
    f.Button1MouseDown(porkar::TMouseButton::mbRight);
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:26/01/02 A 作");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(exitStatus);
}

TEST_F(ShellTest, AllSolvedOpensProblemOne)
{
    WriteData({{"[A]", {}}, {"[B]", {}}}, {"26/01/02", "26/01/03"});
    EXPECT_EQ(Open().Session().Game().attempt.currentProblem, 1);
}

// A missing file of either kind does not stop the window from being built. The board is drawn
// first, then the report comes and the program asks to end with status 1.
TEST_F(ShellTest, LoadFailureIsToldOverTheDrawnBoardAndEndsWithStatusOne)
{
    const struct { const char* name; bool ren, dat; const char* message; } cases[] = {
        {"no problem file", false, true, "問題ファイルが見つかりません"},
        {"no progress file", true, false, "データファイルが異常です"},
    };
    for (const auto& c : cases) {
        // Clears what the fixture or the case before left behind. Removing a file that is not
        // there is no error.
        std::filesystem::remove(Path("PORKAR21.REN"));
        std::filesystem::remove(Path("PORKAR21.DAT"));
        if (c.ren)
            WriteFile("PORKAR21.REN", RenText({{"[A]", {"XX"}}}));
        if (c.dat)
            WriteFile("PORKAR21.DAT", "--------\n--------\n");
        // Both records outlast a window, so the last case's message and status would otherwise
        // satisfy this one.
        messages.clear();
        exitStatus.reset();
        TForm1& f = Open();
        // The report is not there yet when Open returns; it arrives through the event loop. The
        // loop stops at the first message, or gives up after twenty rounds and lets the ASSERT
        // fail.
        for (int i = 0; i < 20 && messages.empty(); ++i)
            Settle();
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0], c.message) << c.name;
        EXPECT_EQ(exitStatus, 1) << c.name;
        EXPECT_EQ(Pixel(20, 20), porkar::clYellow) << c.name << ": the board is drawn behind the box";
        EXPECT_EQ(f.GridStep(), 19);
        // Only the case without a progress file is really tested here: the file must still be
        // missing. With c.dat set the condition is false whatever is on the disk.
        EXPECT_FALSE(std::filesystem::exists(Path("PORKAR21.DAT")) && !c.dat) << c.name << ": nothing created";
    }
}

// Each way out is taken twice in the same window, first with nothing changed and then after the
// sound is switched off. The progress file must keep its time stamp the first time and hold the
// new setting the second.
TEST_F(ShellTest, WaysOutSaveOnlyWhenSomethingChanged)
{
    const std::string original = "--------\n--------\n--------\n";
    const std::vector<std::pair<const char*, std::function<void(TForm1&)>>> waysOut = {
        {"menu", [](TForm1& f) { f.Menu().owari->Click(); }},
        {"button", [](TForm1& f) { QTest::mouseClick(f.Controls().Button4->Widget(), Qt::LeftButton); }},
        {"close box", [](TForm1& f) { f.Close(); }},
    };
    for (const auto& [name, quit] : waysOut) {
        WriteFile("PORKAR21.REN", RenText({{"[A]", {}}, {"[B]", {}}}));
        WriteFile("PORKAR21.DAT", original);
        // Set back by an hour so that a rewrite shows even where the file clock is coarse.
        std::filesystem::last_write_time(Path("PORKAR21.DAT"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        // Read back from the file, not taken from the value just set, since a file system may
        // round the time it stores.
        const auto stamp = std::filesystem::last_write_time(Path("PORKAR21.DAT"));

        exitStatus.reset();
        TForm1& f = Open();
        quit(f);
        EXPECT_EQ(exitStatus, 0) << name;
        EXPECT_EQ(ReadFile("PORKAR21.DAT"), original) << name;
        EXPECT_EQ(std::filesystem::last_write_time(Path("PORKAR21.DAT")), stamp) << name << ": not even rewritten";

        // Leaving only records a status in these tests and the window lives on, so the record is
        // cleared before the second way out.
        exitStatus.reset();
        f.Menu().soff->Click();
        quit(f);
        EXPECT_EQ(exitStatus, 0) << name;
        EXPECT_EQ(ReadFile("PORKAR21.DAT"), "00000000\n--------\n--------\n") << name;
        EXPECT_TRUE(f.Window()->isVisible()) << name << ": the process ends through exitProcess, not by closing";
    }
}

TEST_F(ShellTest, TheSoundMenuDecidesWhatIsPlayedAndWhatIsSaved)
{
    WriteData({{"[A]", {}}});
    TForm1& f = Open();
    PressPoint(1, 1);
    Ticks(2);
    EXPECT_EQ(sounds, 2) << "on at first: Black's stone and White's";

    f.Menu().son->Click();
    // A click on the item already checked must not count as a change, or it would cause a needless
    // save.
    EXPECT_EQ(f.Session().Game().progressChanged, 0) << "choosing the checked item changes nothing";
    f.Menu().soff->Click();
    EXPECT_TRUE(f.Menu().soff->Checked());
    EXPECT_FALSE(f.Menu().son->Checked());
    EXPECT_EQ(ReadFile("PORKAR21.DAT"), "00000000\n--------\n") << "saved the moment it changed";
    EXPECT_EQ(f.Session().Game().progressChanged, 0);
    PressPoint(1, 3);
    Ticks(2);
    EXPECT_EQ(sounds, 2) << "silent once off";

    f.Menu().owari->Click();
    EXPECT_EQ(ReadFile("PORKAR21.DAT"), "00000000\n--------\n");
    // The second window has nothing but the file to go by, so this shows that the setting is read
    // back as well as written.
    TForm1& again = Open();
    EXPECT_TRUE(again.Menu().soff->Checked());
    EXPECT_FALSE(again.Menu().son->Checked());
    EXPECT_EQ(again.Session().Game().progressChanged, 0);
    PressPoint(2, 2);
    // The count is carried over from the first window, so 2 means that this stone was silent.
    EXPECT_EQ(sounds, 2) << "the setting survives the restart";
}

// Follows one unsaved change through three stages: the save fails silently and the change is kept,
// the next change writes both, and a failure still standing on the way out is told. A missing
// progress file is the cause, as saving does not create one.
TEST_F(ShellTest, AFailedSaveIsRetriedAtTheNextChangeAndToldOnlyAtTheEnd)
{
    // Black has four on columns 2 to 5 of row 1, so (6, 1) solves problem 1 with a single press.
    WriteData({{"[A]", {".XXXX.........."}}, {"[B]", {}}});
    TForm1& f = Open();
    std::filesystem::remove(Path("PORKAR21.DAT"));
    f.Menu().soff->Click();
    EXPECT_TRUE(messages.empty()) << "a failure on the way is not told";
    EXPECT_FALSE(exitStatus);
    // The flag is cleared by a successful save. While it is set, a later change or the way out
    // tries again.
    EXPECT_EQ(f.Session().Game().progressChanged, 1) << "the change waits in memory";
    EXPECT_FALSE(std::filesystem::exists(Path("PORKAR21.DAT")));

    // The file is back: the next change (a solve) saves both.
    WriteFile("PORKAR21.DAT", "--------\n--------\n--------\n");
    PressPoint(6, 1);
    // No tick is needed, as a solve is saved during the press. The first line is the setting that
    // failed earlier and the second is the new date.
    EXPECT_EQ(ReadFile("PORKAR21.DAT"), "00000000\n26/12/16\n--------\n");
    EXPECT_EQ(f.Session().Game().progressChanged, 0);

    // Gone again: the way out tells of it and ends with status 1.
    std::filesystem::remove(Path("PORKAR21.DAT"));
    // Turning the sound on again is a real change, so another save is tried and fails, and
    // something is left to report on the way out.
    f.Menu().son->Click();
    EXPECT_TRUE(messages.empty());
    f.Menu().owari->Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "PORKAR21.DATが見つかりません");
    EXPECT_EQ(exitStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(Path("PORKAR21.DAT")));
}

TEST_F(ShellTest, HelpOpensItsWindowAndTheGameGoesOn)
{
    WriteData({{"[A]", {}}});
    TForm1& f = Open();
    f.Menu().herupu->Click();
    // Gives the event loop a chance to open the window before it is looked at.
    Settle();
    ASSERT_NE(porkar::Application->HelpWindow(), nullptr);
    EXPECT_TRUE(porkar::Application->HelpWindow()->isVisible());
    EXPECT_EQ(f.Session().Game().attempt.currentProblem, 1);
    porkar::Application->HelpWindow()->close();
}

// The help page of each language names every command of the menu bar as the
// menu shows it (without its access key and "…"), and every picture it shows
// ships beside it: the pages live in assets/, their pictures in docs/, and
// both are installed side by side the same way.
TEST_F(ShellTest, TheHelpPageOfEachLanguageNamesEveryMenuItem)
{
    WriteData({{"[A]", {}}});
    TForm1& f = Open();
    const auto plain = [](std::string caption) {
        // Handles both ways of giving an access key. For example, 開く…(&O) loses the bracketed key
        // at its end and &Open… just the ampersand; the ellipsis goes from both, which leaves 開く
        // and Open.
        const size_t key = caption.find("(&");
        if (key != std::string::npos && caption.back() == ')')
            caption.erase(key);
        std::erase(caption, '&');
        // The ellipsis is several bytes in UTF-8, so its length is taken from the string and not
        // assumed to be one.
        for (size_t at; (at = caption.find("…")) != std::string::npos;)
            caption.erase(at, std::string("…").size());
        return caption;
    };
    for (const char* language : {"ja", "en"}) {
        // An ASSERT, because after a failed switch the captions would be compared with the wrong
        // page.
        ASSERT_TRUE(f.UseLanguage(language));
        const std::string page =
            porkar::TApplication::FindHelpFile(porkar::Application->HelpFile(), PORKAR_ASSETS_DIR, "");
        ASSERT_FALSE(page.empty()) << language;
        std::ifstream in(page, std::ios::binary);
        const QString html = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
        // Matching is done on the text a reader sees, so tags and entities inside a name do not
        // get in the way. Non-breaking spaces become plain ones, or a caption of several words
        // could be missed.
        QTextDocument document;
        document.setHtml(html);
        const std::string text = document.toPlainText().replace(QChar::Nbsp, ' ').toStdString();

        // Menu items still to be visited, used as a stack. Each one taken off adds its children,
        // so submenus of any depth are reached without recursion.
        std::vector<porkar::TMenuItem*> items;
        for (int i = 0; i < f.Controls().MainMenu1->Count(); ++i)
            items.push_back(f.Controls().MainMenu1->Items(i));
        int named = 0;
        while (!items.empty()) {
            porkar::TMenuItem* item = items.back();
            items.pop_back();
            // Children are added before the recent items are skipped, so leaving out an item does
            // not leave out what is below it.
            for (int i = 0; i < item->Count(); ++i)
                items.push_back(item->Items(i));
            // The recent collections are the player's folders, not commands.
            if (std::ranges::find(f.Menu().recentItems, item) != f.Menu().recentItems.end())
                continue;
            EXPECT_TRUE(Names(text, plain(item->Caption()))) << page << " lacks " << plain(item->Caption());
            ++named;
        }
        // Without this a walk that found no items would pass with nothing compared.
        EXPECT_GT(named, 20) << "the walk reached the submenus";

        // The pattern itself contains a bracket followed by a quote, which would end a plain raw
        // string, hence the delimiter re.
        const QRegularExpression image(R"re(<img src="([^"]+)")re");
        for (auto it = image.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Picture paths are resolved from the folder above assets, because in the source tree
            // the pictures lie in docs beside it.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(PORKAR_ASSETS_DIR) / ".." /
                                                         m.captured(1).toStdString()))
                << page << " shows the missing " << m.captured(1).toStdString();
        }
    }
}
