// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A text the player sees, kept as its Japanese source and its arguments so
// that it can be shown again in another language at any time. The window
// layer installs the translator; without one every text reads as written.
// Standard library only: every layer may use it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lang {

class Text {
public:
    Text() = default;
    // A text that is shown as it is, in every language: a name, a date, a
    // point, an author.
    static Text Verbatim(std::string text);

    // Fills %n with the n-th value given, in the order of the calls.
    Text& Arg(Text value) &;
    Text&& Arg(Text value) &&;
    Text& Arg(const std::string& value) & { return Arg(Verbatim(value)); }
    Text&& Arg(const std::string& value) && { return std::move(Arg(Verbatim(value))); }
    Text& Arg(int value) & { return Arg(std::to_string(value)); }
    Text&& Arg(int value) && { return std::move(Arg(std::to_string(value))); }

    // The text in the language chosen now.
    std::string Str() const;
    bool Empty() const { return source_.empty() && args_.empty(); }

    const std::string& Source() const { return source_; }

private:
    friend Text Tr(const char* context, const char* source);
    friend Text Translate(const char* context, const std::string& source);
    const char* context_ = nullptr;  // nullptr: verbatim
    std::string source_;
    std::vector<Text> args_;
};

// A text to translate. Context and source are literals, read from the calls
// by lupdate (as `translate`) into the translators' file.
Text Tr(const char* context, const char* source);
// The same for a source kept elsewhere (a table, a constant) and marked there
// with TrNoop.
Text Translate(const char* context, const std::string& source);
// Marks a literal for lupdate (as QT_TRANSLATE_NOOP) and gives it back as it is.
constexpr const char* TrNoop(const char*, const char* source) { return source; }

// What the window layer installs: the translation of source in context, or
// an empty string when there is none.
using Translator = std::function<std::string(const char* context, const std::string& source)>;
void SetTranslator(Translator translator);

}  // namespace lang
