// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace zelbrin {

namespace {

using Int128 = __int128;

Int128 FloorDiv(Int128 a, Int128 b)  // b > 0
{
    return a / b - ((a % b != 0) && (a < 0));
}

Int128 CeilDiv(Int128 a, Int128 b)  // b > 0
{
    return -FloorDiv(-a, b);
}

// Larger boxes paint nothing: the outline walk costs a step per row and
// column, and no picture this program can allocate comes near this size.
constexpr int64_t MaxEllipseSide = int64_t{1} << 16;

}  // namespace

Surface::Surface(int32_t width, int32_t height)
    : width_(width), height_(height), pixels_()
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("surface size must be at least 1 x 1");
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), PixelFromColour(clWhite));
}

void Canvas::PaintSpan(int64_t y, int64_t xFrom, int64_t xTo, Colour colour)
{
    if (y < 0 || y >= surface_->height_)
        return;
    const int64_t from = std::max<int64_t>(xFrom, 0);
    const int64_t to = std::min<int64_t>(xTo, surface_->width_ - 1);
    if (from > to)
        return;
    Pixel* row = &surface_->pixels_[surface_->Index(static_cast<int32_t>(from), static_cast<int32_t>(y))];
    const int64_t count = to - from + 1;
    if (Pen.Mode == PenMode::pmXor) {
        const Pixel mask = RgbFromColour(colour);
        for (int64_t i = 0; i < count; ++i)
            row[i] ^= mask;
    } else {
        std::fill_n(row, count, PixelFromColour(colour));
    }
}

void Canvas::Changed(int64_t left, int64_t top, int64_t right, int64_t bottom) const
{
    if (!OnChange)
        return;
    PixelBox box;
    if (left <= right && top <= bottom) {
        box.Left = static_cast<int32_t>(std::clamp<int64_t>(left, 0, surface_->width_));
        box.Top = static_cast<int32_t>(std::clamp<int64_t>(top, 0, surface_->height_));
        box.Right = static_cast<int32_t>(std::clamp<int64_t>(right + 1, 0, surface_->width_));
        box.Bottom = static_cast<int32_t>(std::clamp<int64_t>(bottom + 1, 0, surface_->height_));
    }
    OnChange(box.Empty() ? PixelBox{} : box);
}

// Every box paints all its pixels, a 1 × 1 box included, though the Windows
// graphics interface paints nothing there: a 1 × 1 picture still shows its
// background.
void Canvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int64_t left = std::min(x1, x2), right = int64_t{std::max(x1, x2)} - 1;
    const int64_t top = std::min(y1, y2), bottom = int64_t{std::max(y1, y2)} - 1;
    if (left <= right && top <= bottom) {
        const int64_t rowFrom = std::max<int64_t>(top, 0), rowTo = std::min<int64_t>(bottom, surface_->height_ - 1);
        for (int64_t y = rowFrom; y <= rowTo; ++y) {
            if (y == top || y == bottom) {
                PaintSpan(y, left, right, Pen.Color);
                continue;
            }
            PaintSpan(y, left, left, Pen.Color);
            PaintSpan(y, left + 1, right - 1, Brush.Color);
            if (right != left)
                PaintSpan(y, right, right, Pen.Color);
        }
    }
    Changed(left, top, right, bottom);
}

// The outline is the midpoint walk over the quadrant right of and below the
// centre, in box-local coordinates; each row's run of marked pixels is painted
// with its mirror images, so every pixel is painted once (XOR depends on it).
void Canvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int64_t left = std::min(x1, x2), top = std::min(y1, y2);
    const int64_t w = int64_t{std::max(x1, x2)} - left, h = int64_t{std::max(y1, y2)} - top;
    if (w == 0 || h == 0 || w > MaxEllipseSide || h > MaxEllipseSide) {
        Changed(0, 0, -1, -1);
        return;
    }
    if (w <= 2 || h <= 2) {
        Rectangle(x1, y1, x2, y2);
        return;
    }
    // Row y (and its mirror h − 1 − y) has outline at columns xFrom … xTo
    // and their mirrors; the brush fills between.
    auto paintRow = [&](int64_t y, int64_t xFrom, int64_t xTo) {
        for (const int64_t row : {y, h - 1 - y}) {
            if (xFrom <= w - xFrom) {  // the two runs meet or touch in the middle
                PaintSpan(top + row, left + w - 1 - xTo, left + xTo, Pen.Color);
            } else {
                PaintSpan(top + row, left + w - 1 - xTo, left + w - 1 - xFrom, Pen.Color);
                PaintSpan(top + row, left + w - xFrom, left + xFrom - 1, Brush.Color);
                PaintSpan(top + row, left + xFrom, left + xTo, Pen.Color);
            }
            if (row == h - 1 - row)
                break;
        }
    };
    const int64_t a = w - 1, b = h - 1, p = b % 2;
    int64_t dx = 4 * b * b * (1 - a), dy = 4 * a * a * (1 + p), err = dx + dy + a * a * p;
    int64_t x = a, y = h / 2, rowStart = a;
    while (x >= w / 2) {
        const int64_t marked = x, e2 = 2 * err;
        if (e2 >= dx) {
            --x;
            dx += 8 * b * b;
            err += dx;
        }
        if (e2 <= dy) {
            paintRow(y, marked, rowStart);
            ++y;
            dy += 8 * a * a;
            err += dy;
            rowStart = x;
        }
    }
    if (rowStart >= w / 2)  // the last row, left by a step along x alone
        paintRow(y++, w / 2, rowStart);
    // Tall narrow boxes end the walk before the top and bottom rows; the
    // middle column closes the outline there.
    for (; y <= b; ++y)
        paintRow(y, w / 2, w / 2);
    Changed(left, top, left + w - 1, top + h - 1);
}

void Canvas::MoveTo(int32_t x, int32_t y)
{
    penX_ = x;
    penY_ = y;
}

namespace {

// The pixels of a line from `from` up to but not including `to`, clipped to a
// width × height surface: one per step k of the major axis, offset on the
// minor axis by the pixel nearest the ideal line, an exact half going to the
// smaller coordinate. The offset is kept as a quotient and remainder so each
// step costs an addition. Unless both ends are known to lie on the surface,
// the steps off it are cut before the walk, so the work is bounded whatever
// the coordinates.
template <class PaintFn>
void WalkLine(Pixel* pixels, int64_t width, int64_t height, Point from, Point to, bool endsOnSurface, PaintFn paint)
{
    const int64_t dx = int64_t{to.X} - from.X, dy = int64_t{to.Y} - from.Y;
    const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    const bool xMajor = ax >= ay;
    const int64_t steps = xMajor ? ax : ay, minorSpan = xMajor ? ay : ax;
    if (steps == 0)
        return;
    const int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1, minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t major0 = xMajor ? from.X : from.Y, minor0 = xMajor ? from.Y : from.X;
    const int64_t majorLimit = xMajor ? width : height, minorLimit = xMajor ? height : width;

    // The minor offset after k steps, in magnitude: floor((increment·k + bias) / denominator).
    const int64_t denominator = 2 * steps, increment = 2 * minorSpan, bias = steps - (minorSign > 0 ? 1 : 0);

    int64_t kFrom = 0, kTo = steps - 1, offset = 0, remainder = bias;
    if (!endsOnSurface) {
        // Keep the steps whose major coordinate lies on the surface, then
        // those whose minor offset keeps the minor coordinate on it.
        Int128 first = 0, last = steps - 1;
        if (majorSign > 0) {
            first = std::max<Int128>(first, -major0);
            last = std::min<Int128>(last, majorLimit - 1 - major0);
        } else {
            first = std::max<Int128>(first, major0 - (majorLimit - 1));
            last = std::min<Int128>(last, major0);
        }
        const int64_t offsetLo = minorSign > 0 ? -minor0 : minor0 - (minorLimit - 1);
        const int64_t offsetHi = minorSign > 0 ? minorLimit - 1 - minor0 : minor0;
        if (increment == 0) {
            if (offsetLo > 0 || offsetHi < 0)
                return;
        } else {
            first = std::max(first, CeilDiv(Int128{offsetLo} * denominator - bias, increment));
            last = std::min(last, FloorDiv(Int128{offsetHi + 1} * denominator - bias - 1, increment));
        }
        if (first > last)
            return;
        kFrom = static_cast<int64_t>(first);
        kTo = static_cast<int64_t>(last);
        const Int128 numerator = Int128{increment} * kFrom + bias;  // up to 2^67 far off the surface
        offset = static_cast<int64_t>(numerator / denominator);
        remainder = static_cast<int64_t>(numerator % denominator);
    }

    const int64_t x = xMajor ? major0 + majorSign * kFrom : minor0 + minorSign * offset;
    const int64_t y = xMajor ? minor0 + minorSign * offset : major0 + majorSign * kFrom;
    const int64_t majorStep = xMajor ? majorSign : majorSign * width;
    const int64_t minorStep = xMajor ? minorSign * width : minorSign;
    int64_t index = y * width + x;  // an index, not a pointer: after the last step it may lie off the surface
    for (int64_t k = kTo - kFrom; k >= 0; --k) {
        paint(pixels[index]);
        index += majorStep;
        remainder += increment;
        const int64_t carry = remainder >= denominator;  // branch-free: it is unpredictable
        remainder -= carry * denominator;
        index += carry * minorStep;
    }
}

}  // namespace

void Canvas::PolylineTo(const Point* points, size_t count)
{
    const int64_t width = surface_->width_, height = surface_->height_;
    Pixel* const pixels = surface_->pixels_.data();
    auto onSurface = [&](Point p) { return p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height; };
    const Point start{penX_, penY_};
    bool inside = onSurface(start);  // the whole polyline, checked once: the usual case
    for (size_t i = 0; i < count && inside; ++i)
        inside = onSurface(points[i]);
    auto draw = [&](auto paint) {
        Point from = start;
        for (size_t i = 0; i < count; ++i) {
            WalkLine(pixels, width, height, from, points[i], inside, paint);
            from = points[i];
        }
    };
    if (Pen.Mode == PenMode::pmXor) {
        const Pixel mask = RgbFromColour(Pen.Color);
        draw([mask](Pixel& p) { p ^= mask; });
    } else {
        const Pixel value = PixelFromColour(Pen.Color);
        draw([value](Pixel& p) { p = value; });
    }
    // The box of all the ends: the last one is not painted, but one pixel
    // more costs a view nothing.
    int64_t left = start.X, top = start.Y, right = start.X, bottom = start.Y;
    for (size_t i = 0; i < count; ++i) {
        left = std::min<int64_t>(left, points[i].X);
        top = std::min<int64_t>(top, points[i].Y);
        right = std::max<int64_t>(right, points[i].X);
        bottom = std::max<int64_t>(bottom, points[i].Y);
    }
    if (count > 0) {
        penX_ = points[count - 1].X;
        penY_ = points[count - 1].Y;
        Changed(left, top, right, bottom);
    } else {
        Changed(0, 0, -1, -1);
    }
}

void Canvas::LineTo(int32_t x, int32_t y)
{
    const Point end{x, y};
    PolylineTo(&end, 1);
}

}  // namespace zelbrin
