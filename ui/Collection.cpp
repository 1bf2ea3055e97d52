// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any folder holding a problem file is a collection to play: the menu
// コレクション opens one with a folder chooser or from the recently opened
// ones, which the settings file remembers.
#include <cstring>

#include "files/Opening.h"
#include "files/ProgressFile.h"
#include "platform/Application.h"
#include "train/Calendar.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr const char* kRecentKey = "collections/recent";
// Sets both the number of menu items made and the length at which the stored list is cut.
constexpr size_t kMostRecent = 8;

}  // namespace

void TForm1::CreateRecentItems(TMenuItem* menu)
{
    for (size_t i = 0; i < kMostRecent; ++i) {
        auto* item = new TMenuItem(this);
        // The item keeps its place, not a path, and reads the list when clicked, so it follows
        // later changes. The local copy also keeps the chosen path alive while OpenCollection
        // rewrites the stored list.
        item->OnClick = [this, i] {
            const std::vector<std::string> recent = settings_->ReadStrings(kRecentKey);
            if (i < recent.size())
                OpenCollection(recent[i]);
        };
        menu->Add(item);
        menu_.recentItems.push_back(item);
    }
}

// The recent list, newest first, with opened put at its head.
void TForm1::RefreshRecent(const std::filesystem::path& opened)
{
    std::vector<std::string> recent = settings_->ReadStrings(kRecentKey);
    // An empty path only brings the menu up to date and leaves the stored list alone.
    if (!opened.empty()) {
        // Removed before it is put at the head, so a folder opened again moves up and is not
        // listed twice: A, B, C becomes B, A, C when B is opened. The match is by text, which is
        // why OpenCollection passes a normalized absolute path.
        std::erase(recent, opened.string());
        recent.insert(recent.begin(), opened.string());
        if (recent.size() > kMostRecent)
            recent.resize(kMostRecent);
        settings_->WriteStrings(kRecentKey, recent);
    }
    for (size_t i = 0; i < menu_.recentItems.size(); ++i) {
        // All kMostRecent items exist from the start; those beyond the list are hidden, not
        // deleted.
        menu_.recentItems[i]->SetVisible(i < recent.size());
        if (i < recent.size())
            menu_.recentItems[i]->SetCaption("&" + std::to_string(i + 1) + " " + recent[i]);
    }
}

void TForm1::hirakuClick()
{
    if (controls_.Timer1->Enabled())
        return;
    const std::string folder = hooks_.chooseFolder(lang::Tr("Collection", "コレクションを開く").Str());
    if (!folder.empty())
        OpenCollection(folder);
}

bool TForm1::OpenCollection(const std::filesystem::path& chosen)
{
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(chosen, ec).lexically_normal();
    if (ec || controls_.Timer1->Enabled())
        return false;
    // The open folder counts as success without a reload, so PlayProblem can go straight on to its
    // problem. When the paths cannot be compared, the result is false and the folder is opened in
    // the usual way.
    if (std::filesystem::equivalent(folder, session_.Folder(), ec))
        return true;
    // The way out's save: a failure is told and ends the game, as there.
    if (session_.Unsaved() && !SaveProgress())
        return false;
    files::FolderOpening opening = files::OpenFolder(folder, true);
    if (opening.outcome == files::FolderOpening::Outcome::Busy) {
        hooks_.showMessage(lang::Tr("Window", "ポルカラはすでに起動されています").Str());
        return false;
    }
    // Shown before the refusal is acted on, so a notice that comes with a refusal is still seen.
    if (!opening.notice.Empty())
        hooks_.showMessage(opening.notice.Str());
    if (opening.outcome == files::FolderOpening::Outcome::Refused)
        return false;
    // The problems are read into a separate state, so a failed load leaves the game in play as it
    // was.
    auto loaded = std::make_unique<GameState>();
    loaded->progress.soundOn = menu_.son->Checked();
    if (files::LoadProblems(folder, *loaded) != lsOk) {
        hooks_.showMessage(play::LoadFailureMessage(loaded->loadStatus).Str());
        return false;
    }
    // The old problem is left and its explanation closed while the session still holds the old
    // collection; Adopt then replaces it.
    session_.LeaveProblem();
    CloseExplanation();
    controls_.ListBox1->Hide();
    session_.Adopt(folder, *loaded);
    // Until here folderLock_ keeps the previous folder's lock, so each early return above leaves
    // it in place.
    folderLock_ = std::move(opening.lock);
    // Both items are set from the session after Adopt, so the menu shows the sound setting now in
    // force.
    menu_.son->SetChecked(session_.SoundOn());
    menu_.soff->SetChecked(!session_.SoundOn());
    SetupProblem();
    DrawBoard();
    RefreshProgress();
    // Reached only after a successful opening, so a folder that failed to load does not enter the
    // list.
    RefreshRecent(folder);
    return true;
}

// The trainer chooses among the open collection, the one the game began
// with, the recent ones and every collection made for the player.
void TForm1::CreateTrainer()
{
    std::error_code ec;
    // Taken from the session as it stands now, so this must run before another collection is
    // opened.
    startFolder_ = std::filesystem::absolute(session_.Folder(), ec).lexically_normal();
    TrainerView::Host host;
    host.collections = [this] { return KnownCollections(); };
    host.play = [this](const std::filesystem::path& folder, int n) { return PlayProblem(folder, n); };
    host.tell = [this](const std::string& text) { hooks_.showMessage(text); };
    host.today = [] { return train::Today(); };
    // The data folder is the parent of the packs folder; without a packs folder it stays empty.
    host.dataFolder = [this] { return hooks_.packsFolder.empty() ? std::filesystem::path() : hooks_.packsFolder.parent_path(); };
    host.makeStock = [](const compose::PackRequest& request, const compose::Progress& progress) {
        return compose::MakePack(request, progress);
    };
    trainer_ = std::make_unique<TrainerView>(this, menu_.renshuu, session_, std::move(host));
}

std::vector<std::filesystem::path> TForm1::KnownCollections() const
{
    // One folder may be named more than once, since the open collection can also be the first one
    // or a recent one; nothing is filtered here.
    std::vector<std::filesystem::path> folders = {session_.Folder(), startFolder_};
    for (const std::string& recent : settings_->ReadStrings(kRecentKey))
        folders.push_back(recent);
    std::error_code ec;
    // With the error code, a packs folder that cannot be opened gives no entries instead of an
    // exception.
    if (!hooks_.packsFolder.empty())
        for (const auto& entry : std::filesystem::directory_iterator(hooks_.packsFolder, ec))
            if (entry.is_directory(ec))
                folders.push_back(entry.path());
    return folders;
}

bool TForm1::PlayProblem(const std::filesystem::path& folder, int n)
{
    // OpenCollection stands last because it changes the game; the tests before it refuse without
    // side effects.
    if (controls_.Timer1->Enabled() || session_.Editing() || !OpenCollection(folder))
        return false;
    // The number can be checked only now, against the count of the collection just opened. On a
    // bad number that collection stays open.
    if (n < 1 || n > Game().collection.problemCount)
        return false;
    // OpenCollection returns early for the folder already open and does not hide the list then, so
    // it is done here.
    controls_.ListBox1->Hide();
    StepToProblem(n);
    return true;
}
