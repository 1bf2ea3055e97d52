// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace porkar::art {

// Indices into the standard 16-colour VGA palette; the artwork uses only these four.
enum Colour : std::uint8_t { Black = 0, Green = 2, Yellow = 11, White = 15 };

struct Point {
    double x;
    double y;
};

// A picture of palette indices, row 0 at the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(const Image&) const = default;
};

// Paints hard-edged shapes: a pixel takes the colour when its centre lies
// inside the shape, so no blended colours ever appear.
class Canvas {
public:
    Canvas(int width, int height, Colour ground);

    void ellipse(Point centre, double rx, double ry, Colour c);
    void polygon(const std::vector<Point>& corners, Colour c);
    // A stroke of the given width with round ends.
    void line(Point a, Point b, double width, Colour c);
    void pixel(int x, int y, Colour c);

    // Filled shapes with a black rim of `rim` pixels.
    void outlinedEllipse(Point centre, double rx, double ry, Colour c, double rim = 1.3);
    void outlinedPolygon(const std::vector<Point>& corners, Colour c, double rim = 1.4);

    const Image& image() const { return img_; }

private:
    template <typename Inside>
    void fill(double left, double top, double right, double bottom, Colour c, Inside inside);

    Image img_;
};

// Every pixel enlarged to a factor × factor block.
Image scaled(const Image& img, int factor);

}  // namespace porkar::art
