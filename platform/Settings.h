// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings beside the game's files: the per-user settings file
// of the desktop ($XDG_CONFIG_HOME/porkar21/porkar21.ini). A damaged or
// unwritable file reads as the defaults and is never an error. Only a
// regular file of at most kMaxSettingsBytes is read or written (a link only
// when it is the user's own): anything else, a FIFO, a device, a huge file, a
// planted link, is left alone and the settings live in memory for the run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace porkar {

inline constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

class TSettings {
public:
    // file empty: the standard per-user file of the program.
    explicit TSettings(const std::string& file = {});
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    bool ReadBool(const std::string& key, bool fallback) const;
    // Remembered at once; written to the file (atomically, a new file and
    // folder private to the user) while the file is one that may be used.
    void WriteBool(const std::string& key, bool value);
    std::vector<std::string> ReadStrings(const std::string& key) const;
    void WriteStrings(const std::string& key, const std::vector<std::string>& values);

    // Whether the settings come from and go to the file.
    bool UsesFile() const { return settings_ != nullptr; }

private:
    std::string file_;
    std::unique_ptr<QSettings> settings_;
    std::map<std::string, bool> memory_;
    std::map<std::string, std::vector<std::string>> memoryStrings_;
    bool MayWrite();
};

// Puts text on the desktop's clipboard, and reads it back.
void SetClipboardText(const std::string& text);
std::string ClipboardText();

}  // namespace porkar
