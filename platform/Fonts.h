// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font, kWindowFontFamily, does not exist here; asking for it by
// name maps it onto the Japanese gothic fonts that Debian ships.
#pragma once

namespace porkar {

inline constexpr const char* kWindowFontFamily = "ＭＳ Ｐゴシック";

// Idempotent; needs a QGuiApplication.
void InstallFontSubstitutes();

}  // namespace porkar
