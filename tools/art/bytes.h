// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace porkar::art {

// Appends fixed-width integers to a byte buffer.
struct ByteWriter {
    std::vector<std::uint8_t> out;

    void u8(std::uint8_t v) { out.push_back(v); }
    void u16le(std::uint16_t v)
    {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32le(std::uint32_t v)
    {
        u16le(static_cast<std::uint16_t>(v));
        u16le(static_cast<std::uint16_t>(v >> 16));
    }
    void u32be(std::uint32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            u8(static_cast<std::uint8_t>(v >> shift));
    }
    void text(std::string_view s) { out.insert(out.end(), s.begin(), s.end()); }
    void bytes(const std::vector<std::uint8_t>& b) { out.insert(out.end(), b.begin(), b.end()); }
};

// One row of a 4-bit picture, two pixels a byte, high nibble first, zero-padded to rowBytes.
std::vector<std::uint8_t> packedRow4(const Image& img, int y, std::size_t rowBytes);

}  // namespace porkar::art
