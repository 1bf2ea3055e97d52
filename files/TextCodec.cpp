// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TextCodec.h"

#include <cerrno>
#include <iconv.h>

namespace files {

namespace {

// Converts text between code page 932 and UTF-8 through iconv, treating bad input in opposite
// ways. Towards UTF-8 nothing is refused: each thread keeps one Converter with its descriptor
// open, and bytes that cannot be read turn into kReplacement. Towards code page 932 a descriptor
// is opened for the one call, and a single failure gives up the whole text.
constexpr std::string_view kReplacement = "\xef\xbf\xbd";

class Converter {
public:
    Converter() : cd_(iconv_open("UTF-8", "CP932")) { }
    ~Converter()
    {
        if (cd_ != Invalid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != Invalid(); }

    std::string Convert(std::string_view bytes)
    {
        std::string out;
        out.reserve(bytes.size() * 3 / 2 + 4);
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size();
        char buffer[256];
        // The descriptor outlives the call, so any state left by the previous text is cleared
        // first.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            // E2BIG only means that buffer is full: in and inLeft already stand past what was
            // converted, so the next round goes on from there.
            const size_t r = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (r != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ or a lead byte cut off at the end (EINVAL): skip one byte.
            out += kReplacement;
            ++in;
            --inLeft;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }

    iconv_t cd_;
};

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes)
{
    thread_local Converter converter;
    if (!converter.Ok()) {
        // Without the converter, keep plain ASCII and mark everything else.
        std::string out;
        for (unsigned char c : bytes)
            out += c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string(kReplacement);
        return out;
    }
    return converter.Convert(bytes);
}

std::optional<std::string> Utf8ToCp932(std::string_view text)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Enough for any text: ASCII stays one byte, and longer UTF-8 sequences become at most two.
    std::string out(text.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size(), outLeft = out.size();
    char* to = out.data();
    const bool ok = iconv(cd, &in, &inLeft, &to, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    // outLeft counts the unused tail: one three-byte kana gets 10 bytes, uses 2, leaves 8, and out
    // shrinks to 2.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace files
