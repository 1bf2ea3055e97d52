// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <filesystem>
#include <optional>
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

// Empty, or nothing but sections, keys with values, comments and blank lines.
bool LooksLikeSettings(const std::string& text)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ';' || line[first] == '#')
            continue;
        const bool section = line[first] == '[' && line.find(']', first) != std::string::npos;
        if (!section && line.find('=', first) == std::string::npos)
            return false;
    }
    return true;
}

// No file yet, or a regular one of sensible size that the user may follow to.
// A settings file is replaced whole when it is written, and through a link
// the file it leads to is: only when that file is a settings file too.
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
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxSettingsBytes)
        return false;
    if (!S_ISLNK(entry.st_mode))
        return true;
    const std::optional<std::string> text = files::ReadWholeFile(file, kMaxSettingsBytes);
    return text && LooksLikeSettings(*text);
}

std::uintmax_t FileSize(const std::string& file)
{
    struct stat info { };
    return ::stat(file.c_str(), &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
}

// Puts key's value in the file only when the whole file then stays within
// kMaxSettingsBytes, which is tried first on a scratch copy beside it. Over
// the limit, the longest list gives up its last (oldest) entry, again and
// again; when no list has more than one entry left, key stays out of the
// file, and when even that is too much the file is left as it is. The file
// is never one the next start would refuse to read.
void SetWithin(QSettings& settings, const std::string& file, const QString& key, const QVariant& value)
{
    std::string scratchName = file + ".XXXXXX";
    const int fd = ::mkstemp(scratchName.data());
    if (fd < 0)
        return;
    ::close(fd);
    {
        QSettings scratch(Q(scratchName), QSettings::IniFormat);
        for (const QString& k : settings.allKeys())
            scratch.setValue(k, settings.value(k));
        scratch.setValue(key, value);
        scratch.sync();
        while (scratch.status() == QSettings::NoError && FileSize(scratchName) > kMaxSettingsBytes) {
            QString longest;
            qsizetype most = 1;
            for (const QString& k : scratch.allKeys()) {
                const QVariant v = scratch.value(k);
                if (v.typeId() == QMetaType::QStringList && v.toStringList().size() > most)
                    longest = k, most = v.toStringList().size();
            }
            if (longest.isEmpty()) {
                scratch.remove(key);
                scratch.sync();
                break;
            }
            QStringList shorter = scratch.value(longest).toStringList();
            shorter.removeLast();
            scratch.setValue(longest, shorter);
            scratch.sync();
        }
        const bool fits = scratch.status() == QSettings::NoError && FileSize(scratchName) <= kMaxSettingsBytes;
        if (fits) {
            for (const QString& k : settings.allKeys())
                if (!scratch.contains(k))
                    settings.remove(k);
            for (const QString& k : scratch.allKeys())
                settings.setValue(k, scratch.value(k));
        }
    }
    ::unlink(scratchName.c_str());
    settings.sync();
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
    SetWithin(*settings_, file_, Q(key), value);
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
    SetWithin(*settings_, file_, Q(key), list);
}

void SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }
std::string ClipboardText() { return S(QGuiApplication::clipboard()->text()); }

}  // namespace porkar
