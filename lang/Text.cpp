// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Text.h"

#include <utility>

namespace lang {

namespace {

// Holds the one translator that SetTranslator replaces and Text::Str consults. A Text stores only
// source, context and arguments; the lookup happens at each Str call, so a newly installed
// translator also affects texts made earlier. Being a local static, the translator exists from its
// first use, whichever caller comes first.
Translator& Installed()
{
    static Translator translator;
    return translator;
}

// Replaces %1..%99 in one pass, so that an argument's own % signs stay.
std::string Fill(const std::string& format, const std::vector<std::string>& args)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            size_t n = static_cast<size_t>(format[i + 1] - '0'), end = i + 2;
            if (end < format.size() && format[end] >= '0' && format[end] <= '9')
                n = n * 10 + static_cast<size_t>(format[end++] - '0');
            // A number without an argument stays as written: with one argument, "%2" comes out as
            // "%2".
            if (n <= args.size()) {
                out += args[n - 1];
                // The loop's own increment then moves on to end.
                i = end - 1;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace

Text Text::Verbatim(std::string text)
{
    Text t;
    t.source_ = std::move(text);
    return t;
}

Text& Text::Arg(Text value) &
{
    args_.push_back(std::move(value));
    return *this;
}

Text&& Text::Arg(Text value) && { return std::move(Arg(std::move(value))); }

std::string Text::Str() const
{
    std::string format = source_;
    if (context_ && Installed()) {
        std::string translated = Installed()(context_, source_);
        // An empty answer means no translation, so the source stands.
        if (!translated.empty())
            format = std::move(translated);
    }
    if (args_.empty())
        return format;
    std::vector<std::string> args;
    args.reserve(args_.size());
    // Arguments are texts themselves, so a translatable one is translated here as well, in the
    // same language.
    for (const Text& a : args_)
        args.push_back(a.Str());
    return Fill(format, args);
}

Text Tr(const char* context, const char* source) { return Translate(context, source); }

Text Translate(const char* context, const std::string& source)
{
    Text t;
    t.context_ = context;
    t.source_ = source;
    return t;
}

void SetTranslator(Translator translator) { Installed() = std::move(translator); }

}  // namespace lang
