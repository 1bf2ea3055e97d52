// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// New problems on demand: a level and a number are asked for, the generator
// makes the pack on worker threads while a progress box offers to cancel,
// and the pack is written as a new collection folder and opened. A cancel
// writes nothing.
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/ProgressBox.h"
#include "platform/Timer.h"
#include "platform/Worker.h"
#include "play/Record.h"
#include "train/Calendar.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr int kDefaultPackSize = 10;
// The level last asked for, 1 for 初級 upwards, kept in the settings.
constexpr const char* kPackLevelKey = "newCollection/level";

std::filesystem::path PacksFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "porkar21" / "collections";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "porkar21" / "collections";
    return {};
}

// A folder name not taken yet: the date and the level, then -2, -3, ...
std::filesystem::path NewPackFolder(const std::filesystem::path& packs, const std::string& level)
{
    std::error_code ec;
    if (packs.empty())
        return {};
    std::filesystem::create_directories(packs, ec);
    const std::string base = train::Today() + "-" + level;
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path folder = packs / (n == 1 ? base : base + "-" + std::to_string(n));
        if (!std::filesystem::exists(folder, ec) && !ec)
            return folder;
    }
    return {};
}

// The level's name as the player reads it, in the folder's name too.
std::string LevelText(compose::Level level) { return play::SectionName(compose::LevelName(level)).Str(); }
// Every level of solver/Sections.h, lowest first: choice i is level i + 1.
std::vector<std::string> LevelChoices()
{
    std::vector<std::string> choices;
    for (size_t level = 1; level <= std::size(kSections); ++level)
        choices.push_back(LevelText(static_cast<compose::Level>(level)));
    return choices;
}

// The choice of the level remembered, or the first level for none or a
// value that names no level.
int RememberedLevelChoice(const std::vector<std::string>& remembered)
{
    for (size_t level = 1; level <= std::size(kSections); ++level)
        if (remembered == std::vector<std::string>{std::to_string(level)})
            return static_cast<int>(level) - 1;
    return 0;
}

}  // namespace

void TForm1::CreatePackMaking()
{
    hooks_.askPack = [this](int startChoice) {
        return AskChoiceAndNumber(this, lang::Tr("Collection", "新しい問題集").Str(),
                                  lang::Tr("Collection", "レベル").Str(), LevelChoices(),
                                  lang::Tr("Collection", "問題の数").Str(), 1, kMaxProblems, kDefaultPackSize,
                                  startChoice);
    };
    hooks_.makePack = [](const compose::PackRequest& request, const compose::Progress& progress) {
        return compose::MakePack(request, progress,
                                 static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    };
    hooks_.packsFolder = PacksFolder();
    controls_.PackWorker = new TWorker(this);
    controls_.Progress1 = new TProgressBox(this);
    controls_.PackTimer = new TTimer(this);
    controls_.PackTimer->SetEnabled(false);
    controls_.PackTimer->SetInterval(100);
    controls_.PackTimer->OnTimer = [this] {
        if (packDone_)
            controls_.Progress1->SetValue(*packDone_);
    };
}

void TForm1::atarashiiClick()
{
    StopPlayback();
    if (Busy() || packCancel_)
        return;
    const std::optional<ChoiceAndNumber> asked = hooks_.askPack(RememberedLevelChoice(settings_->ReadStrings(kPackLevelKey)));
    if (!asked)
        return;
    settings_->WriteStrings(kPackLevelKey, {std::to_string(asked->choice + 1)});
    const auto level = static_cast<compose::Level>(asked->choice + 1);
    const std::filesystem::path folder = NewPackFolder(hooks_.packsFolder, LevelText(level));
    // Asked before the minutes of making: a folder that cannot be made then
    // would cost them all.
    if (folder.empty() || !compose::PackFolderError(folder.string()).empty()) {
        hooks_.showMessage(lang::Tr("Collection", "問題集のフォルダが作れません").Str());
        return;
    }
    auto cancel = packCancel_ = std::make_shared<std::atomic<bool>>(false);
    auto done = packDone_ = std::make_shared<std::atomic<int>>(0);
    controls_.Progress1->OnCancel = [cancel] { *cancel = true; };
    controls_.Progress1->Open(lang::Tr("Collection", "新しい問題集").Str(),
                    lang::Tr("Collection", "%1の問題を作っています").Arg(LevelText(level)).Str(), asked->number);
    controls_.PackTimer->SetEnabled(true);
    const compose::PackRequest request{level, asked->number, std::random_device{}()};
    controls_.PackWorker->Post([this, request, folder, cancel, done, make = hooks_.makePack] {
        const auto made = make(request, [cancel, done](int doneNow, int) {
            *done = doneNow;
            return !*cancel;
        });
        const std::string failure = made ? compose::WritePack(*made, folder.string()) : std::string();
        return std::function<void()>(
            [this, made = made.has_value(), failure, folder] { FinishPack(made, failure, folder); });
    });
}

// The pack is made, or the making was cancelled: the box goes, and a made
// pack is opened as the collection to play.
void TForm1::FinishPack(bool made, const std::string& failure, const std::filesystem::path& folder)
{
    controls_.PackTimer->SetEnabled(false);
    controls_.Progress1->Close();
    packCancel_.reset();
    packDone_.reset();
    if (!made)
        return;
    if (!failure.empty())
        return hooks_.showMessage(lang::Tr("Collection", "問題集が書き込めません (%1)").Arg(failure).Str());
    OpenCollection(folder);
}

TForm1::~TForm1()
{
    if (packCancel_)
        *packCancel_ = true;
}

// The way out: a pack being made is given up, and nothing runs on.
void TForm1::StopWorkers()
{
    if (packCancel_)
        *packCancel_ = true;
    controls_.PackWorker->Stop();
    controls_.Worker1->Stop();
    trainer_->Stop();
}
