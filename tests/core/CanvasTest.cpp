// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Canvas.h"

using namespace zelbrin;

namespace {

// Draws lines, rectangles and ellipses through a Canvas bound to a Surface, then reads the surface
// back and compares the pixels with hand-written shapes, with a second line algorithm, or with the
// same drawing on a larger surface. PixelsOf carries most of these checks: it scans the whole
// surface and returns the coordinates showing one colour as a set, so stray pixels count as much
// as missing ones and painting order plays no part. Table-driven suites feed named cases to one
// test body. The last tests hook OnChange and check the box reported for a drawing call.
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
    // A width of zero is refused by the constructor with an exception, so no empty surface comes
    // into being here.
    EXPECT_THROW(Surface(0, 5), std::invalid_argument);
}

TEST(Canvas, ColoursShowUnchangedAndXorTwiceRestores)
{
    Surface s(4, 4);
    Canvas c(s);
    c.Pen.Color = 0x00123456;
    c.Brush.Color = 0x00ABCDEF;
    // The 4 × 4 box has a one-pixel pen frame around a 2 × 2 brush area, which is why (0, 0)
    // stands for the pen and (1, 1) for the brush below.
    c.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(s.ColourAt(0, 0), 0x00123456u);
    EXPECT_EQ(s.ColourAt(1, 1), 0x00ABCDEFu);
    // A separate copy taken before the xor drawing. It must stay independent of s, or the closing
    // comparison would hold whatever the second rectangle did.
    const Surface before = s;
    c.Pen.Mode = PenMode::pmXor;
    c.Pen.Color = 0x00F0F0F0;
    c.Rectangle(0, 0, 4, 4);
    // Xor works on the colour values themselves: 0x123456 ^ 0xF0F0F0 = 0xE2C4A6. The brush still
    // has the colour it painted with before, so the inner pixels go to 0.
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
    // The frame is two full rows of 10 and, between them, two columns of the 6 remaining rows: 32
    // pixels. With no white left, the other 48 belong to the brush.
    EXPECT_EQ(PixelsOf(s, clRed).size(), 2u * 10 + 2u * 6);
    // One colour for pen and brush lets the next count cover frame and filling together.
    c.Pen.Color = c.Brush.Color = clBlack;
    c.Rectangle(7, 6, 2, 1);  // corners in either order
    // Corners (7, 6) and (2, 1) span columns 2 to 6 and rows 1 to 5, hence 5 × 5.
    EXPECT_EQ(PixelsOf(s, clBlack).size(), 5u * 5);
    // Pixel (7, 6) lies inside the first rectangle, so it keeps that yellow as long as the second
    // one stops before its larger corner.
    EXPECT_EQ(s.ColourAt(7, 6), clYellow) << "right and bottom edges are left out";
    EXPECT_EQ(s.ColourAt(6, 5), clBlack);
    EXPECT_EQ(s.ColourAt(2, 1), clBlack);
}

// One line from (X0, Y0) to (X1, Y1). The cases keep their coordinates within 0 to 31, so on the
// 32 × 32 surface no pixel is lost to clipping and the count can be exact.
struct LineCase {
    const char* Name;
    int X0, Y0, X1, Y1;
};

// Carries a LineCase to the test body; it needs no set-up of its own, since the body builds a
// fresh surface for each case.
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
    // The pen is left as constructed, so this relies on a new Canvas drawing in black.
    const auto painted = PixelsOf(s, clBlack);
    // For "Steep", (30, 2) to (25, 29), the distances are 5 and 27, so 27 pixels are expected.
    // "Point" gives 0.
    const size_t steps = std::max(std::abs(l.X1 - l.X0), std::abs(l.Y1 - l.Y0));
    EXPECT_EQ(painted.size(), steps);
    EXPECT_EQ(painted.count({l.X1, l.Y1}), 0u);
    // A line of no length paints nothing, not even its start, so the start is looked for only when
    // there is at least one step.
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

// The lambda turns each case's Name into the test's suffix. GoogleTest wants these suffixes unique
// within the suite and made of letters, digits or underscores, so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(Lines, LineTable,
                         testing::Values(LineCase{"Horizontal", 2, 5, 20, 5}, LineCase{"Leftwards", 20, 5, 2, 5},
                                         LineCase{"Vertical", 3, 30, 3, 1}, LineCase{"Diagonal", 0, 0, 31, 31},
                                         LineCase{"Shallow", 1, 1, 30, 8}, LineCase{"Steep", 30, 2, 25, 29},
                                         LineCase{"HalfSlope", 0, 0, 10, 5}, LineCase{"Point", 9, 9, 9, 9}),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.Name; });

// A line with its exact pixels. Painted is written in walking order for the reader, but the test
// puts it into a set, so only membership matters. Coordinates must fit the 12 × 12 surface.
struct LinePixelsCase {
    const char* Name;
    Point From, To;
    std::vector<Point> Painted;
};

class LinePixels : public testing::TestWithParam<LinePixelsCase> {};

// The pixel nearest the ideal line at each step; an exact half goes to the
// smaller coordinate whichever way the line runs.
TEST_P(LinePixels, PaintsTheNearestPixels)
{
    const LinePixelsCase& l = GetParam();
    Surface s(12, 12);
    Canvas c(s);
    c.MoveTo(l.From.X, l.From.Y);
    c.LineTo(l.To.X, l.To.Y);
    // Comparing whole sets catches a missing pixel, an extra one and a displaced one alike.
    std::set<std::pair<int, int>> expected;
    for (const Point& p : l.Painted)
        expected.insert({p.X, p.Y});
    EXPECT_EQ(PixelsOf(s, clBlack), expected);
}

// In "RightDownTie" the ideal y at x = 2 is exactly 0.5 and becomes 0, while 0.75 at x = 3 becomes
// 1. "LeftUpTie" runs the other way and also takes y = 0 at x = 2, so both directions share their
// inner pixels. A case that rounded by direction of travel would differ there.
INSTANTIATE_TEST_SUITE_P(
    Octants, LinePixels,
    testing::Values(
        // Ties: slope 1/4, one in each octant.
        LinePixelsCase{"RightDownTie", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        LinePixelsCase{"LeftUpTie", {4, 1}, {0, 0}, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        LinePixelsCase{"RightUpTie", {0, 4}, {4, 3}, {{0, 4}, {1, 4}, {2, 3}, {3, 3}}},
        LinePixelsCase{"LeftDownTie", {4, 0}, {0, 1}, {{4, 0}, {3, 0}, {2, 0}, {1, 1}}},
        LinePixelsCase{"DownRightTie", {0, 0}, {1, 4}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
        LinePixelsCase{"UpLeftTie", {1, 4}, {0, 0}, {{1, 4}, {1, 3}, {0, 2}, {0, 1}}},
        LinePixelsCase{"DownLeftTie", {1, 0}, {0, 4}, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}},
        LinePixelsCase{"UpRightTie", {0, 4}, {1, 0}, {{0, 4}, {0, 3}, {0, 2}, {1, 1}}},
        // Slope 1/2: a tie at every other step.
        LinePixelsCase{"HalfSlope", {0, 0}, {6, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        LinePixelsCase{"HalfSlopeReversed", {6, 3}, {0, 0}, {{6, 3}, {5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        // No ties: slope 2/5.
        LinePixelsCase{"RightDown", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        LinePixelsCase{"LeftUp", {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        LinePixelsCase{"UpRight", {3, 6}, {5, 1}, {{3, 6}, {3, 5}, {4, 4}, {4, 3}, {5, 2}}},
        LinePixelsCase{"DownLeft", {5, 1}, {3, 6}, {{5, 1}, {5, 2}, {4, 3}, {4, 4}, {3, 5}}},
        LinePixelsCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        LinePixelsCase{"AntiDiagonal", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        LinePixelsCase{"OneStep", {7, 7}, {8, 9}, {{7, 7}, {7, 8}}}, LinePixelsCase{"Empty", {7, 7}, {7, 7}, {}}),
    [](const testing::TestParamInfo<LinePixelsCase>& info) { return info.param.Name; });

// The same pixels from the error-term form of the rule: the error starts at
// 2|minor| − |major|, the minor axis steps when it is positive (or zero, for a
// decreasing minor coordinate).
std::set<std::pair<int, int>> ErrorTermLine(Point from, Point to)
{
    const int dx = to.X - from.X, dy = to.Y - from.Y;
    // Equal distances count as x-major. The minor distance then equals the major one, so the walk
    // steps on both axes every time.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int major = std::abs(xMajor ? dx : dy), minor = std::abs(xMajor ? dy : dx);
    // A zero distance gets the sign +1. That is harmless for the minor axis: with minor = 0 the
    // error starts at −major and never grows, so no minor step is taken.
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1, minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    std::set<std::pair<int, int>> out;
    // The error is kept doubled to stay in whole numbers. For (0, 0) to (4, 1) it starts at 2 − 4
    // = −2.
    int x = from.X, y = from.Y, err = 2 * minor - major;
    for (int k = 0; k < major; ++k) {
        // Recording the pixel before moving is what includes the start and leaves out the end.
        out.insert({x, y});
        // Zero is the exact half. Going up in the minor coordinate, staying put keeps the smaller
        // value; going down, stepping reaches it. From (0, 0) to (4, 1) the errors are −2, 0, 2,
        // −4, so y moves after x = 2. In the reverse line the error 0 at x = 3 already steps,
        // giving y = 0 at x = 2.
        const bool minorStep = minorSign < 0 ? err >= 0 : err > 0;
        (xMajor ? x : y) += majorSign;
        if (minorStep) {
            (xMajor ? y : x) += minorSign;
            // Taking the minor step pays back one whole pixel, 2 × major in doubled units, on top
            // of the usual 2 × minor growth.
            err += 2 * minor - 2 * major;
        } else {
            err += 2 * minor;
        }
    }
    return out;
}

// Random lines in every direction, and each with its reverse: the two paint
// the same pixels apart from their own start pixels.
TEST(Canvas, LinesMatchTheErrorTermWalkBothWays)
{
    // The fixed seed makes a failure repeatable with the same standard library. The engine's
    // output is set by the C++ standard, but how the distribution maps it to coordinates is not,
    // so another library may try other lines.
    std::mt19937 random(11);
    // The range 0 to 39 matches the 40 × 40 surfaces. ErrorTermLine does not clip, so a wider
    // range would make the comparison fail for the wrong reason.
    std::uniform_int_distribution<int> coordinate(0, 39);
    for (int trial = 0; trial < 3000; ++trial) {
        const Point p{coordinate(random), coordinate(random)}, q{coordinate(random), coordinate(random)};
        Surface forward(40, 40), backward(40, 40);
        Canvas f(forward), b(backward);
        f.MoveTo(p.X, p.Y);
        f.LineTo(q.X, q.Y);
        b.MoveTo(q.X, q.Y);
        b.LineTo(p.X, p.Y);
        auto there = PixelsOf(forward, clBlack), back = PixelsOf(backward, clBlack);
        // The assertion ends the test at the first mismatch and prints both ends, enough to turn
        // the failing line into a LinePixels case.
        ASSERT_EQ(there, ErrorTermLine(p, q)) << "(" << p.X << "," << p.Y << ")-(" << q.X << "," << q.Y << ")";
        if (p == q)
            continue;
        // The forward line lacks q and the backward one lacks p. Adding the missing end to each
        // gives two closed lines, which agree only if ties are resolved alike in both directions.
        there.insert({q.X, q.Y});
        back.insert({p.X, p.Y});
        ASSERT_EQ(there, back) << "(" << p.X << "," << p.Y << ")-(" << q.X << "," << q.Y << ")";
    }
}

TEST(Canvas, ConsecutiveLinesPaintSharedPointOnce)
{
    Surface s(16, 16);
    Canvas c(s);
    // Xor makes double painting visible: a pixel hit twice returns to white and drops out of the
    // black count.
    c.Pen.Mode = PenMode::pmXor;
    c.Pen.Color = clWhite;  // white xor white = black: painted-once pixels turn black
    c.MoveTo(1, 1);
    c.LineTo(10, 1);
    c.LineTo(10, 10);
    c.LineTo(1, 1);
    EXPECT_EQ(s.ColourAt(10, 1), clBlack);
    EXPECT_EQ(s.ColourAt(10, 10), clBlack);
    EXPECT_EQ(s.ColourAt(1, 1), clBlack) << "closing line ends on the start without painting it";
    // Each side has a major distance of 9. All 27 pixels stay black only if no corner is shared by
    // two sides.
    EXPECT_EQ(PixelsOf(s, clBlack).size(), 9u + 9u + 9u);
}

TEST(Canvas, WritesOutsideAreClipped)
{
    Surface s(8, 8);
    Canvas c(s);
    // Both ends lie far outside and the line takes 200000 steps, of which the 8 in columns 0 to 7
    // of row 3 land on the surface.
    c.MoveTo(-100000, 3);
    c.LineTo(100000, 3);
    EXPECT_EQ(PixelsOf(s, clBlack).size(), 8u);
    // The distance between these ends is 2^32 − 1, which does not fit a 32-bit int, so the line
    // code must work out its distances in a wider type.
    c.MoveTo(INT32_MIN, INT32_MIN);
    c.LineTo(INT32_MAX, INT32_MAX);
    EXPECT_EQ(s.ColourAt(7, 7), clBlack) << "the diagonal crosses the surface";
    c.MoveTo(INT32_MAX, INT32_MIN);
    c.LineTo(INT32_MIN, INT32_MAX);
    c.Rectangle(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MAX);
    c.Rectangle(-5, -5, 1000000, 2);
    // Taken after the extreme lines and rectangles, so from here on the comparison concerns the
    // ellipses alone.
    const Surface before = s;
    c.Brush.Color = clRed;
    c.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    // The width is 65530 + 65537 = 131067, over the limit although the height is just 9.
    c.Ellipse(-65537, 0, 65530, 9);
    EXPECT_EQ(s, before) << "boxes with a side over 65536 paint nothing";
    // From −65530 to 6 is exactly 65536, the largest side still accepted.
    c.Ellipse(-65530, -3, 6, 9);
    EXPECT_NE(s, before) << "a box of 65536 is still drawn";
}

// Clipping only drops pixels: an ellipse running off a small surface paints
// exactly the part of the same ellipse that a larger surface shows there.
TEST(Canvas, ClippedEllipseIsPartOfTheWholeEllipse)
{
    // Naming std::array in the first entry fixes the element type, which lets the other entries be
    // plain braces. The last box has its corners reversed.
    for (const auto& [x1, y1, x2, y2] : {std::array{-4, -4, 8, 8}, {-20, 3, 5, 6}, {3, -9, 6, 30}, {-1, -1, 9, 9},
                                        {-13, -2, 4, 20}, {5, 5, -10, -7}}) {
        // The shift of 20 puts the small surface's 0 to 7 at 20 to 27 on the large one. The box
        // that ends at y = 30 reaches 50 there and is clipped too, but below the rows compared.
        Surface small(8, 8), large(48, 48);
        Canvas cs(small), cl(large);
        for (Canvas* c : {&cs, &cl}) {
            c->Pen.Color = clRed;
            c->Brush.Color = clYellow;
        }
        cs.Ellipse(x1, y1, x2, y2);
        cl.Ellipse(x1 + 20, y1 + 20, x2 + 20, y2 + 20);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(small.PixelAt(x, y), large.PixelAt(x + 20, y + 20))
                    << "(" << x1 << "," << y1 << "," << x2 << "," << y2 << ") at " << x << "," << y;
    }
}

// Clipping only drops pixels: a line running off a small surface paints
// exactly the part of the same line that a larger surface shows there.
TEST(Canvas, ClippedLineIsPartOfTheWholeLine)
{
    std::mt19937 random(7);
    // The large surface must hold every shifted line whole: −40 to 71 plus 40 is 0 to 111, exactly
    // its 112 columns and rows. Changing the range, the shift or the size means changing all three
    // together.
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

// The parameter is the width and height of the box; its position is fixed in the test body.
class EllipseShape : public testing::TestWithParam<std::tuple<int, int>> {};

// The orbit circle: within its box, touching all four sides, symmetric about
// the box centre, its outline closed (8-connected with no gaps) and filled.
TEST_P(EllipseShape, InscribedSymmetricClosed)
{
    const auto [w, h] = GetParam();
    const int x1 = 3, y1 = 2, x2 = x1 + w, y2 = y1 + h;
    // Leaves 3 free columns at each side and 2 free rows above and below, so painting just outside
    // the box lands on the surface and is noticed.
    Surface s(w + 6, h + 4);
    Canvas c(s);
    c.Pen.Color = clYellow;
    c.Brush.Color = clBlack;
    c.Ellipse(x1, y1, x2, y2);
    const auto outline = PixelsOf(s, clYellow);
    const auto inside = PixelsOf(s, clBlack);
    ASSERT_FALSE(outline.empty());
    // Starting values beyond any coordinate, so the first outline pixel replaces all four.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (auto [x, y] : outline) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        // The box covers x1 to x2 − 1, so a pixel and its mirror image add up to x1 + x2 − 1. With
        // w = 8 that is 13, pairing column 3 with column 10.
        EXPECT_EQ(outline.count({x1 + x2 - 1 - x, y}), 1u) << "mirror in x";
        EXPECT_EQ(outline.count({x, y1 + y2 - 1 - y}), 1u) << "mirror in y";
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                neighbours += (dx || dy) && outline.count({x + dx, y + dy});
        // Thin boxes are exempt because their outline may be a bar: in the 1 × 9 box the end
        // pixels have a single neighbour.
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
    // Small or narrow boxes can be all outline, so a filling is demanded only of circles from 8
    // pixels up.
    if (w == h && w >= 8) {
        EXPECT_FALSE(inside.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseShape,
                         testing::Values(std::tuple{210, 210}, std::tuple{2, 2}, std::tuple{8, 8}, std::tuple{4, 4},
                                         std::tuple{21, 13}, std::tuple{1, 9}, std::tuple{224, 224},
                                         std::tuple{4, 99}, std::tuple{6, 28}, std::tuple{9, 4}),
                         [](const auto& info) {
                             // Gives names such as "210x210"; a letter joins the numbers because
                             // GoogleTest does not accept punctuation in them.
                             return std::to_string(std::get<0>(info.param)) + "x" +
                                    std::to_string(std::get<1>(info.param));
                         });

// A box and the picture expected in it. Corners may come in either order, while Rows always runs
// from the smaller coordinates to the larger. The box must fit the 24 × 24 surface.
struct EllipseBox {
    const char* Name;
    int X1, Y1, X2, Y2;
    std::vector<std::string> Rows;  // the box's rows: '#' pen, 'o' brush, '.' untouched
};

class EllipsePixels : public testing::TestWithParam<EllipseBox> {};

// The ellipse through the centres of the box's outermost pixels; the right
// and bottom edges are left out, as with Rectangle.
TEST_P(EllipsePixels, PaintsTheOutlineWalk)
{
    const EllipseBox& e = GetParam();
    Surface s(24, 24);
    Canvas c(s);
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
    c.Ellipse(e.X1, e.Y1, e.X2, e.Y2);
    std::vector<std::string> rows;
    // Counts changed pixels over the whole surface, unlike rows, which keeps just the part within
    // the box.
    size_t painted = 0;
    for (int y = 0; y < s.Height(); ++y) {
        std::string row;
        for (int x = 0; x < s.Width(); ++x) {
            const Colour k = s.ColourAt(x, y);
            row += k == clRed ? '#' : k == clYellow ? 'o' : '.';
            painted += k != clWhite;
        }
        // Taking the smaller and larger of the two corners handles reversed ones. For
        // "EmptyHeight" no y satisfies both conditions, so rows stays empty like the expected
        // picture.
        if (y >= std::min(e.Y1, e.Y2) && y < std::max(e.Y1, e.Y2))
            rows.push_back(row.substr(std::min(e.X1, e.X2), std::abs(e.X2 - e.X1)));
    }
    EXPECT_EQ(rows, e.Rows);
    // Counted from the expected picture, not from the drawing, so any pixel painted beyond the box
    // makes painted the larger number.
    size_t inBox = 0;
    for (const std::string& row : e.Rows)
        inBox += row.size() - std::count(row.begin(), row.end(), '.');
    EXPECT_EQ(painted, inBox) << "nothing painted outside the box";
}

// The pictures show the filling as well as the outline, so a change to the walk that shifts either
// one by a pixel fails here.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EllipsePixels,
    testing::Values(
        EllipseBox{"Odd11x11", 10, 10, 21, 21,
                   {"...#####...", "..#ooooo#..", ".#ooooooo#.", "#ooooooooo#", "#ooooooooo#", "#ooooooooo#",
                    "#ooooooooo#", "#ooooooooo#", ".#ooooooo#.", "..#ooooo#..", "...#####..."}},
        EllipseBox{"Even10x10", 10, 10, 20, 20,
                   {"...####...", "..#oooo#..", ".#oooooo#.", "#oooooooo#", "#oooooooo#", "#oooooooo#",
                    "#oooooooo#", ".#oooooo#.", "..#oooo#..", "...####..."}},
        EllipseBox{"Wide7x5", 0, 0, 7, 5, {"..###..", "##ooo##", "#ooooo#", "##ooo##", "..###.."}},
        EllipseBox{"CornersReversed", 7, 5, 0, 0, {"..###..", "##ooo##", "#ooooo#", "##ooo##", "..###.."}},
        EllipseBox{"Flat9x4", 2, 3, 11, 7, {"..#####..", "##ooooo##", "##ooooo##", "..#####.."}},
        // The walk stops short of the ends of a tall narrow box; the middle
        // column closes the outline.
        EllipseBox{"Narrow3x8", 4, 4, 7, 12, {".#.", ".#.", "#o#", "#o#", "#o#", "#o#", ".#.", ".#."}},
        EllipseBox{"Smallest3x3", 1, 1, 4, 4, {".#.", "#o#", ".#."}},
        EllipseBox{"Rectangle2x2", 3, 3, 5, 5, {"##", "##"}}, EllipseBox{"Rectangle1x1", 3, 3, 4, 4, {"#"}},
        EllipseBox{"Rectangle5x2", 3, 3, 8, 5, {"#####", "#####"}}, EllipseBox{"EmptyHeight", 3, 3, 9, 3, {}}),
    [](const testing::TestParamInfo<EllipseBox>& info) { return info.param.Name; });

// Brush and outline are painted once each, so an ellipse drawn twice in xor
// mode leaves the surface as it was, and once leaves each pixel in exactly
// one of three states. The window's circle at 294 × 281 has 592 outline pixels.
TEST(Canvas, EllipsePaintsEachPixelOnce)
{
    // The last number is the outline count. For the three small boxes it can be checked against
    // the '#' signs of Odd11x11, Even10x10 and Wide7x5: 28, 24 and 16.
    for (const auto& [x1, y1, x2, y2, outline] :
         {std::array{42, 35, 252, 245, 592}, {10, 10, 21, 21, 28}, {10, 10, 20, 20, 24}, {0, 0, 7, 5, 16}}) {
        Surface s(294, 281);
        Canvas c(s);
        c.Pen.Mode = PenMode::pmXor;
        c.Pen.Color = 0x000000FF;
        c.Brush.Color = 0x0000FF00;
        c.Ellipse(x1, y1, x2, y2);
        // On white, the pen leaves 0xFFFF00 and the brush 0xFF00FF. A pixel hit by both would show
        // 0xFF0000, belong to none of the three sets and leave the sum below short.
        const auto pen = PixelsOf(s, clWhite ^ 0x000000FF), brush = PixelsOf(s, clWhite ^ 0x0000FF00);
        EXPECT_EQ(pen.size(), static_cast<size_t>(outline)) << x1 << "," << y1 << "," << x2 << "," << y2;
        EXPECT_EQ(pen.size() + brush.size() + PixelsOf(s, clWhite).size(), 294u * 281u);
        // The second drawing swaps the corners, so the restored surface also shows that their
        // order does not change which pixels are painted.
        c.Ellipse(x2, y2, x1, y1);
        EXPECT_EQ(s, Surface(294, 281));
    }
}

TEST(Canvas, EveryDrawingCallReportsAChange)
{
    Surface s(8, 8);
    Canvas c(s);
    int changes = 0;
    c.OnChange = [&](const PixelBox&) { ++changes; };
    // Moving the position and setting a colour touch no pixel and must not report; the count is
    // checked before the first drawing call for that reason.
    c.MoveTo(1, 1);
    c.Pen.Color = clRed;
    EXPECT_EQ(changes, 0);
    c.LineTo(5, 5);
    c.Rectangle(0, 0, 2, 2);
    c.Ellipse(0, 0, 6, 6);
    EXPECT_EQ(changes, 3);
}

// A named drawing call and the box it should report. Right and Bottom are one past the last column
// and row; {} stands for a call that reaches no part of the surface.
struct ChangeCase {
    const char* Name;
    std::function<void(Canvas&)> Draw;
    PixelBox Expected;
};

// Carries a ChangeCase; Draw runs on a canvas whose OnChange is already set.
class ReportedChange : public testing::TestWithParam<ChangeCase> {};

// The box a drawing call reports lies on the surface, holds every pixel the
// call changed, and is no larger than its coordinates (a line's unpainted end
// included) make it.
TEST_P(ReportedChange, HoldsEveryChangedPixel)
{
    const ChangeCase& k = GetParam();
    // Unequal sides make a mix-up of width and height show in the clipped cases, such as the
    // expected {0, 0, 20, 6}.
    Surface s(20, 10);
    Canvas c(s);
    std::vector<PixelBox> reports;
    c.OnChange = [&](const PixelBox& changed) { reports.push_back(changed); };
    c.Brush.Color = clYellow;  // the pen stays black: every painted pixel changes
    k.Draw(c);
    // One report is required even from calls that paint nothing. The assertion must stop the test
    // otherwise, since reports[0] is read next.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], k.Expected);
    const PixelBox& box = reports[0];
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.PixelAt(x, y) != PixelFromColour(clWhite)) {
                EXPECT_TRUE(x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom) << x << "," << y;
            }
}

// Adds no report of its own through MoveTo, so a case built on it still yields the single one
// expected.
void Line(Canvas& c, int x0, int y0, int x1, int y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// A line's box is one larger than its greatest coordinates: (2, 3) to (8, 5) gives {2, 3, 9, 6}.
// Rectangles and ellipses already exclude their right and bottom edges, so their corners are used
// as they are. Clipping comes after: (−10, −10) to (30, 5) spans {−10, −10, 31, 6} and is cut to
// {0, 0, 20, 6}.
INSTANTIATE_TEST_SUITE_P(
    Calls, ReportedChange,
    testing::Values(
        ChangeCase{"Line", [](Canvas& c) { Line(c, 2, 3, 8, 5); }, {2, 3, 9, 6}},
        ChangeCase{"LineUpAndLeft", [](Canvas& c) { Line(c, 8, 5, 2, 3); }, {2, 3, 9, 6}},
        ChangeCase{"LineAcrossTheEdges", [](Canvas& c) { Line(c, -10, -10, 30, 5); }, {0, 0, 20, 6}},
        ChangeCase{"LineOffTheSurface", [](Canvas& c) { Line(c, -10, -10, -2, -3); }, {}},
        ChangeCase{"LineToItsStart", [](Canvas& c) { Line(c, 4, 4, 4, 4); }, {4, 4, 5, 5}},
        ChangeCase{"Polyline",
                   [](Canvas& c) {
                       // Three segments must be merged into one report. The x values 5, 9, 15, 3
                       // and y values 2, 1, 8, 6 give {3, 1, 16, 9}.
                       const Point points[] = {{9, 1}, {15, 8}, {3, 6}};
                       c.MoveTo(5, 2);
                       c.PolylineTo(points, 3);
                   },
                   {3, 1, 16, 9}},
        ChangeCase{"EmptyPolyline",
                   [](Canvas& c) {
                       c.MoveTo(5, 2);
                       // With a count of 0 the null pointer must not be read. The report is {},
                       // whereas a line to its own start reports that one pixel.
                       c.PolylineTo(nullptr, 0);
                   },
                   {}},
        ChangeCase{"Rectangle", [](Canvas& c) { c.Rectangle(5, 2, 9, 7); }, {5, 2, 9, 7}},
        ChangeCase{"RectangleCornersSwapped", [](Canvas& c) { c.Rectangle(9, 7, 5, 2); }, {5, 2, 9, 7}},
        ChangeCase{"RectangleOverTheCorner", [](Canvas& c) { c.Rectangle(-5, -5, 3, 4); }, {0, 0, 3, 4}},
        ChangeCase{"RectangleOffTheSurface", [](Canvas& c) { c.Rectangle(30, 30, 40, 40); }, {}},
        ChangeCase{"RectangleOfNoWidth", [](Canvas& c) { c.Rectangle(6, 2, 6, 8); }, {}},
        ChangeCase{"Ellipse", [](Canvas& c) { c.Ellipse(1, 1, 11, 9); }, {1, 1, 11, 9}},
        ChangeCase{"EllipseOverTheEdge", [](Canvas& c) { c.Ellipse(15, 5, 25, 15); }, {15, 5, 20, 10}},
        ChangeCase{"ThinEllipse", [](Canvas& c) { c.Ellipse(3, 3, 5, 8); }, {3, 3, 5, 8}},
        ChangeCase{"EllipseOfNoWidth", [](Canvas& c) { c.Ellipse(3, 3, 3, 8); }, {}},
        ChangeCase{"HugeEllipse", [](Canvas& c) { c.Ellipse(-100000, -100000, 100000, 100000); }, {}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.Name; });

}  // namespace
