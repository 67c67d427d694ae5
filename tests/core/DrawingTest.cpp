// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "OrbitDrawing.h"

using namespace zelbrin;

namespace {

// A picture as the window animates it: the state fitted to its surface, and
// the curve drawn last held for the next step.
struct Picture {
    // Members are built in declaration order, whatever the order of this list. Paint draws on
    // Pixels, so Pixels has to stay declared above it.
    explicit Picture(int32_t n, int32_t width = DefaultPictureWidth, int32_t height = DefaultPictureHeight)
        : State(InitialState(n, width, height)), Pixels(width, height), Paint(Pixels)
    {
        // A Step begins by erasing the curve held in Drawn, so one has to be drawn and held before
        // the first Step runs.
        Redraw();
    }
    void Redraw() { FullRedraw(State, Paint, Drawn); }
    void Step() { AnimationStep(State, Paint, Drawn); }
    OrbitViewState State;
    Surface Pixels;
    Canvas Paint;
    DrawnWave Drawn;
};

TEST(Drawing, StartPictureMatchesLayout)
{
    Picture p(4);
    EXPECT_EQ(p.State.CentreX, 147);
    EXPECT_EQ(p.State.CentreY, 140);
    EXPECT_EQ(p.State.Radius, 105);
    EXPECT_EQ(p.State.Phase.AsDouble(), 0);
    EXPECT_EQ(p.Pixels.ColourAt(0, 0), clBlack);
    EXPECT_EQ(p.Pixels.ColourAt(147 - 105, 140), clYellow) << "left end of the circle";
    for (const Point& pt : ComputeWavePoints(p.State))
        EXPECT_NE(p.Pixels.ColourAt(pt.X, pt.Y), clBlack);
}

// The circle is the ellipse of the box (42, 35, 252, 245): 592 outline pixels,
// from column 42 to 251 and row 35 to 244.
TEST(Drawing, CircleAtTheWindowSize)
{
    OrbitViewState state = InitialState(4);
    Surface s(DefaultPictureWidth, DefaultPictureHeight);
    Canvas c(s);
    DrawOrbit(state, c);
    // The extremes start inside out, so the first yellow pixel sets all four; with no yellow pixel
    // they keep these values and the box check fails too.
    int outline = 0, left = DefaultPictureWidth, right = -1, top = DefaultPictureHeight, bottom = -1;
    for (int y = 0; y < DefaultPictureHeight; ++y)
        for (int x = 0; x < DefaultPictureWidth; ++x)
            if (s.ColourAt(x, y) == clYellow) {
                ++outline;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(outline, 592);
    EXPECT_EQ(std::tuple(left, top, right, bottom), std::tuple(42, 35, 251, 244));
}

TEST(Drawing, WaveTwiceRestoresEveryPixel)
{
    for (int n : {1, 4, 10}) {
        Picture p(n);
        // A copy that already holds the curve from the constructor: the first DrawWave below
        // erases it, the second brings it back.
        const Surface before = p.Pixels;
        DrawWave(p.State, p.Paint);
        // Without this check a DrawWave that drew nothing would pass.
        EXPECT_NE(p.Pixels, before);
        DrawWave(p.State, p.Paint);
        EXPECT_EQ(p.Pixels, before) << "n " << n;
    }
}

// Red on the background, green (yellow xor red xor black) on the circle.
TEST(Drawing, DefaultColoursShowRedAndGreen)
{
    for (int steps : {0, 5, 15}) {
        Picture p(4);
        for (int k = 0; k < steps; ++k)
            p.Step();
        // The circle alone, without a curve, so the pixels that differ from it are the curve's.
        Surface orbit(DefaultPictureWidth, DefaultPictureHeight);
        Canvas c(orbit);
        DrawOrbit(p.State, c);
        int red = 0, green = 0;
        for (int y = 0; y < DefaultPictureHeight; ++y)
            for (int x = 0; x < DefaultPictureWidth; ++x) {
                const Colour was = orbit.ColourAt(x, y), is = p.Pixels.ColourAt(x, y);
                if (was == is)
                    continue;
                if (was == clBlack) {
                    EXPECT_EQ(is, clRed);
                    ++red;
                } else {
                    EXPECT_EQ(was, clYellow);
                    // Yellow 0x0000FFFF xor red 0x000000FF leaves 0x0000FF00.
                    EXPECT_EQ(is, 0x0000FF00u);
                    ++green;
                }
            }
        // A curve that was never drawn would pass the loop above with no colour checked; the two
        // counts rule that out.
        EXPECT_GT(red, 300) << "steps " << steps;
        EXPECT_GT(green, 0) << "the curve crosses the circle at its nodes, steps " << steps;
    }
}

TEST(Drawing, WaveInBackgroundColourNeverChangesThePicture)
{
    Picture p(4);
    // The pen is the wave colour xor the background, so equal colours give 0, and xor with 0
    // changes no pixel.
    p.State.WaveColour = p.State.BackgroundColour = 0x00336699;
    // The constructor painted with the default colours; the new ones reach the surface only by a
    // redraw.
    p.Redraw();
    EXPECT_EQ(p.Paint.Pen.Color, 0u);
    const Surface before = p.Pixels;
    for (int k = 0; k < 25; ++k) {
        p.Step();
        ASSERT_EQ(p.Pixels, before);
    }
}

TEST(Drawing, FullRedrawKeepsPhase)
{
    Picture p(7);
    // Moves the phase off its starting 0, where a redraw that reset it would go unnoticed.
    for (int k = 0; k < 3; ++k)
        p.Step();
    const Real48 phase = p.State.Phase;
    p.Redraw();
    EXPECT_EQ(p.State.Phase, phase);
}

TEST(Drawing, OnePeriodGivesThePhaseZeroPicture)
{
    Picture p(4);
    const Surface start = p.Pixels;
    for (int k = 0; k < StepsPerPeriod; ++k)
        p.Step();
    // Pixels are compared and not the phase, so a rounding remainder in Phase passes as long as
    // the picture comes out the same.
    EXPECT_EQ(p.Pixels, start);
}

// The invariant the animation rests on: after any number of steps the surface
// is exactly a fresh full redraw at the same state. Crosses many reductions.
TEST(Drawing, LongAnimationEqualsFreshRedraw)
{
    for (int n = 1; n <= 10; ++n) {
        Picture p(n);
        for (int step = 1; step <= 1200; ++step) {
            p.Step();
            // Fourteen checks for each n. A pixel left behind by a bad erase stays wrong until
            // something xors it again, so a later check can still catch it.
            if (step % 100 == 0 || step == 1 || step == 21) {
                ASSERT_EQ(p.Pixels, FreshPicture(p.State)) << "n " << n << " step " << step;
            }
        }
    }
}

// Erasing with the held points and erasing by computing them again leave the
// same pixels; drawing changes no part of the state.
TEST(Drawing, HeldCurveErasesLikeARecomputedOne)
{
    for (int n : {1, 6, 10}) {
        Picture held(n), recomputed(n);
        for (int k = 0; k < 2 * StepsPerPeriod + 3; ++k) {
            held.Step();
            // Given no held curve, this call works the old points out from the state.
            // recomputed.Drawn keeps the constructor's curve from here on, so recomputed.Step()
            // would erase the wrong one.
            AnimationStep(recomputed.State, recomputed.Paint);
            ASSERT_EQ(held.Pixels, recomputed.Pixels) << "n " << n << " step " << k + 1;
        }
        const OrbitViewState before = held.State;
        // Leaves the curve drawn once, so the next call erases it and the one after draws it
        // again.
        held.Redraw();
        DrawWave(held.State, held.Paint, held.Drawn);
        DrawWave(held.State, held.Paint, held.Drawn);
        EXPECT_EQ(held.Pixels, FreshPicture(held.State)) << "drawn twice is erased";
        EXPECT_EQ(held.State.Phase, before.Phase);
        EXPECT_EQ(std::tuple(held.State.CentreX, held.State.CentreY, held.State.Radius, held.State.Amplitude),
                  std::tuple(before.CentreX, before.CentreY, before.Radius, before.Amplitude));
    }
}

TEST(Drawing, OddSizesAndColoursKeepInvariant)
{
    // The first pair fixes the element type; the bare braces after it convert to that type.
    for (auto [w, h] : {std::pair{1, 1}, {2, 2}, {7, 5}, {640, 100}, {31, 500}}) {
        Picture p(3, w, h);
        p.State.CircleColour = 0x00808080;
        // White xor the grey circle gives 0x007F7F7F, and a second xor gives 0x00808080 back.
        p.State.WaveColour = 0x00FFFFFF;
        p.Redraw();
        for (int k = 0; k < 45; ++k)
            p.Step();
        EXPECT_EQ(p.Pixels, FreshPicture(p.State, w, h)) << w << "x" << h;
    }
}

}  // namespace
