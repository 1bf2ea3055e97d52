// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces.h"

#include <array>
#include <string_view>

namespace porkar::art {

// Paints the 32 x 32 icon from a picture spelled out as text. Each string is one row and each
// character one pixel, so the string's index is y and the character's index is x. The letters
// become colours one pixel at a time on a canvas that starts white, and the finished image is
// returned for the caller to encode.
Image drawIcon()
{
    // K black, G green, Y yellow, . white; one row of the picture to a line.
    // clang-format off
    static constexpr std::array<std::string_view, 32> rows{
        "................................",
        "..............KKKK..............",
        ".............KKKKKK.......KK....",
        "..............GGGG.......KYYK...",
        "..........KKKKKKKKKKKK..KYKYKK..",
        ".........KKKKKKKKKKKKKK.KYKYKYK.",
        ".........KKKKKKKKKKKKKK.KYKYKYK.",
        "........KKYYYYYYYYYYYYKKKYYYYYK.",
        "........KYKKKKYYYYKKKKYKKYYYYYK.",
        "........KYYYYYYYYYYYYYYKKYYYYK..",
        "........KYYKKYYYYYYKKYYK.KYYYK..",
        ".........KYYYYYYKYYYYYK..KYYK...",
        ".........KYYYYYKKKYYYYK..KGGK...",
        ".........KYYKKKKKKKKYYK..KGGK...",
        "..........KYKKYYYYKKYK..KGGGK...",
        "...........KYYKKKKYYK...KGGGK...",
        "............KKYYYYKK...KGGGGK...",
        "..........KKKKYYYYKKKKKGGGGK....",
        ".......KKKGGGK.YY.KGGGGGGGGK....",
        ".....KKGGGGGGGK..KGGGGGGGGK.....",
        "....KGGGGGGGGGGKKGGGGGGGGGGK....",
        "...KGGGGGGGGGGGKGGGGGGGGGGGK....",
        "...KGGGGGGGGGGGGKGGGGGGGGGGGK...",
        "..KGGGGGGGGGGGGGKGGGGGGGGGGGK...",
        "..KGGGGGGGGGGGGGGKGGGGGGGGGGGK..",
        "..KGGGGGGGGGGGGGGKGGGGGGGGGGGK..",
        "..KGGGGGGGGGGGGGGGKGGGGGGGGGGK..",
        "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
        "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
        "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
        "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
        "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
    };
    // clang-format on
    Canvas c(32, 32, White);
    // The inner bound is the row's own length: a row typed too short would keep the white
    // background at its right end, and one longer than 32 would ask for pixels beyond the canvas
    // width.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // For example, rows[1][14] is 'K', so pixel (14, 1) turns black. A character other
            // than K, G or Y ends up white without an error.
            const char ch = rows[y][x];
            c.pixel(static_cast<int>(x), static_cast<int>(y),
                    ch == 'K'   ? Black
                    : ch == 'G' ? Green
                    : ch == 'Y' ? Yellow
                                : White);
        }
    return c.image();
}

}  // namespace porkar::art
