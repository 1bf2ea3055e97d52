// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// 表示 → 言語 / Language: every text of the game in Japanese, as written, or
// in English; the choice applies at once and is remembered in the settings.
#include "platform/Language.h"
#include "platform/Application.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr const char* kLanguageKey = "language";

}  // namespace

void TForm1::nihongoClick() { ChooseLanguage("ja"); }
void TForm1::eigoClick() { ChooseLanguage("en"); }

void TForm1::ChooseLanguage(const std::string& code)
{
    if (UseLanguage(code))
        settings_->WriteStrings(kLanguageKey, {code});
}

// Japanese unless the settings name another language of the game; a value
// that names none is as good as no choice.
std::string TForm1::RememberedLanguage() const
{
    const std::vector<std::string> remembered = settings_->ReadStrings(kLanguageKey);
    return remembered.size() == 1 && IsLanguage(remembered.front()) ? remembered.front() : "ja";
}

bool TForm1::UseLanguage(const std::string& code)
{
    if (!SetLanguage(code))
        return false;
    menu_.nihongo->SetChecked(code == "ja");
    menu_.eigo->SetChecked(code == "en");
    // The help page of the language: Porkar21.html or Porkar21.en.html.
    if (Application)
        Application->SetHelpFile(code == "ja" ? "Porkar21.hlp" : "Porkar21." + code + ".hlp");
    // The progress view's tiles carry their texts as hints; the
    // explanation's lines have another length.
    RefreshProgress();
    if (explanation_.Form())
        explanation_.Fit();
    return true;
}
