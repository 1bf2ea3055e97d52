// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WordReader.h"

namespace files {

namespace {
// Reads words and numbers by peeking at the next byte and taking it only when it belongs, so the
// byte that ends an item stays in the stream for the next read. Both readers start with SkipSpace,
// which hands them that first byte or the end mark.
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
}  // namespace

int WordReader::SkipSpace()
{
    int c = in_.peek();
    while (c != std::char_traits<char>::eof() && IsSpace(c)) {
        in_.get();
        c = in_.peek();
    }
    return c;
}

bool WordReader::ReadWord(std::string& word, size_t maxBytes)
{
    word.clear();
    int c = SkipSpace();
    while (c != std::char_traits<char>::eof() && !IsSpace(c)) {
        // Tested before taking a byte, so a word of exactly maxBytes passes.
        if (word.size() == maxBytes) {
            tooLong_ = true;
            word.clear();
            return false;
        }
        word.push_back(static_cast<char>(in_.get()));
        c = in_.peek();
    }
    return !word.empty();
}

bool WordReader::ReadInt(int32_t& value)
{
    int c = SkipSpace();
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        in_.get();
        c = in_.peek();
    }
    if (!IsDigit(c))
        return false;
    // Accumulate towards the negative side so that INT32_MIN is reachable.
    int64_t n = 0;
    bool tooLarge = false;
    while (IsDigit(c)) {
        // Once too large, n stays put and cannot overflow, while the remaining digits are still
        // consumed.
        if (!tooLarge) {
            n = n * 10 - (c - '0');
            tooLarge = n < -int64_t{2147483648};
        }
        in_.get();
        c = in_.peek();
    }
    if (!negative)
        n = -n;
    // 2147483648 is refused here, but passes with a minus sign.
    if (tooLarge || n > INT32_MAX)
        return false;
    value = static_cast<int32_t>(n);
    return true;
}

}  // namespace files
