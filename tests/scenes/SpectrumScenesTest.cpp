// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum bench's strip: which lines each source shows, where on the
// linear scale they fall (against wavelengths worked out here from Rydberg's
// formula with the CODATA 2018 mass ratios and the IAU air formula), their
// colours, the zoom that separates hydrogen's Hα from deuterium's, and the
// axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "SceneLayout.h"
#include "SpectrumScenes.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

constexpr int32_t W = 1000;
constexpr int32_t H = 320;
constexpr double RInf = 10973731.568160;

// 1/λ = R∞/(1 + mₑ/M)·Z²·(1/lower² − 1/upper²), in nm.
double VacuumNm(double nucleusOverElectron, int z, int upper, int lower)
{
    return 1e9 / (RInf / (1 + 1 / nucleusOverElectron) * z * z * (1.0 / (lower * lower) - 1.0 / (upper * upper)));
}

// Morton (2000), eq. 8.
double AirNm(double vacuumNm)
{
    const double s2 = std::pow(1e3 / vacuumNm, 2);
    return vacuumNm / (1 + 8.34254e-5 + 2.406147e-2 / (130 - s2) + 1.5998e-4 / (38.9 - s2));
}

SpectrumSettings Settings(atom::Gas gas, SpectrumMode mode, double from = SpectrumDefaultFromNm,
                          double to = SpectrumDefaultToNm, bool air = false, int lower = 1)
{
    SpectrumSettings s;
    s.Gas = gas;
    s.Mode = mode;
    s.FromNm = from;
    s.ToNm = to;
    s.Air = air;
    s.Lower = lower;
    return s;
}

std::vector<FilledRect> Marks(const Scene& scene) { return ItemsOf<FilledRect>(scene, Role::LineMark); }

double CentreOf(const FilledRect& r) { return r.Left + r.Width / 2; }

struct SourceCase {
    std::string Name;
    atom::Gas Gas;
    SpectrumMode Mode;
    int Lower;
    size_t Lines;          // of the source, whatever the range
    size_t VisibleLines;   // in 380–780 nm air
};

class Sources : public testing::TestWithParam<SourceCase> {};

TEST_P(Sources, ShowTheirLinesAndNoOthers)
{
    const SourceCase& c = GetParam();
    const SpectrumSettings settings = Settings(c.Gas, c.Mode, 380, 780, true, c.Lower);
    EXPECT_EQ(SpectrumLines(settings).size(), c.Lines);
    const std::vector<FilledRect> marks = Marks(SpectrumScene(W, H, settings));
    EXPECT_EQ(marks.size(), c.VisibleLines);
    for (const FilledRect& mark : marks) {
        if (c.Mode == SpectrumMode::Absorption) {
            EXPECT_EQ(mark.Colour, clBlack) << "dark lines on the colours";
            EXPECT_EQ(mark.Index % 100, c.Lower) << "up from the cool gas's level only";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sources,
    testing::Values(
        // Every jump between levels 1 to 10: 45; hydrogen's visible ones are Balmer's 3..9 → 2 (8 and more
        // lie below 380 nm in air: 10 → 2 at 379.8).
        SourceCase{"HydrogenHotGas", atom::Gas::Hydrogen, SpectrumMode::Emission, 1, 45, 7},
        // A cool gas in n = 1 takes only Lyman lines out of white light, all ultraviolet.
        SourceCase{"HydrogenCoolGroundLevel", atom::Gas::Hydrogen, SpectrumMode::Absorption, 1, 9, 0},
        SourceCase{"DeuteriumCoolGroundLevel", atom::Gas::Deuterium, SpectrumMode::Absorption, 1, 9, 0},
        SourceCase{"HeliumIonCoolGroundLevel", atom::Gas::HeliumIon, SpectrumMode::Absorption, 1, 9, 0},
        SourceCase{"LithiumIonCoolGroundLevel", atom::Gas::LithiumIon, SpectrumMode::Absorption, 1, 9, 0},
        // Some in n = 2, as in a hot star's atmosphere: Balmer's lines appear dark.
        SourceCase{"HydrogenCoolSecondLevel", atom::Gas::Hydrogen, SpectrumMode::Absorption, 2, 8, 7},
        SourceCase{"HydrogenHotSolid", atom::Gas::Hydrogen, SpectrumMode::Continuous, 1, 0, 0},
        SourceCase{"LithiumIonHotSolid", atom::Gas::LithiumIon, SpectrumMode::Continuous, 1, 0, 0}),
    [](const auto& info) { return info.param.Name; });

// Each line where the linear scale puts its wavelength, on the nearest columns.
TEST(SpectrumStrip, LinesOnALinearScale)
{
    struct Line {
        atom::Gas Gas;
        double Ratio;
        int Z, Upper, Lower;
    };
    for (const Line& line : {Line{atom::Gas::Hydrogen, 1836.15267343, 1, 3, 2}, Line{atom::Gas::Hydrogen, 1836.15267343, 1, 2, 1},
                             Line{atom::Gas::Deuterium, 3670.48296788, 1, 4, 2}, Line{atom::Gas::HeliumIon, 7294.29954142, 2, 6, 4}}) {
        for (const bool air : {false, true}) {
            const SpectrumSettings settings = Settings(line.Gas, SpectrumMode::Emission, 50, 1000, air);
            const SpectrumLayout l = SpectrumLayoutFor(W, H, settings);
            double nm = VacuumNm(line.Ratio, line.Z, line.Upper, line.Lower);
            if (air && nm > 200)
                nm = AirNm(nm);
            bool found = false;
            for (const FilledRect& mark : Marks(SpectrumScene(W, H, settings))) {
                if (mark.Index != 100 * line.Upper + line.Lower)
                    continue;
                found = true;
                // On whole columns: within half a pixel of its place.
                EXPECT_NEAR(CentreOf(mark), l.Left + (l.Right - l.Left) * (nm - 50) / 950, 0.5 + 1e-9)
                    << line.Upper << "→" << line.Lower;
            }
            EXPECT_TRUE(found);
        }
    }
}

// Zoomed to 655.5–657 nm in air, hydrogen's Hα and deuterium's stand apart.
TEST(SpectrumStrip, ZoomSeparatesHydrogenFromDeuterium)
{
    const auto alpha = [](atom::Gas gas) {
        const SpectrumSettings settings = Settings(gas, SpectrumMode::Emission, 655.5, 657, true);
        const auto marks = Marks(SpectrumScene(W, H, settings));
        EXPECT_EQ(marks.size(), 1u);
        return marks.empty() ? 0.0 : CentreOf(marks[0]);
    };
    const double h = alpha(atom::Gas::Hydrogen), d = alpha(atom::Gas::Deuterium);
    const SpectrumLayout l = SpectrumLayoutFor(W, H, Settings(atom::Gas::Hydrogen, SpectrumMode::Emission, 655.5, 657, true));
    const double apartNm = AirNm(VacuumNm(1836.15267343, 1, 3, 2)) - AirNm(VacuumNm(3670.48296788, 1, 3, 2));
    EXPECT_NEAR(apartNm, 0.1786, 1e-3);
    EXPECT_NEAR(h - d, apartNm / 1.5 * (l.Right - l.Left), 1.0);
    EXPECT_GT(h - d, 50) << "far enough apart for the eye";
    // Unzoomed they fall within a pixel of each other.
    const SpectrumSettings all = Settings(atom::Gas::Hydrogen, SpectrumMode::Emission);
    const SpectrumLayout wide = SpectrumLayoutFor(W, H, all);
    EXPECT_LT(apartNm / (wide.ToNm - wide.FromNm) * (wide.Right - wide.Left), 1);
}

TEST(SpectrumStrip, VisibleLinesInTheirColoursAndPicking)
{
    SpectrumSettings settings = Settings(atom::Gas::Hydrogen, SpectrumMode::Emission, 380, 780, true);
    settings.PickedUpper = 3;
    settings.PickedLower = 2;
    const Scene scene = SpectrumScene(W, H, settings);
    for (const FilledRect& mark : Marks(scene)) {
        if (mark.Index == 302) {
            EXPECT_EQ(mark.Colour, 0x000000FF) << "Hα red, 0x00BBGGRR";
        }
    }
    const auto picked = ItemsOf<Label>(scene, Role::Jump);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_NEAR(picked[0].Args.at(0).Value, AirNm(VacuumNm(1836.15267343, 1, 3, 2)), 1e-9);
    EXPECT_EQ(picked[0].Args.at(0).Decimals, 2) << "to a hundredth of a nanometre";
    // Pointing picks the nearest line within half a font height.
    const SpectrumLayout l = SpectrumLayoutFor(W, H, settings);
    const std::vector<SpectrumLine> lines = SpectrumLines(settings);
    const int32_t at = SpectrumLineAt(W, H, settings, l.XOf(AirNm(VacuumNm(1836.15267343, 1, 3, 2))) + 2);
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[static_cast<size_t>(at)].Light.Upper, 3);
    EXPECT_EQ(SpectrumLineAt(W, H, settings, l.XOf(600)), -1) << "no line near 600 nm";
}

// WCAG 2's relative luminance of 0x00BBGGRR (sRGB's transfer undone, then
// 0.2126 R + 0.7152 G + 0.0722 B) and the contrast ratio (L1 + 0.05)/(L2 + 0.05).
double Luminance(Colour c)
{
    const auto linear = [](uint32_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c & 0xFF) + 0.7152 * linear((c >> 8) & 0xFF) + 0.0722 * linear((c >> 16) & 0xFF);
}

double Contrast(Colour a, Colour b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The continuum's colour where a line's column lies: the band's nearest stop.
Colour ContinuumAt(const Scene& scene, double x)
{
    for (const ColourBand& band : ItemsOf<ColourBand>(scene, Role::Spectrum)) {
        const double t = (x - band.From.X) / (band.To.X - band.From.X);
        if (t < 0 || t > 1)
            continue;
        auto nearest = band.Stops.front();
        for (const auto& stop : band.Stops)
            if (std::fabs(stop.first - t) < std::fabs(nearest.first - t))
                nearest = stop;
        return nearest.second;
    }
    return 0;
}

struct ContrastCase {
    std::string Name;
    atom::Gas Gas;
    SpectrumMode Mode;
    Colour Background;
};

class LineContrast : public testing::TestWithParam<ContrastCase> {};

// Every visible line, the violet ones the faintest, stands 3 : 1 against
// what lies beside it (WCAG 2.2, 1.4.11): a bright line against the dark
// strip or the projector's white, a dark one against the continuum.
TEST_P(LineContrast, AtLeastThreeToOneAgainstTheStrip)
{
    const ContrastCase& c = GetParam();
    SpectrumSettings settings = Settings(c.Gas, c.Mode, 370, 790, true, 2);
    settings.Look.Colours.Background = c.Background;
    const Scene scene = SpectrumScene(W, H, settings);
    int visible = 0;
    for (const FilledRect& mark : Marks(scene)) {
        const double nm = VacuumNm(c.Gas == atom::Gas::HeliumIon ? 7294.29954142 : 1836.15267343,
                                   c.Gas == atom::Gas::HeliumIon ? 2 : 1, mark.Index / 100, mark.Index % 100);
        if (AirNm(nm) < 380 || AirNm(nm) > 780)
            continue;
        ++visible;
        const Colour beside = c.Mode == SpectrumMode::Emission ? c.Background : ContinuumAt(scene, CentreOf(mark));
        EXPECT_GE(Contrast(mark.Colour, beside), 3) << mark.Index << " at " << AirNm(nm) << " nm";
    }
    EXPECT_GE(visible, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineContrast,
    testing::Values(ContrastCase{"hydrogen_emission_dark", atom::Gas::Hydrogen, SpectrumMode::Emission, 0x000000},
                    ContrastCase{"hydrogen_emission_white", atom::Gas::Hydrogen, SpectrumMode::Emission, 0xFFFFFF},
                    ContrastCase{"helium_emission_dark", atom::Gas::HeliumIon, SpectrumMode::Emission, 0x000000},
                    ContrastCase{"hydrogen_absorption", atom::Gas::Hydrogen, SpectrumMode::Absorption, 0x000000},
                    ContrastCase{"hydrogen_absorption_white", atom::Gas::Hydrogen, SpectrumMode::Absorption, 0xFFFFFF}),
    [](const auto& info) { return info.param.Name; });

// A picked line's wavelength never stands over a region's name (audit L1:
// "1945.1 nm" over "infrared"), wherever the line is.
TEST(SpectrumStrip, PickedWavelengthClearOfTheRegionsNames)
{
    for (const auto& [upper, lower] : {std::pair{8, 4}, std::pair{7, 3}, std::pair{3, 2}, std::pair{5, 1}, std::pair{6, 3}}) {
        SpectrumSettings settings = Settings(atom::Gas::Hydrogen, SpectrumMode::Emission, 10, 2000, true);
        settings.PickedUpper = upper;
        settings.PickedLower = lower;
        const Scene scene = SpectrumScene(1089, 313, settings);
        const auto picked = ItemsOf<Label>(scene, Role::Jump);
        ASSERT_EQ(picked.size(), 1u);
        const double w = EstimatedWidth(picked[0]), h = LineSpacing * picked[0].Size;
        const double left = picked[0].Horizontal == HorizontalAlign::Left ? picked[0].Anchor.X : picked[0].Anchor.X - w;
        for (const Label& name : ItemsOf<Label>(scene, Role::Spectrum)) {
            if (name.Text != TextId::Ultraviolet && name.Text != TextId::Visible && name.Text != TextId::Infrared)
                continue;
            const double nw = EstimatedWidth(name), nh = LineSpacing * name.Size;
            const bool apart = left + w <= name.Anchor.X - nw / 2 || name.Anchor.X + nw / 2 <= left ||
                               picked[0].Anchor.Y - h >= name.Anchor.Y || name.Anchor.Y - nh >= picked[0].Anchor.Y;
            EXPECT_TRUE(apart) << EnglishText(picked[0]) << " over " << EnglishText(name);
        }
    }
}

// A hot gas's strip is the background's colour: said as dark only where it
// is (the projector's and paper's strip is white).
TEST(SpectrumStrip, TheHotGasCaptionSaysWhatTheStripShows)
{
    for (const auto& [background, words] :
         {std::pair{Colour{0x000000}, TextId::SourceHotGas}, std::pair{Colour{0xFFFFFF}, TextId::SourceHotGasOnLight}}) {
        SpectrumSettings settings = Settings(atom::Gas::Hydrogen, SpectrumMode::Emission);
        settings.Look.Colours.Background = background;
        int said = 0;
        for (const Label& caption : ItemsOf<Label>(SpectrumScene(W, H, settings), Role::Caption))
            said += caption.Text == words;
        EXPECT_EQ(said, 1) << TextPattern(words);
    }
}

TEST(SpectrumStrip, AxisStepsAndRanges)
{
    for (const auto& [span, ticks, step] : {std::tuple{1990.0, 10, 200.0}, std::tuple{400.0, 10, 50.0},
                                            std::tuple{1.5, 8, 0.2}, std::tuple{1.0, 10, 0.1}, std::tuple{49990.0, 6, 10000.0}})
        EXPECT_DOUBLE_EQ(SpectrumTickStep(span, ticks), step) << span;
    // A range narrower than 1 nm or outside 1–50000 nm is widened or held in.
    const SpectrumLayout l = SpectrumLayoutFor(W, H, Settings(atom::Gas::Hydrogen, SpectrumMode::Emission, 656, 656.2));
    EXPECT_DOUBLE_EQ(l.ToNm - l.FromNm, SpectrumNarrowestNm);
    const SpectrumLayout far = SpectrumLayoutFor(W, H, Settings(atom::Gas::Hydrogen, SpectrumMode::Emission, 0, 1e9));
    EXPECT_EQ(far.FromNm, SpectrumMinNm);
    EXPECT_EQ(far.ToNm, SpectrumMaxNm);
    // Every size gives a scene.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{50, 400}, std::pair{4000, 60}})
        EXPECT_FALSE(SpectrumScene(w, h, Settings(atom::Gas::LithiumIon, SpectrumMode::Absorption)).Items.empty());
}

}  // namespace
