// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>

#include "platform/Strings.h"

namespace porkar {

TSettings::TSettings(const std::string& file)
    : settings_(file.empty() ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "porkar21", "porkar21")
                             : std::make_unique<QSettings>(Q(file), QSettings::IniFormat))
{
}

TSettings::~TSettings() = default;

bool TSettings::ReadBool(const std::string& key, bool fallback) const
{
    const QVariant v = settings_->value(Q(key));
    return v.isValid() && v.canConvert<bool>() ? v.toBool() : fallback;
}

void TSettings::WriteBool(const std::string& key, bool value)
{
    settings_->setValue(Q(key), value);
    settings_->sync();
}

void SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }
std::string ClipboardText() { return S(QGuiApplication::clipboard()->text()); }

}  // namespace porkar
