// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: Japanese, the texts as written, or English
// from the translation built into the program.
#pragma once

#include <string>

namespace porkar {

// "ja" or "en"; anything else is not a language of the game.
bool IsLanguage(const std::string& code);
// Switches every text of every window at once, and the standard buttons of
// Qt's dialogs opened from then on. False, and nothing changed, for an
// unknown code or a translation that cannot be loaded.
bool SetLanguage(const std::string& code);
std::string CurrentLanguage();

}  // namespace porkar
