// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Plot.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Widgets.h"

namespace porkar {

namespace {

// Room at the left for the figures, and around the line.
constexpr int kAxis = 44, kMargin = 6;

}  // namespace

// Paints TPlot's values straight from its private fields on each paint. PlotWidget keeps no copy,
// so a change shows only after update(), and XOf and YOf are the one source of positions for the
// line and the figures.
class PlotWidget : public QWidget {
public:
    PlotWidget(TPlot& plot, QWidget* parent) : QWidget(parent), plot_(plot) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(kAxis, 0, width() - kAxis - 1, height() - 1);
        const std::vector<double>& v = plot_.values_;
        // With no values only the frame is drawn; the code below reads v[0].
        if (v.empty())
            return;
        p.setPen(Qt::black);
        const int top = plot_.YOf(plot_.high_), bottom = plot_.YOf(plot_.low_);
        p.drawText(QRect(0, top - 8, kAxis - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::lround(plot_.high_)));
        p.drawText(QRect(0, bottom - 8, kAxis - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::lround(plot_.low_)));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 192), 2));
        QPointF last(plot_.XOf(0), plot_.YOf(v[0]));
        p.drawEllipse(last, 2, 2);
        for (int i = 1; i < static_cast<int>(v.size()); ++i) {
            const QPointF next(plot_.XOf(i), plot_.YOf(v[static_cast<size_t>(i)]));
            p.drawLine(last, next);
            last = next;
        }
    }

private:
    TPlot& plot_;
};

// The widget receives this object before its members are constructed. That works because
// PlotWidget's constructor only stores the reference.
TPlot::TPlot(TForm* owner) : TControl(owner, new PlotWidget(*this, owner->Client()))
{
    widget_->setFont(UiFont(10));
}

void TPlot::SetValues(std::vector<double> values)
{
    values_ = std::move(values);
    if (!values_.empty()) {
        // The band is never narrower than 50, so YOf never divides by zero. Values 1500 and 1520
        // give low_ 1470 and high_ 1550, so the figures at the left can lie outside the values
        // themselves.
        const auto [low, high] = std::minmax_element(values_.begin(), values_.end());
        // A flat course still gets a band to sit in.
        low_ = std::min(*low, *high - 50), high_ = std::max(*high, *low + 50);
    }
    widget_->update();
}

int TPlot::XOf(int i) const
{
    // At width 256 the span is 200: five values fall at 50, 100, 150, 200 and 250, and a single
    // one sits in the middle at 150.
    const int n = static_cast<int>(values_.size());
    const int span = Width() - kAxis - 2 * kMargin;
    return kAxis + kMargin + (n <= 1 ? span / 2 : span * i / (n - 1));
}

int TPlot::YOf(double value) const
{
    // Pixels grow downwards, so high_ maps to 10. At height 100 the span is 80 and low_ lands at
    // 90, leaving room for the 16-pixel figures centred on both.
    const int span = Height() - 2 * kMargin - 8;
    return kMargin + 4 + static_cast<int>(std::lround((high_ - value) / (high_ - low_) * span));
}

}  // namespace porkar
