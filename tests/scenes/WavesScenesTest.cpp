// SPDX-License-Identifier: GPL-3.0-or-later
// The two travelling waves against their closed forms, worked out here with
// std::cos: ψ± = ½·cos(nθ ∓ φ), their sum cos(nθ)·cos φ, the sum's mean
// square over a period ½·cos²(nθ) and a travelling wave's ⅛; the sum against
// the classic picture's points; nodes at θ = (2k + 1)π/2n; and what the
// scenes draw of them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "ExtendedReal.h"
#include "OrbitDrawing.h"
#include "WavesScenes.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int32_t W = 900;
constexpr int32_t H = 700;

double PhaseOf(int steps) { return 2 * Pi * steps / 20; }

WavesSettings Settings(double n, int steps = 0, WavesDrawing drawing = WavesDrawing::Displacement)
{
    WavesSettings settings;
    settings.QuantumNumber = n;
    settings.Phase = PhaseOf(steps);
    settings.Drawing = drawing;
    return settings;
}

template <typename T>
std::vector<T> Items(const Scene& scene, Role role)
{
    return ItemsOf<T>(scene, role);
}

const Circle& OrbitOf(const Scene& scene)
{
    for (const Primitive& item : scene.Items)
        if (const Circle* c = std::get_if<Circle>(&item); c && c->Role == Role::Orbit)
            return *c;
    throw std::runtime_error("no orbit");
}

struct ValueCase {
    double N;
    int Steps;
};

class WavesValuesTable : public testing::TestWithParam<ValueCase> {};

TEST_P(WavesValuesTable, ClosedForms)
{
    const auto [n, steps] = GetParam();
    const double phi = PhaseOf(steps);
    for (int degrees = 0; degrees <= 360; degrees += 7) {
        const double theta = degrees * Pi / 180;
        const WavesValues v = WavesAt(n, phi, degrees / 360.0);
        EXPECT_NEAR(v.Clockwise, 0.5 * std::cos(n * theta - phi), 1e-12) << degrees;
        EXPECT_NEAR(v.Anticlockwise, 0.5 * std::cos(n * theta + phi), 1e-12) << degrees;
        EXPECT_NEAR(v.Sum, std::cos(n * theta) * std::cos(phi), 1e-12) << degrees;
        EXPECT_NEAR(v.Sum, v.Clockwise + v.Anticlockwise, 1e-12) << "the sum of its parts at " << degrees;
        EXPECT_NEAR(v.MeanSquare, 0.5 * std::pow(std::cos(n * theta), 2), 1e-12) << degrees;
        // The mean over 20 steps of a period of the square, numerically.
        double square = 0, travelling = 0;
        for (int s = 0; s < 20; ++s) {
            const WavesValues at = WavesAt(n, PhaseOf(s), degrees / 360.0);
            square += at.Sum * at.Sum / 20;
            travelling += at.Clockwise * at.Clockwise / 20;
        }
        EXPECT_NEAR(square, v.MeanSquare, 1e-12) << degrees;
        EXPECT_NEAR(travelling, TravellingMeanSquare, 1e-12) << "even round the ring, at " << degrees;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WavesValuesTable,
                         testing::Values(ValueCase{1, 0}, ValueCase{4, 3}, ValueCase{4, 5}, ValueCase{10, 7},
                                         ValueCase{2.5, 0}, ValueCase{3.25, 11}, ValueCase{0.5, 19}),
                         [](const auto& info) {
                             std::string name = std::to_string(info.param.N);
                             name = name.substr(0, name.find_last_not_of('0') + 1);
                             for (char& ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             return "n" + name + "_steps" + std::to_string(info.param.Steps);
                         });

TEST(WavesValues, NodesAndPhasesAreExact)
{
    // At θ = (2k + 1)π/2n the sum is 0 at every phase; a quarter period on it is 0 everywhere.
    for (const double n : {1.0, 3.0, 4.0, 2.5}) {
        for (int k = 0; 2 * k + 1 < 4 * n; ++k) {
            const double turns = (2 * k + 1) / (4 * n);
            for (int steps = 0; steps < 20; ++steps)
                EXPECT_EQ(WavesAt(n, PhaseOf(steps), turns).Sum, 0) << n << " node " << k;
        }
        EXPECT_EQ(WavesAt(n, PhaseOf(5), 0.1).Sum, 0);
    }
}

// The sum bulges out where the classic picture's wave does, at every step.
class WavesAgainstClassic : public testing::TestWithParam<int> {};

TEST_P(WavesAgainstClassic, SumHasTheClassicSign)
{
    const int n = GetParam();
    for (int steps = 0; steps < 20; ++steps) {
        const OrbitViewState state = StateAfterSteps(n, steps);
        const WavePoints classic = ComputeWavePoints(state);
        for (int i = 0; i < WavePointCount; ++i) {
            const double r = std::hypot(classic[i].X - state.CentreX, classic[i].Y - state.CentreY);
            const double sum = WavesAt(n, PhaseOf(steps), double(i) / (WavePointCount - 1)).Sum;
            if (std::fabs(sum) * state.Amplitude < 2)
                continue;  // within the pixels' rounding of the orbit
            EXPECT_EQ(r > state.Radius, sum > 0) << "n " << n << " step " << steps << " point " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WholeN, WavesAgainstClassic, testing::Range(1, 11),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

// The scenes: the drawn waves lie where their values put them.
TEST(WavesScene, DrawnWavesFollowTheirValues)
{
    for (const double n : {4.0, 3.5}) {
        for (const int steps : {0, 3, 8}) {
            const Scene scene = WavesScene(W, H, Settings(n, steps));
            const Circle orbit = OrbitOf(scene);
            // A from where the sum starts, A·cos φ out at θ = 0.
            const PointF start = Items<Polyline>(scene, Role::Wave).at(0).Points.front();
            const double A = (std::hypot(start.X - orbit.Centre.X, start.Y - orbit.Centre.Y) - orbit.Radius) /
                             std::cos(PhaseOf(steps));
            for (const auto& [role, pick] :
                 {std::pair{Role::Wave, &WavesValues::Sum}, std::pair{Role::Clockwise, &WavesValues::Clockwise},
                  std::pair{Role::Anticlockwise, &WavesValues::Anticlockwise}}) {
                const auto waves = Items<Polyline>(scene, role);
                ASSERT_EQ(waves.size(), 1u) << RoleName(role);
                const auto& points = waves[0].Points;
                for (size_t i = 0; i < points.size(); i += 37) {
                    const double turns = double(i) / (points.size() - 1), theta = 2 * Pi * turns;
                    const double r = std::hypot(points[i].X - orbit.Centre.X, points[i].Y - orbit.Centre.Y);
                    EXPECT_NEAR(r - orbit.Radius, A * (WavesAt(n, PhaseOf(steps), turns).*pick), 1e-6);
                    // Clockwise from 3 o'clock, y down.
                    EXPECT_NEAR(std::atan2(points[i].Y - orbit.Centre.Y, points[i].X - orbit.Centre.X),
                                std::atan2(std::sin(theta), std::cos(theta)), 1e-6);
                }
            }
        }
    }
}

TEST(WavesScene, NodesAtOddQuarterWavelengths)
{
    for (const int n : {1, 4, 7}) {
        const Scene scene = WavesScene(W, H, Settings(n));
        const Circle orbit = OrbitOf(scene);
        const auto nodes = Items<Dot>(scene, Role::Node);
        ASSERT_EQ(nodes.size(), size_t(2 * n));
        for (size_t k = 0; k < nodes.size(); ++k) {
            const double theta = (2.0 * k + 1) * Pi / (2 * n);
            EXPECT_NEAR(nodes[k].Centre.X, orbit.Centre.X + orbit.Radius * std::cos(theta), 1e-6);
            EXPECT_NEAR(nodes[k].Centre.Y, orbit.Centre.Y + orbit.Radius * std::sin(theta), 1e-6);
        }
    }
}

// The brightness rings: a travelling wave's mean square is one colour all
// round; the sum's is brightest at its crests and the background at its nodes.
TEST(WavesScene, AveragedBrightness)
{
    WavesSettings settings = Settings(4, 3, WavesDrawing::Average);
    const Scene scene = WavesScene(W, H, settings);
    const auto bands = Items<ColourBand>(scene, Role::Band);
    ASSERT_EQ(bands.size(), 3u);
    const Colour background = settings.Look.Colours.Background, wave = settings.Look.Colours.Wave;
    const Circle orbit = OrbitOf(scene);
    for (const ColourBand& band : bands) {
        ASSERT_EQ(band.Stops.size(), size_t{BandPieces + 1});
        EXPECT_FALSE(band.Straight);
        EXPECT_EQ(band.Centre.X, orbit.Centre.X);
        std::set<Colour> colours;
        for (const auto& [t, colour] : band.Stops)
            colours.insert(colour);
        if (band.Index == 0) {
            EXPECT_DOUBLE_EQ(band.Radius, orbit.Radius) << "the sum's ring on the orbit";
            for (const auto& [t, colour] : band.Stops)
                EXPECT_EQ(colour, MixColours(background, wave, std::pow(std::cos(2 * Pi * 4 * t), 2))) << t;
            EXPECT_EQ(band.Stops[BandPieces / 16].second, background) << "a node at 1/16 turn";
        } else {
            EXPECT_EQ(colours, std::set<Colour>{MixColours(background, wave, TravellingMeanSquare / 0.5)});
            EXPECT_EQ(band.Radius > orbit.Radius, band.Index == 1) << "clockwise outside, anticlockwise inside";
        }
    }
}

TEST(WavesScene, SignedBrightnessTakesTheSign)
{
    WavesSettings settings = Settings(3, 0, WavesDrawing::Brightness);
    settings.Show = {false, false, true};
    const Scene scene = WavesScene(W, H, settings);
    const Inks ink = InksFor(settings.Look.Colours);
    const auto bands = Items<ColourBand>(scene, Role::Band);
    ASSERT_EQ(bands.size(), 1u);
    const Colour background = settings.Look.Colours.Background;
    for (const auto& [t, colour] : bands[0].Stops) {
        const double v = std::cos(2 * Pi * 3 * t);  // the sum at phase 0
        EXPECT_EQ(colour, MixColours(background, v >= 0 ? settings.Look.Colours.Wave : ink.Inward, std::fabs(v))) << t;
    }
    // Laid straight, the same stops along the baseline.
    const auto strip = Items<ColourBand>(WavesUnrolledScene(W, 320, settings), Role::Band);
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_TRUE(strip[0].Straight);
    EXPECT_EQ(strip[0].Stops, bands[0].Stops);
    EXPECT_EQ(strip[0].From.Y, strip[0].To.Y);
}

// For a non-whole n the sum breaks at the cut as the explorer's wave does.
TEST(WavesScene, NonWholeSumBreaksAtTheCut)
{
    for (const int steps : {0, 2, 5, 13}) {
        const Scene scene = WavesScene(W, H, Settings(3.25, steps));
        const Circle orbit = OrbitOf(scene);
        EXPECT_TRUE(orbit.Stroke.Dashed);
        // A from the faint mark of the full break, A·|1 − cos 2πn| long.
        const Polyline mark = Items<Polyline>(scene, Role::JoinMark).at(0);
        const double A = std::hypot(mark.Points[1].X - mark.Points[0].X, mark.Points[1].Y - mark.Points[0].Y) /
                         std::fabs(1 - std::cos(2 * Pi * 3.25)), wanted = A * std::fabs(std::cos(PhaseOf(steps))) * std::fabs(1 - std::cos(2 * Pi * 3.25));
        const auto bars = Items<Polyline>(scene, Role::JoinBar);
        if (wanted < 0.25) {
            EXPECT_TRUE(bars.empty()) << steps;
            continue;
        }
        ASSERT_EQ(bars.size(), 1u) << steps;
        EXPECT_NEAR(std::hypot(bars[0].Points[1].X - bars[0].Points[0].X, bars[0].Points[1].Y - bars[0].Points[0].Y),
                    wanted, 1e-6);
    }
    EXPECT_TRUE(Items<Polyline>(WavesScene(W, H, Settings(3)), Role::JoinBar).empty());
}

// The marker's dots sit on the waves at its angle; the trace follows its
// height over a period, with its now where the phase is.
TEST(WavesScene, MarkerAndTrace)
{
    WavesSettings settings = Settings(2, 4);
    settings.MarkerDegrees = 30;
    const Scene scene = WavesScene(W, H, settings);
    const Circle orbit = OrbitOf(scene);
    const PointF start = Items<Polyline>(scene, Role::Wave).at(0).Points.front();
    const double A = (std::hypot(start.X - orbit.Centre.X, start.Y - orbit.Centre.Y) - orbit.Radius) / std::cos(PhaseOf(4));
    const WavesValues at = WavesAt(2, PhaseOf(4), 30.0 / 360);
    std::vector<double> heights;
    for (const Dot& dot : Items<Dot>(scene, Role::Marker))
        heights.push_back(std::hypot(dot.Centre.X - orbit.Centre.X, dot.Centre.Y - orbit.Centre.Y) - orbit.Radius);
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(heights[0], A * at.Anticlockwise, 1e-6);
    EXPECT_NEAR(heights[1], A * at.Clockwise, 1e-6);
    EXPECT_NEAR(heights[2], A * at.Sum, 1e-6);
    // The trace: its frame, zero line, three curves and now; a curve's ends are a period apart, so equal.
    const auto trace = Items<Polyline>(scene, Role::Trace);
    ASSERT_EQ(trace.size(), 6u);
    for (size_t k = 2; k < 5; ++k)
        EXPECT_NEAR(trace[k].Points.front().Y, trace[k].Points.back().Y, 1e-9);
    const Polyline& frame = trace[0];
    const Polyline& now = trace[5];
    EXPECT_NEAR(now.Points[0].X, frame.Points[0].X + 0.2 * (frame.Points[1].X - frame.Points[0].X), 1e-9);
    // On a small picture there is no room for it.
    EXPECT_TRUE(Items<Polyline>(WavesScene(240, 240, settings), Role::Trace).empty());
}

// Nodes belong to the standing wave: none drawn or keyed where a single
// travelling wave is shown, whose zeros run round with it, in any look, on
// either picture; there with the sum, or both waves whose sum it is.
struct ShownCase {
    std::string Name;
    WavesShown Show;
    bool Nodes;
};

class NodesOfTheStandingWave : public testing::TestWithParam<ShownCase> {};

TEST_P(NodesOfTheStandingWave, OnlyWhereThereIsOne)
{
    const ShownCase& c = GetParam();
    for (const WavesDrawing drawing : {WavesDrawing::Displacement, WavesDrawing::Brightness, WavesDrawing::Average}) {
        WavesSettings settings = Settings(4, 3, drawing);
        settings.Show = c.Show;
        for (const bool paired : {false, true}) {
            settings.Paired = paired;
            for (const Scene& scene : {WavesScene(W, H, settings), WavesUnrolledScene(W, 320, settings)}) {
                EXPECT_EQ(Items<Dot>(scene, Role::Node).size(), c.Nodes ? 8u : 0u) << WavesDrawingNames[int(drawing)];
                for (const Label& key : Items<Label>(scene, Role::Key))
                    EXPECT_TRUE(c.Nodes || key.Text != TextId::KeyNodes) << WavesDrawingNames[int(drawing)];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NodesOfTheStandingWave,
                         testing::Values(ShownCase{"clockwise_alone", {true, false, false}, false},
                                         ShownCase{"anticlockwise_alone", {false, true, false}, false},
                                         ShownCase{"both_waves", {true, true, false}, true},
                                         ShownCase{"the_sum_alone", {false, false, true}, true},
                                         ShownCase{"all_three", {true, true, true}, true}),
                         [](const auto& info) { return info.param.Name; });

// Side by side, the ring keys the waves and the unrolled orbit the marks on
// them (nodes, the marker, its dots): no entry twice, none missing.
TEST(WavesPair, EachKeyEntryOnce)
{
    WavesSettings settings = Settings(4, 3);
    const auto keys = [](const Scene& scene) {
        std::multiset<TextId> texts;
        for (const Label& key : Items<Label>(scene, Role::Key))
            texts.insert(key.Text);
        return texts;
    };
    const std::multiset<TextId> alone = keys(WavesScene(W, H, settings));
    settings.Paired = true;
    std::multiset<TextId> pair = keys(WavesScene(W, H, settings));
    const std::multiset<TextId> unrolled = keys(WavesUnrolledScene(W, 320, settings));
    pair.insert(unrolled.begin(), unrolled.end());
    EXPECT_EQ(pair, alone);
    EXPECT_EQ(unrolled, (std::multiset<TextId>{TextId::KeyNodes, TextId::KeyMarker, TextId::KeyMarkerHeights}));
}

// The trace says its time (from 0 at its left to one period at its right)
// and its zero, each inside its frame's width.
TEST(WavesScene, TheTraceNamesItsTimeAndZero)
{
    const Scene scene = WavesScene(W, H, Settings(2, 4));
    const Polyline frame = Items<Polyline>(scene, Role::Trace).at(0);
    const double left = frame.Points[0].X, right = frame.Points[1].X, bottom = frame.Points[2].Y;
    std::map<TextId, Label> words;
    for (const Label& label : Items<Label>(scene, Role::Trace))
        words[label.Text] = label;
    ASSERT_TRUE(words.count(TextId::TraceTimeStart) && words.count(TextId::TraceTimeEnd) && words.count(TextId::TraceTitle));
    EXPECT_NEAR(words[TextId::TraceTimeStart].Anchor.X, left, 1e-9);
    EXPECT_NEAR(words[TextId::TraceTimeEnd].Anchor.X, right, 1e-9);
    EXPECT_GT(words[TextId::TraceTimeStart].Anchor.Y, bottom) << "under the frame";
    ASSERT_TRUE(words.count(TextId::WavelengthNumber));
    EXPECT_EQ(EnglishText(words[TextId::WavelengthNumber]), "0");
    const Polyline zero = Items<Polyline>(scene, Role::Trace).at(1);
    EXPECT_NEAR(words[TextId::WavelengthNumber].Anchor.Y, zero.Points[0].Y, 0.5 * words[TextId::WavelengthNumber].Size)
        << "on the zero line";
}

// The mean square's look says what it pictures: a classical wave, as a
// stationary state's |ψ|² does not breathe.
TEST(WavesScene, TheMeanSquareSaysWhatItPictures)
{
    for (const WavesDrawing drawing : {WavesDrawing::Displacement, WavesDrawing::Brightness, WavesDrawing::Average}) {
        int said = 0;
        for (const Label& label : Items<Label>(WavesScene(W, H, Settings(4, 0, drawing)), Role::Caption))
            said += label.Text == TextId::WavesRealWave;
        EXPECT_EQ(said, drawing == WavesDrawing::Average ? 1 : 0) << WavesDrawingNames[int(drawing)];
    }
}

TEST(WavesUnrolled, TheSameWavesLaidStraight)
{
    const Scene scene = WavesUnrolledScene(W, 320, Settings(3.5, 6));
    const auto baseline = Items<Polyline>(scene, Role::Orbit);
    ASSERT_EQ(baseline.size(), 1u);
    const PointF start = baseline[0].Points.front(), end = baseline[0].Points.back();
    const auto sum = Items<Polyline>(scene, Role::Wave);
    ASSERT_EQ(sum.size(), 1u);
    double A = 0;
    for (const PointF& p : sum[0].Points)
        A = std::max(A, std::fabs(p.Y - start.Y));
    A /= std::fabs(std::cos(PhaseOf(6)));  // the largest |cos nθ| on a 480-step line is 1, at θ = 0
    for (size_t i = 0; i < sum[0].Points.size(); i += 29) {
        const double turns = double(i) / (sum[0].Points.size() - 1);
        EXPECT_NEAR(sum[0].Points[i].X, start.X + turns * (end.X - start.X), 1e-9);
        EXPECT_NEAR(start.Y - sum[0].Points[i].Y, A * std::cos(3.5 * 2 * Pi * turns) * std::cos(PhaseOf(6)), 1e-6);
    }
    EXPECT_EQ(Items<Dot>(scene, Role::Node).size(), 7u);
}

TEST(WavesScenes, AnySizeGivesFiniteItems)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{10, 400}, std::pair{294, 281}, std::pair{4000, 90}}) {
        for (const WavesDrawing drawing : {WavesDrawing::Displacement, WavesDrawing::Brightness, WavesDrawing::Average}) {
            for (const Scene& scene : {WavesScene(w, h, Settings(0.5, 1, drawing)), WavesUnrolledScene(w, h, Settings(10, 9, drawing))}) {
                for (const Primitive& item : scene.Items) {
                    if (const Polyline* line = std::get_if<Polyline>(&item)) {
                        for (const PointF& p : line->Points)
                            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << w << "x" << h;
                    }
                }
            }
        }
    }
}

}  // namespace
