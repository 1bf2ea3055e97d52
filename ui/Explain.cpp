// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of the problem in a small window beside the board: the
// key's lines and the refuted tries, each played on the board at the pace
// of White's answers when it is clicked; a click on the board or Esc ends it.
#include "play/Explanation.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr int kExplanationWidth = 460;
constexpr int kExplanationHeight = 260;
constexpr int kPictureSize = 256;

}  // namespace

// Offered freely once the problem was solved, its solution watched or an
// attempt lost; before that only when the player says so.
void TForm1::kaisetsuClick()
{
    if (Busy() || !session_.Loaded())
        return;
    if (!session_.ExplanationEarned() && !ask(lang::Tr("Explanation", "まだ解いていません。解説を見ますか？").Str()))
        return;
    const play::Explanation& explanation = session_.Explain();
    if (!explanationForm_) {
        explanationForm_ = std::make_unique<TForm>();
        explanationList_ = new TListBox(explanationForm_.get());
        explanationList_->SetBounds(0, 0, kExplanationWidth, kExplanationHeight);
        explanationList_->OnClick = [this] { ShowExplained(explanationList_->ItemIndex()); };
        explanationList_->SetOnHover([this](int index) { ShowPicture(index); });
        explanationPicture_ = new TMiniBoard(explanationForm_.get());
        explanationPicture_->SetBounds(kExplanationWidth + 2, 2, kPictureSize, kPictureSize);
        explanationForm_->SetClientSize(kExplanationWidth + kPictureSize + 4, kExplanationHeight);
        // Esc here ends a line being shown, as on the board.
        explanationForm_->OnKeyDown = [this](TKey key, bool& handled) {
            if (key == TKey::Escape)
                handled = StopPlayback();
        };
    }
    explanationForm_->SetCaption(lang::Tr("Explanation", "解説 第%1問").Arg(Game().attempt.currentProblem));
    explanationList_->Clear();
    if (explanation.entries.empty())
        explanationList_->Add(lang::Tr("Explanation", "この問題には一つだけの正解がありません"));
    for (const play::Entry& e : explanation.entries)
        explanationList_->Add(e.text);
    ShowPicture(0);
    explanationForm_->SetLeft(Left() + ClientWidth() + 16);
    explanationForm_->SetTop(Top());
    explanationForm_->Show();
}

// Plays entry index of the explanation from the problem's start.
void TForm1::ShowExplained(int index)
{
    if (!session_.HasEntry(index) || Timer1->Enabled())
        return;
    ListBox1->Hide();
    ShowPicture(index);
    SetupProblem();
    DrawBoard();
    session_.StartLine(index);
    Label2->SetCaption(play::Message(play::kExplaining));
    Timer1->SetEnabled(true);
    UpdateCommands();
}

// One stone of the line per tick; White's stones come after the marker, as
// White's answers do.
void TForm1::ExplainTick()
{
    const std::optional<play::Session::LineStep> step = session_.NextLineStep();
    if (!step) {
        Timer1->SetEnabled(false);
        UpdateCommands();
        return;
    }
    const play::Stone s = step->stone;
    if (step->marker)
        return DrawMarkerStone(s.at.x, s.at.y);
    if (s.colour == ceBlack)
        DrawBlackStone(s.at.x, s.at.y);
    else
        DrawWhiteStone(s.at.x, s.at.y);
    // The side's box gives up the stone, as in play.
    RepaintBox(s.colour == ceBlack, step->shown);
    PlayStoneSound();
}

// The entry's line as a problem book draws it: the problem's stones, the
// line's numbered, the key and White's answer ringed, a forbidden point
// crossed.
void TForm1::ShowPicture(int index)
{
    if (!explanationPicture_)
        return;
    TMiniPicture picture;
    const int n = Game().attempt.currentProblem;
    ForEachPoint([&](int x, int y) {
        const int32_t code = rules::Board::BoardCode(Game().collection.problemBoard[n][x][y]);
        if (code == ceBlack || code == ceWhite || code == cePresetWhite)
            picture.stones.push_back({x, y, code == ceBlack, 0});
    });
    const play::Explanation& explanation = session_.Explained();
    if (explanation.key)
        picture.key = std::pair{explanation.key->x, explanation.key->y};
    if (session_.HasEntry(index)) {
        const play::Entry& e = explanation.entries[static_cast<size_t>(index)];
        for (size_t i = 0; i < e.stones.size(); ++i)
            picture.stones.push_back({e.stones[i].at.x, e.stones[i].at.y, e.stones[i].colour == ceBlack,
                                      static_cast<int>(i) + 1});
        if (e.stones.size() > 1 && e.stones[1].colour == ceWhite)
            picture.answer = std::pair{e.stones[1].at.x, e.stones[1].at.y};
        if (e.forbidden)
            picture.crossed = std::pair{e.forbidden->x, e.forbidden->y};
    }
    explanationPicture_->SetPicture(std::move(picture));
}

// Ends a line being shown, the problem set up afresh.
bool TForm1::StopExplained()
{
    if (!session_.PlayingLine())
        return false;
    Timer1->SetEnabled(false);
    SetupProblem();
    DrawBoard();
    return true;
}
