// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <langinfo.h>
#include <optional>
#include <stdexcept>
#include <utility>

#include "files/InputFile.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Strings.h"

#ifndef PORKAR_DATA_DIR
#define PORKAR_DATA_DIR ""
#endif
#ifndef PORKAR_BIN_DIR
#define PORKAR_BIN_DIR "bin"
#endif

namespace porkar {

TApplication* Application = nullptr;

namespace {

// A help page and its pictures are far smaller than this.
constexpr std::uintmax_t kMaxHelpFileBytes = 8 * 1024 * 1024;

// Reads the help page and every file it refers to only when it is a regular
// file of sensible size: a FIFO or a device behind a name must not hold the
// game. What cannot be read is left out of the page.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = name.isRelative() && source().isValid() ? source().resolved(name) : name;
        if (!url.isLocalFile() && !url.scheme().isEmpty())
            return QTextBrowser::loadResource(type, name);
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
        const std::optional<std::string> bytes =
            files::ReadWholeFile(QFile::encodeName(path).toStdString(), kMaxHelpFileBytes);
        // Never nothing: for no answer, or a picture that does not decode, the
        // document would open the file by itself.
        if (!bytes && type == QTextDocument::ImageResource) {
            QImage blank(1, 1, QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            return blank;
        }
        if (!bytes)
            return QVariant(QByteArray());
        return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
    }
};

void Box(const std::string& text, const std::string& caption, QMessageBox::Icon icon)
{
    QMessageBox box(icon, Q(caption), Q(text), QMessageBox::Ok);
    box.exec();
}

// The data folder of an installed program: <prefix>/share/porkar21 for a
// program in <prefix>/bin.
std::string InstalledDataDir(const QString& exeDir)
{
    const QString data = QString::fromUtf8(PORKAR_DATA_DIR);
    if (data.isEmpty() || QDir::isAbsolutePath(data))
        return data.toStdString();
    const int depth = int(QString::fromUtf8(PORKAR_BIN_DIR).split('/', Qt::SkipEmptyParts).size());
    QDir prefix(exeDir);
    for (int i = 0; i < depth; ++i)
        prefix.cdUp();
    return QDir::cleanPath(prefix.filePath(data)).toStdString();
}

}  // namespace

// An exception thrown by an event handler is shown in the standard box and
// the event loop goes on: one failed handler must not end the game. The box waits
// for the event to end: a modal box cannot open inside a paint event.
class PorkarQApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            if (Application)
                Application->RunAfterEvent([error = std::runtime_error(e.what())] {
                    if (Application)
                        Application->ShowException(error);
                });
        }
        return false;
    }
};

TApplication::TApplication(int& argc, char** argv)
    : app_(std::make_unique<PorkarQApplication>(argc, argv)),
      title_(lang::Text::Verbatim(DefaultTitle(argc > 0 && argv[0] ? argv[0] : "")))
{
    // After Qt's own setlocale(LC_ALL, ""), before any window has a title.
    UseUtf8CharacterType();
    InstallFontSubstitutes();
    Application = this;
}

TApplication::~TApplication()
{
    delete helpWindow_;
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const lang::Text& title)
{
    // Only our own field: Qt's display name would be appended to every
    // window title, the message boxes' captions included.
    title_ = title;
}

void TApplication::MessageBox(const std::string& text, const std::string& caption)
{
    Box(text, caption, QMessageBox::NoIcon);
}

std::string TApplication::ChooseFolder(const std::string& caption, const std::string& start)
{
    QWidget* owner = mainForm_ ? mainForm_->Window() : nullptr;
    const QString folder = QFileDialog::getExistingDirectory(owner, Q(caption), Q(start));
    return folder.isEmpty() ? std::string() : QFile::encodeName(folder).toStdString();
}

bool TApplication::Ask(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::Question, Q(caption), Q(text), QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> TApplication::AskText(const std::string& text, const std::string& caption,
                                                 const std::string& start)
{
    QWidget* owner = mainForm_ ? mainForm_->Window() : nullptr;
    bool ok = false;
    const QString typed = QInputDialog::getText(owner, Q(caption), Q(text), QLineEdit::Normal, Q(start), &ok);
    if (!ok)
        return std::nullopt;
    return typed.toStdString();
}

std::string TApplication::ChooseSaveFile(const std::string& caption, const std::string& start)
{
    QWidget* owner = mainForm_ ? mainForm_->Window() : nullptr;
    const QString file = QFileDialog::getSaveFileName(owner, Q(caption), Q(start));
    return file.isEmpty() ? std::string() : QFile::encodeName(file).toStdString();
}

void TApplication::ShowMessage(const std::string& text) { Box(text, title_.Str(), QMessageBox::NoIcon); }

void TApplication::ShowException(const std::exception& e) { Box(e.what(), title_.Str(), QMessageBox::Critical); }

bool TApplication::UseUtf8CharacterType()
{
    const auto isUtf8 = [] {
        const char* codeset = nl_langinfo(CODESET);
        return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0;
    };
    if (isUtf8())
        return true;
    // Keep the language of the environment where a UTF-8 twin exists.
    std::string name = std::setlocale(LC_CTYPE, nullptr);
    name = name.substr(0, name.find_first_of(".@"));
    for (const std::string& candidate : {name + ".UTF-8", std::string("C.UTF-8")})
        if (std::setlocale(LC_CTYPE, candidate.c_str()) && isUtf8())
            return true;
    return false;
}

std::string TApplication::DefaultTitle(const std::string& executablePath)
{
    QString name = QFileInfo(Q(executablePath)).completeBaseName();
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name.toUtf8().toStdString();
}

std::string TApplication::FindHelpFile(const std::string& helpFile, const std::string& exeDir,
                                       const std::string& dataDir)
{
    namespace fs = std::filesystem;
    if (helpFile.empty())
        return {};
    const fs::path html = fs::path(helpFile).filename().replace_extension(".html");
    std::error_code ec;
    for (const fs::path& dir : {fs::current_path(ec), fs::path(exeDir), fs::path(dataDir)}) {
        if (dir.empty())
            continue;
        const fs::path candidate = dir / html;
        if (fs::is_regular_file(candidate, ec))
            return fs::absolute(candidate, ec).string();
    }
    return {};
}

bool TApplication::HelpCommand(int command, int)
{
    if (command != HELP_CONTENTS)
        return false;
    QWidget* owner = mainForm_ ? mainForm_->Window() : nullptr;
    if (!helpWindow_) {
        auto* browser = new HelpBrowser(owner);
        browser->setWindowFlag(Qt::Window);
        browser->setOpenExternalLinks(true);
        browser->resize(560, 480);
        helpWindow_ = browser;
        // The owner window deletes the help window along with itself.
        QObject::connect(browser, &QObject::destroyed, [this] { helpWindow_ = nullptr; });
    }
    auto* browser = static_cast<QTextBrowser*>(helpWindow_);
    const QString exeDir = QCoreApplication::applicationDirPath();
    browser->setWindowTitle(Q((helpTitle_.Empty() ? title_ : helpTitle_).Str()));
    const std::string path = FindHelpFile(helpFile_, exeDir.toStdString(), InstalledDataDir(exeDir));
    if (path.empty()) {
        browser->setSource(QUrl());
        browser->setPlainText(Q(lang::Tr("Application", "ヘルプファイル %1 が見つかりません").Arg(helpFile_).Str()));
    } else {
        browser->setSource(QUrl::fromLocalFile(Q(path)));
        browser->home();
    }
    browser->moveCursor(QTextCursor::Start);
    browser->show();
    browser->raise();
    browser->activateWindow();
    return true;
}

int TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
    return QApplication::exec();
}

void TApplication::RunAfterEvent(std::function<void()> fn) { QTimer::singleShot(0, app_.get(), std::move(fn)); }

}  // namespace porkar
