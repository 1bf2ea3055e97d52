// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texts.h"

#include <cmath>
#include <filesystem>
#include <iterator>

#include "solver/Sections.h"

namespace train {

namespace {

// In the order of Motif.
constexpr const char* kThemes[kMotifCount] = {
    lang::TrNoop("Trainer", "禁手の転換"),   lang::TrNoop("Trainer", "白の反撃の四"),
    lang::TrNoop("Trainer", "静かな一手"),   lang::TrNoop("Trainer", "四から同じ線の四三"),
    lang::TrNoop("Trainer", "四から転じる"), lang::TrNoop("Trainer", "三を四に"),
    lang::TrNoop("Trainer", "三を三に"),     lang::TrNoop("Trainer", "三で先手"),
};

// AttemptText compares word with the stored outcome and shows name, translated at that moment, so
// the language can change without touching the history.
struct Outcome {
    const char* word;  // as the history writes it
    const char* name;
};
constexpr Outcome kOutcomes[] = {
    {"solved", lang::TrNoop("Trainer", "正解")},
    {"double-three", lang::TrNoop("Trainer", "三々禁")},
    {"double-four", lang::TrNoop("Trainer", "四々禁")},
    {"overline", lang::TrNoop("Trainer", "長連禁")},
    {"out-of-stones", lang::TrNoop("Trainer", "珠数オーバー")},
    {"white-five", lang::TrNoop("Trainer", "白五連")},
    {"abandoned", lang::TrNoop("Trainer", "中断")},
};

// The letter is looked for anywhere in the attempt's help string, which can hold several.
struct Help {
    char letter;
    const char* name;
};
// The order here is the order shown, whatever order the letters have in the attempt: "eh" reads
// ヒント・解説.
constexpr Help kHelps[] = {
    {'h', lang::TrNoop("Trainer", "ヒント")},
    {'s', lang::TrNoop("Trainer", "解答")},
    {'e', lang::TrNoop("Trainer", "解説")},
};

// An empty a gives b alone, which lets the loops below start from an empty text without a leading
// separator. Only a is tested, so a caller that may have an empty b must check it first, as
// AttemptText does. The separator becomes part of the pattern and must hold no % marker of its
// own.
lang::Text Joined(lang::Text a, lang::Text b, const char* between)
{
    if (a.Empty())
        return b;
    return lang::Text::Verbatim(std::string("%1") + between + "%2").Arg(std::move(a)).Arg(std::move(b));
}

// Clean solves come before tries: 5 clean of 7 tried reads 5/7.
lang::Text Counted(lang::Text name, const train::Tally& t)
{
    return lang::Text::Verbatim("%1 %2/%3").Arg(std::move(name)).Arg(t.clean).Arg(t.tried);
}

}  // namespace

// The motif's value is the index, so a motif added or moved needs the same change in kThemes.
lang::Text ThemeName(Motif motif) { return lang::Translate("Trainer", kThemes[static_cast<int>(motif)]); }

lang::Text RatingText(const Rating& rating)
{
    // Rounded to the nearest whole number, not cut: 1522.6 shows as 1523.
    return lang::Tr("Trainer", "レーティング %1 (±%2)")
        .Arg(static_cast<int>(std::lround(rating.rating)))
        .Arg(static_cast<int>(std::lround(rating.deviation)));
}

lang::Text DailyText(int number, bool solved)
{
    return lang::Tr("Trainer", "今日の問題 第%1問 %2")
        .Arg(number)
        .Arg(solved ? lang::Tr("Trainer", "解いた") : lang::Tr("Trainer", "まだ"));
}

lang::Text StreaksText(const PlayerRecord& record, const DayStreak& days, int reviewsDue)
{
    // The arguments fill %1 to %5 in order; a translation may move the markers, but the calls must
    // keep this sequence.
    return lang::Tr("Trainer", "連続正解 %1 (最高 %2)  今日の問題 %3 日連続 (最高 %4)  復習 %5 問")
        .Arg(record.run)
        .Arg(record.bestRun)
        .Arg(days.current)
        .Arg(days.best)
        .Arg(reviewsDue);
}

lang::Text SectionsText(const PlayerRecord& record)
{
    lang::Text text;
    // The second bound matters for a record that ReadRecord did not fill: its sections are empty,
    // and so is the text. The names are translated in the context "Record", unlike the other texts
    // here.
    for (size_t s = 0; s < std::size(kSections) && s < record.sections.size(); ++s)
        text = Joined(std::move(text), Counted(lang::Translate("Record", kSections[s].name), record.sections[s]), "  ");
    return text;
}

lang::Text ThemesText(const PlayerRecord& record, int first, int last)
{
    lang::Text text;
    // The upper end is inclusive but cut at kMotifCount, so a caller may ask past the last theme.
    // first is not checked and must not be negative.
    for (int m = first; m <= last && m < kMotifCount; ++m)
        text = Joined(std::move(text), Counted(ThemeName(static_cast<Motif>(m)), record.themes[m]), "  ");
    return text;
}

lang::Text AttemptText(const files::Attempt& attempt)
{
    // An outcome word missing from the table is shown as it was written.
    lang::Text outcome = lang::Text::Verbatim(attempt.outcome);
    for (const Outcome& o : kOutcomes)
        if (attempt.outcome == o.word)
            outcome = lang::Translate("Trainer", o.name);
    lang::Text help;
    for (const Help& h : kHelps)
        if (attempt.help.find(h.letter) != std::string::npos)
            help = help.Empty() ? lang::Translate("Trainer", h.name)
                                : lang::Tr("Trainer", "%1・%2").Arg(std::move(help)).Arg(lang::Translate("Trainer", h.name));
    // Sixteen characters keep a date and time of the form YYYY-MM-DDTHH:MM down to the minute, and
    // position 10 is the T between them. A shorter string is taken whole, and the size test keeps
    // the write inside it.
    std::string when = attempt.when.substr(0, 16);
    if (when.size() > 10)
        when[10] = ' ';
    // Only the last part of the folder's path is shown, as the collection's name.
    lang::Text text = lang::Tr("Trainer", "%1  %2 第%3問  %4  %5 手  %6 秒")
                          .Arg(when)
                          .Arg(std::filesystem::path(attempt.folder).filename().string())
                          .Arg(attempt.number)
                          .Arg(std::move(outcome))
                          .Arg(attempt.moves)
                          .Arg(attempt.seconds);
    return help.Empty() ? text : Joined(std::move(text), std::move(help), "  ");
}

}  // namespace train
