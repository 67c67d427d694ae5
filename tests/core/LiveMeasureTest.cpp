// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring Rydberg's constant from the lines the live atom gives off:
// exact without a detector spread, honest with one (the stated uncertainty
// covers the truth as often as a standard uncertainty should), and what air
// wavelengths do to it. The truth is R∞ μ/mₑ from CODATA 2018 and the mass
// ratios, worked out here; air's index by Morton's formula (ApJS 130, 403).
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "Chance.h"
#include "HydrogenReference.h"
#include "LiveMeasure.h"

using namespace zelbrin;
using namespace zelbrin::atom;
namespace ref = zelbrin::test;

namespace {

double TrueR(Gas gas)
{
    const long double ratio = gas == Gas::Deuterium    ? ref::DeuteronElectron
                              : gas == Gas::HeliumIon  ? ref::AlphaElectron
                              : gas == Gas::LithiumIon ? ref::LithiumElectron
                                                       : ref::ProtonElectron;
    return double(ref::RInf * ref::MuOver(ratio));
}

// Morton's index of standard air at a vacuum wavelength in nm.
double AirIndex(double vacuumNm)
{
    const double s2 = std::pow(1e3 / vacuumNm, 2);
    return 1 + 8.34254e-5 + 2.406147e-2 / (130 - s2) + 1.5998e-4 / (38.9 - s2);
}

LiveTally Simulated(Gas gas, double resolutionNm, uint64_t seed, int particles)
{
    LiveSettings s;
    s.Gas = gas;
    s.Source = LiveSource::Electrons;
    s.ElectronEv = 30 * ChargeOf(gas) * ChargeOf(gas);
    s.ResolutionNm = resolutionNm;
    LiveAtom atom(s, seed);
    LiveTally tally(gas);
    for (int i = 0; i < particles; ++i)
        tally.Add(atom.Fire());
    return tally;
}

// A line's photon as the side detector records it.
LiveEvent LinePhoton(int upper, int lower, double recordedNm)
{
    LiveEvent e;
    e.Kind = LiveEventKind::Emitted;
    e.Before = {upper, 1};
    e.After = {lower, 0};
    e.HasPhoton = true;
    e.Photon.VacuumNm = 1e9 / (TrueR(Gas::Hydrogen) * (1.0 / (lower * lower) - 1.0 / (upper * upper)));
    e.Photon.AirNm = e.Photon.VacuumNm > 200 ? e.Photon.VacuumNm / AirIndex(e.Photon.VacuumNm) : 0;
    e.Photon.RecordedVacuumNm = recordedNm;
    return e;
}

// Without a spread the recorded wavelengths are the model's: the slope is
// Z²R∞ μ/mₑ to rounding, whatever lines were counted.
TEST(Fit, ExactWithoutASpread)
{
    for (const Gas gas : Gases) {
        const LiveTally tally = Simulated(gas, 0, 1, 3000);
        const RydbergFit fit = FitRydberg(tally, false, 0);
        const double z = ChargeOf(gas);
        ASSERT_GE(fit.Points, 3) << int(gas);
        EXPECT_NEAR(fit.Rydberg, TrueR(gas), 1e-9 * TrueR(gas)) << int(gas);
        EXPECT_NEAR(fit.Slope, z * z * fit.Rydberg, 1e-6);
        EXPECT_EQ(fit.RydbergSigma, 0);
        EXPECT_NEAR(ModelRydberg(gas), TrueR(gas), 1e-9 * TrueR(gas));
    }
}

// With the detectors' 0.05 nm spread: hydrogen's R within 3 of the stated
// standard uncertainties, and a χ² of about its degrees of freedom.
TEST(Fit, HydrogensRWithinItsStatedUncertainty)
{
    const LiveTally tally = Simulated(Gas::Hydrogen, LiveDefaultResolutionNm, 2, 5000);
    const RydbergFit fit = FitRydberg(tally, false, LiveDefaultResolutionNm);
    ASSERT_GT(fit.RydbergSigma, 0);
    EXPECT_LT(fit.RydbergSigma, 1e-5 * TrueR(Gas::Hydrogen)) << "a real measurement: better than 10 ppm";
    EXPECT_NEAR(fit.Rydberg, TrueR(Gas::Hydrogen), 3 * fit.RydbergSigma);
    const double dof = fit.Points - 1;
    EXPECT_LT(fit.ChiSquare, dof + 4 * std::sqrt(2 * dof));
    // Deuterium's R differs from hydrogen's by 2.7e-4: many σ.
    EXPECT_GT(std::fabs(TrueR(Gas::Deuterium) - fit.Rydberg), 20 * fit.RydbergSigma);
}

// The stated uncertainty is a standard one: over many measurements of a few
// lines, 68.3 % land within 1σ of the truth and 95.4 % within 2σ (binomial,
// 3 standard errors of 400 trials).
TEST(Fit, TheUncertaintyCoversTheTruthAsOftenAsItShould)
{
    const double sigma = 0.2;
    Chance chance(77);
    int within1 = 0, within2 = 0;
    const int trials = 400;
    for (int t = 0; t < trials; ++t) {
        LiveTally tally(Gas::Hydrogen);
        for (const auto& [upper, lower, count] : {std::tuple{3, 2, 30}, std::tuple{4, 2, 12}, std::tuple{2, 1, 5}})
            for (int i = 0; i < count; ++i) {
                const LiveEvent e = LinePhoton(upper, lower, 0);
                tally.Add(LinePhoton(upper, lower, e.Photon.VacuumNm + sigma * chance.Normal()));
            }
        const RydbergFit fit = FitRydberg(tally, false, sigma);
        const double pull = std::fabs(fit.Rydberg - TrueR(Gas::Hydrogen)) / fit.RydbergSigma;
        within1 += pull < 1;
        within2 += pull < 2;
    }
    EXPECT_NEAR(within1, 0.6827 * trials, 3 * std::sqrt(trials * 0.6827 * 0.3173));
    EXPECT_NEAR(within2, 0.9545 * trials, 3 * std::sqrt(trials * 0.9545 * 0.0455));
}

// Hα alone, in air: its wavelength is shorter by the index, so R comes out
// higher by n − 1 = 2.76e-4 at 656 nm (Hβ 2.79e-4): the "about 290 ppm".
TEST(Fit, AirMakesRTooHighByTheIndex)
{
    LiveTally tally(Gas::Hydrogen);
    for (int i = 0; i < 10; ++i)
        tally.Add(LinePhoton(3, 2, LinePhoton(3, 2, 0).Photon.VacuumNm));
    const RydbergFit vacuum = FitRydberg(tally, false, 0), air = FitRydberg(tally, true, 0);
    const double index = AirIndex(LinePhoton(3, 2, 0).Photon.VacuumNm);
    EXPECT_NEAR(vacuum.Rydberg, TrueR(Gas::Hydrogen), 1e-9 * TrueR(Gas::Hydrogen));
    EXPECT_NEAR(air.Rydberg / vacuum.Rydberg, index, 1e-12);
    EXPECT_NEAR(index - 1, 2.76e-4, 1e-6);
}

TEST(Fit, NothingCountedNothingFitted)
{
    const RydbergFit fit = FitRydberg(LiveTally(Gas::Hydrogen), false, 0.05);
    EXPECT_EQ(fit.Points, 0);
    EXPECT_EQ(fit.Rydberg, 0);
}

// The grid: equal steps in ln λ from 1 to 50000 nm, each wavelength in the
// bin whose edges enclose it, nothing outside.
TEST(Tally, TheContinuumGrid)
{
    EXPECT_EQ(LiveBinOf(1), 0);
    EXPECT_EQ(LiveBinOf(49999.9), LiveBins - 1);
    EXPECT_EQ(LiveBinOf(0.999), -1);
    EXPECT_EQ(LiveBinOf(50000), -1);
    EXPECT_EQ(LiveBinOf(NAN), -1);
    const double step = std::log(50000.0) / LiveBins;
    for (const double nm : {1.5, 91.17, 121.5684, 656.47, 12345.0}) {
        const int32_t bin = LiveBinOf(nm);
        EXPECT_NEAR(bin, std::floor(std::log(nm) / step), 1) << nm;
        EXPECT_LE(LiveBinEdgeNm(bin), nm * (1 + 1e-12)) << nm;
        EXPECT_GT(LiveBinEdgeNm(bin + 1), nm * (1 - 1e-12)) << nm;
    }
}

// What the detectors counted adds up to the events: every photon given off
// once, as a line or on the continuum's grid, and every particle that passed.
TEST(Tally, EveryPhotonCountedOnce)
{
    LiveSettings s;
    s.Source = LiveSource::WhiteLight;
    LiveAtom atom(s, 5);
    LiveTally tally(Gas::Hydrogen);
    int64_t givenOff = 0, passed = 0, lines = 0;
    for (int i = 0; i < 5000; ++i)
        for (const LiveEvent& e : atom.Fire()) {
            tally.Add(e);
            givenOff += e.GivenOff();
            passed += e.Kind == LiveEventKind::Passed;
            lines += e.Kind == LiveEventKind::Emitted;
        }
    EXPECT_EQ(tally.Particles(), 5000);
    EXPECT_EQ(tally.GivenOff(), givenOff);
    EXPECT_EQ(tally.Passed(), passed);
    int64_t counted = 0;
    for (const LineCount& line : tally.Lines())
        counted += line.Count;
    EXPECT_EQ(counted, lines);
    int64_t binned = tally.OutsideGrid();
    for (const uint32_t c : tally.Continuum())
        binned += c;
    for (const uint32_t c : tally.PassedLight())
        binned += c;
    EXPECT_EQ(binned, givenOff - lines + passed);
    EXPECT_EQ(tally.Line(2, 1).Upper, 2);
    EXPECT_THROW(tally.Line(1, 1), std::out_of_range);
}

}  // namespace
