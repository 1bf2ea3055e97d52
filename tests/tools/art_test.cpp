// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp.h"
#include "faces.h"
#include "stone_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace porkar::art;
using Bytes = std::vector<std::uint8_t>;

// A missing file gives an empty vector, so a caller sees it as a failed size or text check, not as
// an error here.
Bytes readAsset(const std::string& name)
{
    std::ifstream in(std::string(PORKAR_ASSETS_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Reads size bytes, at most four, with the lowest first: 0x10 0x27 gives 0x27, then 0x27 * 256 +
// 0x10 = 10000. at() throws past the end, so a truncated file fails the test instead of being
// misread.
std::uint32_t le(const Bytes& b, std::size_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// Decodes a 4-bit bitmap the way a reader does, independently of the writer.
Image decodeBmp4(const Bytes& b)
{
    EXPECT_EQ(b.at(0), 'B');
    EXPECT_EQ(b.at(1), 'M');
    EXPECT_EQ(le(b, 2, 4), b.size());
    EXPECT_EQ(le(b, 14, 4), 40u);
    EXPECT_EQ(le(b, 26, 2), 1u);
    EXPECT_EQ(le(b, 28, 2), 4u);
    EXPECT_EQ(le(b, 30, 4), 0u) << "compressed";
    // The palette follows the 14-byte file header and the 40-byte info header, so it starts at 54.
    // An entry is blue, green, red and a byte that must be 0.
    for (std::size_t i = 0; i < 16; ++i) {
        const Rgb& c = vgaPalette[i];
        EXPECT_EQ(le(b, 54 + 4 * i, 4), static_cast<std::uint32_t>(c.b | c.g << 8 | c.r << 16)) << "entry " << i;
    }
    Image img{static_cast<int>(le(b, 18, 4)), static_cast<int>(le(b, 22, 4)), {}};
    // Rows hold two pixels a byte and are padded to a multiple of four bytes. Width 100 gives 107
    // / 8 = 13, times 4 is 52, for 50 bytes of pixels.
    const std::size_t rowBytes = (static_cast<std::size_t>(img.width) + 7) / 8 * 4;
    const std::size_t data = le(b, 10, 4);
    EXPECT_EQ(b.size(), data + rowBytes * static_cast<std::size_t>(img.height));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // The file stores the bottom row first, so y = 0 is read from the last row. In a byte
            // the high half is the left pixel, the one with even x.
            const std::uint8_t byte =
                b.at(data + static_cast<std::size_t>(img.height - 1 - y) * rowBytes + static_cast<std::size_t>(x / 2));
            img.pixels.push_back(x % 2 ? byte & 0x0F : byte >> 4);
        }
    return img;
}

struct Picture {
    const char* file;
    int size;
    Image (*draw)();
};

// GoogleTest finds this by argument-dependent lookup and prints the file name for a parameter
// instead of its raw bytes.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.file; }

class CommittedPicture : public testing::TestWithParam<Picture> {};

TEST_P(CommittedPicture, IsAFourColourBitmapInSyncWithTheGenerator)
{
    const Picture& p = GetParam();
    const Bytes file = readAsset(p.file);
    ASSERT_FALSE(file.empty()) << p.file;
    const Image img = decodeBmp4(file);
    EXPECT_EQ(img.width, p.size);
    EXPECT_EQ(img.height, p.size);

    // Comparing sets works both ways: a fifth colour fails, and so does one of the four that is
    // not used.
    const std::set<std::uint8_t> used(img.pixels.begin(), img.pixels.end());
    const std::set<std::uint8_t> four{Black, Green, Yellow, White};
    EXPECT_EQ(used, four);

    const Image drawn = p.draw();
    EXPECT_EQ(img, drawn) << "run porkar-make-art on the assets folder again";
    EXPECT_EQ(file, encodeBmp4(drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Assets, CommittedPicture,
    testing::Values(Picture{"face1.bmp", 100, [] { return drawFace(Pose::HandLeft); }},
                    Picture{"face2.bmp", 100, [] { return drawFace(Pose::HandRight); }},
                    Picture{"face3.bmp", 100, [] { return drawFace(Pose::Refusing); }},
                    Picture{"face4.bmp", 100, [] { return drawFace(Pose::Bowing); }},
                    Picture{"porkar21.bmp", 32, drawIcon}),
    [](const testing::TestParamInfo<Picture>& row) {
        const std::string f = row.param.file;
        return f.substr(0, f.find('.'));
    });

TEST(Art, FacesShowFourDifferentPoses)
{
    const Image faces[] = {drawFace(Pose::HandLeft), drawFace(Pose::HandRight), drawFace(Pose::Refusing),
                           drawFace(Pose::Bowing)};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            EXPECT_NE(faces[i], faces[j]) << i + 1 << " and " << j + 1;
}

TEST(Art, IconIsOpaqueWithAYellowBandAlongTheBottom)
{
    const Image icon = drawIcon();
    for (int x = 0; x < icon.width; ++x)
        EXPECT_EQ(icon.at(x, icon.height - 1), Yellow) << x;
    EXPECT_EQ(readAsset("porkar21.png"), encodePng4(icon));
    EXPECT_EQ(readAsset("porkar21-256.png"), encodePng4(scaled(icon, 8)));
}

TEST(Art, BitmapRowsArePaddedToFourBytes)
{
    // Three pixels need a byte and a half, the case with an unused half byte and padding. The
    // marks sit in opposite corners, so swapped rows or halves would show in the round trip.
    Canvas c(3, 2, White);
    c.pixel(0, 0, Black);
    c.pixel(2, 1, Green);
    const Image img = c.image();
    const Bytes b = encodeBmp4(img);
    // 118 is 14 + 40 + 16 * 4, the headers and palette; each of the two rows takes four bytes.
    EXPECT_EQ(b.size(), 118u + 2 * 4);
    EXPECT_EQ(decodeBmp4(b), img);
}

TEST(StoneSound, CommittedFileIsAShortAudibleMonoWave)
{
    const Bytes b = readAsset("PORKAR21.wav");
    ASSERT_GE(b.size(), 44u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);

    std::uint32_t rate = 0, bits = 0, channels = 0, format = 0;
    std::size_t data = 0, dataSize = 0;
    // Walks the chunks after the 12-byte RIFF header, so chunks of other kinds may stand before or
    // between the two it needs.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            format = le(b, at + 8, 2);
            channels = le(b, at + 10, 2);
            rate = le(b, at + 12, 4);
            bits = le(b, at + 22, 2);
        } else if (id == "data") {
            data = at + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    EXPECT_EQ(format, 1u);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(bits, 16u);
    EXPECT_TRUE(rate == 44100 || rate == 22050) << rate;
    // 0 means that no data chunk was found, as a real one starts its samples at 20 or later.
    ASSERT_NE(data, 0u);
    ASSERT_LE(data + dataSize, b.size());

    const std::size_t samples = dataSize / 2;
    EXPECT_GT(samples, 0u);
    EXPECT_LT(static_cast<double>(samples) / rate, 0.3);
    int peak = 0;
    // The cast to int16_t brings back the sign, and widening to int first lets abs take -32768.
    for (std::size_t i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(le(b, data + 2 * i, 2)))));
    EXPECT_GT(peak, 8000);
}

TEST(Help, IsUtf8AndNamesTheControlsAndMessagesAsTheProgramShowsThem)
{
    // The raw source is searched, not the displayed text, so the English labels hold the HTML
    // entities for the angle brackets.
    const struct { const char* page; std::vector<const char*> texts; } pages[] = {
        {"Porkar21.html",
         {"ポルカラ", "黒二手で四三勝ちは？", "＜前へ", "次へ＞", "やり直し", "終了", "問題選択", "サウンド", "正解です",
          "三々禁です", "四々禁です", "長連禁です", "珠数オーバーです", "白五連です", "次はどこかな？", "PORKAR21.REN",
          "PORKAR21.DAT", "PORKAR21.wav"}},
        // The English page names them as the English translation shows them.
        {"Porkar21.en.html",
         {"Porkar", "Black: four-three in two?", "&lt; Prev", "Next &gt;", "Retry", "Quit", "Choose problem", "Sound",
          "Solved!", "Double three: forbidden", "Double four: forbidden", "Overline: forbidden", "Out of stones",
          "White made five", "Where next?", "No win left. Start again", "Hints → Hint", "--language en",
          "PORKAR21.REN", "PORKAR21.DAT", "PORKAR21.wav"}},
    };
    for (const auto& p : pages) {
        const Bytes b = readAsset(p.page);
        const std::string html(b.begin(), b.end());
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << p.page;
        for (const char* text : p.texts)
            EXPECT_NE(html.find(text), std::string::npos) << p.page << ": " << text;
    }
}

}  // namespace
