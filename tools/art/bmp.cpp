// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp.h"

#include "bytes.h"

namespace porkar::art {

// Turns a picture of 16-colour indices into the bytes of a Windows bitmap file. encodeBmp4 writes
// the headers and this palette through a ByteWriter, then appends rows from packedRow4, which pads
// to the width its caller gives. Pixel values index this table, so its order must agree with the
// Colour values.
const std::array<Rgb, 16> vgaPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

std::vector<std::uint8_t> encodeBmp4(const Image& img)
{
    // Rows are padded to whole 32-bit words: 100 pixels are 400 bits, which round up to 13 words
    // or 52 bytes.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(img.width) * 4 + 31) / 32) * 4;
    const std::uint32_t dataOffset = 14 + 40 + 16 * 4;
    const std::uint32_t dataSize = rowBytes * static_cast<std::uint32_t>(img.height);
    constexpr std::uint32_t pixelsPerMetre = 3780;  // 96 dpi

    ByteWriter w;
    w.text("BM");
    w.u32le(dataOffset + dataSize);
    w.u32le(0);
    w.u32le(dataOffset);
    w.u32le(40);
    w.u32le(static_cast<std::uint32_t>(img.width));
    w.u32le(static_cast<std::uint32_t>(img.height));
    w.u16le(1);
    w.u16le(4);
    w.u32le(0);
    w.u32le(dataSize);
    w.u32le(pixelsPerMetre);
    w.u32le(pixelsPerMetre);
    w.u32le(16);
    w.u32le(0);
    for (const Rgb& c : vgaPalette) {
        w.u8(c.b);
        w.u8(c.g);
        w.u8(c.r);
        w.u8(0);
    }
    // A positive height in the header means the bottom row is stored first.
    for (int y = img.height - 1; y >= 0; --y) {
        w.bytes(packedRow4(img, y, rowBytes));
    }
    return w.out;
}

std::vector<std::uint8_t> packedRow4(const Image& img, int y, std::size_t rowBytes)
{
    std::vector<std::uint8_t> row(rowBytes, 0);
    // Values must stay below 16, or an odd pixel spills into its left neighbour.
    for (int x = 0; x < img.width; ++x)
        row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(img.at(x, y) << (x % 2 ? 0 : 4));
    return row;
}

}  // namespace porkar::art
