// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "files/InputFile.h"
#include "platform/Strings.h"

namespace porkar {

namespace {

std::string StandardFile()
{
    return S(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + "/porkar21/porkar21.ini";
}

// No file yet, or a regular one of sensible size that the user may follow to.
bool Usable(const std::string& file)
{
    struct stat entry { };
    if (::lstat(file.c_str(), &entry) != 0)
        return errno == ENOENT;
    files::OpenStatus status = files::OpenStatus::Missing;
    struct stat info { };
    const int fd = files::OpenRegularFile(file, O_RDONLY, status, info);
    if (fd < 0)
        return false;
    ::close(fd);
    return static_cast<std::uintmax_t>(info.st_size) <= kMaxSettingsBytes;
}

// A first write makes the folder and the file readable by the user alone;
// QSettings then keeps the file's permissions when it replaces it.
void PrepareFile(const std::string& file)
{
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder.parent_path(), ec);
        ::mkdir(folder.c_str(), 0700);
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

TSettings::TSettings(const std::string& file) : file_(file.empty() ? StandardFile() : file)
{
    if (Usable(file_))
        settings_ = std::make_unique<QSettings>(Q(file_), QSettings::IniFormat);
}

TSettings::~TSettings() = default;

bool TSettings::ReadBool(const std::string& key, bool fallback) const
{
    if (const auto it = memory_.find(key); it != memory_.end())
        return it->second;
    if (!settings_)
        return fallback;
    const QVariant v = settings_->value(Q(key));
    return v.isValid() && v.canConvert<bool>() ? v.toBool() : fallback;
}

// The file may have been swapped since the start: look again before
// QSettings reads it back on sync.
bool TSettings::MayWrite()
{
    if (!settings_ || !Usable(file_)) {
        settings_.reset();
        return false;
    }
    PrepareFile(file_);
    return true;
}

void TSettings::WriteBool(const std::string& key, bool value)
{
    memory_[key] = value;
    if (!MayWrite())
        return;
    settings_->setValue(Q(key), value);
    settings_->sync();
}

std::vector<std::string> TSettings::ReadStrings(const std::string& key) const
{
    if (const auto it = memoryStrings_.find(key); it != memoryStrings_.end())
        return it->second;
    std::vector<std::string> values;
    if (settings_)
        for (const QString& v : settings_->value(Q(key)).toStringList())
            values.push_back(S(v));
    return values;
}

void TSettings::WriteStrings(const std::string& key, const std::vector<std::string>& values)
{
    memoryStrings_[key] = values;
    if (!MayWrite())
        return;
    QStringList list;
    for (const std::string& v : values)
        list.push_back(Q(v));
    settings_->setValue(Q(key), list);
    settings_->sync();
}

void SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }
std::string ClipboardText() { return S(QGuiApplication::clipboard()->text()); }

}  // namespace porkar
