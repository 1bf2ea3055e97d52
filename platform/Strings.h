// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts cross the platform interface as UTF-8 std::string; Qt wants QString.
#pragma once

#include <QString>
#include <string>

namespace porkar {

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace porkar
