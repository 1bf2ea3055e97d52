// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Composing a problem on the board: a left press sets a black stone, a right
// press a white one, a second press takes it away; after every change the
// full-width solver's verdict, worked out off the event loop. A sound
// problem can join a collection, and any position can be written out as a
// text board.
#include <cstring>

#include "files/SafeWrite.h"
#include "files/TextCodec.h"
#include "platform/Worker.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr const char* kAuthorKey = "editor/author";
// The problem file's header is one word of at most a few dozen bytes.
constexpr size_t kMostAuthorBytes = 40;

}  // namespace

void TForm1::UpdateEditorMenu()
{
    menu_.tsukuru->SetVisible(!session_.Editing());
    for (TMenuItem* item : {menu_.kuwaeru, menu_.kakidasu, menu_.yameru})
        item->SetVisible(session_.Editing());
    menu_.kuwaeru->SetEnabled(session_.ShownVerdict() && session_.ShownVerdict()->kind == play::VerdictKind::kSound);
}

void TForm1::tsukuruClick()
{
    StopPlayback();
    if (session_.Editing() || Busy())
        return;
    const bool fromProblem = session_.Loaded() &&
                             hooks_.ask(lang::Tr("Editor", "いまの問題から作りますか？\n(いいえ: 空の盤から)").Str());
    ClearHint();
    session_.StartComposing(fromProblem ? session_.Problem() : 0);
    CloseExplanation();
    controls_.Label1->SetCaption(lang::Translate("Editor", play::kJudging));
    ShowComposition();
    UpdateCommands();
}

void TForm1::yameruClick()
{
    if (!session_.Editing())
        return;
    session_.StopComposing();
    UpdateEditorMenu();
    SetupProblem();
    DrawBoard();
}

void TForm1::EditPress(int x, int y, bool white)
{
    play::EditPoint(session_.Composed(), x, y, white);
    ShowComposition();
}

// The composed stones on the board, and their verdict once the worker has
// it: until then the window says it is judging.
void TForm1::ShowComposition()
{
    session_.LayComposition();
    int blacks = 0, whites = 0;
    ForEachPoint([&](int x, int y) {
        blacks += Game().attempt.board[x][y] == ceBlack, whites += Game().attempt.board[x][y] == ceWhite;
    });
    controls_.Label2->SetCaption(lang::Tr("Editor", "問題を作る 黒%1 白%2").Arg(blacks).Arg(whites));
    controls_.Label1->SetCaption(lang::Translate("Editor", play::kJudging));
    const int request = session_.AskVerdict();
    UpdateEditorMenu();
    DrawBoard();
    controls_.Worker1->Post([this, request, c = session_.Composed()] {
        play::Verdict v = play::JudgeComposition(c);
        return std::function<void()>([this, request, v = std::move(v)] {
            if (!session_.Judged(request, v))
                return;
            controls_.Label1->SetCaption(v.text);
            UpdateEditorMenu();
        });
    });
}

void TForm1::kuwaeruClick()
{
    if (!session_.Editing() || !session_.ShownVerdict() || session_.ShownVerdict()->kind != play::VerdictKind::kSound)
        return;
    const std::vector<std::string> remembered = settings_->ReadStrings(kAuthorKey);
    const std::optional<std::string> author =
        hooks_.askText(lang::Tr("Editor", "作者の名前").Str(), remembered.empty() ? "" : remembered.front());
    if (!author)
        return;
    const std::optional<std::string> cp932 = files::Utf8ToCp932(*author);
    if (!cp932 || cp932->size() > kMostAuthorBytes || cp932->find_first_of(" \t\r\n\f\v[]") != std::string::npos) {
        hooks_.showMessage(lang::Tr("Editor", "作者の名前は空白と [ ] を含まない 20 文字までにしてください").Str());
        return;
    }
    settings_->WriteStrings(kAuthorKey, {*author});
    const std::string chosen = hooks_.chooseFolder(lang::Tr("Editor", "問題を加える問題集").Str());
    if (chosen.empty())
        return;
    const lang::Text failure = session_.AppendComposition(
        chosen, *cp932, [this](const lang::Text& notice) { hooks_.showMessage(notice.Str()); });
    hooks_.showMessage((failure.Empty() ? lang::Tr("Editor", "問題集に加えました") : failure).Str());
}

void TForm1::kakidasuClick()
{
    if (!session_.Editing())
        return;
    const std::string file = hooks_.chooseSaveFile();
    if (file.empty())
        return;
    play::Verdict shown;
    if (session_.ShownVerdict())
        shown = *session_.ShownVerdict();
    else
        std::memcpy(shown.record, session_.Composed().cell, sizeof shown.record);
    const std::vector<std::string> remembered = settings_->ReadStrings(kAuthorKey);
    const std::string text = play::CompositionText(shown, remembered.empty() ? "" : remembered.front());
    std::error_code ec;
    const bool written = std::filesystem::exists(file, ec) ? files::ReplaceFile(file, text) == files::SaveResult::Ok
                                                           : files::CreateNewFile(file, text);
    if (!written)
        hooks_.showMessage(lang::Tr("Files", "ファイルが書き込めません").Str());
}
