// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts the window is made of: its controls, the items of its menu bar
// (built from the table in ui/Menus.cpp) and its ways out to the rest of the
// system, which tests replace to watch them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compose/Pack.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/ProgressBox.h"
#include "platform/Timer.h"

namespace porkar {
class TWorker;
}

// Controls, in creation order. Image1 starts as an empty picture and then
// refers to the face that is shown.
struct WindowControls {
    porkar::TLabel* Label1 = nullptr;
    porkar::TLabel* Label2 = nullptr;
    porkar::TImage* Image1 = nullptr;
    porkar::TImage* Image2 = nullptr;
    porkar::TImage* Image3 = nullptr;
    porkar::TImage* Image4 = nullptr;
    porkar::TImage* Image5 = nullptr;
    porkar::TButton* Button1 = nullptr;
    porkar::TButton* Button2 = nullptr;
    porkar::TButton* Button3 = nullptr;
    porkar::TButton* Button4 = nullptr;
    porkar::TListBox* ListBox1 = nullptr;
    porkar::TMainMenu* MainMenu1 = nullptr;
    porkar::TTimer* Timer1 = nullptr;
    porkar::TTimer* HintTimer = nullptr;  // the hint's mark goes with it
    porkar::TWorker* Worker1 = nullptr;   // the composer's verdicts
    // Making a new pack: its worker, its progress box and the timer that
    // brings the worker's count to the box.
    porkar::TWorker* PackWorker = nullptr;
    porkar::TProgressBox* Progress1 = nullptr;
    porkar::TTimer* PackTimer = nullptr;
};

struct MenuItems {
    porkar::TMenuItem* game = nullptr;
    porkar::TMenuItem* sentaku = nullptr;
    porkar::TMenuItem* oto = nullptr;
    porkar::TMenuItem* son = nullptr;
    porkar::TMenuItem* soff = nullptr;
    porkar::TMenuItem* owari = nullptr;
    porkar::TMenuItem* herupu = nullptr;
    // The help menu for a stuck player, between the game and the help.
    porkar::TMenuItem* tasuke = nullptr;
    porkar::TMenuItem* hinto = nullptr;
    porkar::TMenuItem* kaitou = nullptr;
    porkar::TMenuItem* kaisetsu = nullptr;
    porkar::TMenuItem* modosu = nullptr;
    porkar::TMenuItem* seiseki = nullptr;
    porkar::TMenuItem* korekushon = nullptr;
    porkar::TMenuItem* hiraku = nullptr;
    porkar::TMenuItem* atarashii = nullptr;
    std::vector<porkar::TMenuItem*> recentItems;
    // Composing a problem; all but the first shown only while composing.
    porkar::TMenuItem* tsukuru = nullptr;
    porkar::TMenuItem* kuwaeru = nullptr;
    porkar::TMenuItem* kakidasu = nullptr;
    porkar::TMenuItem* yameru = nullptr;
    // The trainer's menu; its items and its record window are the trainer's.
    porkar::TMenuItem* renshuu = nullptr;
    // The board's optional marks, remembered in the settings file.
    porkar::TMenuItem* hyouji = nullptr;
    porkar::TMenuItem* zahyou = nullptr;
    porkar::TMenuItem* saigo = nullptr;
    porkar::TMenuItem* kinshu = nullptr;
    porkar::TMenuItem* kachisuji = nullptr;
    porkar::TMenuItem* kopii = nullptr;
    // The language of every text, remembered in the settings file.
    porkar::TMenuItem* gengo = nullptr;
    porkar::TMenuItem* nihongo = nullptr;
    porkar::TMenuItem* eigo = nullptr;
};

// Ways of ending the process and of telling the user, replaceable so that
// tests can watch them instead of losing the test process.
struct WindowHooks {
    std::function<void(int status)> exitProcess;
    std::function<void(const std::string& text)> showMessage;
    std::function<bool(const std::string& question)> ask;
    std::function<std::string(const std::string& caption)> chooseFolder;
    std::function<std::optional<std::string>(const std::string& question, const std::string& start)> askText;
    std::function<std::string()> chooseSaveFile;
    // Asks for a new pack's level and size, the level startChoice (from 0) shown first.
    std::function<std::optional<porkar::ChoiceAndNumber>(int startChoice)> askPack;
    std::function<std::optional<std::vector<compose::Problem>>(const compose::PackRequest&, const compose::Progress&)>
        makePack;
    // Where new packs are made, one folder each.
    std::filesystem::path packsFolder;
    std::function<void(const std::string& path)> playSound;
    std::function<std::string()> today;
};
