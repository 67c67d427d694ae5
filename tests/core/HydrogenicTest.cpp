// SPDX-License-Identifier: GPL-3.0-or-later
// The one-electron atom's states and rates against values worked out here:
// the dipole integrals term by term (HydrogenReference.h) instead of by
// Gordon's closed form, the published rates of hydrogen (W. L. Wiese and
// J. R. Fuhr, J. Phys. Chem. Ref. Data 38, 565 (2009), the NIST Atomic
// Spectra Database's source, multiplet values), and CODATA 2018.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Hydrogenic.h"
#include "HydrogenReference.h"

using namespace zelbrin;
using namespace zelbrin::atom;
namespace ref = zelbrin::test;

namespace {

double MuOf(Gas gas)
{
    switch (gas) {
    case Gas::Deuterium: return double(ref::MuOver(ref::DeuteronElectron));
    case Gas::HeliumIon: return double(ref::MuOver(ref::AlphaElectron));
    case Gas::LithiumIon: return double(ref::MuOver(ref::LithiumElectron));
    default: return double(ref::MuOver(ref::ProtonElectron));
    }
}

struct NameCase {
    int N, L;
    const char* Name;
};

class StateNames : public testing::TestWithParam<NameCase> {};

// s p d f, then the alphabet from g with j left out.
TEST_P(StateNames, FollowTheSpectroscopicLetters)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(StateName({c.N, c.L}), c.Name);
    State parsed{0, 0};
    ASSERT_TRUE(ParseState(c.Name, parsed));
    EXPECT_EQ(parsed, (State{c.N, c.L}));
}

INSTANTIATE_TEST_SUITE_P(Table, StateNames,
                         testing::Values(NameCase{1, 0, "1s"}, NameCase{2, 1, "2p"}, NameCase{3, 2, "3d"},
                                         NameCase{4, 3, "4f"}, NameCase{5, 4, "5g"}, NameCase{6, 5, "6h"},
                                         NameCase{7, 6, "7i"}, NameCase{8, 7, "8k"}, NameCase{9, 8, "9l"},
                                         NameCase{10, 9, "10m"}, NameCase{10, 0, "10s"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(States, EveryBoundStateOnceInOrderAndNothingElseParses)
{
    int index = 0;
    for (int n = 1; n <= 10; ++n)
        for (int l = 0; l < n; ++l, ++index) {
            EXPECT_EQ(StateIndex({n, l}), index);
            EXPECT_EQ(StateAt(index), (State{n, l}));
        }
    EXPECT_EQ(index, StateCount);
    EXPECT_EQ(StateName(FreeState), "free");
    State s;
    for (const char* bad : {"1p", "2j", "3f", "11s", "0s", "free", "", "2P", " 2p", "2p ", "02p", "10n"})
        EXPECT_FALSE(ParseState(bad, s)) << bad;
    EXPECT_THROW(StateIndex({2, 2}), std::out_of_range);
    EXPECT_THROW(StateAt(StateCount), std::out_of_range);
}

// The levels with the recoil: hydrogen's ionisation energy 13.598287 eV
// (hcR∞ μ/mₑ), its series limit 91.1763 nm (1/(R∞ μ/mₑ)), and a photon's
// energy with hc = 1.239841984e-6 eV m.
TEST(Levels, HydrogensIonisationEnergyAndSeriesLimit)
{
    EXPECT_NEAR(IonisationEnergyEv(Gas::Hydrogen, 1), 13.598287, 5e-7);
    EXPECT_NEAR(PhotonVacuumWavelengthM(IonisationEnergyEv(Gas::Hydrogen, 1)) * 1e9, 91.1763, 5e-5);
    EXPECT_NEAR(PhotonEnergyEv(1e-6), 1.239841984, 1e-9);
    for (const Gas gas : Gases)
        for (int n = 1; n <= 10; ++n) {
            const double z = ChargeOf(gas);
            EXPECT_NEAR(LevelEnergyEv(gas, n), -double(ref::RydbergEv) * MuOf(gas) * z * z / (n * n), 1e-12 * z * z)
                << n;
        }
    // A photon of a line's wavelength carries the line's energy.
    const Transition lyman = TransitionOf(Gas::Hydrogen, 2, 1);
    EXPECT_NEAR(PhotonEnergyEv(lyman.VacuumWavelengthM), lyman.EnergyEv, 1e-12);
    EXPECT_THROW(LevelEnergyEv(Gas::Hydrogen, 11), std::out_of_range);
}

TEST(Levels, AirWavelengthsTakenBack)
{
    for (const double nm : {200.1, 486.2738, 656.4696, 1875.627, 40000.0}) {
        const double air = AirWavelength(nm * 1e-9);
        EXPECT_NEAR(VacuumWavelengthOfAir(air) * 1e9, nm, 1e-9 * nm) << nm;
    }
}

// Gordon's closed form against the integral taken term by term, for every
// pair of states the rates use, and against closed forms by hand:
// ⟨2p|r|1s⟩ = 2⁷√6/3⁵ and the n = n′ integral (3/2)·n·√(n² − l²).
TEST(RadialIntegrals, AgreeWithTheIntegralTermByTerm)
{
    for (int n = 1; n <= 10; ++n)
        for (int l = 1; l < n; ++l)
            for (int n2 = l; n2 <= 10; ++n2) {
                if (n2 == n)
                    continue;
                const double expected = double(ref::DipoleSquared(n, l, n2, l - 1));
                const double gordon = RadialIntegral(n, l, n2, l - 1);
                EXPECT_NEAR(gordon * gordon, expected, 2e-11 * expected)
                    << n << ' ' << l << " -> " << n2 << ' ' << l - 1;
            }
    EXPECT_NEAR(std::fabs(RadialIntegral(2, 1, 1, 0)), 128 * std::sqrt(6.0) / 243, 1e-14);
    EXPECT_NEAR(std::fabs(RadialIntegral(3, 2, 3, 1)), 1.5 * 3 * std::sqrt(9.0 - 4), 1e-13);
    EXPECT_EQ(RadialIntegral(3, 2, 1, 0), 0) << "Δl = 2";
    EXPECT_EQ(RadialIntegral(2, 2, 1, 1), 0) << "no 2d";
}

// Every rate against the rate from the term-by-term integral, for every gas:
// Z⁴ and μ/mₑ as the test works them out.
TEST(Rates, EveryAllowedJumpOfEveryGas)
{
    for (const Gas gas : Gases) {
        const int z = ChargeOf(gas);
        for (int n = 2; n <= 10; ++n)
            for (int l = 0; l < n; ++l)
                for (int n2 = 1; n2 < n; ++n2)
                    for (int l2 = 0; l2 < n2; ++l2) {
                        const double rate = EmissionRate(gas, {n, l}, {n2, l2});
                        if (std::abs(l - l2) != 1) {
                            EXPECT_EQ(rate, 0);
                            continue;
                        }
                        const double expected = double(ref::Rate(z, MuOf(gas), n, l, n2, l2));
                        EXPECT_NEAR(rate, expected, 1e-10 * expected)
                            << int(gas) << ": " << StateName({n, l}) << " -> " << StateName({n2, l2});
                    }
        EXPECT_EQ(EmissionRate(gas, {1, 0}, {2, 1}), 0) << "no emission upwards";
    }
}

struct PublishedRate {
    const char* Name;
    State Upper, Lower;
    double Rate;  // s⁻¹, Wiese & Fuhr 2009
};

class PublishedRates : public testing::TestWithParam<PublishedRate> {};

// The published rates include the fine structure, which this model leaves
// out; it moves them by at most a few parts in 10⁴.
TEST_P(PublishedRates, AgreeWithWieseAndFuhr)
{
    const PublishedRate& c = GetParam();
    EXPECT_NEAR(EmissionRate(Gas::Hydrogen, c.Upper, c.Lower), c.Rate, 1e-3 * c.Rate);
}

INSTANTIATE_TEST_SUITE_P(
    Hydrogen, PublishedRates,
    testing::Values(PublishedRate{"Lyman2p", {2, 1}, {1, 0}, 6.2649e8}, PublishedRate{"Lyman3p", {3, 1}, {1, 0}, 1.6725e8},
                    PublishedRate{"Lyman4p", {4, 1}, {1, 0}, 6.8186e7}, PublishedRate{"Lyman5p", {5, 1}, {1, 0}, 3.4375e7},
                    PublishedRate{"Balmer3s", {3, 0}, {2, 1}, 6.3143e6}, PublishedRate{"Balmer3p", {3, 1}, {2, 0}, 2.2449e7},
                    PublishedRate{"Balmer3d", {3, 2}, {2, 1}, 6.4651e7}, PublishedRate{"Balmer4s", {4, 0}, {2, 1}, 2.5775e6},
                    PublishedRate{"Balmer4p", {4, 1}, {2, 0}, 9.6680e6}, PublishedRate{"Balmer4d", {4, 2}, {2, 1}, 2.0625e7},
                    PublishedRate{"Paschen4p", {4, 1}, {3, 0}, 3.0650e6}, PublishedRate{"Paschen4d", {4, 2}, {3, 1}, 7.0376e6},
                    PublishedRate{"Paschen4f", {4, 3}, {3, 2}, 1.3788e7}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Rates, LymanAlphaAndThe3pBranching)
{
    // A(2p → 1s) = 6.2649e8 s⁻¹; from 3p, 88.2 % to 1s and 11.8 % to 2s.
    EXPECT_NEAR(EmissionRate(Gas::Hydrogen, {2, 1}, GroundState), 6.2649e8, 1e4);
    const double toGround = EmissionRate(Gas::Hydrogen, {3, 1}, GroundState);
    const double to2s = EmissionRate(Gas::Hydrogen, {3, 1}, {2, 0});
    EXPECT_NEAR(toGround / (toGround + to2s), 0.882, 5e-4);
    EXPECT_NEAR(to2s / (toGround + to2s), 0.118, 5e-4);
    // He⁺: Z⁴ = 16 times hydrogen's, and μ/mₑ of the alpha particle over the proton's.
    const double scale = 16 * MuOf(Gas::HeliumIon) / MuOf(Gas::Hydrogen);
    EXPECT_NEAR(EmissionRate(Gas::HeliumIon, {2, 1}, GroundState), scale * 6.2649e8, 1e-4 * scale * 6.2649e8);
}

struct LifetimeCase {
    const char* Name;
    State Of;
    double Seconds;  // 1/ΣA of the published rates above
};

class Lifetimes : public testing::TestWithParam<LifetimeCase> {};

TEST_P(Lifetimes, AreTheInverseOfTheSummedRates)
{
    const LifetimeCase& c = GetParam();
    EXPECT_NEAR(Lifetime(Gas::Hydrogen, c.Of), c.Seconds, 1e-3 * c.Seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Hydrogen, Lifetimes,
    testing::Values(LifetimeCase{"2p", {2, 1}, 1 / 6.2649e8}, LifetimeCase{"3s", {3, 0}, 1 / 6.3143e6},
                    LifetimeCase{"3p", {3, 1}, 1 / (1.6725e8 + 2.2449e7)}, LifetimeCase{"3d", {3, 2}, 1 / 6.4651e7},
                    LifetimeCase{"4d", {4, 2}, 1 / (2.0625e7 + 7.0376e6)}, LifetimeCase{"4f", {4, 3}, 1 / 1.3788e7},
                    // 2s by its two photons alone, 8.2246 s⁻¹.
                    LifetimeCase{"2s", {2, 0}, 1 / 8.22458}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Decays, ByLAndByTheTwoPhotons)
{
    EXPECT_TRUE(DecaysOf(Gas::Hydrogen, GroundState).empty());
    EXPECT_TRUE(std::isinf(Lifetime(Gas::Hydrogen, GroundState)));
    const std::vector<Decay> metastable = DecaysOf(Gas::Hydrogen, {2, 0});
    ASSERT_EQ(metastable.size(), 1u);
    EXPECT_TRUE(metastable[0].TwoPhotons);
    EXPECT_EQ(metastable[0].To, GroundState);
    // 3d reaches 1s only through 2p; the largest l only through the next level down.
    const std::vector<Decay> d = DecaysOf(Gas::Hydrogen, {3, 2});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].To, (State{2, 1}));
    const std::vector<Decay> m = DecaysOf(Gas::Hydrogen, {10, 9});
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].To, (State{9, 8}));
    // 4p: to 1s, 2s, 3s and 3d.
    EXPECT_EQ(DecaysOf(Gas::Hydrogen, {4, 1}).size(), 4u);
}

// Absorption oscillator strengths, Wiese & Fuhr 2009: the same for every gas.
TEST(OscillatorStrengths, AgreeWithThePublishedValues)
{
    struct Case {
        State Lower, Upper;
        double F;
    };
    for (const Case& c : {Case{{1, 0}, {2, 1}, 0.41620}, Case{{1, 0}, {3, 1}, 0.07910}, Case{{2, 1}, {3, 2}, 0.69580},
                          Case{{2, 1}, {3, 0}, 0.013589}, Case{{2, 0}, {3, 1}, 0.43490}})
        EXPECT_NEAR(OscillatorStrength(c.Lower, c.Upper), c.F, 1e-3 * c.F)
            << StateName(c.Lower) << " -> " << StateName(c.Upper);
    EXPECT_EQ(OscillatorStrength({2, 1}, {1, 0}), 0) << "upper below lower";
    EXPECT_EQ(OscillatorStrength({1, 0}, {3, 2}), 0) << "Δl = 2";
}

// 8.22458 s⁻¹ for hydrogen (Goldman 1989), Z⁶ and the reduced mass for the ions.
TEST(TwoPhotons, RateScalesAsZToTheSixth)
{
    EXPECT_NEAR(TwoPhotonRate(Gas::Hydrogen), 8.22458, 5e-5);
    for (const Gas gas : {Gas::Deuterium, Gas::HeliumIon, Gas::LithiumIon}) {
        const double z = ChargeOf(gas);
        const double expected = 8.22458 * std::pow(z, 6) * MuOf(gas) / MuOf(Gas::Hydrogen);
        EXPECT_NEAR(TwoPhotonRate(gas), expected, 1e-5 * expected) << int(gas);
    }
}

// The spectrum's fit is symmetric in the two photons, largest at y = ½, and
// holds two photons for each of the 8.2 decays a second: ∫ A(y) dy = 2A.
TEST(TwoPhotons, SpectrumIsSymmetricPeaksAtHalfAndCountsTwoPhotons)
{
    double integral = 0;
    const int steps = 20000;
    for (int i = 0; i < steps; ++i) {
        const double y = (i + 0.5) / steps;
        integral += TwoPhotonSpectrum(y) / steps;
        EXPECT_NEAR(TwoPhotonSpectrum(y), TwoPhotonSpectrum(1 - y), 1e-12);
        EXPECT_LE(TwoPhotonSpectrum(y), TwoPhotonSpectrum(0.5));
    }
    EXPECT_NEAR(integral, 2 * 8.22458, 2e-3 * 2 * 8.22458);
    EXPECT_EQ(TwoPhotonSpectrum(0), 0);
    EXPECT_EQ(TwoPhotonSpectrum(1), 0);
    EXPECT_EQ(TwoPhotonSpectrum(NAN), 0);
}

}  // namespace
