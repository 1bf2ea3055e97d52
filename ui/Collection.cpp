// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any folder holding a problem file is a collection to play: the menu
// コレクション opens one with a folder chooser or from the recently opened
// ones, which the settings file remembers.
#include <cstring>

#include "files/Opening.h"
#include "files/ProgressFile.h"
#include "platform/Application.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr const char* kRecentKey = "collections/recent";
constexpr size_t kMostRecent = 8;

}  // namespace

void TForm1::CreateRecentItems(TMenuItem* menu)
{
    for (size_t i = 0; i < kMostRecent; ++i) {
        auto* item = new TMenuItem(this);
        item->OnClick = [this, i] {
            const std::vector<std::string> recent = settings_->ReadStrings(kRecentKey);
            if (i < recent.size())
                OpenCollection(recent[i]);
        };
        menu->Add(item);
        recentItems.push_back(item);
    }
}

// The recent list, newest first, with opened put at its head.
void TForm1::RefreshRecent(const std::filesystem::path& opened)
{
    std::vector<std::string> recent = settings_->ReadStrings(kRecentKey);
    if (!opened.empty()) {
        std::erase(recent, opened.string());
        recent.insert(recent.begin(), opened.string());
        if (recent.size() > kMostRecent)
            recent.resize(kMostRecent);
        settings_->WriteStrings(kRecentKey, recent);
    }
    for (size_t i = 0; i < recentItems.size(); ++i) {
        recentItems[i]->SetVisible(i < recent.size());
        if (i < recent.size())
            recentItems[i]->SetCaption("&" + std::to_string(i + 1) + " " + recent[i]);
    }
}

void TForm1::hirakuClick()
{
    if (Timer1->Enabled())
        return;
    const std::string folder = chooseFolder();
    if (!folder.empty())
        OpenCollection(folder);
}

bool TForm1::OpenCollection(const std::filesystem::path& chosen)
{
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(chosen, ec).lexically_normal();
    if (ec || Timer1->Enabled())
        return false;
    if (std::filesystem::equivalent(folder, session_.Folder(), ec))
        return true;
    // The way out's save: a failure is told and ends the game, as there.
    if (session_.Unsaved() && !SaveProgress())
        return false;
    files::FolderOpening opening = files::OpenFolder(folder, true);
    if (opening.outcome == files::FolderOpening::Outcome::Busy) {
        showMessage(lang::Tr("Window", "ポルカラはすでに起動されています").Str());
        return false;
    }
    if (!opening.notice.Empty())
        showMessage(opening.notice.Str());
    if (opening.outcome == files::FolderOpening::Outcome::Refused)
        return false;
    auto loaded = std::make_unique<GameState>();
    loaded->progress.soundOn = son->Checked();
    if (files::LoadProblems(folder, *loaded) != lsOk) {
        showMessage(play::LoadFailureMessage(loaded->loadStatus).Str());
        return false;
    }
    session_.LeaveProblem();
    CloseExplanation();
    ListBox1->Hide();
    session_.Adopt(folder, *loaded);
    folderLock = std::move(opening.lock);
    son->SetChecked(session_.SoundOn());
    soff->SetChecked(!session_.SoundOn());
    SetupProblem();
    DrawBoard();
    RefreshProgress();
    RefreshRecent(folder);
    return true;
}
