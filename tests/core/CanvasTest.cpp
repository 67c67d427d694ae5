#include <gtest/gtest.h>

#include <random>
#include <set>

#include "Canvas.h"

using namespace zelbrin;

namespace {

std::set<std::pair<int, int>> PixelsOf(const Surface& s, Colour c)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.ColourAt(x, y) == c)
                out.insert({x, y});
    return out;
}

TEST(Surface, StartsWhite)
{
    const Surface s(7, 3);
    EXPECT_EQ(PixelsOf(s, clWhite).size(), 21u);
    EXPECT_EQ(s.PixelAt(0, 0), 0xFFFFFFFFu);
    EXPECT_THROW(Surface(0, 5), std::invalid_argument);
}

TEST(Canvas, ColoursShowUnchangedAndXorTwiceRestores)
{
    Surface s(4, 4);
    Canvas c(s);
    c.Pen.Color = 0x00123456;
    c.Brush.Color = 0x00ABCDEF;
    c.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(s.ColourAt(0, 0), 0x00123456u);
    EXPECT_EQ(s.ColourAt(1, 1), 0x00ABCDEFu);
    const Surface before = s;
    c.Pen.Mode = PenMode::pmXor;
    c.Pen.Color = 0x00F0F0F0;
    c.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(s.ColourAt(0, 0), 0x00123456u ^ 0x00F0F0F0u);
    EXPECT_EQ(s.ColourAt(1, 1), 0x00ABCDEFu ^ 0x00ABCDEFu) << "brush xors too";
    c.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(s, before);
}

TEST(Canvas, RectangleCoversExactlyItsBox)
{
    Surface s(10, 8);
    Canvas c(s);
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
    c.Rectangle(0, 0, 10, 8);
    EXPECT_EQ(PixelsOf(s, clWhite).size(), 0u);
    EXPECT_EQ(PixelsOf(s, clRed).size(), 2u * 10 + 2u * 6);
    c.Pen.Color = c.Brush.Color = clBlack;
    c.Rectangle(7, 6, 2, 1);  // corners in either order
    EXPECT_EQ(PixelsOf(s, clBlack).size(), 5u * 5);
    EXPECT_EQ(s.ColourAt(7, 6), clYellow) << "right and bottom edges are left out";
    EXPECT_EQ(s.ColourAt(6, 5), clBlack);
    EXPECT_EQ(s.ColourAt(2, 1), clBlack);
}

struct LineCase {
    const char* Name;
    int X0, Y0, X1, Y1;
};

class LineTable : public testing::TestWithParam<LineCase> {};

// A line paints max(|dx|, |dy|) pixels, one per step of the major axis,
// starting at the current position and leaving out the end.
TEST_P(LineTable, LeavesOutItsEndPixel)
{
    const LineCase& l = GetParam();
    Surface s(32, 32);
    Canvas c(s);
    c.MoveTo(l.X0, l.Y0);
    c.LineTo(l.X1, l.Y1);
    const auto painted = PixelsOf(s, clBlack);
    const size_t steps = std::max(std::abs(l.X1 - l.X0), std::abs(l.Y1 - l.Y0));
    EXPECT_EQ(painted.size(), steps);
    EXPECT_EQ(painted.count({l.X1, l.Y1}), 0u);
    if (steps > 0) {
        EXPECT_EQ(painted.count({l.X0, l.Y0}), 1u);
    }
    for (auto [x, y] : painted) {  // within the bounding box of the two ends
        EXPECT_GE(x, std::min(l.X0, l.X1));
        EXPECT_LE(x, std::max(l.X0, l.X1));
        EXPECT_GE(y, std::min(l.Y0, l.Y1));
        EXPECT_LE(y, std::max(l.Y0, l.Y1));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTable,
                         testing::Values(LineCase{"Horizontal", 2, 5, 20, 5}, LineCase{"Leftwards", 20, 5, 2, 5},
                                         LineCase{"Vertical", 3, 30, 3, 1}, LineCase{"Diagonal", 0, 0, 31, 31},
                                         LineCase{"Shallow", 1, 1, 30, 8}, LineCase{"Steep", 30, 2, 25, 29},
                                         LineCase{"HalfSlope", 0, 0, 10, 5}, LineCase{"Point", 9, 9, 9, 9}),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.Name; });

TEST(Canvas, ConsecutiveLinesPaintSharedPointOnce)
{
    Surface s(16, 16);
    Canvas c(s);
    c.Pen.Mode = PenMode::pmXor;
    c.Pen.Color = clWhite;  // white xor white = black: painted-once pixels turn black
    c.MoveTo(1, 1);
    c.LineTo(10, 1);
    c.LineTo(10, 10);
    c.LineTo(1, 1);
    EXPECT_EQ(s.ColourAt(10, 1), clBlack);
    EXPECT_EQ(s.ColourAt(10, 10), clBlack);
    EXPECT_EQ(s.ColourAt(1, 1), clBlack) << "closing line ends on the start without painting it";
    EXPECT_EQ(PixelsOf(s, clBlack).size(), 9u + 9u + 9u);
}

TEST(Canvas, WritesOutsideAreClipped)
{
    Surface s(8, 8);
    Canvas c(s);
    c.MoveTo(-100000, 3);
    c.LineTo(100000, 3);
    EXPECT_EQ(PixelsOf(s, clBlack).size(), 8u);
    c.MoveTo(INT32_MIN, INT32_MIN);
    c.LineTo(INT32_MAX, INT32_MAX);
    c.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    c.Rectangle(-5, -5, 1000000, 2);
    c.Ellipse(-20, -20, 4, 4);
    SUCCEED() << "no crash and no wrap";
    EXPECT_EQ(s.ColourAt(7, 7), clWhite) << "inside of a huge ellipse is brush-white";
}

// Clipping only drops pixels: a line running off a small surface paints
// exactly the part of the same line that a larger surface shows there.
TEST(Canvas, ClippedLineIsPartOfTheWholeLine)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-40, 71);
    for (int trial = 0; trial < 2000; ++trial) {
        const int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
        Surface small(32, 32), large(112, 112);
        Canvas cs(small), cl(large);
        cs.MoveTo(x0, y0);
        cs.LineTo(x1, y1);
        cl.MoveTo(x0 + 40, y0 + 40);
        cl.LineTo(x1 + 40, y1 + 40);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(small.PixelAt(x, y), large.PixelAt(x + 40, y + 40))
                    << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ") at " << x << "," << y;
    }
}

class EllipseShape : public testing::TestWithParam<std::tuple<int, int>> {};

// The orbit circle: within its box, touching all four sides, symmetric about
// the box centre, its outline closed (8-connected with no gaps) and filled.
TEST_P(EllipseShape, InscribedSymmetricClosed)
{
    const auto [w, h] = GetParam();
    const int x1 = 3, y1 = 2, x2 = x1 + w, y2 = y1 + h;
    Surface s(w + 6, h + 4);
    Canvas c(s);
    c.Pen.Color = clYellow;
    c.Brush.Color = clBlack;
    c.Ellipse(x1, y1, x2, y2);
    const auto outline = PixelsOf(s, clYellow);
    const auto inside = PixelsOf(s, clBlack);
    ASSERT_FALSE(outline.empty());
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (auto [x, y] : outline) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        EXPECT_EQ(outline.count({x1 + x2 - 1 - x, y}), 1u) << "mirror in x";
        EXPECT_EQ(outline.count({x, y1 + y2 - 1 - y}), 1u) << "mirror in y";
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                neighbours += (dx || dy) && outline.count({x + dx, y + dy});
        if (w > 2 && h > 2) {
            EXPECT_GE(neighbours, 2) << "outline pixel (" << x << ", " << y << ") is an end";
        }
    }
    EXPECT_EQ(minX, x1);
    EXPECT_EQ(maxX, x2 - 1);
    EXPECT_EQ(minY, y1);
    EXPECT_EQ(maxY, y2 - 1);
    // Every pixel inside is enclosed: a 4-neighbour is outline or inside.
    for (auto [x, y] : inside)
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            EXPECT_TRUE(outline.count({x + dx, y + dy}) || inside.count({x + dx, y + dy}));
    if (w == h && w >= 8) {
        EXPECT_FALSE(inside.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseShape,
                         testing::Values(std::tuple{210, 210}, std::tuple{2, 2}, std::tuple{8, 8}, std::tuple{4, 4},
                                         std::tuple{21, 13}, std::tuple{1, 9}, std::tuple{224, 224}),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "x" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(Canvas, EveryDrawingCallReportsAChange)
{
    Surface s(8, 8);
    Canvas c(s);
    int changes = 0;
    c.OnChange = [&] { ++changes; };
    c.MoveTo(1, 1);
    c.Pen.Color = clRed;
    EXPECT_EQ(changes, 0);
    c.LineTo(5, 5);
    c.Rectangle(0, 0, 2, 2);
    c.Ellipse(0, 0, 6, 6);
    EXPECT_EQ(changes, 3);
}

}  // namespace
