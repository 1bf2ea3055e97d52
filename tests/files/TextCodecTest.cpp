// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TextCodec.h"

#include <gtest/gtest.h>

using namespace files;

namespace {

// Checks the conversion of CP932 bytes to UTF-8 on a table of short texts and on one long text.
// Bytes that form no character become U+FFFD, which is EF BF BD in UTF-8, and the text after them
// is kept.
struct CodecCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }

class Cp932Test : public testing::TestWithParam<CodecCase> {};

TEST_P(Cp932Test, ConvertsToUtf8)
{
    EXPECT_EQ(Cp932ToUtf8(GetParam().bytes), GetParam().utf8);
}

// In BadTrailByte only the lead byte 82 is replaced; the space after it stays. Four unused bytes
// in a row give four replacement characters, not one.
INSTANTIATE_TEST_SUITE_P(Texts, Cp932Test,
    testing::Values(CodecCase{"Ascii", "26/12/15 --------", "26/12/15 --------"},
        CodecCase{"AnonymousAuthor", kAnonymousAuthor, "作者不明"},
        CodecCase{"BackslashStaysBackslash", "a\\b\x5c", "a\\b\\"},
        CodecCase{"HalfWidthKatakana", "\xb1\xb2", "ｱｲ"},
        CodecCase{"WaveDashVendorForm", "\x81\x60", "～"},
        CodecCase{"NecSpecial", "\x87\x40", "①"},
        CodecCase{"Empty", "", ""},
        CodecCase{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)},
        CodecCase{"LeadByteAtEnd", "ab\x82", "ab\xef\xbf\xbd"},
        CodecCase{"BadTrailByte", "\x82 x", "\xef\xbf\xbd x"},
        CodecCase{"UnusedByte", "\xa0\xfd\xfe\xff" "ok", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" "ok"}),
    [](const testing::TestParamInfo<CodecCase>& param) { return std::string(param.param.name); });

TEST(Cp932LongTextTest, ConvertsBeyondOneBufferFull)
{
    std::string bytes;
    std::string expected;
    // Four characters of two bytes each make 16000 bytes of input and, at three bytes each, 24000
    // of output.
    for (int i = 0; i < 2000; ++i) {
        bytes += kAnonymousAuthor;
        expected += "作者不明";
    }
    EXPECT_EQ(Cp932ToUtf8(bytes + "\xff"), expected + "\xef\xbf\xbd");
}

}  // namespace
