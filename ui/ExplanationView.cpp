// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExplanationView.h"

#include <algorithm>

using namespace porkar;

namespace {

// The list is at least this wide, and as wide as its longest line up to the
// most a screen beside the board leaves.
constexpr int kExplanationWidth = 460;
constexpr int kMostListWidth = 1100;
constexpr int kExplanationHeight = 260;
constexpr int kPictureSize = 256;

}  // namespace

void ExplanationView::Show(const play::Session& session, int left, int top)
{
    session_ = &session;
    if (!form_) {
        form_ = std::make_unique<TForm>();
        list_ = new TListBox(form_.get());
        list_->SetBounds(0, 0, kExplanationWidth, kExplanationHeight);
        list_->OnClick = [this] { hooks_.play(list_->ItemIndex()); };
        list_->SetOnHover([this](int index) { Draw(*session_, index); });
        picture_ = new TMiniBoard(form_.get());
        // Esc here ends a line being shown, as on the board.
        form_->OnKeyDown = [this](TKey key, bool& handled) {
            if (key == TKey::Escape)
                handled = hooks_.stop();
        };
    }
    form_->SetCaption(lang::Tr("Explanation", "解説 第%1問").Arg(session.Problem()));
    list_->Clear();
    const play::Explanation& explanation = session.Explained();
    if (explanation.entries.empty())
        list_->Add(lang::Tr("Explanation", "この問題には一つだけの正解がありません"));
    for (const play::Entry& e : explanation.entries)
        list_->Add(e.text);
    Fit();
    Draw(session, 0);
    form_->SetLeft(left);
    form_->SetTop(top);
    form_->Show();
}

void ExplanationView::Fit()
{
    const int width = std::clamp(list_->WidestItem(), kExplanationWidth, kMostListWidth);
    list_->SetBounds(0, 0, width, kExplanationHeight);
    picture_->SetBounds(width + 2, 2, kPictureSize, kPictureSize);
    form_->SetClientSize(width + kPictureSize + 4, kExplanationHeight);
}

void ExplanationView::Close()
{
    if (form_)
        form_->Close();
}

// The entry's line as a problem book draws it: the problem's stones, the
// line's numbered, the key and White's answer ringed, a forbidden point
// crossed.
void ExplanationView::Draw(const play::Session& session, int index)
{
    if (!picture_)
        return;
    TMiniPicture picture;
    const int n = session.Game().attempt.currentProblem;
    ForEachPoint([&](int x, int y) {
        const int32_t code = rules::Board::BoardCode(session.Game().collection.problemBoard[n][x][y]);
        if (code == ceBlack || code == ceWhite || code == cePresetWhite)
            picture.stones.push_back({x, y, code == ceBlack, 0});
    });
    const play::Explanation& explanation = session.Explained();
    if (explanation.key)
        picture.key = std::pair{explanation.key->x, explanation.key->y};
    if (session.HasEntry(index)) {
        const play::Entry& e = explanation.entries[static_cast<size_t>(index)];
        for (size_t i = 0; i < e.stones.size(); ++i)
            picture.stones.push_back({e.stones[i].at.x, e.stones[i].at.y, e.stones[i].colour == ceBlack,
                                      static_cast<int>(i) + 1});
        if (e.stones.size() > 1 && e.stones[1].colour == ceWhite)
            picture.answer = std::pair{e.stones[1].at.x, e.stones[1].at.y};
        if (e.forbidden)
            picture.crossed = std::pair{e.forbidden->x, e.forbidden->y};
    }
    picture_->SetPicture(std::move(picture));
}
