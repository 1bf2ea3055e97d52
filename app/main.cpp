// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: one instance at a time, then the application and its window.
//   porkar21 [--language ja|en] [FOLDER]
//     FOLDER      plays the collection in FOLDER, the working folder when
//                 none is given
//     --language  the language of this run, over the one chosen in the game
#include "files/Opening.h"
#include "lang/Version.h"
#include "platform/Application.h"
#include "platform/EndRequests.h"
#include "platform/InstanceGuard.h"
#include "platform/Language.h"
#include "ui/MainWindow.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsageLine = "usage: porkar21 [--language ja|en] [FOLDER]\n";
constexpr const char* kUsageMore =
    "Renju puzzles: Black makes five with at most four stones under the renju restrictions.\n"
    "  FOLDER      plays the collection in FOLDER (its PORKAR21.REN); the working folder by default\n"
    "  --language  shows the game in Japanese (ja) or English (en) for this run\n"
    "  --help      shows this text\n"
    "  --version   shows the version\n";

struct Options {
    std::optional<std::string> language;
    std::optional<std::string> folder;
    bool bad = false;
};

// What is left of the command line once Qt took its own options.
Options ReadOptions(int argc, char** argv)
{
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--language" && i + 1 < args.size())
            options.language = args[++i];
        else if (a.rfind("--language=", 0) == 0)
            options.language = a.substr(11);
        else if (a.rfind("--", 0) == 0 || options.folder)
            options.bad = true;
        else
            options.folder = a;
    }
    if (options.language && !porkar::IsLanguage(*options.language))
        options.bad = true;
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    // Asked without a display, before anything else starts.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return (std::fputs(kUsageLine, stdout) < 0) | (std::fputs(kUsageMore, stdout) < 0);
        if (std::strcmp(argv[i], "--version") == 0)
            return std::fputs(lang::VersionText("porkar21").c_str(), stdout) < 0;
    }
    porkar::InstanceGuard guard("AppMutex");
    porkar::TApplication app(argc, argv);  // takes Qt's own options out of argv
    const Options options = ReadOptions(argc, argv);
    if (options.bad) {
        std::fputs(kUsageLine, stderr);
        return 2;
    }
    if (options.language)
        porkar::SetLanguage(*options.language);
    const std::filesystem::path folder = options.folder.value_or(".");
    // The session's guard cannot see a game of another session on the same
    // files; the folder's own lock can. A folder given by name is a
    // collection, which may come without its progress file; the working
    // folder has its files as they are.
    files::FolderOpening opening;
    if (guard.Acquired())
        opening = files::OpenFolder(folder, options.folder.has_value());
    if (!guard.Acquired() || opening.outcome == files::FolderOpening::Outcome::Busy) {
        app.ShowMessage(lang::Tr("Window", "ポルカラはすでに起動されています").Str());
        return 0;
    }
    if (!opening.notice.Empty())
        app.ShowMessage(opening.notice.Str());
    if (opening.outcome == files::FolderOpening::Outcome::Refused)
        return 1;
    try {
        app.SetTitle(GameTitle());
        app.SetHelpFile("Porkar21.hlp");
        app.SetHelpTitle(lang::Tr("Window", "ポルカラ ヘルプ"));
        TForm1 form(folder);
        if (options.language)
            form.UseLanguage(*options.language);
        form.HoldLock(std::move(opening.lock));
        app.SetMainForm(&form);
        // A signal or the end of the session closes the window: the same way
        // out as 終了, saving when something changed.
        porkar::EndRequests endRequests([&form] { form.Close(); });
        return app.Run();
    } catch (const std::exception& e) {
        app.ShowException(e);
        return 1;
    }
}
