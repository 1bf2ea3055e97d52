// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp.h"
#include "bytes.h"

#include <algorithm>

namespace porkar::art {
namespace {

// Encodes an image as an indexed PNG without a compression library. encodePng4 builds each chunk's
// body in its own buffer and passes it to chunk, which frames it with a length and a CRC; the
// pixel rows go through zlibStored first, which adds the Adler checksum.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : data) {
        // Reducing at every byte keeps both sums below 65521, so they fit 16 bits each when
        // packed. Empty input gives 1.
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void chunk(ByteWriter& w, std::string_view type, const std::vector<std::uint8_t>& body)
{
    w.u32be(static_cast<std::uint32_t>(body.size()));
    // The CRC covers the type and the body but not the length, so the start is taken after the
    // length is written.
    const std::size_t start = w.out.size();
    w.text(type);
    w.bytes(body);
    w.u32be(crc32(w.out.data() + start, w.out.size() - start));
}

// A zlib stream made of stored blocks: no compressor needed, and the icon is tiny.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw)
{
    ByteWriter z;
    z.u8(0x78);
    z.u8(0x01);
    std::size_t pos = 0;
    // Testing at the end makes empty input still yield one final block. 70000 bytes would give a
    // block of 65535, the most a 16-bit length holds, then a final one of 4465.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        z.u8(pos + n == raw.size() ? 1 : 0);
        z.u16le(static_cast<std::uint16_t>(n));
        // A stored block repeats its length with all bits inverted, as a check for the decoder.
        z.u16le(static_cast<std::uint16_t>(~n));
        z.out.insert(z.out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                     raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    z.u32be(adler32(raw));
    return z.out;
}

}  // namespace

std::vector<std::uint8_t> encodePng4(const Image& img)
{
    ByteWriter w;
    w.bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});

    ByteWriter header;
    header.u32be(static_cast<std::uint32_t>(img.width));
    header.u32be(static_cast<std::uint32_t>(img.height));
    header.bytes({4, 3, 0, 0, 0});  // 4 bits, indexed colour, deflate, no filter, no interlace
    chunk(w, "IHDR", header.out);

    ByteWriter palette;
    for (const Rgb& c : vgaPalette)
        palette.bytes({c.r, c.g, c.b});
    chunk(w, "PLTE", palette.out);

    // Two pixels share a byte and an odd width rounds up: 32 pixels take 16 bytes, 33 take 17.
    const std::size_t rowBytes = static_cast<std::size_t>(img.width + 1) / 2;
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);  // filter type: none
        const std::vector<std::uint8_t> row = packedRow4(img, y, rowBytes);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    // The palette must come before the image data, and the empty IEND chunk must be last.
    chunk(w, "IDAT", zlibStored(raw));
    chunk(w, "IEND", {});
    return w.out;
}

}  // namespace porkar::art
