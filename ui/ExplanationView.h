// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation's own window beside the board: its entries in a list and
// the line under the mouse drawn on a small board.
#pragma once

#include <functional>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MiniBoard.h"
#include "play/Session.h"

class ExplanationView {
public:
    struct Hooks {
        std::function<void(int index)> play;  // an entry clicked
        std::function<bool()> stop;           // Esc: ends a line being played
    };
    explicit ExplanationView(Hooks hooks) : hooks_(std::move(hooks)) { }

    // Opens the window with the session's explanation at (left, top).
    void Show(const play::Session& session, int left, int top);
    // Draws entry index (the key alone for none).
    void Draw(const play::Session& session, int index);
    void Close();
    // The list as wide as its lines, in the language shown now.
    void Fit();

    porkar::TForm* Form() const { return form_.get(); }
    porkar::TListBox* List() const { return list_; }
    porkar::TMiniBoard* Picture() const { return picture_; }

private:
    Hooks hooks_;
    const play::Session* session_ = nullptr;  // of the last Show
    std::unique_ptr<porkar::TForm> form_;
    porkar::TListBox* list_ = nullptr;
    porkar::TMiniBoard* picture_ = nullptr;
};
