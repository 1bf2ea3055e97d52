// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces.h"

#include <cmath>
#include <numbers>

namespace porkar::art {
namespace {

// Mirror a shape drawn for the viewer's left about the figure's centre line.
Point mirrored(Point p) { return {faceSize - p.x, p.y}; }

// Keeps the corner order, so the outline runs the other way round; Canvas::polygon fills it alike.
std::vector<Point> mirrored(const std::vector<Point>& ps)
{
    std::vector<Point> out;
    for (const Point& p : ps)
        out.push_back(mirrored(p));
    return out;
}

// Both ends are included, so steps spans give steps + 1 points, and steps must not be 0. With y
// growing downwards, 180 to 360 degrees passes over the top: at 270 the point lies ry above the
// centre.
std::vector<Point> arc(Point centre, double rx, double ry, double fromDeg, double toDeg, int steps)
{
    std::vector<Point> out;
    for (int i = 0; i <= steps; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * std::numbers::pi / 180;
        out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return out;
}

void robe(Canvas& c)
{
    c.outlinedPolygon(
        {{38, 58}, {62, 58}, {80, 64}, {90, 72}, {95, 86}, {97, 101}, {3, 101}, {5, 86}, {10, 72}, {20, 64}}, Green);
    // The collar crosses left over right, showing a white under-collar.
    c.polygon({{43, 58}, {57, 58}, {50, 67}}, Yellow);
    c.line({41, 58}, {50, 70}, 3.5, White);
    c.line({59, 58}, {50, 70}, 3.5, White);
    // The thin edges follow the white bands, which would otherwise cover them. One stops at y 73
    // while the other runs on to y 101, which makes the overlap.
    c.line({39, 58}, {50, 73}, 1.3, Black);
    c.line({61, 58}, {40, 101}, 1.3, Black);
    c.line({44, 58}, {50, 67}, 1.1, Black);
    c.line({56, 58}, {50, 67}, 1.1, Black);
}

// Works from back to front: topknot, neck, ears, face, hair, then the features. The angry flag
// changes only the brows and the mouth.
void head(Canvas& c, bool angry)
{
    const Point centre{50, 37};
    // Topknot, tied with a green cord.
    c.outlinedEllipse({50, 9}, 5.5, 5, Black, 0);
    c.line({50, 13}, {50, 20}, 5, Black);
    c.line({45.5, 15}, {54.5, 15}, 2.2, Green);

    c.polygon({{44, 50}, {56, 50}, {56, 60}, {44, 60}}, Yellow);
    c.line({44, 50}, {44, 59}, 1.2, Black);
    c.line({56, 50}, {56, 59}, 1.2, Black);
    // The ears come before the face, which covers their inner parts.
    c.outlinedEllipse({34.5, 39}, 3, 5, Yellow);
    c.outlinedEllipse({65.5, 39}, 3, 5, Yellow);
    c.outlinedEllipse(centre, 15, 18, Yellow);

    // The arc runs over the head from left to right, exactly on the outside of the face's 1.3
    // pixel rim. The points added next return along the hairline from right to left, closing one
    // crescent.
    std::vector<Point> hair = arc(centre, 16.3, 19.3, 180, 360, 24);
    for (const Point& p : std::vector<Point>{
             {65.5, 41}, {63.5, 41}, {62.5, 31}, {57, 26}, {50, 25}, {43, 26}, {37.5, 31}, {36.5, 41}, {34.5, 41}})
        hair.push_back(p);
    c.polygon(hair, Black);

    // Lowers the inner end of each brow from y 30.5 to 35 when angry, otherwise to 33.5.
    const double slant = angry ? 4.5 : 3;
    c.line({38.5, 30.5}, {47, 30.5 + slant}, 3, Black);
    c.line(mirrored(Point{38.5, 30.5}), mirrored(Point{47, 30.5 + slant}), 3, Black);
    c.line({40, 37.5}, {46, 38.5}, 1.6, Black);
    c.line(mirrored(Point{40, 37.5}), mirrored(Point{46, 38.5}), 1.6, Black);
    c.ellipse({43.5, 38.6}, 1.6, 1.4, Black);
    c.ellipse(mirrored(Point{43.5, 38.6}), 1.6, 1.4, Black);
    c.line({50, 38}, {48.5, 45.5}, 1.2, Black);
    c.line({48.5, 45.5}, {51.5, 46}, 1.2, Black);

    // One half only, with its first and last corners on x 50 so that the mirrored copy meets it at
    // the centre line.
    const std::vector<Point> moustache{{50, 47.5}, {44, 47.5}, {39.5, 50.5}, {37.5, 56}, {42, 51.5}, {50, 50.5}};
    c.polygon(moustache, Black);
    c.polygon(mirrored(moustache), Black);
    if (angry)
        c.ellipse({50, 54}, 3.2, 1.6, Black);
    else
        c.line({46, 53.5}, {54, 53.5}, 1.3, Black);
}

// The sleeve comes in from the side; the hand rests on the chest, fingers inwards.
void restingHand(Canvas& c, bool right)
{
    // The numbers below describe the viewer's left; both helpers flip them for the other hand, so
    // a new part must go through one of them too.
    auto place = [&](Point p) { return right ? mirrored(p) : p; };
    auto placeAll = [&](std::vector<Point> ps) { return right ? mirrored(ps) : ps; };
    c.outlinedPolygon(placeAll({{4, 101}, {7, 84}, {16, 77}, {27, 78}, {27, 92}, {18, 101}}), Green);
    c.outlinedEllipse(place({33, 84}), 7.5, 5.5, Yellow);
    c.outlinedEllipse(place({29.5, 79}), 3, 3.5, Yellow);
    for (double y : {82.0, 85.0, 88.0})
        c.line(place({35, y}), place({40, y}), 1, Black);
    // The cuff goes last to cover the joint between sleeve and hand.
    c.outlinedPolygon(placeAll({{22, 77}, {27.5, 77}, {27.5, 93}, {22, 94}}), Green, 1.2);
}

// The raised finger reaches y 40, in front of the face, so the head has to be painted before this.
void refusingHand(Canvas& c)
{
    c.outlinedPolygon({{58, 101}, {60, 77}, {68, 71}, {79, 74}, {84, 101}}, Green);
    c.line({60, 78}, {68, 72}, 1.3, Black);
    c.line({68, 72}, {79, 75}, 1.3, Black);
    c.outlinedEllipse({61, 67}, 8, 6.5, Yellow);
    for (double y : {65.0, 68.0, 71.0})
        c.line({54.5, y}, {60, y}, 1, Black);
    // The same stroke twice, black and then narrower yellow, leaves a rim of (6.5 - 4.2) / 2 =
    // 1.15 pixels that also follows the round tip.
    c.line({59, 62}, {59, 40}, 6.5, Black);
    c.line({59, 62}, {59, 40}, 4.2, Yellow);
    c.line({57.5, 42.5}, {60.5, 42.5}, 0.9, Black);
    c.outlinedEllipse({66.5, 63.5}, 3, 4, Yellow);
}

void bowing(Canvas& c)
{
    c.outlinedPolygon({{3, 101}, {5, 76}, {13, 60}, {28, 52}, {50, 50}, {72, 52}, {87, 60}, {95, 76}, {97, 101}},
                      Green);
    // Wide sleeves meeting in front, the hands joined between them.
    const std::vector<Point> sleeve{{8, 101}, {11, 78}, {24, 71}, {44, 84}, {42, 100}, {30, 101}};
    c.outlinedPolygon(sleeve, Green);
    c.outlinedPolygon(mirrored(sleeve), Green);
    c.outlinedEllipse({45.5, 88}, 6, 7.5, Yellow);
    c.outlinedEllipse({54.5, 88}, 6, 7.5, Yellow);
    // Covers the black rims where the two hands meet; the line after it draws a single seam
    // instead.
    c.ellipse({50, 88}, 4, 6.5, Yellow);
    c.line({50, 81}, {50, 95}, 1.1, Black);
    for (double x : {42.5, 46.0})
        c.line({x, 82.5}, {x, 86}, 1, Black);
    for (double x : {54.0, 57.5})
        c.line({x, 82.5}, {x, 86}, 1, Black);

    // The crown of the bowed head; the topknot lies forward over it.
    c.ellipse({50, 55}, 18, 13, Black);
    // The strands fan out downwards: a dx of 13 starts at x 53.9 and ends at 63.
    for (double dx : {-13.0, -6.5, 6.5, 13.0})
        c.line({50 + dx * 0.3, 47}, {50 + dx, 63}, 0.9, White);
    // Painted after the strands, so the topknot hides the upper ends of the inner two.
    c.line({50, 38}, {50, 52}, 6, Black);
    c.ellipse({50, 37}, 4.5, 4, Black);
    c.line({46, 46}, {54, 46}, 2.4, Green);
}

}  // namespace

// Layers one figure on a white square. Bowing is a complete drawing of its own and returns early;
// the others share the robe and head, with the hand last because it overlaps them. Only Refusing
// gets the angry face, and a pose other than Bowing, Refusing or HandRight gets the resting hand
// on the viewer's left.
Image drawFace(Pose pose)
{
    Canvas c(faceSize, faceSize, White);
    if (pose == Pose::Bowing) {
        bowing(c);
        return c.image();
    }
    robe(c);
    head(c, pose == Pose::Refusing);
    if (pose == Pose::Refusing)
        refusingHand(c);
    else
        restingHand(c, pose == Pose::HandRight);
    return c.image();
}

}  // namespace porkar::art
