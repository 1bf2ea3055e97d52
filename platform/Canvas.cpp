// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/Strings.h"
#include "platform/Widgets.h"

namespace porkar {

namespace {

// Paints figures and text into a form's QImage, partly through QPainter and partly pixel by pixel,
// taking Pen, Brush and Font as they stand at the moment of each call. Boxes first pass through
// NormalBox, which turns empty ones away before anything is touched. Drawing ends in Changed,
// which asks the client widget for a repaint. MoveTo and LineTo share the pen position, so
// successive LineTo calls form a connected path.
QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Normalises a box to left < right, top < bottom; false when it is empty.
bool NormalBox(int& l, int& t, int& r, int& b)
{
    // Corners may come in either order: (10, 8)-(4, 8) becomes l = 4, r = 10, but t equals b, so
    // the box is empty and the result is false.
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    return r > l && b > t;
}

void SetPixel(QImage& img, int x, int y, QRgb rgb)
{
    // Clips figures that run past the picture, since setPixel needs a position inside the image.
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, rgb);
}

// Screen angle of the ray from the centre to (x, y) in degrees, counted
// counter-clockwise from three o'clock as Qt's arc angles are.
double RayAngle(double cx, double cy, int x, int y)
{
    if (x == cx && y == cy)
        return 0.0;
    // Screen y grows downwards, hence cy - y: from centre (10, 10) the point (10, 4) gives
    // atan2(6, 0), 90 degrees, straight up.
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

void TCanvas::Changed()
{
    ClientWidget* client = form_.client_;
    // Asking for a repaint from within a paint would lead to another paint, and so on without end.
    if (!client->painting)
        client->update();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!NormalBox(left, top, right, bottom))
        return;
    QImage& img = form_.Image();
    QPainter p(&img);
    if (Brush.Style == TBrushStyle::bsSolid)
        p.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(Brush.Color));
    // The painter must be finished before the outline is written straight into the same image.
    p.end();
    if (Pen.Style == TPenStyle::psSolid) {
        const QRgb pen = ToQColor(Pen.Color).rgb();
        for (int x = left; x < right; ++x) {
            SetPixel(img, x, top, pen);
            SetPixel(img, x, bottom - 1, pen);
        }
        for (int y = top; y < bottom; ++y) {
            SetPixel(img, left, y, pen);
            SetPixel(img, right - 1, y, pen);
        }
    }
    Changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (!NormalBox(left, top, right, bottom))
        return;
    QPainter p(&form_.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    if (Brush.Style == TBrushStyle::bsSolid)
        p.setBrush(ToQColor(Brush.Color));
    else
        p.setBrush(Qt::NoBrush);
    if (Pen.Style == TPenStyle::psSolid) {
        p.setPen(QPen(ToQColor(Pen.Color), 0));
        // A stroked QRect covers one pixel more than its size in each axis.
        p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    } else {
        // Without a stroke there is no extra pixel, so the rectangle keeps its full size here.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(left, top, right - left, bottom - top));
    }
    p.end();
    Changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (Pen.Style != TPenStyle::psSolid || !NormalBox(x1, y1, x2, y2))
        return;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double start = RayAngle(cx, cy, x3, y3);
    double span = RayAngle(cx, cy, x4, y4) - start;
    // Brings the span into (0, 360]: from 90 to 0 degrees gives -90, then 270. Two equal rays give
    // 0 and so the whole ellipse.
    while (span <= 0)
        span += 360.0;
    QPainter p(&form_.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ToQColor(Pen.Color), 0));
    // Qt takes arc angles in sixteenths of a degree, so 90 degrees becomes 1440; a positive span
    // runs counter-clockwise.
    p.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround(span * 16)));
    p.end();
    Changed();
}

void TCanvas::TextCentred(int x, int y, const std::string& text)
{
    QPainter p(&form_.Image());
    p.setFont(UiFont(std::max(1, Font.Height)));
    p.setPen(ToQColor(Font.Color));
    const QRect box(x - 4 * Font.Height, y - Font.Height, 8 * Font.Height, 2 * Font.Height);
    p.drawText(box, Qt::AlignCenter, Q(text));
    p.end();
    Changed();
}

void TCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y)
{
    if (Pen.Style == TPenStyle::psSolid) {
        QImage& img = form_.Image();
        const QRgb pen = ToQColor(Pen.Color).rgb();
        // Bresenham, stopping one pixel short of the end point.
        int cx = penX_, cy = penY_;
        // dx is positive and dy negative, and err weighs one against the other. From (0, 0) to (3,
        // 1) err starts at 2 and the pixels set are (0, 0), (1, 0) and (2, 1).
        const int dx = std::abs(x - cx), sx = cx < x ? 1 : -1;
        const int dy = -std::abs(y - cy), sy = cy < y ? 1 : -1;
        int err = dx + dy;
        while (cx != x || cy != y) {
            SetPixel(img, cx, cy, pen);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                cx += sx;
            }
            if (e2 <= dx) {
                err += dx;
                cy += sy;
            }
        }
        Changed();
    }
    // The position moves even with a clear pen, so an invisible stretch still sets the start of
    // the next line.
    penX_ = x;
    penY_ = y;
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QImage& img = form_.client_->image;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return clWhite;
    const QRgb c = img.pixel(x, y);
    return RGBColor(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace porkar
