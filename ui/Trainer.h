// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu 練習 and the record window: the trainer (train/) shown. It chooses
// among the collections the player knows (the one the game started with,
// the one open, the recently opened ones and the generated stock) and has
// the window play what it chose.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compose/Pack.h"
#include "files/History.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/Plot.h"
#include "platform/Worker.h"
#include "train/Coach.h"

namespace play {
class Session;
}

class TrainerView {
public:
    struct Host {
        // The collections to choose from, the open one first.
        std::function<std::vector<std::filesystem::path>()> collections;
        // Plays problem n of the collection in folder; false, told, when it
        // cannot.
        std::function<bool(const std::filesystem::path& folder, int n)> play;
        std::function<void(const std::string& text)> tell;
        std::function<std::string()> today;  // YYYY-MM-DD
        // The player's data folder: the built-in collection is kept in its
        // "daily" when no known folder holds the day's problem, and the
        // generated stock in its "stock". Empty when there is none.
        std::function<std::filesystem::path()> dataFolder;
        // Makes the stock's problems, on the trainer's worker at low
        // priority; none: no stock is kept.
        std::function<std::optional<std::vector<compose::Problem>>(const compose::PackRequest&,
                                                                   const compose::Progress&)>
            makeStock;
    };

    TrainerView(porkar::TForm* owner, porkar::TMenuItem* menu, const play::Session& session, Host host);
    ~TrainerView();

    // The commands of the menu.
    void Next(train::Aim aim);
    void Daily();
    void ToggleStreak();
    void ChooseTheme(std::optional<Motif> theme);
    void ShowRecord();
    // Ends the stock's making; nothing runs on after it.
    void Stop();
    // No stock is being made.
    bool StockIdle() const;

    // What the tests look at.
    porkar::TMenuItem* Item(const std::string& source) const;
    porkar::TForm* RecordForm() const { return form_.get(); }
    porkar::TListBox* Attempts() const { return attempts_; }
    porkar::TPlot* Course() const { return course_; }
    std::vector<porkar::TLabel*> Summary() const { return {rating_, streaks_, sections_, themes_[0], themes_[1]}; }
    Host& Hosting() { return host_; }

private:
    void CreateItems(porkar::TForm* owner, porkar::TMenuItem* menu);
    std::vector<files::Attempt> KnowAll();
    void Play(const train::Problem& problem);
    void RefreshRecord();
    void OpenAttempt(int row);
    std::filesystem::path StockFolder() const;
    void KeepStock(const std::vector<files::Attempt>& history);
    void StockMade(const std::filesystem::path& folder, bool written);

    const play::Session& session_;
    Host host_;
    train::Coach coach_;
    std::vector<std::pair<std::string, porkar::TMenuItem*>> items_;  // by source text
    porkar::TMenuItem* streak_ = nullptr;
    std::vector<porkar::TMenuItem*> themeItems_;  // all, then each motif
    std::optional<Motif> theme_;
    std::unique_ptr<porkar::TForm> form_;
    porkar::TLabel *rating_ = nullptr, *streaks_ = nullptr, *sections_ = nullptr, *themes_[2] = {};
    porkar::TPlot* course_ = nullptr;
    porkar::TListBox* attempts_ = nullptr;
    std::vector<files::Attempt> shown_;  // the list's attempts, newest first
    porkar::TWorker* stockWorker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stockCancel_;
    bool stocking_ = false, stockFailed_ = false;
};
