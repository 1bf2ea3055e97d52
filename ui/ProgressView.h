// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window (成績): solves per section and every problem as a
// tile coloured by the player's record, a click opening that problem.
#pragma once

#include <functional>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "play/Session.h"

class ProgressView {
public:
    // open: plays problem n, after a click on its tile.
    explicit ProgressView(std::function<void(int n)> open) : open_(std::move(open)) { }

    // Opens the window with the session's record.
    void Show(const play::Session& session);
    // Shows the record again, when the window was ever opened.
    void Refresh(const play::Session& session);

    porkar::TForm* Form() const { return form_.get(); }
    porkar::TLabel* Title() const { return title_; }
    porkar::TLabel* Sections() const { return sections_; }
    porkar::TTileGrid* Grid() const { return grid_; }

private:
    std::function<void(int n)> open_;
    std::unique_ptr<porkar::TForm> form_;
    porkar::TLabel* title_ = nullptr;
    porkar::TLabel* sections_ = nullptr;
    porkar::TTileGrid* grid_ = nullptr;
};
