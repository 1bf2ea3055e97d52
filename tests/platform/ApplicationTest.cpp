// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "TestForm.h"
#include "platform/Application.h"
#include "platform/Controls.h"

using namespace porkar;

namespace {

// Starts out blank on purpose: the exception test waits until the caption is no longer empty to
// learn that a box has come up.
struct BoxSeen {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Closes the next modal box once it is up, noting what it showed.
void CloseNextBox(BoxSeen& seen)
{
    // The timer lives on the heap because this function returns before the box exists. A modal box
    // runs its own event loop, and the timer ticks inside that loop. Each call closes one box, so
    // a test that expects two boxes calls this twice.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&seen, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The box is read before accept() closes it. The lambda writes through a reference, so the
        // caller's BoxSeen must outlive the timer.
        seen = {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())};
        box->accept();
        // The code runs inside the timer's own signal, so the timer is deleted later from the
        // event loop and not on the spot.
        poll->deleteLater();
    });
    poll->start(5);
}

struct TitleCase {
    const char* path;
    const char* title;
};

class DefaultTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitle, IsTheExecutableNameWithTheRestInLowerCase)
{
    EXPECT_EQ(TApplication::DefaultTitle(GetParam().path), GetParam().title);
}

// The folder and the extension go, the first letter stays as it is and the rest turns to lower
// case: "PORKAR21.EXE" gives "Porkar21", while "porkar21" keeps its small p. "/x/P" has no rest to
// lower.
INSTANTIATE_TEST_SUITE_P(Names, DefaultTitle,
                         ::testing::Values(TitleCase{"/opt/game/PORKAR21.EXE", "Porkar21"},
                                           TitleCase{"porkar21", "porkar21"},
                                           TitleCase{"./PorKar21", "Porkar21"}, TitleCase{"/x/P", "P"}));

TEST(Application, ShowMessageIsCaptionedWithTheTitle)
{
    // Application is shared by all tests in the process and another test changes its title, so the
    // check uses whatever title is set now.
    const std::string title = Application->Title();
    BoxSeen seen;
    // Has to come before ShowMessage, which does not return until the box is closed.
    CloseNextBox(seen);
    Application->ShowMessage("ポルカラはすでに起動されています");
    EXPECT_EQ(seen.caption.toStdString(), title);
    EXPECT_EQ(seen.text.toStdString(), "ポルカラはすでに起動されています");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, 1);
}

TEST(Application, ExceptionInAHandlerShowsTheErrorBoxAndTheLoopGoesOn)
{
#if defined(__SANITIZE_ADDRESS__)
    // Qt is not exception-safe: the event an exception unwinds through is
    // never freed, and some of it only goes astray once the loop has moved
    // on. That is Qt's leak, not ours; CTest runs this test in a process of
    // its own, so leak checking stays off for the rest of it.
    __lsan_disable();
#endif
    // A title known to this test, so that the caption of the error box can be compared with a
    // fixed text.
    Application->SetTitle("ポルカラVer2.1");
    TestForm t;
    auto* button = new TButton(&t.form);
    button->SetBounds(0, 0, 60, 20);
    button->OnClick = [] { throw std::runtime_error("壊れた"); };
    BoxSeen seen;
    CloseNextBox(seen);
    PressThroughWindow(button->Widget(), {5, 5});
    // Waits up to 100 times 5 ms, about half a second, and stops as soon as the box has been
    // noted.
    for (int i = 0; i < 100 && seen.caption.isEmpty(); ++i) QTest::qWait(5);
    EXPECT_EQ(seen.caption.toStdString(), "ポルカラVer2.1");
    EXPECT_EQ(seen.text.toStdString(), "壊れた");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);

    // The same again from a paint handler, which is reached by a paint event and not by a mouse
    // press.
    t.form.OnPaint = [] { throw std::runtime_error("描けない"); };
    CloseNextBox(seen);
    t.form.Invalidate();
    // seen still holds the first box, so a test for an empty caption would end this loop at once.
    // It waits for the new text instead.
    for (int i = 0; i < 100 && seen.text != QString::fromUtf8("描けない"); ++i) QTest::qWait(5);
    EXPECT_EQ(seen.text.toStdString(), "描けない");
    // Without this a later repaint would throw again, and no timer would be there to close the
    // box.
    t.form.OnPaint = nullptr;

    // A plain handler must still be reached after two exceptions, which shows that events are
    // still being delivered.
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    PressThroughWindow(button->Widget(), {5, 5});
    EXPECT_EQ(clicks, 1);
}

TEST(Application, RunAfterEventRunsOutsideThePaintThatAskedForIt)
{
    TForm form;
    form.SetClientSize(100, 100);
    // painting is true only while OnPaint runs. The deferred function copies it at the moment it
    // is called, so ranInsidePaint tells whether it ran within the handler.
    bool painting = false, ranInsidePaint = false, ran = false;
    form.OnPaint = [&] {
        painting = true;
        Application->RunAfterEvent([&] {
            ran = true;
            ranInsidePaint = painting;
        });
        painting = false;
    };
    form.Show();
    // At most five passes of the event loop, so a function that is never called fails the test and
    // does not hang it.
    for (int i = 0; i < 5 && !ran; ++i) QApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ranInsidePaint);
}

// Gives each test three empty folders and makes cwd the working folder. The working folder belongs
// to the whole process, so the old one is kept and put back.
class HelpFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cwd.isValid() && exe.isValid() && data.isValid());
        saved = std::filesystem::current_path();
        std::filesystem::current_path(cwd.path().toStdString());
    }
    void TearDown() override { std::filesystem::current_path(saved); }

    // Writes the .html name although Find() asks for the .hlp one. The file is closed when f goes
    // out of scope, so its content is on disk before the next lookup.
    static void Put(const QTemporaryDir& dir, const char* body)
    {
        QFile f(dir.filePath("Porkar21.html"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    std::string Find() const
    {
        return TApplication::FindHelpFile("Porkar21.hlp", exe.path().toStdString(), data.path().toStdString());
    }

    // The folders are removed when these members are destroyed, which is after TearDown has moved
    // the process out of cwd.
    QTemporaryDir cwd, exe, data;
    std::filesystem::path saved;
};

TEST_F(HelpFiles, WorkingFolderComesFirstThenTheProgramsThenTheDataFolder)
{
    EXPECT_EQ(Find(), "");
    // The files are added from the last place searched to the first, and the earlier ones stay.
    // Each new result therefore shows that the new folder wins over those before it.
    Put(data, "data");
    EXPECT_EQ(Find(), data.filePath("Porkar21.html").toStdString());
    Put(exe, "exe");
    EXPECT_EQ(Find(), exe.filePath("Porkar21.html").toStdString());
    Put(cwd, "cwd");
    // Compared with current_path() and not with cwd.path(), since the system may spell the same
    // folder differently, for example when a symbolic link leads to it.
    EXPECT_EQ(std::filesystem::path(Find()).parent_path(), std::filesystem::current_path());
}

TEST_F(HelpFiles, HelpWindowShowsTheFileOrSaysItIsMissing)
{
    TestForm t;
    Application->SetMainForm(&t.form);
    Application->SetHelpFile("Porkar21.hlp");
    ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    // The same pointer is used after the later HelpCommand calls, so the test relies on the help
    // window being reused and not made anew.
    auto* browser = qobject_cast<QTextBrowser*>(Application->HelpWindow());
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(browser->isWindow());
    EXPECT_EQ(browser->parentWidget(), t.form.Window());
    EXPECT_EQ(browser->toPlainText().toStdString(), "ヘルプファイル Porkar21.hlp が見つかりません");
    EXPECT_EQ(browser->windowTitle(), QString::fromStdString(Application->Title()));
    Application->SetHelpTitle(lang::Text::Verbatim("ポルカラ ヘルプ"));
    ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    EXPECT_EQ(browser->windowTitle(), QString::fromUtf8("ポルカラ ヘルプ")) << "a title of its own";
    // Application outlives this test, so the title of its own is taken back.
    Application->SetHelpTitle({});

    // The file appears only now, with the window already open. The next HelpCommand has to look
    // for it again and replace the message with the page.
    Put(cwd, "<html><body><h1>遊び方</h1><p>黒の手番</p></body></html>");
    ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    EXPECT_TRUE(browser->toPlainText().startsWith(QString::fromUtf8("遊び方")));
    // The cursor at 0 means the page is shown from its beginning.
    EXPECT_EQ(browser->textCursor().position(), 0);
    // The form is a local of this test, so Application must let go of it before it is destroyed.
    Application->SetMainForm(nullptr);
}

// A picture the page names may be a FIFO or a device: the page opens without it.
TEST_F(HelpFiles, APictureThatIsNoFileIsLeftOut)
{
    TestForm t;
    Application->SetMainForm(&t.form);
    Application->SetHelpFile("Porkar21.hlp");
    // Opening a FIFO for reading waits until somebody writes to it, and /dev/zero has no end.
    // Loading either as a picture could hang the program, and with it this test.
    ASSERT_EQ(::mkfifo(cwd.filePath("fifo.png").toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", cwd.filePath("zero.png").toLocal8Bit().constData()), 0);
    Put(cwd, "<html><body><p>盤面</p><img src=\"fifo.png\"><img src=\"zero.png\"></body></html>");
    ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    auto* browser = qobject_cast<QTextBrowser*>(Application->HelpWindow());
    ASSERT_NE(browser, nullptr);
    QApplication::processEvents();
    browser->grab();  // lays the page out, which loads its pictures
    EXPECT_TRUE(browser->toPlainText().startsWith(QString::fromUtf8("盤面")));
    Application->SetMainForm(nullptr);
}

}  // namespace
