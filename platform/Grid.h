// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A grid of small numbered tiles, each with its own colour and a hint shown
// when the mouse rests on it; a click on a tile reports its index.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace porkar {

struct TTile {
    std::string text;
    std::string hint;
    TColor color = clWhite;
};

class TTileGrid : public TControl {
public:
    explicit TTileGrid(TForm* owner);

    // Tiles fill the rows from the left, columns to a row, each of the given
    // size in pixels.
    void SetTiles(std::vector<TTile> tiles, int columns, int tileSize);
    const std::vector<TTile>& Tiles() const { return tiles_; }
    // The tile under a point of the control, or -1.
    int TileAt(int x, int y) const;
    // The centre of tile index, in the control's own pixels.
    void TileCentre(int index, int& x, int& y) const;

    std::function<void(int index)> OnTileClick;

private:
    friend class TileWidget;
    std::vector<TTile> tiles_;
    int columns_ = 1;
    int size_ = 24;
};

}  // namespace porkar
