// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English: every text of the window switched at once and back,
// the choice remembered in the settings, and every English text as wide as
// its control allows.
#include "WindowFixture.h"
#include "files/TextCodec.h"
#include "platform/Application.h"
#include "platform/Language.h"
#include "play/Editor.h"
#include "play/Help.h"
#include "ui/Menus.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

using namespace porkar;

// Checks that a switch of language reaches the captions, the menus, the open views, the help
// file's name and the buttons of standard dialogs, and that the texts fit. The tests write problem
// data, open the window and then switch it, either through the menu handlers or through
// UseLanguage. The two differ in what they leave behind: the choice made by eigoClick is there
// again in the next window, that of UseLanguage is not. The tests of width measure each text with
// a control's font, or let a label take its own width, and compare that with the room there is.
class LanguageTest : public WindowTest {
protected:
    // Puts Japanese back whatever language the test ended in, so that the next test in the same
    // process does not start in English.
    void TearDown() override { SetLanguage("ja"); }

    // Walks the menu table and reads the caption of each row that names an item, through the row's
    // pointer to a member of the form's menu. The order is the table's, so lists taken in two
    // languages can be compared index by index. A window must be open.
    std::vector<std::string> MenuCaptions() const
    {
        std::vector<std::string> captions;
        for (const MenuRow& row : MenuBar())
            if (row.item)
                captions.push_back((form->Menu().*row.item)->Caption());
        return captions;
    }
};

TEST_F(LanguageTest, EveryTextSwitchesAtOnceAndBack)
{
    WriteData({kShapes});
    TForm1& f = Open();
    Application->SetTitle(GameTitle());
    // Reads the captions afresh at each call, so the same lambda serves before and after a switch.
    // The window's own caption comes first.
    const auto shown = [&] {
        return std::vector<std::string>{f.Caption(), f.Controls().Label1->Caption(), f.Controls().Label2->Caption(), f.Controls().Button1->Caption(),
                                        f.Controls().Button2->Caption(), f.Controls().Button3->Caption(), f.Controls().Button4->Caption()};
    };
    const std::vector<std::string> japanese = shown();
    const std::vector<std::string> japaneseMenus = MenuCaptions();
    EXPECT_EQ(japanese[0], "ポルカラVer2.1");
    // At height 333 the labels and buttons begin at x 332, so a piece 320 wide holds the board and
    // none of the texts that change.
    const QImage board = f.Picture().copy(0, 0, 320, 333);

    f.eigoClick();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Porkar Ver2.1", "Problem 1: -------- by A",
                                                 "Black: four-three in two?", "< Prev", "Next >", "Retry", "Quit"}));
    EXPECT_EQ(Application->Title(), "Porkar Ver2.1");
    EXPECT_EQ(Application->HelpFile(), "Porkar21.en.hlp") << "F1 opens the English page";
    EXPECT_TRUE(f.Menu().eigo->Checked());
    EXPECT_FALSE(f.Menu().nihongo->Checked());
    const std::vector<std::string> englishMenus = MenuCaptions();
    // The loop below uses one index for both lists, so a difference in length has to end the test
    // here.
    ASSERT_EQ(englishMenus.size(), japaneseMenus.size());
    // Every translated caption reads without a Japanese letter.
    for (size_t i = 0; i < englishMenus.size(); ++i) {
        // A caption that is the same in both languages is meant to stay, as the language menu's
        // is, and is not searched for Japanese letters.
        if (englishMenus[i] == japaneseMenus[i] && !englishMenus[i].empty())
            continue;
        // These are lead bytes of three-byte UTF-8 characters, among them the kana, the kanji and
        // the full-width forms. A continuation byte lies between 80 and BF, so none of them can
        // match inside some other character.
        EXPECT_EQ(englishMenus[i].find_first_of("\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xef"), std::string::npos)
            << englishMenus[i];
    }
    EXPECT_EQ(f.Menu().game->Caption(), "&Game");
    EXPECT_EQ(f.Menu().gengo->Caption(), "言語 / Language(&G)") << "the languages' own names stay";
    EXPECT_EQ(f.Picture().copy(0, 0, 320, 333), board) << "the board does not change";
    EXPECT_EQ(f.ClientHeight(), 333);
    EXPECT_EQ(f.ClientWidth(), 553);

    f.nihongoClick();
    EXPECT_EQ(shown(), japanese);
    EXPECT_EQ(MenuCaptions(), japaneseMenus);
    EXPECT_EQ(Application->HelpFile(), "Porkar21.hlp");
}

TEST_F(LanguageTest, AnAttemptSpeaksEnglish)
{
    // The before column is the count of stones already played. With 3 set in advance, the press at
    // (14, 14) is the fourth stone and runs out of them.
    const struct { const char* name; TPoint move; int before; const char* message; } cases[] = {
        {"double three", {7, 3}, 0, "Double three: forbidden"},
        {"double four", {7, 7}, 0, "Double four: forbidden"},
        {"overline", {6, 11}, 0, "Overline: forbidden"},
        {"fourth stone", {14, 14}, 3, "Out of stones"},
        {"solved", {9, 8}, 0, "Solved!"},
    };
    for (const auto& c : cases) {
        WriteData({kShapes});
        TForm1& f = Open();
        // UseLanguage leaves the settings alone, so the window opened after the loop starts in
        // Japanese again.
        f.UseLanguage("en");
        f.Session().Game().attempt.moveCount = c.before;
        PressPoint(c.move.x, c.move.y);
        Ticks(2);
        EXPECT_EQ(f.Controls().Label2->Caption(), c.message) << c.name;
    }
    // No data is written before this Open, so the window finds what the last case left: problem 1,
    // solved.
    TForm1& f = Open();
    PressPoint(1, 1);
    Ticks(2);
    EXPECT_EQ(f.Controls().Label2->Caption(), "次はどこかな？");
    f.eigoClick();
    EXPECT_EQ(f.Controls().Label2->Caption(), "Where next?") << "a message on show follows the switch";
    f.modosuClick();
    EXPECT_EQ(f.Controls().Label2->Caption(), "Black: four-three in two?") << "undo brings back the prompt in English";
    f.sentakuClick();
    // The date stands here because the last case of the loop solved the problem. An unsolved one
    // shows eight dashes in its place.
    EXPECT_EQ(f.Controls().ListBox1->Item(0), "Problem 001: 26/12/16 by A");
    f.nihongoClick();
    EXPECT_EQ(f.Controls().ListBox1->Item(0), "第001問:26/12/16A 作") << "the open list follows the switch";

    // A hint after a forbidden stone, when taking it back would win again.
    Open().UseLanguage("en");
    // This is the double three of the table above. The stone stays on the board as a failed move,
    // so the hint speaks of undoing it.
    PressPoint(7, 3);
    Ticks(2);
    form->Menu().hinto->Click();
    EXPECT_EQ(form->Controls().Label2->Caption(), "Undo your last stone to win (Ctrl+Z)");
}

// The game's own credit on the problems it makes reads "Porkar" in English;
// other authors' names stay as they are written.
TEST_F(LanguageTest, TheGamesOwnCreditIsSpeltInTheLanguageShown)
{
    // The source is UTF-8 and the problem data CP932, so the names are converted first. The second
    // name is in hiragana and must not be taken for the game's own.
    const std::string game = *files::Utf8ToCp932("[ポルカラ]"), other = *files::Utf8ToCp932("[ぽるか]");
    WriteData({{game, kShapes.rows}, {other, kShapes.rows}});
    TForm1& f = Open();
    EXPECT_EQ(f.Controls().Label1->Caption(), "第1問:-------- ポルカラ 作");
    f.eigoClick();
    EXPECT_EQ(f.Controls().Label1->Caption(), "Problem 1: -------- by Porkar");
    f.sentakuClick();
    EXPECT_EQ(f.Controls().ListBox1->Item(1), "Problem 002: -------- by ぽるか");
    f.nihongoClick();
    EXPECT_EQ(f.Controls().ListBox1->Item(0), "第001問:--------ポルカラ 作");
}

TEST_F(LanguageTest, OpenViewsFollowTheSwitch)
{
    WriteData({kShapes, kShapes});
    TForm1& f = Open();
    // The explanation of an unsolved problem is preceded by a question. Answering yes here opens
    // it without a dialog that would wait for a user.
    f.Hooks().ask = [](const std::string&) { return true; };
    f.seisekiClick();
    f.kaisetsuClick();
    f.eigoClick();
    EXPECT_EQ(f.ProgressForm()->Caption(), "Progress");
    EXPECT_EQ(f.ProgressTitle()->Caption(), "Solved 0 / 2");
    // Both problems are unsolved and they fall into different sections, which gives 0/1 twice and
    // 0 / 2 in the title.
    EXPECT_EQ(f.ProgressSections()->Caption(), "Easy 0/1  Hard 0/1  (with help 0)");
    EXPECT_EQ(f.ExplanationForm()->Caption(), "Explanation: problem 1");
    ASSERT_GT(f.ExplanationList()->Count(), 0);
    EXPECT_EQ(f.ExplanationList()->Item(0), "Key D8");
    f.nihongoClick();
    EXPECT_EQ(f.ProgressTitle()->Caption(), "解いた問題 0 / 2");
    EXPECT_EQ(f.ExplanationList()->Item(0), "正解 D8");
}

TEST_F(LanguageTest, TheChoiceIsRememberedAndADamagedOneIsJapanese)
{
    WriteData({kShapes});
    Open().eigoClick();
    // Destroying the window and opening another stands for a new run, which has only the settings
    // to go by.
    form.reset();
    EXPECT_EQ(Open().Caption(), "Porkar Ver2.1") << "remembered for the next run";
    form->UseLanguage("ja");
    form.reset();
    EXPECT_EQ(Open().Caption(), "Porkar Ver2.1") << "a run's own language is not remembered";
    // An unknown code, a list of two, an empty value and the ini form of an invalid QVariant: none
    // of them names one known language.
    for (const char* damaged : {"language=xx\n", "language=en, ja\n", "language=\n", "language=@Invalid()\n"}) {
        // The old window goes before the file is written, so nothing it may save on closing can
        // replace the damaged value.
        form.reset();
        WriteFile("settings.ini", std::string("[General]\n") + damaged);
        EXPECT_EQ(Open().Caption(), "ポルカラVer2.1") << damaged;
        EXPECT_TRUE(form->Menu().nihongo->Checked()) << damaged;
    }
    // An unknown language is refused with false and the window keeps the one it has.
    EXPECT_FALSE(form->UseLanguage("fr"));
    EXPECT_EQ(form->Caption(), "ポルカラVer2.1");
}

// Each English text the window shows, at its longest, within the width its
// control has at the window's size: the message and problem lines up to the
// window's edge, the buttons' captions no wider than the widest Japanese one.
TEST_F(LanguageTest, EveryEnglishTextFitsItsControl)
{
    WriteData({kShapes});
    TForm1& f = Open();
    // All four buttons are measured with the font of Button1, so the widths can be compared with
    // each other.
    const auto buttonWidth = [&](const std::string& text) {
        return QFontMetrics(f.Controls().Button1->Widget()->font()).horizontalAdvance(QString::fromStdString(text));
    };
    auto* bar = f.Window()->findChild<QMenuBar*>();
    // Taken before the switch as the measure for the English bar. Menus that wrapped onto a second
    // row would make the bar higher for the same window width.
    const int japaneseBar = bar->heightForWidth(f.Window()->width());
    int japaneseButtons = 0;
    for (TButton* b : {f.Controls().Button1, f.Controls().Button2, f.Controls().Button3, f.Controls().Button4})
        japaneseButtons = std::max(japaneseButtons, buttonWidth(b->Caption()));

    f.eigoClick();
    for (TButton* b : {f.Controls().Button1, f.Controls().Button2, f.Controls().Button3, f.Controls().Button4})
        EXPECT_LE(buttonWidth(b->Caption()), japaneseButtons) << b->Caption();
    // The lines are gathered after eigoClick, so it is the English texts that are measured.
    std::vector<lang::Text> lines;
    for (const char* m : {play::kPrompt, play::kWatching, play::kWatched, play::kExplaining, play::kNoWinLeft,
                          play::kUndoWins})
        lines.push_back(play::Message(m));
    for (const char* m : {"正解です", "珠数オーバーです", "三々禁です", "四々禁です", "長連禁です", "次はどこかな？",
                          "白五連です"})
        lines.push_back(lang::Translate("Attempt", m));
    lines.push_back(lang::Translate("Editor", play::kJudging));
    lines.push_back(lang::Tr("Editor", "問題を作る 黒%1 白%2").Arg(88).Arg(88));
    lines.push_back(lang::Tr("Editor", "石の数が違います (黒%1 白%2)").Arg(88).Arg(88));
    for (const char* m : {"盤上に五があります", "黒石を置いてください", "一手で五ができます", "黒の勝ちはありません"})
        lines.push_back(lang::Translate("Editor", m));
    // Four moves at once make this a long case of a line whose length depends on the position.
    lines.push_back(lang::Tr("Editor", "初手が複数: %1").Arg("M10 M11 M12 M13"));
    lines.push_back(lang::Tr("Editor", "初手 %1 だけが勝ち").Arg("M10"));
    lines.push_back(lang::Tr("Editor", "%1 はこの白に勝てません").Arg("M10"));
    lines.push_back(lang::Tr("Editor", "%1 は白 %2 で止まる").Arg("M10").Arg("M11"));
    // The problem line of the last problem, credited as generated ones are.
    f.Session().Game().collection.problemAuthor[101] = "\x83\x7c\x83\x8b\x83\x4a\x83\x89";  // ポルカラ
    // With a date, an author and a number of three digits, no part of the problem line is left
    // short.
    f.Session().Game().progress.solvedDate[101] = "26/12/16";
    lines.push_back(play::ProblemLine(f.Session().Game(), 101));
    for (const lang::Text& line : lines) {
        // A label's width follows its text, so its left edge plus its width is where the text
        // really ends.
        f.Controls().Label2->SetCaption(line);
        EXPECT_LE(f.Controls().Label2->Left() + f.Controls().Label2->Width(), f.ClientWidth()) << line.Str();
    }
    EXPECT_EQ(bar->heightForWidth(f.Window()->width()), japaneseBar) << "the menu bar keeps one row";
}

namespace {

// The buttons' texts of the next modal dialog, which is then cancelled.
std::vector<std::string> ButtonsOfNextDialog(const std::function<void()>& open)
{
    std::vector<std::string> texts;
    // A modal dialog holds open() until it closes, so its buttons can only be read from inside its
    // own event loop. The timer fires there every 5 ms until a dialog is active.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is read, so that the texts are gathered once.
        poll.stop();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible())
                texts.push_back(button->text().toStdString());
        // Without this the dialog would stay up and open() would not return.
        dialog->reject();
    });
    poll.start(5);
    open();
    // The order of buttons in a dialog depends on the platform's style. Sorting by bytes makes it
    // fixed, so the expected lists are sorted too: Cancel before OK, but OK before キャンセル.
    std::ranges::sort(texts);
    return texts;
}

}  // namespace

// Qt's standard buttons speak the game's language: Japanese by default, as
// the game does, and English with it. OK reads OK in both, so the game's
// plain message keeps its look.
TEST_F(LanguageTest, StandardButtonsSpeakTheLanguageOfTheGame)
{
    WriteData({kShapes});
    TForm1& f = Open();
    // Japanese comes again after English to show that the buttons also change back.
    const struct { const char* language; std::vector<std::string> yesNo, okCancel, ok; } cases[] = {
        {"ja", {"いいえ(&N)", "はい(&Y)"}, {"OK", "キャンセル"}, {"OK"}},
        {"en", {"&No", "&Yes"}, {"Cancel", "OK"}, {"OK"}},
        {"ja", {"いいえ(&N)", "はい(&Y)"}, {"OK", "キャンセル"}, {"OK"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(f.UseLanguage(c.language));
        EXPECT_EQ(ButtonsOfNextDialog([&] { f.Hooks().ask("まだ解いていません。解説を見ますか？"); }), c.yesNo)
            << c.language;
        EXPECT_EQ(ButtonsOfNextDialog([&] {
                      AskChoiceAndNumber(&f, "新しい問題集", "レベル", {"初級"}, "問題の数", 1, 101, 10, 0);
                  }),
                  c.okCancel)
            << c.language;
        EXPECT_EQ(ButtonsOfNextDialog([&] { Application->MessageBox("正解です", "ポルカラ"); }), c.ok) << c.language;
    }
}

// Every text of the window fits its control in both languages, at the
// designed size and enlarged: the message and problem lines within the
// window, the buttons' captions within the buttons, the problem list's
// lines within the list.
TEST_F(LanguageTest, EveryTextFitsItsControlInBothLanguagesAndSizes)
{
    std::vector<TestProblem> problems(101, kShapes);
    WriteData(problems, std::vector<std::string>(101, "26/12/16"));
    TForm1& f = Open();
    // Authors are indexed by problem number from 1, so the loop runs to 101 inclusive.
    for (int n = 1; n <= 101; ++n)
        f.Session().Game().collection.problemAuthor[static_cast<size_t>(n)] = "\x83\x7c\x83\x8b\x83\x4a\x83\x89";
    const auto width = [](const TControl* c, const std::string& text) {
        return QFontMetrics(c->Widget()->font()).horizontalAdvance(QString::fromStdString(text));
    };
    // The designed size, about one and a half times that, and exactly twice.
    struct Size {
        int width, height;
    } const sizes[] = {{553, 333}, {830, 500}, {1106, 666}};
    for (const char* language : {"ja", "en"}) {
        ASSERT_TRUE(f.UseLanguage(language));
        for (const Size s : sizes) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(s.width) + "x" + std::to_string(s.height));
            f.SetClientSize(s.width, s.height);
            // The resize has to be handled before the controls are measured, or they would still
            // have the places of the size before.
            Settle();
            WindowControls& c = f.Controls();
            // The text must leave at least 8 pixels of the button's width free.
            for (TButton* b : {c.Button1, c.Button2, c.Button3, c.Button4})
                EXPECT_LE(width(b, b->Caption()) + 8, b->Width()) << b->Caption();
            for (const char* m : {play::kPrompt, play::kWatching, play::kWatched, play::kExplaining, play::kNoWinLeft,
                                  play::kUndoWins}) {
                c.Label2->SetCaption(play::Message(m));
                EXPECT_LE(c.Label2->Left() + c.Label2->Width(), f.ClientWidth()) << c.Label2->Caption();
            }
            c.Label1->SetCaption(play::ProblemLine(f.Session().Game(), 101));
            EXPECT_LE(c.Label1->Left() + c.Label1->Width(), f.ClientWidth()) << c.Label1->Caption();
            f.Menu().sentaku->Click();
            // Steps of 50 over 101 rows take rows 0, 50 and 100: the first, the middle and the
            // last.
            for (int i = 0; i < c.ListBox1->Count(); i += 50)
                EXPECT_LE(width(c.ListBox1, c.ListBox1->Item(i)) + 8, c.ListBox1->Width()) << c.ListBox1->Item(i);
            c.ListBox1->Hide();
        }
        // The progress window's lines within it.
        f.Menu().seiseki->Click();
        // Measured once for each language, after the loop has left the window at its largest size.
        for (TLabel* line : {f.ProgressTitle(), f.ProgressSections()})
            EXPECT_LE(line->Left() + width(line, line->Caption()) + 8, f.ProgressForm()->ClientWidth()) << line->Caption();
        f.ProgressForm()->Close();
    }
}
