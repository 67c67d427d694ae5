// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "Atom.h"

using namespace zelbrin;
using namespace zelbrin::atom;

namespace {

// The published values, written out again here so that a wrong digit in the
// code shows; where a second route to a number exists, the test takes it.
constexpr double Pi = 3.14159265358979323846;
constexpr double H = 6.62607015e-34;
constexpr double C = 299792458.0;
constexpr double E = 1.602176634e-19;
constexpr double A0 = 5.29177210903e-11;
constexpr double Alpha = 7.2973525693e-3;
constexpr double Me = 9.1093837015e-31;
constexpr double RInf = 10973731.568160;
// CODATA 2018 mass ratios, a route to the reduced mass apart from the masses
// in kilograms the code uses.
constexpr double ProtonElectronRatio = 1836.15267343;
constexpr double AlphaElectronRatio = 7294.29954142;
constexpr double ElectronMassU = 5.48579909065e-4;
constexpr double ElectronRestEnergyEv = 0.51099895000e6;
constexpr double Li7MassU = 7.0160034366;
constexpr double LiBindingEv = 5.391715 + 75.640097 + 122.454359;

constexpr double Relative = 1e-9;

void ExpectRelative(double actual, double expected, const std::string& what)
{
    EXPECT_LE(std::fabs(actual - expected), Relative * std::fabs(expected))
        << what << ": " << actual << " against " << expected;
}

double NucleusOverElectron(int z)
{
    switch (z) {
    case 1:
        return ProtonElectronRatio;
    case 2:
        return AlphaElectronRatio;
    default:
        return Li7MassU / ElectronMassU - 3 + LiBindingEv / ElectronRestEnergyEv;
    }
}

// Morton's formula as the paper prints it, scaled by 1e8.
double Air(double vacuumM)
{
    const double s2 = std::pow(1e-6 / vacuumM, 2);
    return vacuumM / (1 + 1e-8 * (8342.54 + 2406147 / (130 - s2) + 15998 / (38.9 - s2)));
}

class EveryIon : public ::testing::TestWithParam<int> {};

std::string IonName(const ::testing::TestParamInfo<int>& info)
{
    const char* names[] = {"", "Hydrogen", "HeliumIon", "LithiumIon"};
    return names[info.param];
}

TEST_P(EveryIon, LevelsFollowBohrsFormulas)
{
    const int z = GetParam();
    const double hbar = H / (2 * Pi);
    for (int n = 1; n <= 10; ++n) {
        const Level level = LevelOf(z, n);
        const std::string at = "Z=" + std::to_string(z) + " n=" + std::to_string(n);
        const double radius = n * n * A0 / z;
        ExpectRelative(level.RadiusM, radius, at + " radius");
        // From L = m v r = n hbar rather than from alpha.
        ExpectRelative(level.SpeedMPerS, n * hbar / (Me * radius), at + " speed");
        // de Broglie's wavelength, h / (m v), against the code's 2 pi r / n.
        ExpectRelative(level.WavelengthM, H / (Me * z * Alpha * C / n), at + " wavelength");
        ExpectRelative(n * level.WavelengthM, 2 * Pi * level.RadiusM, at + " n wavelengths round the orbit");
        EXPECT_EQ(level.AngularMomentumHbar, n) << at;
        // From h c R_inf / e rather than the tabled 13.6 eV.
        ExpectRelative(level.EnergyEv, -H * C * RInf / E * z * z / (n * n), at + " energy");
    }
}

TEST_P(EveryIon, LinesFollowRydbergsFormulaWithTheNucleusRecoil)
{
    const int z = GetParam();
    const double mu = 1 / (1 + 1 / NucleusOverElectron(z));
    for (int lower = 1; lower <= 9; ++lower)
        for (int upper = lower + 1; upper <= 10; ++upper) {
            const Transition t = TransitionOf(z, upper, lower);
            const std::string at =
                "Z=" + std::to_string(z) + " " + std::to_string(upper) + "->" + std::to_string(lower);
            const double vacuum = 1 / (RInf * mu * z * z * (1.0 / (lower * lower) - 1.0 / (upper * upper)));
            ExpectRelative(t.VacuumWavelengthM, vacuum, at + " vacuum wavelength");
            ExpectRelative(t.EnergyEv, H * C / vacuum / E, at + " photon energy");
            // The photon carries the difference of the two levels, less the recoil.
            const double gap = LevelOf(z, upper).EnergyEv - LevelOf(z, lower).EnergyEv;
            ExpectRelative(t.EnergyEv, mu * gap, at + " level gap");
            EXPECT_EQ(t.HasAirWavelength, vacuum > 200e-9) << at;
            if (t.HasAirWavelength) {
                ExpectRelative(t.AirWavelengthM, Air(vacuum), at + " air wavelength");
                EXPECT_LT(t.AirWavelengthM, t.VacuumWavelengthM) << at;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Atom, EveryIon, ::testing::Values(1, 2, 3), IonName);

// Spot values against the published lines. The model leaves out the fine
// structure, which moves a line by a fraction growing as Z^2: under 0.01 nm
// for hydrogen's, about 0.015 nm for He+ 4 -> 3 (NIST gives 468.570 nm in
// air). The nucleus's recoil, which a wrong mass would get wrong, moves these
// lines by 0.07 to 0.36 nm, well outside the tolerances.
struct SpotLine {
    const char* Name;
    int Z, Upper, Lower;
    double VacuumNm;
    double AirNm;  // 0: no air wavelength
    double ToleranceNm;
};

class PublishedLines : public ::testing::TestWithParam<SpotLine> {};

TEST_P(PublishedLines, AgreeWithinTheModelsReach)
{
    const SpotLine& line = GetParam();
    const Transition t = TransitionOf(line.Z, line.Upper, line.Lower);
    EXPECT_NEAR(t.VacuumWavelengthM * 1e9, line.VacuumNm, line.ToleranceNm);
    EXPECT_EQ(t.HasAirWavelength, line.AirNm != 0);
    if (line.AirNm != 0) {
        EXPECT_NEAR(t.AirWavelengthM * 1e9, line.AirNm, line.ToleranceNm);
    }
}

INSTANTIATE_TEST_SUITE_P(Atom, PublishedLines,
                         ::testing::Values(SpotLine{"HydrogenBalmerAlpha", 1, 3, 2, 656.46, 656.28, 0.01},
                                           SpotLine{"HydrogenBalmerBeta", 1, 4, 2, 486.27, 486.13, 0.01},
                                           SpotLine{"HydrogenLymanAlpha", 1, 2, 1, 121.57, 0, 0.01},
                                           SpotLine{"HeliumIon4To3", 2, 4, 3, 468.70, 468.57, 0.02}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AtomSeries, HydrogenOnlyAndLowerLevelsOneToSix)
{
    const char* names[] = {"Lyman", "Balmer", "Paschen", "Brackett", "Pfund", "Humphreys"};
    for (int lower = 1; lower <= 6; ++lower) {
        EXPECT_EQ(SeriesName(1, lower), names[lower - 1]);
        EXPECT_EQ(TransitionOf(1, 10, lower).Series, names[lower - 1]);
    }
    for (int lower : {7, 8, 9})
        EXPECT_TRUE(SeriesName(1, lower).empty()) << lower;
    for (int z : {2, 3})
        EXPECT_TRUE(TransitionOf(z, 3, 2).Series.empty()) << z;
}

// The bench's gases, each line worked out again here from the CODATA 2018
// mass ratios (the deuteron's 3670.48296788) and Morton's air formula, and
// held to the reference values the lessons quote (teaching notes).
struct GasLine {
    const char* Name;
    Gas Of;
    int Upper, Lower;
    double VacuumNm, AirNm;  // to 4 decimals
};

class GasLines : public ::testing::TestWithParam<GasLine> {};

TEST_P(GasLines, AgreeWithTheReferenceValues)
{
    const GasLine& line = GetParam();
    const Transition t = TransitionOf(line.Of, line.Upper, line.Lower);
    const double ratio = line.Of == Gas::Deuterium ? 3670.48296788 : NucleusOverElectron(ChargeOf(line.Of));
    const double z = ChargeOf(line.Of);
    const double vacuum = 1 / (RInf / (1 + 1 / ratio) * z * z * (1.0 / (line.Lower * line.Lower) - 1.0 / (line.Upper * line.Upper)));
    ExpectRelative(t.VacuumWavelengthM, vacuum, line.Name);
    ExpectRelative(t.AirWavelengthM, Air(vacuum), line.Name);
    EXPECT_NEAR(t.VacuumWavelengthM * 1e9, line.VacuumNm, 6e-5) << line.Name;
    EXPECT_NEAR(t.AirWavelengthM * 1e9, line.AirNm, 6e-5) << line.Name;
}

INSTANTIATE_TEST_SUITE_P(Atom, GasLines,
                         ::testing::Values(GasLine{"H3To2", Gas::Hydrogen, 3, 2, 656.4696, 656.2883},
                                           GasLine{"H4To2", Gas::Hydrogen, 4, 2, 486.2738, 486.1380},
                                           GasLine{"D3To2", Gas::Deuterium, 3, 2, 656.2910, 656.1098},
                                           GasLine{"HeIon4To3", Gas::HeliumIon, 4, 3, 468.7159, 468.5847},
                                           GasLine{"HeIon6To4", Gas::HeliumIon, 6, 4, 656.2022, 656.0210},
                                           GasLine{"HeIon7To4", Gas::HeliumIon, 7, 4, 541.3116, 541.1612},
                                           GasLine{"LiIon6To5", Gas::LithiumIon, 6, 5, 828.4894, 828.2617}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AtomGases, ChargesSeriesAndTheZBasedOnes)
{
    EXPECT_EQ(ChargeOf(Gas::Deuterium), 1);
    EXPECT_EQ(ChargeOf(Gas::HeliumIon), 2);
    EXPECT_EQ(GasOfCharge(3), Gas::LithiumIon);
    EXPECT_EQ(SeriesName(Gas::Deuterium, 2), "Balmer");
    EXPECT_EQ(SeriesName(Gas::HeliumIon, 3), "Fowler");
    EXPECT_EQ(SeriesName(Gas::HeliumIon, 4), "Pickering");
    EXPECT_TRUE(SeriesName(Gas::HeliumIon, 2).empty());
    EXPECT_TRUE(SeriesName(Gas::LithiumIon, 3).empty());
    // By Z, He+ keeps its unnamed series; the numbers are the gas's.
    EXPECT_TRUE(TransitionOf(2, 4, 3).Series.empty());
    EXPECT_EQ(TransitionOf(2, 4, 3).VacuumWavelengthM, TransitionOf(Gas::HeliumIon, 4, 3).VacuumWavelengthM);
    EXPECT_EQ(TransitionOf(1, 3, 2).VacuumWavelengthM, TransitionOf(Gas::Hydrogen, 3, 2).VacuumWavelengthM);
    // The heavier deuteron moves Hα to the blue by 0.18 nm.
    EXPECT_NEAR((TransitionOf(Gas::Hydrogen, 3, 2).VacuumWavelengthM - TransitionOf(Gas::Deuterium, 3, 2).VacuumWavelengthM) * 1e9,
                0.1786, 1e-3);
    EXPECT_THROW(ChargeOf(static_cast<Gas>(7)), std::out_of_range);
    EXPECT_THROW(TransitionOf(Gas::Deuterium, 2, 2), std::out_of_range);
}

struct ColourCase {
    const char* Name;
    double Nm;
    SpectralRegion Region;
    int R, G, B;
};

class LineColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(LineColours, FollowThePiecewiseApproximation)
{
    const ColourCase& c = GetParam();
    const LineColour look = ColourOfWavelength(c.Nm * 1e-9);
    EXPECT_EQ(look.Region, c.Region);
    if (c.Region == SpectralRegion::Visible) {
        EXPECT_EQ(look.Rgb & 0xFF, c.R);
        EXPECT_EQ(look.Rgb >> 8 & 0xFF, c.G);
        EXPECT_EQ(look.Rgb >> 16 & 0xFF, c.B);
    }
}

// The channels worked by hand: round(255 (value intensity)^0.8); 0.3^0.8 = 0.3816.
INSTANTIATE_TEST_SUITE_P(Atom, LineColours,
                         ::testing::Values(ColourCase{"BelowViolet", 379.99, SpectralRegion::Ultraviolet, 0, 0, 0},
                                           ColourCase{"VioletEdge", 380, SpectralRegion::Visible, 97, 0, 97},
                                           ColourCase{"DimViolet400", 400, SpectralRegion::Visible, 131, 0, 181},
                                           ColourCase{"Blue440", 440, SpectralRegion::Visible, 0, 0, 255},
                                           ColourCase{"BalmerBeta486", 486.13, SpectralRegion::Visible, 0, 239, 255},
                                           ColourCase{"Cyan490", 490, SpectralRegion::Visible, 0, 255, 255},
                                           ColourCase{"Green510", 510, SpectralRegion::Visible, 0, 255, 0},
                                           ColourCase{"YellowGreen545", 545, SpectralRegion::Visible, 146, 255, 0},
                                           ColourCase{"Yellow580", 580, SpectralRegion::Visible, 255, 255, 0},
                                           ColourCase{"BalmerAlpha656", 656.28, SpectralRegion::Visible, 255, 0, 0},
                                           ColourCase{"DimRed740", 740, SpectralRegion::Visible, 181, 0, 0},
                                           ColourCase{"RedEdge", 780, SpectralRegion::Visible, 97, 0, 0},
                                           ColourCase{"AboveRed", 780.01, SpectralRegion::Infrared, 0, 0, 0},
                                           ColourCase{"Zero", 0, SpectralRegion::Ultraviolet, 0, 0, 0},
                                           ColourCase{"NotANumber", NAN, SpectralRegion::Ultraviolet, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every line is flagged by where its air wavelength falls. Of hydrogen's
// Balmer lines those from levels 3 to 9 are visible; 10 -> 2 lies just below
// 380 nm in air (379.8 nm).
TEST(AtomRegions, FollowTheAirWavelength)
{
    for (int z = 1; z <= 3; ++z)
        for (int lower = 1; lower <= 9; ++lower)
            for (int upper = lower + 1; upper <= 10; ++upper) {
                const Transition t = TransitionOf(z, upper, lower);
                const double nm = t.AirWavelengthM * 1e9;
                const SpectralRegion expected = !t.HasAirWavelength || nm < 380 ? SpectralRegion::Ultraviolet
                                                : nm > 780                      ? SpectralRegion::Infrared
                                                                                : SpectralRegion::Visible;
                EXPECT_EQ(t.Look.Region, expected) << z << ' ' << upper << "->" << lower;
            }
    for (int upper = 3; upper <= 9; ++upper)
        EXPECT_EQ(TransitionOf(1, upper, 2).Look.Region, SpectralRegion::Visible) << upper;
    EXPECT_EQ(TransitionOf(1, 10, 2).Look.Region, SpectralRegion::Ultraviolet);
    EXPECT_EQ(TransitionOf(1, 4, 3).Look.Region, SpectralRegion::Infrared);
}

TEST(AtomLadder, HeightIsLinearInEnergy)
{
    for (int z = 1; z <= 3; ++z) {
        const EnergyLadder ladder = LadderFor(z, 20, 420);
        EXPECT_DOUBLE_EQ(ladder.Y(LevelOf(z, 1).EnergyEv), 420);
        EXPECT_DOUBLE_EQ(ladder.Y(0), 20);
        // Equal energy steps make equal height steps, in the same direction.
        const double slope = (ladder.Y(LevelOf(z, 1).EnergyEv) - ladder.Y(LevelOf(z, 10).EnergyEv)) /
                             (LevelOf(z, 1).EnergyEv - LevelOf(z, 10).EnergyEv);
        EXPECT_LT(slope, 0);  // lower energy, further down the screen
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b) {
                const double ea = LevelOf(z, a).EnergyEv, eb = LevelOf(z, b).EnergyEv;
                EXPECT_NEAR((ladder.Y(ea) - ladder.Y(eb)) / (ea - eb), slope, 1e-9 * std::fabs(slope)) << z << a << b;
            }
    }
}

TEST(AtomLadder, HeliumIonLevelTwoLiesOnHydrogensGround)
{
    for (int z : {2, 3}) {
        const EnergyLadder ladder = LadderFor(z, 0, 600);
        EXPECT_DOUBLE_EQ(ladder.Y(LevelOf(2, 2).EnergyEv), ladder.Y(LevelOf(1, 1).EnergyEv));
        EXPECT_DOUBLE_EQ(ladder.Y(LevelOf(3, 3).EnergyEv), ladder.Y(LevelOf(1, 1).EnergyEv));
        EXPECT_DOUBLE_EQ(ladder.Y(LevelOf(2, 4).EnergyEv), ladder.Y(LevelOf(1, 2).EnergyEv));
    }
}

TEST(AtomLimits, OutOfRangeIsRefusedNotComputed)
{
    EXPECT_THROW(LevelOf(0, 1), std::out_of_range);
    EXPECT_THROW(LevelOf(4, 1), std::out_of_range);
    EXPECT_THROW(LevelOf(1, 0), std::out_of_range);
    EXPECT_THROW(LevelOf(1, 11), std::out_of_range);
    EXPECT_THROW(TransitionOf(1, 2, 2), std::out_of_range);
    EXPECT_THROW(TransitionOf(1, 2, 3), std::out_of_range);
    EXPECT_THROW(TransitionOf(1, 11, 1), std::out_of_range);
    EXPECT_THROW(TransitionOf(1, 2, 0), std::out_of_range);
    EXPECT_THROW(TransitionOf(-1, 2, 1), std::out_of_range);
    EXPECT_THROW(LadderFor(5, 0, 1), std::out_of_range);
}

}  // namespace
