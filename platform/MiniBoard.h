// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A small board as a problem book prints a line: the position's stones, the
// line's stones numbered in order, rings on the key and on White's answer,
// and a cross on a forbidden point.
#pragma once

#include <optional>
#include <vector>

#include "platform/Controls.h"

namespace porkar {

struct TMiniStone {
    int x = 0, y = 0;  // 1..15, (1, 1) the upper left
    bool black = true;
    int number = 0;  // 0: a stone of the position, unnumbered
};

struct TMiniPicture {
    std::vector<TMiniStone> stones;
    std::optional<std::pair<int, int>> key, answer, crossed;
};

class TMiniBoard : public TControl {
public:
    explicit TMiniBoard(TForm* owner);

    void SetPicture(TMiniPicture picture);
    const TMiniPicture& Picture() const { return picture_; }
    // The centre of point (x, y) in the control's pixels, for the tests.
    int Centre(int i) const;

private:
    friend class MiniBoardWidget;
    TMiniPicture picture_;
};

}  // namespace porkar
