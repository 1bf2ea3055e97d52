// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>
#include <vector>

namespace porkar::art {

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard 16 VGA colours in their usual order.
extern const std::array<Rgb, 16> vgaPalette;

// An uncompressed 4-bit Windows bitmap (BITMAPINFOHEADER, bottom-up rows).
std::vector<std::uint8_t> encodeBmp4(const Image& img);

// A paletted 4-bit PNG with stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> encodePng4(const Image& img);

}  // namespace porkar::art
