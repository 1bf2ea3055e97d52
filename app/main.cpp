// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: one instance at a time, then the application and its window.
//   porkar21 [FOLDER]   plays the collection in FOLDER, the working folder
//                       when none is given
#include "files/FolderLock.h"
#include "files/ProgressFile.h"
#include "files/Update.h"
#include "platform/Application.h"
#include "platform/EndRequests.h"
#include "platform/InstanceGuard.h"
#include "ui/MainWindow.h"

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    porkar::InstanceGuard guard("AppMutex");
    porkar::TApplication app(argc, argv);  // takes Qt's own options out of argv
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    // A folder given by name is a collection, which may come without its
    // progress file; the working folder has its files as they are.
    if (argc > 1)
        files::EnsureProgressFile(folder);
    // The session's guard cannot see a game of another session on the same
    // files; the folder's own lock can, and is taken before they are read.
    auto folderLock = std::make_unique<files::FolderLock>(folder);
    if (!guard.Acquired() || folderLock->HeldElsewhere()) {
        app.ShowMessage("ポルカラはすでに起動されています");
        return 0;
    }
    folderLock->RemoveStaleTemporaries();
    // An update killed halfway left its journal: the files are put together
    // before they are read.
    files::FinishInterruptedUpdate(folder, *folderLock);
    try {
        app.SetTitle(kGameTitle);
        app.SetHelpFile("Porkar21.hlp");
        app.SetHelpTitle("ポルカラ ヘルプ");
        TForm1 form(folder);
        form.folderLock = std::move(folderLock);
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
