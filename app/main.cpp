// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: one instance at a time, then the application and its window.
#include "files/FolderLock.h"
#include "files/Update.h"
#include "platform/Application.h"
#include "platform/EndRequests.h"
#include "platform/InstanceGuard.h"
#include "ui/MainWindow.h"

#include <exception>

int main(int argc, char** argv)
{
    porkar::InstanceGuard guard("AppMutex");
    // The session's guard cannot see a game of another session on the same
    // files; the folder's own lock can, and is taken before they are read.
    files::FolderLock folderLock(".");
    porkar::TApplication app(argc, argv);
    if (!guard.Acquired() || folderLock.HeldElsewhere()) {
        app.ShowMessage("ポルカラはすでに起動されています");
        return 0;
    }
    folderLock.RemoveStaleTemporaries();
    // An update killed halfway left its journal: the files are put together
    // before they are read.
    files::FinishInterruptedUpdate(".", folderLock);
    try {
        app.SetTitle("ポルカラVer2.1");
        app.SetHelpFile("Porkar21.hlp");
        app.SetHelpTitle("ポルカラ ヘルプ");
        TForm1 form;
        form.folderLock = &folderLock;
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
