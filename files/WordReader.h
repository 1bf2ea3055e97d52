// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Word-by-word reading with the behaviour of the C library's "%s" and "%d"
// conversions, which both data files' formats rely on. Reads from any
// std::istream; nothing is buffered beyond the stream itself and the word in
// hand, whose length the caller bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

namespace files {

class WordReader {
public:
    explicit WordReader(std::istream& in) : in_(in) { }

    // "%s": skips whitespace, then takes every byte up to the next whitespace
    // byte or the end. False when the end comes before any byte of a word,
    // and when the word grows past maxBytes: then Failed() is true as well.
    bool ReadWord(std::string& word, size_t maxBytes);

    // "%d": skips whitespace, then takes the longest prefix of an optional
    // sign and decimal digits; the rest stays for the next read. False when
    // no digit follows, or the number does not fit in 32 bits.
    bool ReadInt(int32_t& value);

    // True once the stream reported a read error (not the plain end) or a
    // word was too long.
    bool Failed() const { return in_.bad() || tooLong_; }

    // The whitespace set of the C locale: blank, \t, \n, \v, \f, \r.
    static bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

private:
    int SkipSpace();

    std::istream& in_;
    bool tooLong_ = false;
};

}  // namespace files
