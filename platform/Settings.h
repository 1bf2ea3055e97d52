// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings beside the game's files: the per-user settings file
// of the desktop (under the XDG config folder). A damaged or unwritable file
// reads as the defaults and is never an error.
#pragma once

#include <memory>
#include <string>

class QSettings;

namespace porkar {

class TSettings {
public:
    // file empty: the standard per-user file of the program.
    explicit TSettings(const std::string& file = {});
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    bool ReadBool(const std::string& key, bool fallback) const;
    void WriteBool(const std::string& key, bool value);

private:
    std::unique_ptr<QSettings> settings_;
};

// Puts text on the desktop's clipboard, and reads it back.
void SetClipboardText(const std::string& text);
std::string ClipboardText();

}  // namespace porkar
