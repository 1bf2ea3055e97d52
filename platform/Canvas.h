// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, pens, brushes and the canvas a form draws on.
#pragma once

#include <cstdint>
#include <string>

namespace porkar {

class TForm;

// 0x00BBGGRR: blue in the high byte, red in the low one.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clGreen = 0x008000;

constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) | (static_cast<TColor>(b & 0xFF) << 16);
}

enum class TPenStyle { psSolid, psClear };
enum class TBrushStyle { bsSolid, bsClear };
struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;  // bsClear: outlines only
};

// Draws into the form's off-screen picture; every operation shows on the
// screen at the next event-loop turn, without a full redraw by the form.
// Figure rules: a rectangle or ellipse
// (l, t)-(r, b) covers the pixels l..r-1 and t..b-1, outline included; a line
// leaves out its end point; pens are one pixel wide; nothing is antialiased.
class TCanvas {
public:
    explicit TCanvas(TForm& form) : form_(form) { }

    TPen Pen;
    TBrush Brush;
    struct {
        TColor Color = clBlack;
        int Height = 12;
    } Font;

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Arc of the ellipse inscribed in (x1, y1)-(x2, y2), drawn counter-clockwise
    // on the screen from the ray towards (x3, y3) to the ray towards (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Text in Font.Color at Font.Height pixels, centred on (x, y), with no
    // background.
    void TextCentred(int x, int y, const std::string& text);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    TColor Pixel(int x, int y) const;

private:
    void Changed();

    TForm& form_;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace porkar
