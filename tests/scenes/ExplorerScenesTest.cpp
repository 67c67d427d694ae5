// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's scene by its numbers, at the classic picture's size
// (R = 105, A = 26), where the break at the cut and the laps are measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <numbers>
#include <string>

#include "AtomScenes.h"
#include "ExplorerScenes.h"
#include "SceneLayout.h"
#include "WaveModel.h"
#include "OrbitDrawing.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int32_t W = DefaultPictureWidth;
constexpr int32_t H = DefaultPictureHeight;

template <typename T>
T OnlyItem(const Scene& scene, Role role)
{
    const auto found = ItemsOf<T>(scene, role);
    EXPECT_EQ(found.size(), 1u) << "items of role " << static_cast<int>(role);
    return found.empty() ? T{} : found.front();
}

double Distance(PointF a, PointF b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

double Length(const Polyline& line)
{
    double length = 0;
    for (size_t i = 1; i < line.Points.size(); ++i)
        length += Distance(line.Points[i - 1], line.Points[i]);
    return length;
}

ExplorerSettings With(double n, double phase = 0)
{
    ExplorerSettings settings;
    settings.QuantumNumber = n;
    settings.Phase = phase;
    return settings;
}

// Without captions and key: the ring is the classic fit of the whole picture.
ExplorerSettings Bare(double n, double phase = 0)
{
    ExplorerSettings settings = With(n, phase);
    settings.Labels = false;
    return settings;
}

std::string NameOf(double n)
{
    std::string name = FormatNumber({n, 3});
    for (char& ch : name)
        if (ch == '.')
            ch = '_';
    return "n" + name;
}

TEST(ExplorerFit, RingIsTheClassicFit)
{
    const SceneFit fit = RingFit(W, H);
    EXPECT_EQ(fit.CentreX, 147);
    EXPECT_EQ(fit.CentreY, 140);
    EXPECT_EQ(fit.Radius, 105);
    EXPECT_EQ(fit.Amplitude, 26);
}

// Without its labels, the explorer's ring lies where the classic ring does:
// its samples at the classic angles round to the classic picture's pixels,
// give or take the pixel the classic 40-bit stores may tip.
class RingAgainstClassic : public testing::TestWithParam<int> {};

TEST_P(RingAgainstClassic, SamplesRoundToTheClassicPoints)
{
    const int n = GetParam();
    for (const int steps : {0, 3, 5, 7, 12}) {
        const WavePoints classic = ComputeWavePoints(StateAfterSteps(n, steps));
        const Polyline wave =
            OnlyItem<Polyline>(ExploreScene(W, H, Bare(n, 2 * Pi * steps / StepsPerPeriod)), Role::Wave);
        ASSERT_EQ(wave.Points.size(), size_t{SceneSegments + 1});
        for (int i = 0; i < WavePointCount; ++i) {
            const PointF p = wave.Points[static_cast<size_t>(i * SceneSegments / ClassicSegments)];
            EXPECT_LE(std::fabs(p.X - classic[i].X), 1.0) << "steps " << steps << " point " << i;
            EXPECT_LE(std::fabs(p.Y - classic[i].Y), 1.0) << "steps " << steps << " point " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WholeN, RingAgainstClassic, testing::Range(1, 11),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

struct JoinCase {
    double N;
    double Length;  // A·|1 − cos 2πn| with A = 26
};

class JoinBar : public testing::TestWithParam<JoinCase> {};

// At phase φ the wave starts A·cos φ out from the orbit and comes back
// A·cos 2πn·cos φ out: the bar joins the two, A·|1 − cos 2πn|·|cos φ| long,
// over a faint mark of the full break A·|1 − cos 2πn|. Flat on the orbit
// (cos φ = 0) the wave joins, and there is no bar.
TEST_P(JoinBar, ShowsTheBreakAtTheCurrentPhase)
{
    const JoinCase c = GetParam();
    EXPECT_NEAR(Numbers(c.N, 1, RingFit(W, H)).JoinBarLength, c.Length, 1e-9);
    for (const double phase : {0.0, Pi / 2, 0.3, Pi, 2.5}) {
        const Scene scene = ExploreScene(W, H, Bare(c.N, phase));
        const auto bars = ItemsOf<Polyline>(scene, Role::JoinBar);
        const auto marks = ItemsOf<Polyline>(scene, Role::JoinMark);
        if (c.Length == 0) {
            EXPECT_TRUE(bars.empty());
            EXPECT_TRUE(marks.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(Length(marks[0]), c.Length, 1e-9);
        EXPECT_NEAR(marks[0].Points[0].X, 147 + 105 + 26, 1e-9);
        const double now = c.Length * std::fabs(std::cos(phase));
        if (now < 0.25) {
            EXPECT_TRUE(bars.empty()) << "phase " << phase;
            continue;
        }
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(Length(bars[0]), now, 1e-9) << "phase " << phase;
        // On the cut's ray (θ0 = 0: right of the centre), from where the wave starts.
        EXPECT_NEAR(bars[0].Points[0].X, 147 + 105 + 26 * std::cos(phase), 1e-9);
        EXPECT_NEAR(bars[0].Points[0].Y, 140, 1e-9);
        EXPECT_NEAR(bars[0].Points[1].Y, 140, 1e-9);
        EXPECT_NEAR(JoinBreakAtPhase(Numbers(c.N, 1, RingFit(W, H)), phase), now, 1e-9);
    }
}

std::vector<JoinCase> JoinCases()
{
    std::vector<JoinCase> cases;
    for (int n = 1; n <= 10; ++n)
        cases.push_back({double(n), 0});
    cases.push_back({3.5, 52});
    cases.push_back({3.25, 26});
    cases.push_back({3.1, 26 * (1 - std::cos(0.2 * Pi))});
    cases.push_back({0.5, 52});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, JoinBar, testing::ValuesIn(JoinCases()),
                         [](const auto& info) { return NameOf(info.param.N); });

TEST(JoinBar, FollowsTheCut)
{
    ExplorerSettings settings = Bare(3.5);
    settings.CutDegrees = 90;  // below the centre: angles grow clockwise on the picture
    const Polyline bar = OnlyItem<Polyline>(ExploreScene(W, H, settings), Role::JoinBar);
    EXPECT_NEAR(bar.Points[0].X, 147, 1e-9);
    EXPECT_NEAR(bar.Points[0].Y, 140 + 131, 1e-9);
    EXPECT_NEAR(bar.Points[1].Y, 140 + 79, 1e-9);
    // The wave starts and ends on the cut's ray.
    const Polyline wave = OnlyItem<Polyline>(ExploreScene(W, H, settings), Role::Wave);
    EXPECT_NEAR(wave.Points.front().X, 147, 1e-9);
    EXPECT_NEAR(wave.Points.back().X, 147, 1e-9);
}

struct StepCase {
    double N;
    double OutOfStep;
    TextId Caption;
    std::string English;
};

class OutOfStepCaption : public testing::TestWithParam<StepCase> {};

TEST_P(OutOfStepCaption, FractionAndWords)
{
    const StepCase c = GetParam();
    EXPECT_NEAR(OutOfStep(c.N), c.OutOfStep, 1e-12);
    for (const Scene& scene : {ExploreScene(W, H, With(c.N)), UnrolledScene(W, H, With(c.N))}) {
        int found = 0;
        for (const Label& label : ItemsOf<Label>(scene, Role::Caption))
            if (label.Text == c.Caption) {
                ++found;
                EXPECT_EQ(EnglishText(label), c.English);
            }
        EXPECT_EQ(found, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutOfStepCaption,
    testing::Values(StepCase{4, 0, TextId::InStep, "comes back in step: the wave joins itself"},
                    StepCase{10, 0, TextId::InStep, "comes back in step: the wave joins itself"},
                    StepCase{3.5, -0.5, TextId::HalfOutOfStep, "comes back half a wavelength out of step"},
                    StepCase{0.5, -0.5, TextId::HalfOutOfStep, "comes back half a wavelength out of step"},
                    StepCase{3.25, 0.25, TextId::OutOfStep, "comes back 0.25 of a wavelength out of step"},
                    StepCase{9.75, -0.25, TextId::OutOfStep, "comes back 0.25 of a wavelength out of step"},
                    StepCase{3.1, 0.1, TextId::OutOfStep, "comes back 0.1 of a wavelength out of step"}),
    [](const auto& info) { return NameOf(info.param.N); });

class DashedOrbit : public testing::TestWithParam<double> {};

TEST_P(DashedOrbit, DashedAndNotAllowedExactlyWhenNIsNotWhole)
{
    const double n = GetParam();
    const bool whole = n == std::floor(n);
    const Scene ring = ExploreScene(W, H, With(n));
    EXPECT_EQ(OnlyItem<Circle>(ring, Role::Orbit).Stroke.Dashed, !whole);
    EXPECT_EQ(OnlyItem<Circle>(ExploreScene(W, H, Bare(n)), Role::Orbit).Radius, 105);
    for (const double unroll : {0.0, 0.5, 1.0}) {
        ExplorerSettings settings = With(n);
        settings.Unroll = unroll;
        EXPECT_EQ(OnlyItem<Polyline>(UnrolledScene(W, H, settings), Role::Orbit).Stroke.Dashed, !whole);
    }
    for (const Scene& scene : {ring, UnrolledScene(W, H, With(n))}) {
        int allowed = 0, notAllowed = 0;
        for (const Label& label : ItemsOf<Label>(scene, Role::Caption)) {
            allowed += label.Text == TextId::AllowedOrbit;
            notAllowed += label.Text == TextId::NotAllowedOrbit;
        }
        EXPECT_EQ(allowed, whole ? 1 : 0);
        EXPECT_EQ(notAllowed, whole ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DashedOrbit, testing::Values(0.5, 1, 2.5, 3, 3.05, 3.95, 4, 9.99, 10),
                         [](const auto& info) { return NameOf(info.param); });

struct LapsCase {
    double N;
    int K;
    double Factor;
};

class LapsSum : public testing::TestWithParam<LapsCase> {};

TEST_P(LapsSum, MeanOfTheLapsHasTheFactorsSize)
{
    const LapsCase c = GetParam();
    EXPECT_NEAR(LapsFactor(c.N, c.K), c.Factor, 1e-12);
    ExplorerSettings settings = Bare(c.N);
    settings.Laps = c.K;
    settings.SumLaps = true;
    const Scene scene = ExploreScene(W, H, settings);
    EXPECT_EQ(ItemsOf<Polyline>(scene, Role::Lap).size(), size_t(c.K - 1));
    // The mean's largest offset from the circle, against A times the factor;
    // the samples miss the true peak by at most A·(1 − cos(πn/480)) < 0.06 px.
    double largest = 0;
    for (const PointF p : OnlyItem<Polyline>(scene, Role::Sum).Points)
        largest = std::max(largest, std::fabs(std::hypot(p.X - 147, p.Y - 140) - 105));
    EXPECT_NEAR(largest, 26 * c.Factor, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Table, LapsSum,
                         testing::Values(LapsCase{4, 1, 1}, LapsCase{4, 10, 1}, LapsCase{3, 7, 1},
                                         LapsCase{10, 10, 1}, LapsCase{0.5, 1, 1}, LapsCase{3.5, 2, 0},
                                         LapsCase{3.5, 3, 1.0 / 3}, LapsCase{3.25, 4, 0},
                                         LapsCase{3.25, 2, std::sqrt(0.5)}, LapsCase{3.1, 10, 0},
                                         LapsCase{3.1, 2, std::fabs(std::cos(0.1 * Pi))}),
                         [](const auto& info) { return NameOf(info.param.N) + "_K" + std::to_string(info.param.K); });

TEST(LapsSum, LapsOfAWholeWaveLieOnTheFirst)
{
    ExplorerSettings settings = With(4, 0.4);
    settings.Laps = 3;
    const Scene scene = ExploreScene(W, H, settings);
    const Polyline wave = OnlyItem<Polyline>(scene, Role::Wave);
    for (const Polyline& lap : ItemsOf<Polyline>(scene, Role::Lap))
        for (size_t i = 0; i < wave.Points.size(); ++i)
            ASSERT_NEAR(Distance(lap.Points[i], wave.Points[i]), 0, 1e-9) << "lap " << lap.Index << " point " << i;
}

// The unrolled view at unroll 1: the baseline straight and level.
class Unrolled : public testing::TestWithParam<double> {};

TEST_P(Unrolled, NodesLieOnTheBaselineWhereTheWaveCrossesIt)
{
    const double n = GetParam();
    const Scene scene = UnrolledScene(W, H, With(n));
    const SceneFit fit = UnrolledFit(W, H, With(n));
    const double c = 2 * Pi * fit.Radius;
    const Polyline baseline = OnlyItem<Polyline>(scene, Role::Orbit);
    const PointF left = baseline.Points.front();
    EXPECT_NEAR(baseline.Points.back().X - left.X, c, 1e-9);
    EXPECT_NEAR(baseline.Points.back().Y, left.Y, 1e-9);

    const auto nodes = ItemsOf<Dot>(scene, Role::Node);
    // cos(n·s/R) = 0 for s in [0, C): at the odd quarter wavelengths below
    // 4n quarters, 2n of them for whole n.
    const auto expected = static_cast<size_t>(std::ceil((4 * n - 1) / 2));
    ASSERT_EQ(nodes.size(), expected);
    EXPECT_EQ(Numbers(n, 1, fit).Nodes, static_cast<int>(expected));
    for (size_t k = 0; k < nodes.size(); ++k) {
        const double s = c * (2 * k + 1) / (4 * n);
        EXPECT_NEAR(nodes[k].Centre.X - left.X, s, 1e-9) << "node " << k;
        EXPECT_NEAR(nodes[k].Centre.Y, left.Y, 1e-9) << "node " << k;
        EXPECT_NEAR(WaveShape(n, s / c), 0, 1e-12) << "node " << k;
    }
}

TEST_P(Unrolled, BracketsCountWavelengthsAndTheRest)
{
    const double n = GetParam();
    const Scene scene = UnrolledScene(W, H, With(n));
    const double lambda = 2 * Pi * UnrolledFit(W, H, With(n)).Radius / n;
    const auto brackets = ItemsOf<Bracket>(scene, Role::LambdaBracket);
    const auto whole = static_cast<size_t>(std::floor(n));
    ASSERT_EQ(brackets.size(), n == std::floor(n) ? whole : whole + 1);
    for (size_t j = 0; j < brackets.size(); ++j) {
        const double span = Distance(brackets[j].From, brackets[j].To);
        EXPECT_NEAR(span, j < whole ? lambda : (n - std::floor(n)) * lambda, 1e-9) << "bracket " << j + 1;
        EXPECT_EQ(brackets[j].Index, static_cast<int>(j + 1));
    }
}

TEST_P(Unrolled, EndsEqualExactlyWhenNIsWhole)
{
    const double n = GetParam();
    const bool whole = n == std::floor(n);
    for (const double phase : {0.0, 0.7, 2.0}) {
        for (const double unroll : {0.0, 1.0}) {
            ExplorerSettings settings = With(n, phase);
            settings.Unroll = unroll;
            const Scene scene = UnrolledScene(W, H, settings);
            const Polyline wave = OnlyItem<Polyline>(scene, Role::Wave);
            if (unroll == 1) {
                // A level baseline: the ends' heights are their offsets.
                // A non-whole wave comes back A·|1 − cos 2πn|·|cos φ| from where it started.
                const double a = UnrolledFit(W, H, settings).Amplitude;
                if (whole)
                    EXPECT_EQ(wave.Points.front().Y, wave.Points.back().Y) << "phase " << phase;
                else
                    EXPECT_NEAR(std::fabs(wave.Points.front().Y - wave.Points.back().Y),
                                a * std::fabs(1 - std::cos(2 * Pi * n)) * std::fabs(std::cos(phase)), 1e-9)
                        << "phase " << phase;
            }
            EXPECT_EQ(ItemsOf<Polyline>(scene, Role::Ghost).size(), whole ? 0u : 1u);
            // Both ends ticked; for a whole n the ticks mark the cut, where it joins.
            EXPECT_EQ(ItemsOf<Polyline>(scene, whole ? Role::CutMark : Role::End).size(), 2u);
            EXPECT_EQ(ItemsOf<Dot>(scene, Role::End).size(), 2u);
        }
    }
    // The ring's wave meets its own start, bit for bit.
    const Polyline ring = OnlyItem<Polyline>(ExploreScene(W, H, With(n, 0.7)), Role::Wave);
    if (whole) {
        EXPECT_EQ(ring.Points.front().X, ring.Points.back().X);
        EXPECT_EQ(ring.Points.front().Y, ring.Points.back().Y);
    } else {
        EXPECT_GT(Distance(ring.Points.front(), ring.Points.back()), 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Unrolled, testing::Values(0.5, 1, 2, 3, 3.1, 3.25, 3.5, 4, 7, 9.75, 10),
                         [](const auto& info) { return NameOf(info.param); });

TEST(Unrolled, GhostRepeatsTheStartAfterTheEnd)
{
    const Scene scene = UnrolledScene(W, H, With(3.5, 0.3));
    const Polyline wave = OnlyItem<Polyline>(scene, Role::Wave);
    const Polyline ghost = OnlyItem<Polyline>(scene, Role::Ghost);
    const double c = 2 * Pi * UnrolledFit(W, H, With(3.5, 0.3)).Radius;
    // Starts where the wave started, moved on by C.
    EXPECT_NEAR(ghost.Points.front().X, wave.Points.front().X + c, 1e-9);
    EXPECT_NEAR(ghost.Points.front().Y, wave.Points.front().Y, 1e-9);
    EXPECT_TRUE(ghost.Stroke.Dashed);
}

struct BendCase {
    double Unroll;
    double N;
};

class BaselineLength : public testing::TestWithParam<BendCase> {};

TEST_P(BaselineLength, StaysTheCircumference)
{
    const BendCase c = GetParam();
    for (const auto& [w, h] : {std::pair{W, H}, std::pair{1920, 1080}}) {
        ExplorerSettings settings = With(c.N);
        settings.Unroll = c.Unroll;
        const Scene scene = UnrolledScene(w, h, settings);
        const Polyline baseline = OnlyItem<Polyline>(scene, Role::Orbit);
        EXPECT_NEAR(Length(baseline), 2 * Pi * UnrolledFit(w, h, settings).Radius, 1.0) << w << "x" << h;
        // The wave stays on the picture as it unrolls.
        for (const PointF p : OnlyItem<Polyline>(scene, Role::Wave).Points) {
            ASSERT_TRUE(p.X >= 0 && p.X <= w - 1) << p.X << " " << w << "x" << h;
            ASSERT_TRUE(p.Y >= 0 && p.Y <= h - 1) << p.Y << " " << w << "x" << h;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BaselineLength,
                         testing::Values(BendCase{0, 3.5}, BendCase{0.5, 3.5}, BendCase{1, 3.5}, BendCase{0, 4},
                                         BendCase{0.5, 4}, BendCase{1, 4}, BendCase{0.25, 0.5}, BendCase{0.99, 10}),
                         [](const auto& info) {
                             return "unroll" + std::to_string(int(info.param.Unroll * 100)) + "_" +
                                    NameOf(info.param.N);
                         });

TEST(Unrolled, AtZeroItIsTheRingCutAtTheBottom)
{
    ExplorerSettings settings = With(3, 0);
    settings.Unroll = 0;
    const SceneFit fit = UnrolledFit(W, H, settings);
    const Polyline baseline = OnlyItem<Polyline>(UnrolledScene(W, H, settings), Role::Orbit);
    for (const PointF p : baseline.Points)
        ASSERT_NEAR(std::hypot(p.X - fit.CentreX, p.Y - fit.CentreY), fit.Radius, 1e-9);
    EXPECT_NEAR(baseline.Points.front().X, fit.CentreX, 1e-9);
    EXPECT_NEAR(baseline.Points.front().Y, fit.CentreY + fit.Radius, 1e-9);
    // Clockwise from the cut, as θ grows on the picture: a quarter on, left of the centre.
    EXPECT_NEAR(baseline.Points[SceneSegments / 4].X, fit.CentreX - fit.Radius, 1e-9);
}

TEST(Unrolled, FitsTheBaselineAcrossThePicture)
{
    for (const auto& [w, h] : {std::pair{W, H}, std::pair{1920, 1080}, std::pair{2000, 300}}) {
        const SceneFit fit = UnrolledFit(w, h, Bare(3.5));
        EXPECT_LT(2 * Pi * fit.Radius, w) << w << "x" << h;
        EXPECT_LE(fit.Radius, RingFit(w, h).Radius);
        EXPECT_NEAR(fit.Amplitude / fit.Radius, RingFit(w, h).Amplitude / RingFit(w, h).Radius, 1e-12);
        // Bent back into the ring or laid straight, the ends' names stay on the picture.
        for (const double unroll : {0.0, 1.0}) {
            ExplorerSettings settings = Bare(3.5);
            settings.Unroll = unroll;
            for (const Label& name : ItemsOf<Label>(UnrolledScene(w, h, settings), Role::Caption))
                if (name.Text == TextId::Start || name.Text == TextId::End) {
                    const double y = name.Anchor.Y;
                    const double top = name.Vertical == VerticalAlign::Bottom ? y - name.Size
                                       : name.Vertical == VerticalAlign::Middle ? y - name.Size / 2 : y;
                    EXPECT_GE(top, 0) << w << "x" << h << " unroll " << unroll;
                    EXPECT_LE(top + name.Size, h) << w << "x" << h << " unroll " << unroll;
                }
        }
    }
}

TEST(ExplorerScenes, TinyPicturesGiveFinitePoints)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 100}, std::pair{100, 3}})
        for (const double unroll : {0.0, 0.5, 1.0}) {
            ExplorerSettings settings = With(0.5);
            settings.Unroll = unroll;
            settings.Laps = 10;
            settings.SumLaps = true;
            for (const Scene& scene : {ExploreScene(w, h, settings), UnrolledScene(w, h, settings)})
                for (const Primitive& item : scene.Items)
                    if (const Polyline* line = std::get_if<Polyline>(&item)) {
                        for (const PointF p : line->Points) {
                            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y))
                                << w << "x" << h << " unroll " << unroll;
                        }
                    }
        }
}

class SamplesAgainstRing : public testing::TestWithParam<double> {};

TEST_P(SamplesAgainstRing, OffsetsAreTheRingsRadiiLessR)
{
    const double n = GetParam();
    const double phase = 0.9;
    const SceneFit fit = RingFit(W, H);
    const auto samples = UnrolledSamples(n, phase, fit);
    const Polyline ring = OnlyItem<Polyline>(ExploreScene(W, H, Bare(n, phase)), Role::Wave);
    ASSERT_EQ(samples.size(), size_t{ClassicSegments + 1});
    for (const UnrolledSample& sample : samples) {
        const PointF p = ring.Points[static_cast<size_t>(sample.Index * SceneSegments / ClassicSegments)];
        EXPECT_NEAR(sample.Offset, std::hypot(p.X - 147, p.Y - 140) - 105, 1e-9) << "sample " << sample.Index;
        EXPECT_NEAR(sample.Distance, 2 * Pi * 105 * sample.Index / ClassicSegments, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SamplesAgainstRing, testing::Values(0.5, 1, 3.5, 4, 6.3, 10),
                         [](const auto& info) { return NameOf(info.param); });

TEST(ExplorerTexts, EveryLabelFillsEveryPlaceOfItsPattern)
{
    for (const double n : {0.5, 3.25, 4.0}) {
        ExplorerSettings settings = With(n);
        settings.Laps = 4;
        settings.SumLaps = true;
        LadderSettings ladder;
        ladder.NuclearCharge = 2;
        ladder.From = 4;
        ladder.To = 3;
        ScaleSettings scale;
        scale.QuantumNumber = 5;
        for (const Scene& scene : {ExploreScene(W, H, settings), UnrolledScene(W, H, settings),
                                   LadderScene(800, 500, ladder), ScaleScene(400, 400, scale)})
            for (const Primitive& item : scene.Items)
                if (const Label* label = std::get_if<Label>(&item)) {
                    const std::string_view pattern = TextPattern(label->Text);
                    ASSERT_FALSE(pattern.empty());
                    // A counting text writes its first argument, the count, as %n.
                    for (size_t k = 1; k <= 9; ++k)
                        EXPECT_EQ(pattern.find("%" + std::to_string(k)) != std::string_view::npos ||
                                      (k == 1 && IsPlural(label->Text) && pattern.find("%n") != std::string_view::npos),
                                  k <= label->Args.size())
                            << pattern;
                }
    }
}

TEST(ExplorerTexts, NumbersAreWrittenWithAPointAndNoTrailingZeros)
{
    EXPECT_EQ(FormatNumber({3.5, 2}), "3.5");
    EXPECT_EQ(FormatNumber({4, 2}), "4");
    EXPECT_EQ(FormatNumber({0.25, 2}), "0.25");
    EXPECT_EQ(FormatNumber({659.734, 0}), "660");
    EXPECT_EQ(FormatNumber({-0.001, 2}), "0");
    EXPECT_EQ(FormatNumber({188.4956, 1}), "188.5");
    Label equation;
    equation.Text = TextId::Circumference;
    equation.Args = {{659.734, 0}, {3.5, 2}, {188.4956, 1}};
    EXPECT_EQ(EnglishText(equation), "2πr = n·λ: 660 nm = 3.5 × 188.5 nm");
}

// The key names what the picture shows, and only that.
struct KeyCase {
    double N;
    int Laps;
    bool Sum;
    std::vector<TextId> Ring;
    std::vector<TextId> Unrolled;
};

class Key : public testing::TestWithParam<KeyCase> {};

std::vector<TextId> KeyTexts(const Scene& scene)
{
    std::vector<TextId> texts;
    for (const Label& label : ItemsOf<Label>(scene, Role::Key))
        texts.push_back(label.Text);
    return texts;
}

TEST_P(Key, NamesWhatThePictureShows)
{
    const KeyCase c = GetParam();
    ExplorerSettings settings = With(c.N);
    settings.Laps = c.Laps;
    settings.SumLaps = c.Sum;
    EXPECT_EQ(KeyTexts(ExploreScene(800, 500, settings)), c.Ring);
    EXPECT_EQ(KeyTexts(UnrolledScene(800, 500, settings)), c.Unrolled);
    // Each entry has its sample beside its words.
    for (const Scene& scene : {ExploreScene(800, 500, settings), UnrolledScene(800, 500, settings)}) {
        size_t samples = 0;
        for (const Primitive& item : scene.Items)
            samples += std::visit([](const auto& p) { return p.Role == Role::Key ? 1 : 0; }, item);
        EXPECT_EQ(samples, 2 * KeyTexts(scene).size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Key,
    testing::Values(
        KeyCase{4, 1, false, {TextId::KeyWave, TextId::KeyOrbit, TextId::KeyCut},
                {TextId::KeyWave, TextId::KeyOrbit, TextId::KeyNodes, TextId::KeyEnds, TextId::KeyCut,
                 TextId::KeyWavelength}},
        KeyCase{3.5, 1, false, {TextId::KeyWave, TextId::KeyOrbitDashed, TextId::KeyBreak},
                {TextId::KeyWave, TextId::KeyOrbitDashed, TextId::KeyNodes, TextId::KeyEnds, TextId::KeyTail,
                 TextId::KeyWavelength}},
        KeyCase{4.5, 5, true,
                {TextId::KeyWave, TextId::KeyOrbitDashed, TextId::KeyLaps, TextId::KeyMean, TextId::KeyBreak},
                {TextId::KeyWave, TextId::KeyOrbitDashed, TextId::KeyNodes, TextId::KeyEnds, TextId::KeyTail,
                 TextId::KeyWavelength}}),
    [](const auto& info) { return NameOf(info.param.N) + "_laps" + std::to_string(info.param.Laps); });

// A whole wave joins wherever it is cut: the cut is marked across the wave
// on the ring and at both ends of the unrolled orbit, and said.
TEST(WholeN, TheCutIsMarkedAndJoinsAnywhere)
{
    for (const double cut : {0.0, 45.0, 200.0}) {
        ExplorerSettings settings = Bare(4);
        settings.CutDegrees = cut;
        const Polyline mark = OnlyItem<Polyline>(ExploreScene(W, H, settings), Role::CutMark);
        // Radial, across the wave's whole swing.
        const double angle = cut * Pi / 180;
        for (const PointF p : mark.Points)
            EXPECT_NEAR(std::atan2(p.Y - 140, p.X - 147), std::remainder(angle, 2 * Pi), 1e-9) << cut;
        EXPECT_LT(std::hypot(mark.Points[0].X - 147, mark.Points[0].Y - 140), 105 - 26);
        EXPECT_GT(std::hypot(mark.Points[1].X - 147, mark.Points[1].Y - 140), 105 + 26);
        EXPECT_TRUE(ItemsOf<Polyline>(ExploreScene(W, H, settings), Role::JoinBar).empty());
    }
    EXPECT_EQ(ItemsOf<Polyline>(UnrolledScene(W, H, With(4)), Role::CutMark).size(), 2u);
    EXPECT_TRUE(ItemsOf<Polyline>(UnrolledScene(W, H, With(4.5)), Role::CutMark).empty());
    for (const Scene& scene : {ExploreScene(800, 500, With(4)), UnrolledScene(800, 500, With(4))}) {
        int said = 0;
        for (const Label& label : ItemsOf<Label>(scene, Role::Caption))
            said += label.Text == TextId::JoinsAnywhere;
        EXPECT_EQ(said, 1);
    }
}

// "2πr = n·λ" in nm for the chosen atom, the same at every size: Bohr's
// r = n²a₀/Z and λ = 2πa₀n/Z, with a₀ = 0.0529177210903 nm (CODATA 2018).
struct OrbitCase {
    int32_t Z;
    double N;
};

class OrbitInNm : public testing::TestWithParam<OrbitCase> {};

TEST_P(OrbitInNm, FromBohrsFormulasAtEverySize)
{
    const OrbitCase c = GetParam();
    constexpr double A0Nm = 0.0529177210903;
    const double circumference = 2 * Pi * c.N * c.N * A0Nm / c.Z, wavelength = 2 * Pi * A0Nm * c.N / c.Z;
    for (const auto& [w, h] : {std::pair{W, H}, std::pair{1089, 309}, std::pair{1920, 1080}}) {
        ExplorerSettings settings = With(c.N);
        settings.NuclearCharge = c.Z;
        int found = 0;
        for (const Label& label : ItemsOf<Label>(UnrolledScene(w, h, settings), Role::Caption)) {
            if (label.Text != TextId::Circumference)
                continue;
            ++found;
            ASSERT_EQ(label.Args.size(), 3u);
            EXPECT_NEAR(label.Args[0].Value, circumference, 1e-12);
            EXPECT_EQ(label.Args[1].Value, c.N);
            EXPECT_NEAR(label.Args[2].Value, wavelength, 1e-12);
        }
        EXPECT_EQ(found, 1) << w << "x" << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OrbitInNm,
                         testing::Values(OrbitCase{1, 4}, OrbitCase{1, 1}, OrbitCase{2, 3}, OrbitCase{3, 10}),
                         [](const auto& info) { return "Z" + std::to_string(info.param.Z) + "_" + NameOf(info.param.N); });

// A non-whole n has no orbit: its caption states the rule and gives no
// size in nm (the numbers' panel says "there is no such orbit" too).
TEST(OrbitInNm, NoneForANonWholeN)
{
    for (const double n : {0.5, 3.5, 4.25, 9.99}) {
        int rule = 0;
        for (const Label& label : ItemsOf<Label>(UnrolledScene(800, 500, With(n)), Role::Caption)) {
            EXPECT_NE(label.Text, TextId::Circumference) << n;
            EXPECT_EQ(EnglishText(label).find(" nm"), std::string::npos) << EnglishText(label);
            if (label.Text == TextId::CircumferenceNotWhole) {
                ++rule;
                EXPECT_EQ(label.Args.at(0).Value, n);
            }
        }
        EXPECT_EQ(rule, 1) << n;
    }
}

// To scale, the ring's radius follows n²: the drawn wavelength 2πR/n grows
// with n, as the orbit's λ = 2πa₀n/Z does.
TEST(ToScale, RadiusFollowsNSquaredAndWavelengthGrows_Ring)
{
    auto radius = [](double n) {
        ExplorerSettings settings = Bare(n);
        settings.ToScale = true;
        return OnlyItem<Circle>(ExploreScene(W, H, settings), Role::Orbit).Radius;
    };
    EXPECT_NEAR(radius(10), 105, 1e-9);
    double last = 0;
    for (const double n : {1.0, 2.0, 4.0, 7.5, 10.0}) {
        EXPECT_NEAR(radius(n), 105 * n * n / 100, 1e-9) << n;
        const double wavelength = 2 * Pi * radius(n) / n;
        EXPECT_GT(wavelength, last) << n;
        last = wavelength;
    }
    // Off, the ring's size is the same for every n.
    EXPECT_EQ(OnlyItem<Circle>(ExploreScene(W, H, Bare(2)), Role::Orbit).Radius, 105);
}

// The unrolled orbit to scale: its length 2πR follows n² with the ring's
// (both at R(10) n²/100), so its λ brackets, 2πR/n each, grow with n; and
// neither picture says "not to scale" while both say they are to scale.
TEST(ToScale, UnrolledLengthFollowsNSquaredAndBracketsGrow)
{
    auto at = [](double n) {
        ExplorerSettings settings = With(n);
        settings.ToScale = true;
        return settings;
    };
    const double full = 2 * Pi * UnrolledFit(800, 500, at(10)).Radius;
    double last = 0;
    for (const double n : {2.0, 3.0, 5.0, 8.0, 10.0}) {
        const Scene scene = UnrolledScene(800, 500, at(n));
        EXPECT_NEAR(Length(OnlyItem<Polyline>(scene, Role::Orbit)), full * n * n / 100, 1e-6) << n;
        const auto brackets = ItemsOf<Bracket>(scene, Role::LambdaBracket);
        ASSERT_EQ(brackets.size(), size_t(n));
        const double lambda = Distance(brackets[0].From, brackets[0].To);
        EXPECT_NEAR(lambda, full * n / 100, 1e-6) << n;
        EXPECT_GT(lambda, last) << n;
        last = lambda;
        for (const Scene& picture : {scene, ExploreScene(800, 500, at(n))}) {
            EXPECT_TRUE(ItemsOf<Label>(picture, Role::Caption).size() > 0);
            for (const Label& label : ItemsOf<Label>(picture, Role::Caption))
                EXPECT_NE(label.Text, TextId::NotToScale) << n;
            const auto described = DescriptionOf(picture);
            EXPECT_TRUE(std::any_of(described.begin(), described.end(),
                                    [](const Label& l) { return l.Text == TextId::OrbitToScale; }));
        }
    }
}

// Beside the ring, the unrolled orbit says only what the ring does not: no
// caption and no key entry twice in the pair, and together all of the
// unrolled orbit's own (standing alone, as the tool draws it, it says all).
struct PairCase {
    double N;
    int Laps;
};

class Pair : public testing::TestWithParam<PairCase> {};

TEST_P(Pair, SaysEachThingOnce)
{
    ExplorerSettings settings = With(GetParam().N);
    settings.Laps = GetParam().Laps;
    settings.SumLaps = settings.Laps > 1;
    settings.Paired = true;
    // The captions and the key: not the drawing's own marks (its ends' names, the brackets' numbers).
    auto words = [](const Scene& scene) {
        std::multiset<TextId> texts;
        for (const Role role : {Role::Caption, Role::Key})
            for (const Label& label : ItemsOf<Label>(scene, role))
                if (label.Text != TextId::Start && label.Text != TextId::End && label.Text != TextId::WavelengthNumber &&
                    label.Text != TextId::WavelengthPart)
                    texts.insert(label.Text);
        return texts;
    };
    const std::multiset<TextId> ring = words(ExploreScene(544, 375, settings));
    const std::multiset<TextId> unrolled = words(UnrolledScene(544, 375, settings));
    std::multiset<TextId> both = ring;
    both.insert(unrolled.begin(), unrolled.end());
    for (const TextId text : both)
        EXPECT_EQ(both.count(text), 1u) << TextPattern(text);
    settings.Paired = false;
    for (const TextId text : words(UnrolledScene(544, 375, settings)))
        EXPECT_EQ(both.count(text), 1u) << "the pair leaves out " << TextPattern(text);
    EXPECT_EQ(both.count(TextId::Model), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, Pair, testing::Values(PairCase{4, 1}, PairCase{3.5, 1}, PairCase{4.5, 5}),
                         [](const auto& info) { return NameOf(info.param.N) + "_laps" + std::to_string(info.param.Laps); });

// The words a screen reader gets describe the state: n and the laps, how
// it comes back, whether it is to scale; not the key's list, and none of
// them is painted.
TEST(Description, TheStateNotTheKey)
{
    ExplorerSettings settings = With(4.5);
    settings.Laps = 5;
    settings.SumLaps = true;
    settings.Paired = true;
    for (const Scene& scene : {ExploreScene(544, 375, settings), UnrolledScene(544, 375, settings)}) {
        const std::vector<Label> words = DescriptionOf(scene);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.front().Text, TextId::LevelNumber);
        EXPECT_EQ(EnglishText(words.front()), "n = 4.5");
        std::set<TextId> said;
        for (const Label& l : words)
            said.insert(l.Text);
        EXPECT_TRUE(said.count(TextId::HalfOutOfStep));
        EXPECT_TRUE(said.count(TextId::NotToScale));
        for (const Label& key : ItemsOf<Label>(scene, Role::Key))
            EXPECT_FALSE(said.count(key.Text)) << TextPattern(key.Text);
        EXPECT_FALSE(said.count(TextId::Model));
    }
    const auto ring = DescriptionOf(ExploreScene(544, 375, settings));
    EXPECT_TRUE(std::any_of(ring.begin(), ring.end(), [](const Label& l) {
        return l.Text == TextId::DescribeLaps && EnglishText(l) == "5 laps of the wave";
    }));
    // The unrolled orbit counts its nodes (cos(n·s/R) = 0 below C: 9 at n = 4.5) and says how far it is unrolled.
    settings.Unroll = 0.5;
    const auto unrolled = DescriptionOf(UnrolledScene(544, 375, settings));
    std::vector<std::string> texts;
    for (const Label& l : unrolled)
        texts.push_back(EnglishText(l));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "9 nodes"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "50 % unrolled"), texts.end());
}

// Nodes are small filled dots and the ends rings, so that they never look
// alike where the wave and the text share one ink (the projector's and
// paper's black); the key's samples are drawn the same way.
TEST(Unrolled, NodesAndEndsAreDrawnApartInEveryLook)
{
    for (const SceneLook& look : {SceneLook{}, zelbrin::scenes::ProjectorLook()}) {
        ExplorerSettings settings = With(4);
        settings.Look = look;
        const Scene scene = UnrolledScene(800, 500, settings);
        for (const Dot& node : ItemsOf<Dot>(scene, Role::Node))
            EXPECT_TRUE(node.Filled);
        const auto ends = ItemsOf<Dot>(scene, Role::End);
        ASSERT_EQ(ends.size(), 2u);
        for (const Dot& end : ends)
            EXPECT_FALSE(end.Filled);
        std::vector<bool> samples;
        for (const Dot& sample : ItemsOf<Dot>(scene, Role::Key))
            samples.push_back(sample.Filled);
        EXPECT_EQ(samples, (std::vector<bool>{true, false})) << "nodes, then start and end";
    }
}

// By the widths the layout estimates, no caption or key entry lies on the
// wave's swing or on another label, at the sizes the page's pictures take
// (the page's tests measure the real texts).
struct LayoutCase {
    int32_t Width, Height;
    double N;
    bool Projector;
};

class LabelsClear : public testing::TestWithParam<LayoutCase> {};

struct Box {
    double Left, Top, Right, Bottom;
};

Box BoxOf(const Label& label)
{
    // A wrapped caption's block: its rows, each a row spacing apart.
    const double w = BlockWidth(label), h = label.Size * (1.2 + RowSpacing * (EstimatedRows(label) - 1));
    const double left = label.Horizontal == HorizontalAlign::Left     ? label.Anchor.X
                        : label.Horizontal == HorizontalAlign::Centre ? label.Anchor.X - w / 2
                                                                      : label.Anchor.X - w;
    const double top = label.Vertical == VerticalAlign::Top      ? label.Anchor.Y
                       : label.Vertical == VerticalAlign::Middle ? label.Anchor.Y - h / 2
                                                                 : label.Anchor.Y - h;
    return {left, top, left + w, top + h};
}

bool Overlap(const Box& a, const Box& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_P(LabelsClear, OfTheWaveAndOfEachOther)
{
    const LayoutCase c = GetParam();
    ExplorerSettings settings = With(c.N, 0.4);
    settings.Laps = 3;
    settings.SumLaps = true;
    if (c.Projector)
        settings.Look = ProjectorLook();
    const Scene ring = ExploreScene(c.Width, c.Height, settings);
    const Circle orbit = OnlyItem<Circle>(ring, Role::Orbit);
    const double swing = orbit.Radius / 4 + orbit.Stroke.Width;
    std::vector<Box> boxes;
    std::vector<std::string> texts;
    for (const Primitive& item : ring.Items)
        if (const Label* label = std::get_if<Label>(&item);
            label && label->Role != Role::JoinBar && label->Role != Role::Description) {
            boxes.push_back(BoxOf(*label));
            texts.push_back(EnglishText(*label));
        }
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        EXPECT_GE(b.Left, 0) << texts[i];
        EXPECT_LE(b.Right, c.Width) << texts[i];
        // The box's nearest point to the centre lies outside the wave's swing,
        // or the whole box inside the wave's inner edge.
        const double nx = std::clamp(orbit.Centre.X, b.Left, b.Right), ny = std::clamp(orbit.Centre.Y, b.Top, b.Bottom);
        const double fx = std::max(std::fabs(b.Left - orbit.Centre.X), std::fabs(b.Right - orbit.Centre.X));
        const double fy = std::max(std::fabs(b.Top - orbit.Centre.Y), std::fabs(b.Bottom - orbit.Centre.Y));
        const bool outside = std::hypot(nx - orbit.Centre.X, ny - orbit.Centre.Y) > orbit.Radius + swing;
        const bool inside = std::hypot(fx, fy) < orbit.Radius - swing;
        EXPECT_TRUE(outside || inside) << "on the wave: " << texts[i];
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(b, boxes[j])) << "on each other: " << texts[i] << " and " << texts[j];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LabelsClear,
                         testing::Values(LayoutCase{1089, 309, 3.25, false}, LayoutCase{544, 620, 3.25, false},
                                         LayoutCase{378, 290, 3.25, false}, LayoutCase{378, 290, 4, true},
                                         LayoutCase{294, 281, 4.5, false}, LayoutCase{960, 1000, 3.25, true},
                                         LayoutCase{1920, 540, 0.5, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height) +
                                    (info.param.Projector ? "_projector" : "");
                         });

}  // namespace
