// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: title, help file, the message dialogs, the box for
// an exception that reaches the event loop, and the event loop itself.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "lang/Text.h"

class QWidget;

namespace porkar {

class TForm;
class PorkarQApplication;

constexpr int HELP_CONTENTS = 3;

class TApplication {
public:
    // Sets up Qt; argv[0] gives the default title.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Until SetTitle, the executable's name without directory and extension,
    // every letter after the first in lower case ("Porkar21").
    std::string Title() const { return title_.Str(); }
    void SetTitle(const lang::Text& title);
    void SetTitle(const std::string& title) { SetTitle(lang::Text::Verbatim(title)); }
    std::string HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& name) { helpFile_ = name; }
    // The help window's caption; the application's title when empty.
    void SetHelpTitle(const lang::Text& title) { helpTitle_ = title; }

    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Modal box with one OK button and no icon.
    void MessageBox(const std::string& text, const std::string& caption);
    // The same, captioned with the application's title.
    void ShowMessage(const std::string& text);
    // A folder the user chooses, or empty when the dialog is cancelled.
    std::string ChooseFolder(const std::string& caption, const std::string& start);
    // Modal question with Yes and No; true for Yes.
    bool Ask(const std::string& text, const std::string& caption);
    // A line of text the user types, starting from start; nothing when the
    // dialog is cancelled.
    std::optional<std::string> AskText(const std::string& text, const std::string& caption, const std::string& start);
    // A file name the user chooses to write, or empty when cancelled.
    std::string ChooseSaveFile(const std::string& caption, const std::string& start);
    // The message with the title as caption, an error icon and OK.
    void ShowException(const std::exception& e);

    // HELP_CONTENTS opens the help window beside the main form; other
    // commands are not supported and return false.
    bool HelpCommand(int command, int data);
    QWidget* HelpWindow() const { return helpWindow_; }

    // Shows the main form and runs the event loop until quit.
    int Run();
    // Runs fn once the current event (a paint, say) has been handled, so
    // that it may open a modal box.
    void RunAfterEvent(std::function<void()> fn);

    // Titles reach the X server's legacy WM_NAME through the C library's
    // multibyte conversion, which reads Qt's UTF-8 as the locale's character
    // type: where that is not UTF-8 (LC_ALL=C), switch LC_CTYPE alone to a
    // UTF-8 locale. False when none exists.
    static bool UseUtf8CharacterType();
    static std::string DefaultTitle(const std::string& executablePath);
    // The help file's HTML twin ("X.hlp" -> "X.html") in the working folder,
    // then the executable's folder, then dataDir; empty when none exists.
    static std::string FindHelpFile(const std::string& helpFile, const std::string& exeDir, const std::string& dataDir);

private:
    std::unique_ptr<PorkarQApplication> app_;
    lang::Text title_;
    std::string helpFile_;
    lang::Text helpTitle_;
    TForm* mainForm_ = nullptr;
    QWidget* helpWindow_ = nullptr;
};

// The one application object, set by the TApplication constructor.
extern TApplication* Application;

}  // namespace porkar
