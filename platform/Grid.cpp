// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Grid.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/Strings.h"
#include "platform/Widgets.h"

namespace porkar {

// Paints a grid of coloured tiles and turns mouse positions back into tile indexes. The control
// holds the tiles, the column count and the tile size; the widget keeps only a reference to it and
// reads them afresh for painting, tooltips and presses. Painting and TileAt rest on the same
// row-by-row layout, so a change to one must be matched in the other.
class TileWidget : public QWidget {
public:
    TileWidget(TTileGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        for (int i = 0; i < static_cast<int>(grid_.tiles_.size()); ++i) {
            const TTile& t = grid_.tiles_[static_cast<size_t>(i)];
            // drawRect with a one-pixel pen covers one pixel more than the width: at size 24 the
            // 22-pixel rectangle draws 23 pixels, leaving a gap of one.
            const QRect r((i % grid_.columns_) * grid_.size_, (i / grid_.columns_) * grid_.size_, grid_.size_ - 2,
                          grid_.size_ - 2);
            p.fillRect(r, QColor(RedOf(t.color), GreenOf(t.color), BlueOf(t.color)));
            p.setPen(Qt::black);
            p.drawRect(r);
            p.drawText(r, Qt::AlignCenter, Q(t.text));
        }
    }

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            const int i = grid_.TileAt(help->pos().x(), help->pos().y());
            if (i >= 0)
                QToolTip::showText(help->globalPos(), Q(grid_.tiles_[static_cast<size_t>(i)].hint), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint pos = e->position().toPoint();
        const int i = grid_.TileAt(pos.x(), pos.y());
        if (i >= 0 && grid_.OnTileClick)
            grid_.OnTileClick(i);
    }

private:
    TTileGrid& grid_;
};

// The widget is created before the tile fields exist, so its constructor may only store the
// reference.
TTileGrid::TTileGrid(TForm* owner) : TControl(owner, new TileWidget(*this, owner->Client()))
{
    widget_->setFont(UiFont(11));
}

void TTileGrid::SetTiles(std::vector<TTile> tiles, int columns, int tileSize)
{
    tiles_ = std::move(tiles);
    // At least one column keeps the divisions by columns_ valid.
    columns_ = std::max(1, columns);
    size_ = std::max(4, tileSize);
    widget_->update();
}

int TTileGrid::TileAt(int x, int y) const
{
    // Needed before the division, which rounds towards zero: x = -5 would land in column 0.
    if (x < 0 || y < 0)
        return -1;
    const int column = x / size_, row = y / size_;
    const int i = row * columns_ + column;
    // Without the column test, three columns of 24 pixels and a point at (80, 0) would give index
    // 3, the first tile of the second row.
    return column < columns_ && i < static_cast<int>(tiles_.size()) ? i : -1;
}

void TTileGrid::TileCentre(int index, int& x, int& y) const
{
    x = (index % columns_) * size_ + size_ / 2;
    y = (index / columns_) * size_ + size_ / 2;
}

}  // namespace porkar
