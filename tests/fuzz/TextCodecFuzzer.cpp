// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the code page 932 conversion give well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "files/TextCodec.h"

using namespace files;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string out = Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(IsUtf8(out));
    FUZZ_CHECK(size == 0 || !out.empty());
    return 0;
}
