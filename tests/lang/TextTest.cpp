// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts keep their source and arguments and read in the language installed
// when they are shown, not when they were made.
#include "lang/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A translator from a table, as the window layer installs Qt's.
class Installed {
public:
    explicit Installed(std::map<std::string, std::string> table)
    {
        lang::SetTranslator([table = std::move(table)](const char* context, const std::string& source) {
            const auto found = table.find(std::string(context) + "|" + source);
            return found == table.end() ? std::string() : found->second;
        });
    }
    ~Installed() { lang::SetTranslator(nullptr); }
};

}  // namespace

TEST(TextTest, ArgumentsFillTheirPlaceholdersOnce)
{
    const struct { lang::Text text; const char* shown; } cases[] = {
        {lang::Tr("T", "第%1問:%2%3").Arg(7).Arg("26/12/16").Arg(lang::Text()), "第7問:26/12/16"},
        {lang::Tr("T", "%2 は白 %1").Arg("J3").Arg("G6"), "G6 は白 J3"},
        // An argument's own % signs are text, not placeholders.
        {lang::Tr("T", "%1 / %2").Arg("%2").Arg("x"), "%2 / x"},
        {lang::Tr("T", "%1%10").Arg("a").Arg("b").Arg("c").Arg("d").Arg("e").Arg("f").Arg("g").Arg("h").Arg("i").Arg("j"),
         "aj"},
        // Missing arguments leave the placeholder; a lone % stays.
        {lang::Tr("T", "%1 %2 100%").Arg("a"), "a %2 100%"},
        {lang::Text::Verbatim("%1 — %2").Arg(lang::Tr("T", "五連")).Arg(3), "五連 — 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text.Str(), c.shown);
}

TEST(TextTest, ReadsInTheLanguageInstalledWhenShown)
{
    const lang::Text line =
        lang::Tr("Attempt", "第%1問:%2 %3").Arg(12).Arg("--------").Arg(lang::Tr("Attempt", "%1 作").Arg("白石"));
    const lang::Text name = lang::Text::Verbatim("作者不明");
    EXPECT_EQ(line.Str(), "第12問:-------- 白石 作");
    {
        Installed english({{"Attempt|第%1問:%2 %3", "Problem %1: %2 %3"}, {"Attempt|%1 作", "by %1"}});
        EXPECT_EQ(line.Str(), "Problem 12: -------- by 白石");
        EXPECT_EQ(name.Str(), "作者不明") << "verbatim texts are never looked up";
        // A source without a translation reads as written.
        EXPECT_EQ(lang::Tr("Attempt", "正解です").Str(), "正解です");
    }
    EXPECT_EQ(line.Str(), "第12問:-------- 白石 作");
}
