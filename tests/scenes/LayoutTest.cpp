// SPDX-License-Identifier: GPL-3.0-or-later
// Every lesson's picture at the sizes the page gives it, in Chromium at
// 1366 × 768, 1920 × 1080, 150 % and 200 % zoom on the laptop, and a phone
// of 390 × 844 at a pixel ratio of 3 (measured from the page's canvases),
// at the desk and in the projector's look: no label over another by the
// layout's width estimate, none running off the picture, none smaller than
// 12 CSS pixels (18 in the projector's look), and the drawing never shrunk
// to a few pixels by its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AtomScenes.h"
#include "ExplorerScenes.h"
#include "SceneLayout.h"
#include "SpectrumScenes.h"
#include "WavesScenes.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

struct Screen {
    std::string Name;
    double Ratio;  // device pixels a CSS pixel
    // The canvases in device pixels: the explorer's pair with and without the
    // ladder, the ladder, the orbits to scale, the waves' pair, the bench's
    // strip and its ladder.
    int32_t PairW, PairH, PairWithLadderH, LadderW, LadderH, ScaleSide, WavesW, WavesH, StripW, StripH, GasLadderH;
};

const Screen Screens[] = {
    {"laptop_1366x768", 1, 544, 750, 375, 1089, 375, 231, 544, 752, 1089, 313, 438},
    {"hd_1920x1080", 1, 821, 1062, 531, 1643, 531, 231, 821, 1064, 1643, 443, 620},
    {"laptop_zoom150", 1.5, 474, 741, 371, 950, 371, 347, 474, 744, 950, 309, 432},
    {"laptop_zoom200", 2, 404, 732, 366, 812, 366, 462, 404, 736, 812, 306, 428},
    {"phone_390x844_ratio3", 3, 1122, 876, 438, 1122, 873, 1062, 1122, 876, 1122, 732, 1023},
};

SceneLook LookFor(const Screen& screen, bool projector)
{
    SceneLook look = projector ? ProjectorLook() : SceneLook{};
    look.PixelRatio = screen.Ratio;
    return look;
}

struct Picture {
    std::string Name;
    std::function<Scene(const Screen&, const SceneLook&)> Build;
};

ExplorerSettings Explorer(double n, const SceneLook& look, int laps = 1, double unroll = 1, bool toScale = false)
{
    ExplorerSettings s;
    s.QuantumNumber = n;
    s.Laps = laps;
    s.SumLaps = laps > 1;
    s.Unroll = unroll;
    s.ToScale = toScale;
    s.Paired = true;
    s.Look = look;
    return s;
}

WavesSettings Waves(double n, WavesDrawing drawing, const SceneLook& look, WavesShown show = {})
{
    WavesSettings s;
    s.QuantumNumber = n;
    s.Phase = 0.6;
    s.Drawing = drawing;
    s.Show = show;
    s.Paired = true;
    s.Look = look;
    return s;
}

LadderSettings Ladder(int32_t z, int32_t from, int32_t to, const SceneLook& look, bool deuterium = false)
{
    LadderSettings s;
    s.NuclearCharge = z;
    s.Current = from ? from : 3;
    s.From = from;
    s.To = to;
    s.Cursor = 5;
    s.Deuterium = deuterium;
    s.Look = look;
    return s;
}

SpectrumSettings Strip(atom::Gas gas, SpectrumMode mode, double from, double to, const SceneLook& look,
                       int32_t upper = 0, int32_t lower = 0)
{
    SpectrumSettings s;
    s.Gas = gas;
    s.Mode = mode;
    s.Lower = mode == SpectrumMode::Absorption ? 2 : 1;
    s.Air = true;
    s.FromNm = from;
    s.ToNm = to;
    s.PickedUpper = upper;
    s.PickedLower = lower;
    s.Look = look;
    return s;
}

std::vector<Picture> Pictures()
{
    using S = const Screen&;
    using L = const SceneLook&;
    return {
        {"ring_broken_laps", [](S s, L l) { return ExploreScene(s.PairW, s.PairH, Explorer(4.5, l, 5)); }},
        {"ring_whole_with_ladder", [](S s, L l) { return ExploreScene(s.PairW, s.PairWithLadderH, Explorer(3, l)); }},
        {"ring_to_scale", [](S s, L l) { return ExploreScene(s.PairW, s.PairH, Explorer(8, l, 1, 1, true)); }},
        {"unrolled_broken", [](S s, L l) { return UnrolledScene(s.PairW, s.PairH, Explorer(3.25, l)); }},
        {"unrolled_with_ladder", [](S s, L l) { return UnrolledScene(s.PairW, s.PairWithLadderH, Explorer(3, l)); }},
        {"unrolled_bent", [](S s, L l) { return UnrolledScene(s.PairW, s.PairWithLadderH, Explorer(4.5, l, 1, 0.3)); }},
        {"unrolled_to_scale", [](S s, L l) { return UnrolledScene(s.PairW, s.PairH, Explorer(6, l, 1, 1, true)); }},
        {"ladder_hydrogen", [](S s, L l) { return LadderScene(s.LadderW, s.LadderH, Ladder(1, 0, 0, l)); }},
        {"ladder_halpha", [](S s, L l) { return LadderScene(s.LadderW, s.LadderH, Ladder(1, 3, 2, l)); }},
        {"ladder_helium_top_jump", [](S s, L l) { return LadderScene(s.LadderW, s.LadderH, Ladder(2, 10, 9, l)); }},
        {"ladder_lithium", [](S s, L l) { return LadderScene(s.LadderW, s.LadderH, Ladder(3, 6, 5, l)); }},
        {"scale", [](S s, L l) {
             ScaleSettings settings;
             settings.NuclearCharge = 2;
             settings.QuantumNumber = 7;
             settings.Look = l;
             return ScaleScene(s.ScaleSide, s.ScaleSide, settings);
         }},
        {"waves_displacement", [](S s, L l) { return WavesScene(s.WavesW, s.WavesH, Waves(4, WavesDrawing::Displacement, l)); }},
        {"waves_one_way_average", [](S s, L l) {
             return WavesScene(s.WavesW, s.WavesH, Waves(3.5, WavesDrawing::Average, l, {true, false, false}));
         }},
        {"waves_unrolled_brightness", [](S s, L l) {
             return WavesUnrolledScene(s.WavesW, s.WavesH, Waves(4, WavesDrawing::Brightness, l));
         }},
        {"waves_unrolled_average", [](S s, L l) {
             return WavesUnrolledScene(s.WavesW, s.WavesH, Waves(3.5, WavesDrawing::Average, l));
         }},
        {"strip_emission_picked_infrared", [](S s, L l) {
             return SpectrumScene(s.StripW, s.StripH, Strip(atom::Gas::Hydrogen, SpectrumMode::Emission, 10, 2000, l, 8, 4));
         }},
        {"strip_emission_picked_violet", [](S s, L l) {
             return SpectrumScene(s.StripW, s.StripH, Strip(atom::Gas::Hydrogen, SpectrumMode::Emission, 380, 780, l, 7, 2));
         }},
        {"strip_absorption", [](S s, L l) {
             return SpectrumScene(s.StripW, s.StripH, Strip(atom::Gas::HeliumIon, SpectrumMode::Absorption, 380, 780, l));
         }},
        {"strip_deuterium_zoomed", [](S s, L l) {
             return SpectrumScene(s.StripW, s.StripH, Strip(atom::Gas::Deuterium, SpectrumMode::Emission, 655.5, 657, l, 3, 2));
         }},
        {"gas_ladder_deuterium", [](S s, L l) { return LadderScene(s.StripW, s.GasLadderH, Ladder(1, 3, 2, l, true)); }},
    };
}

// A label's block by the layout's estimate: its rows, each a row spacing
// apart, the first a font height and a fifth high.
struct Box {
    double Left, Top, Right, Bottom;
};

Box BoxOf(const Label& label)
{
    const double w = BlockWidth(label), h = label.Size * (1.2 + RowSpacing * (EstimatedRows(label) - 1));
    const double left = label.Horizontal == HorizontalAlign::Left     ? label.Anchor.X
                        : label.Horizontal == HorizontalAlign::Centre ? label.Anchor.X - w / 2
                                                                      : label.Anchor.X - w;
    const double top = label.Vertical == VerticalAlign::Top      ? label.Anchor.Y
                       : label.Vertical == VerticalAlign::Middle ? label.Anchor.Y - h / 2
                                                                 : label.Anchor.Y - h;
    return {left, top, left + w, top + h};
}

// Overlapping by more than a pixel each way.
bool Overlap(const Box& a, const Box& b)
{
    return a.Left < b.Right - 1 && b.Left < a.Right - 1 && a.Top < b.Bottom - 1 && b.Top < a.Bottom - 1;
}

// The drawing's size: the orbit's diameter, the unrolled orbit's length,
// the ladder's axis from its ground level to the limit, the largest orbit to
// scale, the strip's height.
double DrawingSize(const Scene& scene)
{
    double size = 0;
    const auto extent = [](const Polyline& line, bool across) {
        double low = INFINITY, high = -INFINITY;
        for (const PointF p : line.Points) {
            low = std::min(low, across ? p.X : p.Y);
            high = std::max(high, across ? p.X : p.Y);
        }
        return high - low;
    };
    for (const Circle& orbit : ItemsOf<Circle>(scene, Role::Orbit))
        size = std::max(size, 2 * orbit.Radius);
    for (const Circle& orbit : ItemsOf<Circle>(scene, Role::Highlight))
        size = std::max(size, 2 * orbit.Radius);
    for (const Polyline& baseline : ItemsOf<Polyline>(scene, Role::Orbit))
        size = std::max(size, extent(baseline, true));
    for (const Polyline& frame : ItemsOf<Polyline>(scene, Role::Spectrum))
        if (frame.Points.size() == 5)
            size = std::max(size, extent(frame, false));
    const auto limits = ItemsOf<Polyline>(scene, Role::Limit);
    for (const Role role : {Role::Level, Role::Highlight})
        for (const Polyline& level : ItemsOf<Polyline>(scene, role))
            if (level.Index == 1 && !limits.empty())
                size = std::max(size, level.Points[0].Y - limits[0].Points[0].Y);
    return size;
}

struct LayoutCase {
    Screen On;
    Picture Of;
    bool Projector;
};

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, NoLabelOverALabelNoneOffThePictureNoneTooSmall)
{
    const LayoutCase& c = GetParam();
    const SceneLook look = LookFor(c.On, c.Projector);
    const Scene scene = c.Of.Build(c.On, look);
    const double least = 12 * (c.Projector ? 1.5 : 1) * c.On.Ratio;
    // The orbits to scale at n = 8 are 64 % of n = 10's; the strip may be two font heights.
    EXPECT_GE(DrawingSize(scene), std::min(0.1 * std::min(scene.Width, scene.Height), 2 * least))
        << "the drawing shrunk to " << DrawingSize(scene);
    // A wave laid straight swings at least the least text's height (audit M11: a few
    // pixels on the projector's unrolled orbit with the ladder on); its height is the
    // ring's quarter, so its swing about a twelfth of the picture's width, less to scale.
    // Not held on a picture under 200 CSS px high or wide for its text (zoomed, or a phone
    // in the projector's look), where the orbit keeps its room to bend back into the ring
    // or the swing of a wave its length wide cannot reach a text's height.
    const bool toScale = c.Of.Name.find("to_scale") != std::string::npos;
    const bool lowForItsText = std::min(scene.Height, scene.Width) / least < 200.0 / 12;
    for (const Polyline& wave : ItemsOf<Polyline>(scene, Role::Wave)) {
        double low = INFINITY, high = -INFINITY;
        for (const PointF p : wave.Points)
            low = std::min(low, p.Y), high = std::max(high, p.Y);
        if (ItemsOf<Circle>(scene, Role::Orbit).empty() && !toScale && !lowForItsText) {
            EXPECT_GE(high - low, least) << "the wave's swing";
        }
    }
    std::vector<Label> labels;
    for (const Primitive& item : scene.Items)
        if (const Label* label = std::get_if<Label>(&item); label && label->Role != Role::Description)
            labels.push_back(*label);
    ASSERT_FALSE(labels.empty());
    for (size_t i = 0; i < labels.size(); ++i) {
        const Box a = BoxOf(labels[i]);
        const std::string text = EnglishText(labels[i]);
        EXPECT_GE(labels[i].Size, least - 1e-9) << "too small: " << text;
        EXPECT_GE(a.Left, -1) << "off the left: " << text;
        EXPECT_LE(a.Right, scene.Width + 1) << "off the right: " << text;
        EXPECT_GE(a.Top, -1) << "off the top: " << text;
        EXPECT_LE(a.Bottom, scene.Height + 1) << "off the foot: " << text;
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(a, BoxOf(labels[j]))) << "\"" << text << "\" over \"" << EnglishText(labels[j]) << "\"";
    }
}

std::vector<LayoutCase> Cases()
{
    std::vector<LayoutCase> cases;
    for (const Screen& screen : Screens)
        for (const Picture& picture : Pictures())
            for (const bool projector : {false, true})
                cases.push_back({screen, picture, projector});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PageSizes, Layout, testing::ValuesIn(Cases()), [](const auto& info) {
    return info.param.On.Name + "_" + info.param.Of.Name + (info.param.Projector ? "_projector" : "");
});

}  // namespace
