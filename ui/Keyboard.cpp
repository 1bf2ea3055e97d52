// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The board from the keyboard: a cursor moved by the arrow keys and a stone
// put with Enter or Space; Page Up and Page Down step through the problems
// and F1 opens the help. Space and Enter on a focused button still press it.
// While a problem is composed, Enter and Space set a black stone, W a white
// one and Delete clears the point.
#include "play/Attempt.h"
#include "ui/MainWindow.h"

using namespace porkar;

void TForm1::FormKeyDown(TKey key, bool& handled)
{
    // Esc closes the list, ends a solution being watched or the composing.
    if (key == TKey::Escape && session_.Editing()) {
        handled = true;
        return yameruClick();
    }
    if (key == TKey::Escape) {
        handled = controls_.ListBox1->Visible() || StopPlayback();  // a watched solution or an explained line
        controls_.ListBox1->Hide();
        return;
    }
    // The open list takes the keys for its own choice.
    if (controls_.ListBox1->Visible())
        return;
    switch (key) {
    case TKey::F1: handled = true; return herupuClick();
    case TKey::PageUp: handled = true; return Button1MouseDown(TMouseButton::mbLeft);
    case TKey::PageDown: handled = true; return Button2MouseDown(TMouseButton::mbLeft);
    case TKey::W:
    case TKey::Delete:
        // W sets a white stone, Delete clears the point; only while composing.
        if (!session_.Editing() || !cursor_)
            return;
        handled = true;
        if (key == TKey::W)
            return EditPress(cursor_->x, cursor_->y, true);
        session_.Composed().cell[cursor_->x][cursor_->y] = ceEmpty;
        return ShowComposition();
    case TKey::Enter:
    case TKey::Space:
        // Space and Enter still click the focused やり直し or 終了.
        if (controls_.Button3->Focused() || controls_.Button4->Focused() || !cursor_)
            return;
        handled = true;
        if (StopExplained())
            return;
        if (session_.Editing())
            return EditPress(cursor_->x, cursor_->y, false);
        if (!controls_.Timer1->Enabled() && wi != 0 && play::TakesBlackStone(Game(), cursor_->x, cursor_->y))
            PutBlackStone(cursor_->x, cursor_->y);
        return;
    default: break;
    }
    handled = true;
    if (controls_.Timer1->Enabled())
        return;
    const TPoint at = cursor_.value_or(cursorAt_);
    const int dx = key == TKey::Left ? -1 : key == TKey::Right ? 1 : 0;
    const int dy = key == TKey::Up ? -1 : key == TKey::Down ? 1 : 0;
    // The first key shows the cursor where it stands; later ones move it,
    // never past the edge.
    cursor_ = !cursor_ ? at : TPoint{std::clamp(at.x + dx, 1, kBoardSize), std::clamp(at.y + dy, 1, kBoardSize)};
    cursorAt_ = *cursor_;
    DrawBoard();
}
