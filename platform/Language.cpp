// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "lang/Text.h"
#include "platform/Form.h"
#include "platform/Strings.h"

namespace porkar {

namespace {

// Switches the texts between Japanese, which needs no translator of the game's own, and English,
// which is loaded from a resource. SetLanguage loads first and touches the current state only once
// that has succeeded; then it swaps translators, updates Qt's dialog texts and the game's lookup,
// and has the forms retranslate last. The current code and both translators are function-local
// statics, so they persist between calls.
std::string& Current()
{
    static std::string code = "ja";
    return code;
}

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own texts in its standard dialogs (Yes, No, Cancel …) from Qt's
// translations folder, in the language of the game's texts; English is Qt's
// own. Without that translation the buttons stay in English.
void UseQtTexts(const std::string& code)
{
    // Starts as "en" because Qt's built-in texts are English while no translator is installed.
    static std::string shown = "en";
    static std::unique_ptr<QTranslator> translator;
    if (code == shown)
        return;
    std::unique_ptr<QTranslator> next;
    if (code != "en") {
        next = std::make_unique<QTranslator>();
        if (next->load("qtbase_" + Q(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(next.get());
        else
            next.reset();
    }
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator = std::move(next);
    // Recorded even when loading failed, so calling again with the same code does not retry.
    shown = code;
}

}  // namespace

bool IsLanguage(const std::string& code) { return code == "ja" || code == "en"; }

bool SetLanguage(const std::string& code)
{
    if (!IsLanguage(code))
        return false;
    if (code == Current()) {
        // The current code starts as "ja" while Qt's texts start as English, so a first
        // SetLanguage("ja") still has to load Qt's Japanese texts here.
        UseQtTexts(code);
        return true;
    }
    std::unique_ptr<QTranslator> next;
    if (code != "ja") {
        next = std::make_unique<QTranslator>();
        if (!next->load(QString(":/i18n/porkar21_%1.qm").arg(Q(code))))
            return false;
        QCoreApplication::installTranslator(next.get());
    }
    if (Installed())
        QCoreApplication::removeTranslator(Installed().get());
    // The assignment destroys the previous translator, which is why it was removed from the
    // application first.
    Installed() = std::move(next);
    Current() = code;
    UseQtTexts(code);
    if (Installed())
        lang::SetTranslator([](const char* context, const std::string& source) {
            return S(QCoreApplication::translate(context, source.c_str()));
        });
    else
        lang::SetTranslator(nullptr);
    // Comes last so that the forms look up their texts with the new translator already in place.
    TForm::RetranslateAll();
    return true;
}

std::string CurrentLanguage() { return Current(); }

}  // namespace porkar
