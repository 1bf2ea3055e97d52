// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace porkar::art {

// Paints flat shapes into a picture of palette indices. Ellipse, polygon and line each give fill a
// bounding box and a test; fill tries the pixel centres in that box and passes the hits to pixel.
// Later shapes overwrite earlier ones, so the order of calls is the layering.
Canvas::Canvas(int width, int height, Colour ground)
    : img_{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), ground)}
{ }

// The box must enclose the shape, or the part beyond it is lost. A box wholly off the canvas
// leaves an empty range.
template <typename Inside>
void Canvas::fill(double left, double top, double right, double bottom, Colour c, Inside inside)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(img_.width - 1, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(img_.height - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (inside(x + 0.5, y + 0.5))
                pixel(x, y, c);
}

void Canvas::pixel(int x, int y, Colour c)
{
    if (x >= 0 && y >= 0 && x < img_.width && y < img_.height)
        img_.pixels[static_cast<std::size_t>(y * img_.width + x)] = c;
}

void Canvas::ellipse(Point centre, double rx, double ry, Colour c)
{
    fill(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry, c, [&](double x, double y) {
        const double dx = (x - centre.x) / rx;
        const double dy = (y - centre.y) / ry;
        return dx * dx + dy * dy <= 1.0;
    });
}

// Needs at least one corner, since p[0] is read at once. The last corner joins the first.
void Canvas::polygon(const std::vector<Point>& corners, Colour c)
{
    const std::vector<Point>& p = corners;
    double left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
    for (const Point& q : p) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    fill(left, top, right, bottom, c, [&](double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            // Toggles at each edge a ray to the right crosses. Level edges fail the first test,
            // which keeps their zero height out of the division.
            if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                in = !in;
        }
        return in;
    });
}

void Canvas::line(Point a, Point b, double width, Colour c)
{
    const double r = width / 2;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    fill(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c,
         [&](double x, double y) {
             // The nearest place on the segment, 0 at a and 1 at b; clamping it rounds the ends.
             // Equal ends give a dot.
             double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0;
             t = std::clamp(t, 0.0, 1.0);
             const double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
             return ex * ex + ey * ey <= r * r;
         });
}

void Canvas::outlinedEllipse(Point centre, double rx, double ry, Colour c, double rim)
{
    // Black goes first, as the coloured ellipse covers all but the rim, which lies outside rx and
    // ry.
    ellipse(centre, rx + rim, ry + rim, Black);
    ellipse(centre, rx, ry, c);
}

void Canvas::outlinedPolygon(const std::vector<Point>& corners, Colour c, double rim)
{
    // Here the rim is centred on the edge, so a rim of 1.4 reaches 0.7 pixels beyond it.
    polygon(corners, c);
    const std::vector<Point>& p = corners;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        line(p[j], p[i], rim, Black);
}

Image scaled(const Image& img, int factor)
{
    Image out{img.width * factor, img.height * factor, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width * out.height));
    // Integer division picks the source pixel: with factor 3, x from 3 to 5 reads source x 1.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<std::size_t>(y * out.width + x)] = img.at(x / factor, y / factor);
    return out;
}

}  // namespace porkar::art
