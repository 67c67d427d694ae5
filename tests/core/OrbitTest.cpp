// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "OrbitDrawing.h"
#include "RealPrinting.h"
#include "WaveDefinition.h"

using namespace zelbrin;
using zelbrin::test::ComputeWavePointsDirect;
using zelbrin::test::NextPhaseIn;
using zelbrin::test::RealConstants;
using zelbrin::test::WaveRadii;

namespace {

// Checks the arithmetic behind the picture against literal numbers: rounding, the fit of the orbit
// to a picture size, the wave points and the phase. The wave tests build a state here from a
// quantum number, a size and a step count, then compare ComputeWavePoints with listed pixels or
// with ComputeWavePointsDirect, which takes its number type as a template argument. Number types
// matter because some coordinates fall on half pixels, where the last bits of a product pick the
// pixel. The phase test steps a single value itself and checks its digits and the steps at which
// it drops back.
OrbitViewState Fitted(int32_t n, int32_t width, int32_t height, int steps = 0)
{
    return StateAfterSteps(Real48::FromInt(n), steps, width, height);
}

// A Real48 stays below 2^127, so it has at most 39 digits before the point; with sign, point, 15
// decimals and the terminator that makes 57 bytes, which the buffer holds.
std::string Fixed15(Real48 r)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15f", r.AsDouble());
    return text;
}

// Both arithmetics round the same way, to the ends of the 32-bit range.
TEST(Round, TiesGoToEven)
{
    // A tie goes to the even neighbour, on both sides of zero: 2.5 gives 2, -65.5 gives -66, and
    // -2147483647.5 gives INT32_MIN.
    const std::pair<double, int32_t> cases[] = {
        {1.5, 2},          {2.5, 2},          {-65.5, -66},        {26.5, 26},           {26.25, 26},
        {-0.5, 0},         {0.5000001, 1},    {-2.5, -2},          {0.49999999999, 0},   {-0.0, 0},
        {2147483647.4, 2147483647},           {2147483646.5, 2147483646},              {-2147483648.5, INT32_MIN},
        {-2147483647.5, INT32_MIN}};
    for (auto [x, expected] : cases) {
        EXPECT_EQ(Round(x), expected) << x;
        EXPECT_EQ(Round(ExtendedReal(x)), expected) << x;
    }
    // The range is judged after rounding: 2147483647.5 ties to the even 2147483648, one past
    // INT32_MAX, and raises, while -2147483648.5 above ties back to INT32_MIN and is accepted.
    for (double x : {4e9, 2147483647.5, -2147483648.75, 1e300}) {
        EXPECT_THROW(Round(x), FloatError) << x;
        EXPECT_THROW(Round(ExtendedReal(x)), FloatError) << x;
    }
    EXPECT_THROW(Round(NAN), FloatError);
}

TEST(MinReal, TieReturnsSecondArgument)
{
    const ExtendedReal three(3), five(5), zero;
    EXPECT_EQ(MinReal(three, five), three);
    EXPECT_EQ(MinReal(five, three), three);
    // On a tie the result is b: distinguishable only by sign of zero.
    EXPECT_TRUE(MinReal(zero, -zero).Negative());
    EXPECT_FALSE(MinReal(-zero, zero).Negative());
    EXPECT_EQ(MinReal(five, five), five);
}

// The picture size is the input; the other four numbers are what Fit must leave in the state.
struct FitCase {
    const char* Name;
    int32_t Width, Height, CentreX, CentreY, Radius, Amplitude;
};

class FitTable : public testing::TestWithParam<FitCase> {};

TEST_P(FitTable, CentreRadiusAndAmplitude)
{
    const FitCase& c = GetParam();
    OrbitViewState s;
    Fit(s, c.Width, c.Height);
    EXPECT_EQ(s.CentreX, c.CentreX);
    EXPECT_EQ(s.CentreY, c.CentreY);
    EXPECT_EQ(s.Radius, c.Radius);
    EXPECT_EQ(s.Amplitude, c.Amplitude);
}

// The expected numbers follow one pattern: the centre is half of each side, truncated (295 gives
// 147), the radius is 3/4 of the smaller centre coordinate, and the amplitude is a quarter of the
// rounded radius, ties going to even. For 300 x 300, 112.5 becomes 112 and then 28; for 295 x 282,
// 105.75 becomes 106 and 26.5 becomes 26.
INSTANTIATE_TEST_SUITE_P(Pictures, FitTable,
                         testing::Values(FitCase{"DefaultPicture294x281", DefaultPictureWidth, DefaultPictureHeight, 147, 140, 105, 26},
                                         FitCase{"AmplitudeTie295x282", 295, 282, 147, 141, 106, 26},
                                         FitCase{"RadiusTie300x300", 300, 300, 150, 150, 112, 28},
                                         FitCase{"AmplitudeTie20x20", 20, 20, 10, 10, 8, 2},
                                         FitCase{"RadiusTie12x12", 12, 12, 6, 6, 4, 1},
                                         FitCase{"RadiusTie7x5", 7, 5, 3, 2, 2, 0},
                                         FitCase{"Tiny2x2", 2, 2, 1, 1, 1, 0},
                                         FitCase{"Single1x1", 1, 1, 0, 0, 0, 0}),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.Name; });

struct PointsCase {
    const char* Name;
    int32_t QuantumNumber;
    int Steps;
    // Pairs of point index and expected pixel; indices that are left out are not checked.
    std::vector<std::pair<int, Point>> Expected;
};

class ReferencePoints : public testing::TestWithParam<PointsCase> {};

TEST_P(ReferencePoints, OfTheDefaultPicture)
{
    const PointsCase& c = GetParam();
    const OrbitViewState s = Fitted(c.QuantumNumber, DefaultPictureWidth, DefaultPictureHeight, c.Steps);
    const WavePoints fast = ComputeWavePoints(s);
    // Both paths face the listed pixels, so an error they share still fails here, which comparing
    // them only with each other would not reveal.
    const WavePoints direct = ComputeWavePointsDirect<ExtendedReal>(s);
    for (const auto& [i, p] : c.Expected) {
        EXPECT_EQ(fast[i], p) << "point " << i << " is (" << fast[i].X << ", " << fast[i].Y << ")";
        EXPECT_EQ(direct[i], p) << "point " << i;
    }
}

// With centre (147, 140), radius 105 and amplitude 26, point 0 lies 131 to the right, at 278.
// Point 15 is at 45 degrees, where cos(4θ) is -1: the radius is 79, both offsets are 55.86, and
// the pixel is (203, 196).
std::vector<std::pair<int, Point>> N4Phase0 = {
    {0, {278, 140}}, {1, {277, 147}},  {2, {275, 153}},  {3, {271, 160}}, {4, {267, 165}},
    {5, {261, 171}}, {6, {255, 175}},  {7, {248, 179}},  {15, {203, 196}}, {30, {147, 271}},
    {45, {91, 196}}, {60, {16, 140}},  {90, {147, 9}},   {119, {277, 133}}, {120, {278, 140}}};
// One step on, the cosine of the phase is about 0.951, so the swing shrinks from 26 to 24.73:
// point 0 moves in to 277, and point 15 moves out to (204, 197).
std::vector<std::pair<int, Point>> N4Step1 = {
    {0, {277, 140}}, {1, {276, 147}},  {2, {274, 153}},  {3, {270, 160}}, {4, {266, 165}},
    {5, {260, 170}}, {6, {254, 175}},  {7, {247, 179}},  {15, {204, 197}}, {30, {147, 270}},
    {45, {90, 197}}, {60, {17, 140}},  {90, {147, 10}},  {119, {276, 133}}, {120, {277, 140}}};
// With n = 1 the far side is a trough: at point 60 the radius is 105 - 26 = 79, giving x = 147 -
// 79 = 68.
std::vector<std::pair<int, Point>> N1Phase0 = {
    {0, {278, 140}}, {1, {278, 147}},  {2, {277, 154}},  {3, {276, 160}}, {4, {275, 167}},
    {5, {273, 174}}, {6, {270, 180}},  {7, {268, 186}},  {15, {234, 227}}, {30, {147, 245}},
    {45, {86, 201}}, {60, {68, 140}},  {90, {147, 35}},  {119, {278, 133}}, {120, {278, 140}}};
// Each point has one offset that is mathematically a half: 52.5 in y at 10, 39.5 in x at 20, and
// -65.5 in x at 40 and 80. Rounding errors decide the side, which is why 40 gives 81 and 80 gives
// 82 for the same ideal offset.
std::vector<std::pair<int, Point>> N3HalfPixels = {{10, {238, 193}}, {20, {186, 208}}, {40, {81, 253}}, {80, {82, 27}}};

INSTANTIATE_TEST_SUITE_P(Picture294x281, ReferencePoints,
                         testing::Values(PointsCase{"N4Phase0", 4, 0, N4Phase0}, PointsCase{"N4OneStep", 4, 1, N4Step1},
                                         PointsCase{"N1Phase0", 1, 0, N1Phase0},
                                         PointsCase{"N3HalfPixelsDecidedByStores", 3, 0, N3HalfPixels},
                                         PointsCase{"N4OnePeriodIsPhase0Again", 4, StepsPerPeriod, N4Phase0}),
                         [](const testing::TestParamInfo<PointsCase>& info) { return info.param.Name; });

// The optional second argument receives the radius of each point before it is turned into a pixel:
// 105 + 26 on a crest and 105 - 26 in a trough.
TEST(WavePoints, PointRadiiOfTheDefaultPicture)
{
    WaveRadii radii;
    ComputeWavePointsDirect<ExtendedReal>(Fitted(4, DefaultPictureWidth, DefaultPictureHeight), &radii);
    EXPECT_EQ(radii[0].AsDouble(), 131);
    EXPECT_EQ(radii[15].AsDouble(), 79);
}

// The 53-bit arithmetic with every 6-byte store left out: the four half-pixel
// points come out one pixel off. With the stores it agrees with the 64-bit
// arithmetic (SixtyFourAndFiftyThreeBitArithmeticAgree).
TEST(WavePoints, WithoutStoresTheHalfPixelsDiffer)
{
    const OrbitViewState s = Fitted(3, DefaultPictureWidth, DefaultPictureHeight);
    // The state is at phase 0, hence cos(0.0), and 3.0 is its quantum number. Neither theta nor r
    // passes through Real48 here, which is the one thing this test varies.
    auto noStorePoint = [&](int i) {
        using K = RealConstants<double>;
        const double theta = i * K::FullTurn * K::SegmentFraction;
        const double r = std::cos(theta * 3.0) * std::cos(0.0) * s.Amplitude + s.Radius;
        return Point{Round(std::cos(theta) * r) + s.CentreX, Round(std::sin(theta) * r) + s.CentreY};
    };
    EXPECT_EQ(noStorePoint(10), (Point{238, 192}));
    EXPECT_EQ(noStorePoint(20), (Point{187, 208}));
    EXPECT_EQ(noStorePoint(40), (Point{82, 253}));
    EXPECT_EQ(noStorePoint(80), (Point{81, 27}));
    const WavePoints stored = ComputeWavePointsDirect<double>(s);
    EXPECT_EQ(stored[10], (Point{238, 193}));
    EXPECT_EQ(stored[20], (Point{186, 208}));
    EXPECT_EQ(stored[40], (Point{81, 253}));
    EXPECT_EQ(stored[80], (Point{82, 27}));
}

TEST(WavePoints, DegeneratePictures)
{
    // The loop value also serves as the step count, so the phase changes along with n. In a 1 x 1
    // picture radius and amplitude are both 0, which puts every point on the centre whatever the
    // phase.
    for (int n = 1; n <= 10; ++n) {
        const WavePoints single = ComputeWavePoints(Fitted(n, 1, 1, n));
        for (const Point& p : single)
            EXPECT_EQ(p, (Point{0, 0}));
        WaveRadii radii;
        // The 2 x 2 fit has radius 1 and amplitude 0, so no phase or n may move the radius away
        // from exactly 1.
        ComputeWavePointsDirect<ExtendedReal>(Fitted(n, 2, 2, n), &radii);
        for (const Real48& r : radii)
            EXPECT_EQ(r.AsDouble(), 1);
    }
}

TEST(WavePoints, CurveIsClosedAndRepeatable)
{
    for (int n = 1; n <= 10; ++n) {
        const OrbitViewState s = Fitted(n, DefaultPictureWidth, DefaultPictureHeight, 3 * n);
        const WavePoints a = ComputeWavePoints(s);
        ComputeWavePoints(Fitted(n, 300, 300));  // disturbs any cache
        EXPECT_EQ(ComputeWavePoints(s), a);
        // Point 120 lies a full turn after point 0, at an angle that is not exactly 2π, yet it
        // must land on the same pixel or the outline would have a gap.
        EXPECT_EQ(a[120], a[0]);
    }
}

// Both significands give the same pixels for every n over two animation
// cycles, each carrying its own phase arithmetic too.
TEST(WavePoints, SixtyFourAndFiftyThreeBitArithmeticAgree)
{
    for (int n = 1; n <= 10; ++n) {
        OrbitViewState wide = Fitted(n, DefaultPictureWidth, DefaultPictureHeight), narrow = wide;
        for (int step = 0; step <= 40; ++step) {
            // Stops at the first difference, since the two phases are carried forward separately
            // and later steps would build on it.
            ASSERT_EQ(ComputeWavePointsDirect<ExtendedReal>(wide), ComputeWavePointsDirect<double>(narrow))
                << "n " << n << " step " << step;
            wide.Phase = NextPhaseIn<ExtendedReal>(wide.Phase);
            narrow.Phase = NextPhaseIn<double>(narrow.Phase);
        }
    }
}

// The fast path (cached trigonometry per n) is bit-identical to the definition.
TEST(WavePoints, FastPathMatchesDefinition)
{
    // The fixed seed repeats the same trials on each run of one build. The order in which the
    // arguments below are drawn is up to the compiler, so a trial number may mean another state
    // elsewhere.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int32_t> side(1, 8192), quantum(1, 10), steps(0, 200);
    for (int trial = 0; trial < 300; ++trial) {
        const OrbitViewState s = Fitted(quantum(random), side(random), side(random), steps(random));
        ASSERT_EQ(ComputeWavePoints(s), ComputeWavePointsDirect<ExtendedReal>(s)) << "trial " << trial;
    }
}

TEST(Phase, ReferenceStepsAndReduction)
{
    Real48 phase;
    // phases[k] holds the phase after k + 1 steps, so step 20 is phases[19].
    std::vector<Real48> phases;
    for (int step = 1; step <= 61; ++step) {
        phase = NextPhase(phase);
        phases.push_back(phase);
    }
    EXPECT_EQ(Fixed15(phases[0]), "0.314159265359194");
    // Twenty stored steps add up to slightly less than 2π (6.283185307179586), so the turn is
    // taken off only at step 21, which lands near the first step again instead of near zero.
    EXPECT_EQ(Fixed15(phases[19]), "6.283185307154781");
    EXPECT_LT(phases[19].Value(), FullTurn) << "not reduced at step 20";
    EXPECT_EQ(Fixed15(phases[20]), "0.314159265330545");
    for (int step : {41, 61}) {
        EXPECT_LT(phases[step - 1].Value(), phases[step - 2].Value()) << "reduced at step " << step;
        EXPECT_GT(phases[step - 2].AsDouble(), 6.28) << "not before step " << step;
    }
    // Each cycle lies a little below the one before.
    const double drift = (phases[0].Value() - phases[20].Value()).ToDouble();
    // 0.314159265359194 less 0.314159265330545 is about 2.86e-11, the amount by which one cycle
    // falls short.
    EXPECT_NEAR(drift, 2.9e-11, 0.1e-11);
}

}  // namespace
