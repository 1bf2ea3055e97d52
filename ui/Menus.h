// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the menu bar's table (ui/Menus.cpp).
#pragma once

#include <span>

#include "ui/MainWindow.h"

struct MenuRow {
    int depth;                         // 0 a menu on the bar, 1 its item, 2 an item of a submenu
    porkar::TMenuItem* MenuItems::*item;  // nullptr: the recently opened collections
    const char* caption = nullptr;
    void (TForm1::*onClick)() = nullptr;  // nullptr: a menu or an option
    const char* shortcut = nullptr;
    const char* settingsKey = nullptr;  // an option remembered in the settings
    bool verbatim = false;              // the caption reads the same in every language
};

std::span<const MenuRow> MenuBar();
