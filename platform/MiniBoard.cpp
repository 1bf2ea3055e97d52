// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MiniBoard.h"

#include <QPainter>
#include <algorithm>

#include "platform/Widgets.h"

namespace porkar {

// Paints a small 15 by 15 board in layers: lines, then stones with their numbers, then the marks,
// which would be hidden if drawn earlier. SetPicture replaces the picture and requests a repaint;
// the widget reads it from the control and turns board coordinates into pixels through Centre.
// Step and Centre use the same formula and must stay in agreement, or the stones would no longer
// fit the line spacing.
class MiniBoardWidget : public QWidget {
public:
    MiniBoardWidget(TMiniBoard& board, QWidget* parent) : QWidget(parent), board_(board) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 255, 0));
        const int step = Step();
        p.setPen(Qt::black);
        for (int i = 1; i <= 15; ++i) {
            p.drawLine(board_.Centre(1), board_.Centre(i), board_.Centre(15), board_.Centre(i));
            p.drawLine(board_.Centre(i), board_.Centre(1), board_.Centre(i), board_.Centre(15));
        }
        // Turned on after the grid, so the straight lines stay sharp and only the later figures
        // are smoothed.
        p.setRenderHint(QPainter::Antialiasing);
        // A step of 20 gives radius 9, so neighbouring stones do not overlap; at the smallest
        // step, 4, the lower bound of 2 applies.
        const int r = std::max(2, step / 2 - 1);
        QFont font = UiFont(std::max(6, step * 2 / 3));
        p.setFont(font);
        for (const TMiniStone& s : board_.picture_.stones) {
            const QPoint c(board_.Centre(s.x), board_.Centre(s.y));
            p.setPen(Qt::black);
            p.setBrush(s.black ? Qt::black : Qt::white);
            p.drawEllipse(c, r, r);
            // A number of zero or less leaves the stone plain.
            if (s.number > 0) {
                p.setPen(s.black ? Qt::white : Qt::black);
                p.drawText(QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1), Qt::AlignCenter, QString::number(s.number));
            }
        }
        // Without this the rings would be filled with the last stone's colour and cover what they
        // mark.
        p.setBrush(Qt::NoBrush);
        // Draws nothing for an absent point; the radius is two larger than a stone's, so the ring
        // surrounds it.
        auto ring = [&](const std::optional<std::pair<int, int>>& at, QColor colour) {
            if (!at)
                return;
            p.setPen(QPen(colour, 2));
            p.drawEllipse(QPoint(board_.Centre(at->first), board_.Centre(at->second)), r + 2, r + 2);
        };
        ring(board_.picture_.key, QColor(255, 0, 0));
        ring(board_.picture_.answer, QColor(0, 255, 255));
        if (const auto& x = board_.picture_.crossed) {
            const int cx = board_.Centre(x->first), cy = board_.Centre(x->second);
            p.setPen(QPen(QColor(255, 0, 0), 2));
            p.drawLine(cx - r, cy - r, cx + r, cy + r);
            p.drawLine(cx - r, cy + r, cx + r, cy - r);
        }
    }

private:
    int Step() const { return std::max(4, std::min(width(), height()) / 16); }
    TMiniBoard& board_;
};

TMiniBoard::TMiniBoard(TForm* owner) : TControl(owner, new MiniBoardWidget(*this, owner->Client())) { }

void TMiniBoard::SetPicture(TMiniPicture picture)
{
    picture_ = std::move(picture);
    widget_->update();
}

int TMiniBoard::Centre(int i) const
{
    // Fifteen points need sixteen gaps, counting both margins: 320 pixels give a step of 20 and
    // centres from 20 to 300. Below 64 pixels the step stays at 4.
    const int step = std::max(4, std::min(Width(), Height()) / 16);
    return i * step;
}

}  // namespace porkar
