// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up from the data files, the report of a failed load, and every way
// out of the game.
#include "files/ProgressFile.h"
#include "platform/Application.h"
#include "platform/Worker.h"
#include "play/Attempt.h"
#include "ui/MainWindow.h"

using namespace porkar;

void TForm1::FormCreate()
{
    session_.Load(menu_.son->Checked());
    menu_.son->SetChecked(session_.SoundOn());
    menu_.soff->SetChecked(!session_.SoundOn());
    SetupProblem();
}

// A failed load is told over the board that the first paint has drawn; the
// box opens once that paint is on the screen, then the program ends.
void TForm1::ReportLoadStatus()
{
    if (Game().loadStatus == lsOk || loadReported_)
        return;
    loadReported_ = true;
    const std::string text = play::LoadFailureMessage(Game().loadStatus).Str();
    auto report = [this, text] {
        hooks_.showMessage(text);
        hooks_.exitProcess(1);
    };
    if (Application)
        Application->RunAfterEvent(report);
    else
        report();
}

// Returns false after a failure has been told and the process ended.
bool TForm1::SaveProgress()
{
    const files::SaveResult result = session_.Save();
    if (result == files::SaveResult::Ok)
        return true;
    hooks_.showMessage(files::SaveMessage(result).Str());
    hooks_.exitProcess(1);
    return false;
}

// A change is saved the moment it is made, so that no way of dying later can
// lose it. A failure keeps it in memory: the next change and the way out try
// again, and only the way out tells of a failure.
void TForm1::SaveChange()
{
    if (session_.Unsaved())
        session_.Save();
}

void TForm1::Quit()
{
    // No job may run on while the process ends.
    StopWorkers();
    session_.EndUnfinishedAttempt();
    if (session_.Unsaved() && !SaveProgress())
        return;
    hooks_.exitProcess(0);
}

void TForm1::owariClick() { Quit(); }
void TForm1::Button4Click() { Quit(); }

void TForm1::FormCloseQuery(bool& canClose)
{
    canClose = false;
    Quit();
}

void TForm1::herupuClick() { Application->HelpCommand(HELP_CONTENTS, 0); }
