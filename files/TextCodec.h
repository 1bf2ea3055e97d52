// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of both data files is code page 932; the screen wants UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// 作者不明, the anonymous author, as the problem file spells it.
inline constexpr char kAnonymousAuthor[] = "\x8d\xec\x8e\xd2\x95\x73\x96\xbe";

// Code page 932 bytes to UTF-8. A byte that starts no valid character becomes
// U+FFFD and the conversion goes on with the next byte. 0x5C stays a
// backslash, as in the code page itself.
std::string Cp932ToUtf8(std::string_view bytes);

// UTF-8 to code page 932; nothing when some character has no place in it or
// the text is not UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view text);

}  // namespace files
