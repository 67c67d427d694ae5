// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 32-bit raster surface and a canvas that draws on it with one pen and one
// brush, in copy or exclusive-or mode, painting the pixels the Windows graphics
// interface paints. Every write is clipped to the surface, so callers may pass
// any coordinates.
#include <cstdint>
#include <functional>
#include <vector>

#include "Colour.h"
#include "Point.h"

namespace zelbrin {

class Surface {
public:
    // White, as a new bitmap is. width and height must be at least 1.
    Surface(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    Colour ColourAt(int32_t x, int32_t y) const { return ColourFromPixel(PixelAt(x, y)); }
    Pixel PixelAt(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
    const Pixel* Data() const { return pixels_.data(); }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

    friend bool operator==(const Surface&, const Surface&) = default;

private:
    friend class Canvas;
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

    int32_t width_;
    int32_t height_;
    std::vector<Pixel> pixels_;
};

enum class PenMode {
    pmCopy,  // painted pixels take the colour
    pmXor,   // painted pixels become their old value exclusive-or the colour
};

// Columns Left … Right − 1 and rows Top … Bottom − 1 of a surface; empty
// when there are none.
struct PixelBox {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool Empty() const { return Left >= Right || Top >= Bottom; }
    friend bool operator==(PixelBox, PixelBox) = default;
};

class Canvas {
public:
    // A new canvas: solid black pen in copy mode, solid white brush.
    explicit Canvas(Surface& surface) : surface_(&surface) {}

    struct PenSettings {
        PenMode Mode = PenMode::pmCopy;
        Colour Color = clBlack;
    } Pen;
    struct BrushSettings {
        Colour Color = clWhite;
    } Brush;

    // Called after Rectangle, Ellipse and LineTo with a box on the surface
    // that holds every pixel the call changed (empty if it painted none), so
    // that a view showing the surface can repaint just that.
    std::function<void(const PixelBox& changed)> OnChange;

    // Outline with the pen, inside with the brush, over columns x1 … x2 − 1
    // and rows y1 … y2 − 1.
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The ellipse through the centres of the outermost pixels of the same box:
    // outline with the pen (each pixel once), inside with the brush; symmetric
    // about the box centre and closed (8-connected). A box 2 pixels wide or
    // high or less is the Rectangle; one with a side over 65536 paints nothing.
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void MoveTo(int32_t x, int32_t y);
    // A line with the pen from the current position up to but not including
    // (x, y), which becomes the current position: one pixel per step of the
    // longer axis, the nearest to the ideal line, an exact half going to the
    // smaller coordinate (so a line and its reverse tie alike).
    void LineTo(int32_t x, int32_t y);
    // LineTo each point in turn: the same pixels, one change report.
    void PolylineTo(const Point* points, size_t count);

    Surface& Target() const { return *surface_; }

private:
    void PaintSpan(int64_t y, int64_t xFrom, int64_t xTo, Colour colour);  // inclusive, clipped
    // Reports the pixels of columns left … right and rows top … bottom
    // (inclusive, clipped to the surface) as changed.
    void Changed(int64_t left, int64_t top, int64_t right, int64_t bottom) const;

    Surface* surface_;
    int32_t penX_ = 0;
    int32_t penY_ = 0;
};

}  // namespace zelbrin
