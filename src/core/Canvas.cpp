#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zelbrin {

namespace {

// Keeps box arithmetic inside 128-bit products; nothing real comes near it.
constexpr int64_t CoordinateLimit = int64_t{1} << 30;

int64_t Clamp(int32_t v) { return std::clamp<int64_t>(v, -CoordinateLimit, CoordinateLimit); }

int64_t FloorDiv(int64_t a, int64_t b)  // b > 0
{
    return a / b - ((a % b != 0) && (a < 0));
}

uint64_t ISqrt(uint64_t v)
{
    auto r = static_cast<uint64_t>(std::sqrt(static_cast<long double>(v)));
    while (r > 0 && static_cast<unsigned __int128>(r) * r > v)
        --r;
    while (static_cast<unsigned __int128>(r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

struct Span {
    int64_t Lo = 1, Hi = 0;  // inclusive; empty when Lo > Hi
    bool Empty() const { return Lo > Hi; }
};

// The ellipse through the box x1 … x2, y1 … y2 (pixel edges), a pixel counting
// as inside when its centre is: (2x+1−x1−x2)²H² + (2y+1−y1−y2)²W² ≤ W²H².
struct EllipseRows {
    int64_t X1, Y1, X2, Y2, W, H;

    Span Row(int64_t y) const
    {
        if (y < Y1 || y >= Y2)
            return {};
        using I128 = __int128;
        const I128 dy = 2 * y + 1 - Y1 - Y2;
        const I128 w2 = I128(W) * W, h2 = I128(H) * H;
        const I128 slack = w2 * h2 - dy * dy * w2;
        if (slack < 0)
            return {};
        const auto d = static_cast<int64_t>(ISqrt(static_cast<uint64_t>(slack / h2)));
        const int64_t sum = X1 + X2 - 1;
        return {-FloorDiv(-(sum - d), 2), FloorDiv(sum + d, 2)};
    }
};

}  // namespace

Surface::Surface(int32_t width, int32_t height)
    : width_(width), height_(height), pixels_()
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("surface size must be at least 1 x 1");
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), PixelFromColour(clWhite));
}

void Canvas::PaintSpan(int32_t y, int32_t xFrom, int32_t xTo, Colour colour)
{
    if (y < 0 || y >= surface_->height_)
        return;
    const int32_t from = std::max<int32_t>(xFrom, 0);
    const int32_t to = std::min<int32_t>(xTo, surface_->width_ - 1);
    if (from > to)
        return;
    Pixel* row = &surface_->pixels_[surface_->Index(from, y)];
    const int32_t count = to - from + 1;
    if (Pen.Mode == PenMode::pmXor) {
        const Pixel mask = PixelRgb(colour);
        for (int32_t i = 0; i < count; ++i)
            row[i] ^= mask;
    } else {
        std::fill_n(row, count, PixelFromColour(colour));
    }
}

void Canvas::Changed() const
{
    if (OnChange)
        OnChange();
}

void Canvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t left = std::min(x1, x2), right = std::max(x1, x2) - 1;
    const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
    if (left <= right && top <= bottom) {
        const int32_t rowFrom = std::max(top, 0), rowTo = std::min(bottom, surface_->height_ - 1);
        for (int32_t y = rowFrom; y <= rowTo; ++y) {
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
    Changed();
}

void Canvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int64_t left = std::min(Clamp(x1), Clamp(x2)), right = std::max(Clamp(x1), Clamp(x2));
    const int64_t top = std::min(Clamp(y1), Clamp(y2)), bottom = std::max(Clamp(y1), Clamp(y2));
    if (left < right && top < bottom) {
        const EllipseRows shape{left, top, right, bottom, right - left, bottom - top};
        const int64_t rowFrom = std::max<int64_t>(top, 0);
        const int64_t rowTo = std::min<int64_t>(bottom - 1, surface_->height_ - 1);
        const int64_t width = surface_->width_;
        auto clampX = [width](int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x, -1, width)); };
        for (int64_t y = rowFrom; y <= rowTo; ++y) {
            const Span row = shape.Row(y);
            if (row.Empty())
                continue;
            const Span above = shape.Row(y - 1), below = shape.Row(y + 1);
            // A pixel is outline when a 4-neighbour lies outside: at the row's
            // ends, or beyond the span of the row above or below.
            int64_t leftEnd = row.Hi, rightStart = row.Hi + 1;  // whole row outline
            if (!above.Empty() && !below.Empty()) {
                const int64_t l = std::min(std::max(row.Lo, std::max(above.Lo, below.Lo) - 1), row.Hi);
                const int64_t r = std::max(std::min(row.Hi, std::min(above.Hi, below.Hi) + 1), row.Lo);
                if (r > l + 1) {
                    leftEnd = l;
                    rightStart = r;
                }
            }
            const auto yy = static_cast<int32_t>(y);
            PaintSpan(yy, clampX(row.Lo), clampX(leftEnd), Pen.Color);
            if (leftEnd + 1 <= rightStart - 1)
                PaintSpan(yy, clampX(leftEnd + 1), clampX(rightStart - 1), Brush.Color);
            if (rightStart <= row.Hi)
                PaintSpan(yy, clampX(rightStart), clampX(row.Hi), Pen.Color);
        }
    }
    Changed();
}

void Canvas::MoveTo(int32_t x, int32_t y)
{
    penX_ = x;
    penY_ = y;
}

namespace {

// The pixels of a line from (x0, y0) up to but not including (x1, y1): one per
// step k of the major axis, offset on the minor axis by
// floor((2·minorSpan·k + steps) / (2·steps)), the nearest pixel to the ideal
// line with halves rounded up. The offset is kept as a quotient and remainder
// so each step costs an addition.
struct LineWalk {
    int64_t Steps, MinorSpan, MajorSign, MinorSign, Major0, Minor0;
    bool XMajor;

    LineWalk(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
    {
        const int64_t dx = x1 - x0, dy = y1 - y0;
        const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
        XMajor = ax >= ay;
        Steps = XMajor ? ax : ay;
        MinorSpan = XMajor ? ay : ax;
        MajorSign = (XMajor ? dx : dy) < 0 ? -1 : 1;
        MinorSign = (XMajor ? dy : dx) < 0 ? -1 : 1;
        Major0 = XMajor ? x0 : y0;
        Minor0 = XMajor ? y0 : x0;
    }
};

// A line that lies wholly on the surface: pointer steps, no checks.
template <class PaintFn>
void WalkInside(Pixel* pixels, int64_t width, int32_t x0, int32_t y0, int32_t x1, int32_t y1, PaintFn paint)
{
    const LineWalk w(x0, y0, x1, y1);
    const int64_t majorStep = w.XMajor ? w.MajorSign : w.MajorSign * width;
    const int64_t minorStep = w.XMajor ? w.MinorSign * width : w.MinorSign;
    const int64_t denominator = 2 * w.Steps, increment = 2 * w.MinorSpan;
    int64_t remainder = w.Steps;
    Pixel* p = pixels + y0 * width + x0;
    for (int64_t k = 0; k < w.Steps; ++k) {
        paint(*p);
        p += majorStep;
        remainder += increment;
        const int64_t carry = remainder >= denominator;  // branch-free: it is unpredictable
        remainder -= carry * denominator;
        p += carry * minorStep;
    }
}

// Any line: only the steps whose major coordinate lies on the surface are
// walked, so the work is bounded whatever the coordinates.
template <class PaintFn>
void WalkClipped(Pixel* pixels, int64_t width, int64_t height, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                 PaintFn paint)
{
    const LineWalk w(x0, y0, x1, y1);
    const int64_t majorLimit = w.XMajor ? width : height, minorLimit = w.XMajor ? height : width;
    int64_t kFrom = 0, kTo = w.Steps - 1;
    if (w.MajorSign > 0) {
        kFrom = std::max(kFrom, -w.Major0);
        kTo = std::min(kTo, majorLimit - 1 - w.Major0);
    } else {
        kFrom = std::max(kFrom, w.Major0 - (majorLimit - 1));
        kTo = std::min(kTo, w.Major0);
    }
    if (kFrom > kTo)
        return;
    const int64_t denominator = 2 * w.Steps, increment = 2 * w.MinorSpan;
    // Up to 2^66 for lines that start far off the surface.
    const __int128 numerator = __int128{2} * w.MinorSpan * kFrom + w.Steps;
    auto offset = static_cast<int64_t>(numerator / denominator);
    auto remainder = static_cast<int64_t>(numerator % denominator);
    for (int64_t k = kFrom; k <= kTo; ++k) {
        const int64_t minor = w.Minor0 + w.MinorSign * offset;
        if (minor >= 0 && minor < minorLimit) {
            const int64_t major = w.Major0 + w.MajorSign * k;
            paint(pixels[w.XMajor ? minor * width + major : major * width + minor]);
        }
        remainder += increment;
        const int64_t carry = remainder >= denominator;
        remainder -= carry * denominator;
        offset += carry;
    }
}

}  // namespace

template <class PaintFn>
void Canvas::DrawLines(const Point* points, size_t count, PaintFn paint)
{
    const int64_t width = surface_->width_, height = surface_->height_;
    Pixel* const pixels = surface_->pixels_.data();
    auto onSurface = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < width && y < height; };
    bool inside = onSurface(penX_, penY_);
    for (size_t i = 0; i < count && inside; ++i)
        inside = onSurface(points[i].X, points[i].Y);
    for (size_t i = 0; i < count; ++i) {
        if (inside)
            WalkInside(pixels, width, penX_, penY_, points[i].X, points[i].Y, paint);
        else
            WalkClipped(pixels, width, height, penX_, penY_, points[i].X, points[i].Y, paint);
        penX_ = points[i].X;
        penY_ = points[i].Y;
    }
}

void Canvas::PolylineTo(const Point* points, size_t count)
{
    if (Pen.Mode == PenMode::pmXor) {
        const Pixel mask = PixelRgb(Pen.Color);
        DrawLines(points, count, [mask](Pixel& p) { p ^= mask; });
    } else {
        const Pixel value = PixelFromColour(Pen.Color);
        DrawLines(points, count, [value](Pixel& p) { p = value; });
    }
    Changed();
}

void Canvas::LineTo(int32_t x, int32_t y)
{
    const Point end{x, y};
    PolylineTo(&end, 1);
}

}  // namespace zelbrin
