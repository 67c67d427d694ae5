// SPDX-License-Identifier: GPL-3.0-or-later
// The live atom: what a photon or an electron does to it, against energies
// and wavelengths worked out here from CODATA 2018 (Rydberg's formula with
// the proton's recoil, hc = 1.239841984e-6 eV m); the chances it takes,
// counted over many particles against the rates and rules worked out here
// (HydrogenReference.h, Wiese & Fuhr 2009 for hydrogen), within 3 standard
// errors; and the same run from the same seed on every processor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HydrogenReference.h"
#include "LiveAtom.h"
#include "LiveLog.h"

using namespace zelbrin;
using namespace zelbrin::atom;
namespace ref = zelbrin::test;

namespace {

const double MuH = double(ref::MuOver(ref::ProtonElectron));
const double RH = double(ref::RInf) * MuH;            // m⁻¹
const double RydbergH = double(ref::RydbergEv) * MuH;  // eV, 13.598287
constexpr double HcEvNm = 1239.841984;

// Hydrogen's line between two levels, in vacuum, nm; its energy in eV.
double LineNm(int upper, int lower) { return 1e9 / (RH * (1.0 / (lower * lower) - 1.0 / (upper * upper))); }
double LevelEv(int n) { return -RydbergH / (n * n); }

LiveSettings Photons(double nm, State start = GroundState)
{
    LiveSettings s;
    s.Source = LiveSource::Photons;
    s.Nm = nm;
    s.Start = start;
    return s;
}

LiveSettings Electrons(double ev, State start = GroundState)
{
    LiveSettings s;
    s.Source = LiveSource::Electrons;
    s.ElectronEv = ev;
    s.Start = start;
    return s;
}

// Every event of `particles` particles.
std::vector<LiveEvent> Fired(const LiveSettings& settings, uint64_t seed, int particles)
{
    LiveAtom atom(settings, seed);
    std::vector<LiveEvent> all;
    for (int i = 0; i < particles; ++i) {
        const std::vector<LiveEvent>& events = atom.Fire();
        all.insert(all.end(), events.begin(), events.end());
    }
    return all;
}

// Whether `count` of `n` lies within 3 binomial standard errors of chance p.
void ExpectShare(int64_t count, int64_t n, double p, const std::string& what)
{
    const double sigma = std::sqrt(n * p * (1 - p));
    EXPECT_NEAR(double(count), n * p, 3 * sigma + 1e-9) << what << ": " << count << " of " << n << " against " << p;
}

struct PhotonCase {
    const char* Name;
    double Nm;
    bool Air;
    double ToleranceNm;
    State Start;
    LiveEventKind Kind;
    int AfterN;  // the level it is left in (absorbed: l′ = l ± 1)
};

class PhotonsStrike : public testing::TestWithParam<PhotonCase> {};

TEST_P(PhotonsStrike, TheAtomAsTheRulesSay)
{
    const PhotonCase& c = GetParam();
    LiveSettings s = Photons(c.Nm, c.Start);
    s.Air = c.Air;
    s.ToleranceNm = c.ToleranceNm;
    const std::vector<LiveEvent> events = Fired(s, 1, 1);
    ASSERT_FALSE(events.empty());
    const LiveEvent& first = events.front();
    EXPECT_EQ(first.Kind, c.Kind);
    EXPECT_EQ(first.Before, c.Start);
    EXPECT_TRUE(first.HasSource);
    EXPECT_EQ(first.After.N, c.AfterN);
    if (c.Kind == LiveEventKind::Absorbed) {
        EXPECT_EQ(std::abs(first.After.L - c.Start.L), 1);
    }
    if (c.Kind == LiveEventKind::Passed) {
        EXPECT_EQ(first.After, c.Start);
    }
    if (c.Kind == LiveEventKind::Passed && c.Start == GroundState) {
        EXPECT_EQ(events.size(), 1u);
    }
    if (!c.Air) {
        EXPECT_NEAR(first.SourceEv, HcEvNm / c.Nm, 1e-8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hydrogen, PhotonsStrike,
    testing::Values(
        // From 1s the Lyman lines, typed to 0.1 pm: 121.5684, 102.5729 (the line
        // lies at 102.57338 nm) and 97.2548 nm.
        PhotonCase{"LymanAlpha", 121.5684, false, 0.01, GroundState, LiveEventKind::Absorbed, 2},
        PhotonCase{"LymanBeta", 102.5729, false, 0.01, GroundState, LiveEventKind::Absorbed, 3},
        PhotonCase{"LymanGamma", 97.2548, false, 0.01, GroundState, LiveEventKind::Absorbed, 4},
        // Lyman α for an infinitely heavy nucleus, 1/(¾R∞) = 121.5023 nm: 0.066 nm
        // off, outside the default tolerance, inside one of 0.1 nm.
        PhotonCase{"LymanAlphaNoRecoil", 121.5023, false, 0.01, GroundState, LiveEventKind::Passed, 1},
        PhotonCase{"LymanAlphaNoRecoilWide", 121.5023, false, 0.1, GroundState, LiveEventKind::Absorbed, 2},
        // Deuterium's Lyman α (121.5354 nm) does not fit hydrogen's.
        PhotonCase{"DeuteriumsLymanAlpha", 121.5354, false, 0.01, GroundState, LiveEventKind::Passed, 1},
        // An 11.00 eV photon (1239.841984/11 nm) fits no jump and passes; so
        // does hydrogen's own red Hα light, however bright, on an atom in 1s.
        PhotonCase{"ElevenElectronvolts", HcEvNm / 11.0, false, 0.01, GroundState, LiveEventKind::Passed, 1},
        PhotonCase{"RedOnGround", 656.4696, false, 0.01, GroundState, LiveEventKind::Passed, 1},
        // Beyond the series limit (91.1763 nm) every photon ionises.
        PhotonCase{"FiftyNanometres", 50, false, 0.01, GroundState, LiveEventKind::Ionised, 0},
        PhotonCase{"JustPastTheLimit", 91.17, false, 0.01, GroundState, LiveEventKind::Ionised, 0},
        // From 2p, Hα in vacuum (656.4696 nm) or in air (656.2883 nm), the
        // medium it is typed in; the air wavelength typed as vacuum is 0.18 nm off.
        PhotonCase{"HAlphaFrom2pVacuum", 656.4696, false, 0.01, {2, 1}, LiveEventKind::Absorbed, 3},
        PhotonCase{"HAlphaFrom2sInAir", 656.2883, true, 0.01, {2, 0}, LiveEventKind::Absorbed, 3},
        PhotonCase{"AirValueTypedAsVacuum", 656.2883, false, 0.01, {2, 0}, LiveEventKind::Passed, 2},
        // Lyman α on an atom in 2s frees it: 10.2 eV is more than its 3.4.
        PhotonCase{"LymanAlphaOn2s", 121.5684, false, 0.01, {2, 0}, LiveEventKind::Ionised, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The lines themselves where Rydberg's formula puts them: the photon at the
// line's own wavelength is taken in at the smallest tolerance.
TEST(Absorption, AtTheLinesOwnWavelengths)
{
    for (int upper = 2; upper <= 10; ++upper) {
        LiveSettings s = Photons(LineNm(upper, 1));
        s.ToleranceNm = LiveMinToleranceNm;
        const std::vector<LiveEvent> events = Fired(s, 3, 1);
        EXPECT_EQ(events.front().Kind, LiveEventKind::Absorbed) << upper;
        EXPECT_EQ(events.front().After, (State{upper, 1})) << upper;
    }
}

// A 50 nm photon on hydrogen in 1s: the electron leaves with
// 1239.841984/50 − 13.598287 = 11.1985 eV, and is caught again at once.
TEST(Ionisation, TheSurplusGoesWithTheElectron)
{
    const std::vector<LiveEvent> events = Fired(Photons(50), 4, 1);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].Kind, LiveEventKind::Ionised);
    EXPECT_NEAR(events[0].ElectronEv, 11.1985, 1e-4);
    EXPECT_NEAR(events[0].ElectronEv, HcEvNm / 50 - RydbergH, 1e-7);
    EXPECT_EQ(events[1].Kind, LiveEventKind::Recombined);
    EXPECT_EQ(events[1].Before, FreeState);
    EXPECT_EQ(events[1].TimeS, events[0].TimeS);
    // The caught electron's photon: its energy plus the level's binding energy.
    const int n = events[1].After.N;
    EXPECT_NEAR(events[1].Photon.EnergyEv, events[0].ElectronEv + RydbergH / (n * n), 1e-9);
}

// An 11.00 eV electron leaves hydrogen in n = 2 and keeps
// 11 − ¾·13.598287 = 0.8013 eV; 2s and 2p as 1 : 3 (their 2l + 1).
TEST(ElectronImpact, ElevenElectronvoltsLiftToTwoAndKeepTheRest)
{
    const std::vector<LiveEvent> events = Fired(Electrons(11), 5, 4000);
    int64_t excited = 0, to2s = 0;
    for (const LiveEvent& e : events) {
        if (e.Kind != LiveEventKind::Excited)
            continue;
        ++excited;
        EXPECT_EQ(e.After.N, 2);
        EXPECT_NEAR(e.ElectronEv, 0.8013, 5e-5);
        EXPECT_NEAR(e.ElectronEv, 11 - (LevelEv(2) - LevelEv(1)), 1e-9);
        to2s += e.After.L == 0;
    }
    EXPECT_EQ(excited, 4000);
    ExpectShare(to2s, excited, 0.25, "2s");
}

TEST(ElectronImpact, TooLittleEnergyPasses)
{
    const std::vector<LiveEvent> events = Fired(Electrons(10.19), 6, 3);
    ASSERT_EQ(events.size(), 3u);
    for (const LiveEvent& e : events) {
        EXPECT_EQ(e.Kind, LiveEventKind::Passed);
        EXPECT_FALSE(e.HasPhoton);
        EXPECT_EQ(e.ElectronEv, 10.19);
    }
}

// Which level: in proportion to 1/n³ among those it can afford, and the
// continuum (E − I)/(2·Ry) above the ionisation energy (worked out here).
TEST(ElectronImpact, LevelsByOneOverNCubedAndTheContinuumBeyond)
{
    for (const double ev : {12.5, 13.3, 30.0}) {
        std::vector<double> weights(12, 0);  // [n] for n = 2..10, [11] the continuum
        double total = 0;
        for (int n = 2; n <= 10; ++n)
            if (LevelEv(n) - LevelEv(1) <= ev)
                total += weights[n] = 1.0 / (n * n * n);
        if (ev > RydbergH)
            total += weights[11] = (ev - RydbergH) / (2 * RydbergH);
        const int particles = 20000;
        std::vector<int64_t> counts(12, 0);
        for (const LiveEvent& e : Fired(Electrons(ev), 7, particles)) {
            if (e.Kind == LiveEventKind::Excited)
                ++counts[e.After.N];
            if (e.Kind == LiveEventKind::Ionised) {
                ++counts[11];
                EXPECT_NEAR(e.ElectronEv, ev - RydbergH, 1e-9) << "the incoming electron keeps the rest";
            }
        }
        for (int k = 2; k <= 11; ++k)
            ExpectShare(counts[k], particles, weights[k] / total, std::to_string(ev) + " eV to " + std::to_string(k));
    }
}

// Each step starts where the one before ended, and the energy adds up: a
// line's photon the levels' difference, two photons together the 2s–1s gap.
TEST(Cascades, EveryStepFollowsOnAndEnergyAddsUp)
{
    for (const LiveSource source : {LiveSource::Photons, LiveSource::WhiteLight, LiveSource::Electrons}) {
        LiveSettings s = source == LiveSource::Electrons ? Electrons(30) : Photons(50);
        s.Source = source;
        LiveAtom atom(s, 8);
        State now = GroundState;
        for (int i = 0; i < 3000; ++i) {
            const std::vector<LiveEvent>& events = atom.Fire();
            for (size_t k = 0; k < events.size(); ++k) {
                const LiveEvent& e = events[k];
                ASSERT_EQ(e.Before, now) << LiveEventName(e.Kind);
                now = e.After;
                if (e.Kind == LiveEventKind::Emitted) {
                    EXPECT_NEAR(e.Photon.EnergyEv, LevelEv(e.Before.N) - LevelEv(e.After.N), 1e-10);
                    EXPECT_NEAR(e.Photon.VacuumNm, LineNm(e.Before.N, e.After.N), 1e-9 * e.Photon.VacuumNm);
                    EXPECT_EQ(std::abs(e.Before.L - e.After.L), 1);
                }
                if (e.Kind == LiveEventKind::TwoPhotons) {
                    // The pair, one after the other at one time.
                    ASSERT_LT(k + 1, events.size());
                    const LiveEvent& other = events[++k];
                    ASSERT_EQ(other.Kind, LiveEventKind::TwoPhotons);
                    EXPECT_EQ(other.TimeS, e.TimeS);
                    EXPECT_NEAR(e.Photon.EnergyEv + other.Photon.EnergyEv, LevelEv(2) - LevelEv(1), 1e-10);
                }
            }
            EXPECT_EQ(atom.Now(), GroundState) << "one at a time, the atom rests between particles";
        }
    }
}

// The first step down from an upper state, counted over many absorptions,
// against each channel's share of the rates worked out here.
TEST(Branching, CountedDecaysFollowTheRates)
{
    for (const int upper : {3, 4, 5}) {
        const std::vector<LiveEvent> events = Fired(Photons(LineNm(upper, 1)), 10 + upper, 20000);
        std::map<int, int64_t> firstStep;  // by the state reached: 10·n + l
        int64_t absorbed = 0;
        for (size_t i = 0; i + 1 < events.size(); ++i)
            if (events[i].Kind == LiveEventKind::Absorbed) {
                ++absorbed;
                ASSERT_EQ(events[i + 1].Kind, LiveEventKind::Emitted);
                ++firstStep[10 * events[i + 1].After.N + events[i + 1].After.L];
            }
        ASSERT_EQ(absorbed, 20000);
        double total = 0;
        std::map<int, double> rates;
        for (int n = 1; n < upper; ++n)
            for (const int l : {0, 2})
                if (l < n)
                    total += rates[10 * n + l] = double(ref::HydrogenRate(upper, 1, n, l));
        for (const auto& [to, rate] : rates)
            ExpectShare(firstStep[to], absorbed, rate / total, std::to_string(upper) + "p to " + std::to_string(to));
    }
}

// From 3p, 88.2 % to 1s and 11.8 % to 2s, as Wiese & Fuhr's rates give.
TEST(Branching, ThreePAsPublished)
{
    const std::vector<LiveEvent> events = Fired(Photons(102.5729), 21, 20000);
    int64_t toGround = 0, to2s = 0;
    for (size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].Kind == LiveEventKind::Absorbed) {
            toGround += events[i + 1].After == GroundState;
            to2s += events[i + 1].After == State{2, 0};
        }
    ExpectShare(toGround, toGround + to2s, 1.6725e8 / (1.6725e8 + 2.2449e7), "3p to 1s");
}

// The time an excited state waits: exponential with the lifetime, its mean
// within 3 standard errors (σ = τ/√N): 2p 1.596 ns; 2s 0.1216 s.
TEST(Lifetimes, TheWaitsAverageTheLifetime)
{
    // One at a time: each photon comes once the atom rests again.
    const std::vector<LiveEvent> all = Fired(Photons(121.5684), 31, 20000);
    double waits = 0;
    int64_t count = 0;
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].Kind == LiveEventKind::Absorbed) {
            waits += all[i + 1].TimeS - all[i].TimeS;
            ++count;
        }
    EXPECT_EQ(count, 20000);
    const double tau2p = 1 / 6.2649e8;
    EXPECT_NEAR(waits / count, tau2p, 3 * tau2p / std::sqrt(count));

    double metastable = 0;
    int64_t decays = 0;
    const std::vector<LiveEvent> slow = Fired(Electrons(11), 32, 20000);
    for (size_t i = 0; i + 1 < slow.size(); ++i)
        if (slow[i].Kind == LiveEventKind::Excited && slow[i].After == State{2, 0}) {
            ASSERT_EQ(slow[i + 1].Kind, LiveEventKind::TwoPhotons);
            metastable += slow[i + 1].TimeS - slow[i].TimeS;
            ++decays;
        }
    const double tau2s = 1 / 8.22458;
    ASSERT_GT(decays, 4000);
    EXPECT_NEAR(metastable / decays, tau2s, 3 * tau2s / std::sqrt(double(decays)));
}

// The two photons' shares y of the 2s–1s energy in ten bins, against the
// chance each bin has under Nussbaumer & Schmutz's fit (integrated here).
TEST(TwoPhotons, SharesFollowTheCitedSpectrum)
{
    auto spectrum = [](double y) {
        const double w = y * (1 - y);
        return 202.0 * (w * (1 - std::pow(4 * w, 0.8)) + 0.88 * std::pow(w, 1.53) * std::pow(4 * w, 0.8));
    };
    std::vector<double> chance(10, 0);
    double total = 0;
    for (int i = 0; i < 100000; ++i) {
        const double y = (i + 0.5) / 100000;
        chance[static_cast<size_t>(y * 10)] += spectrum(y);
        total += spectrum(y);
    }
    std::vector<int64_t> counts(10, 0);
    int64_t photons = 0;
    const double gap = LevelEv(2) - LevelEv(1);
    for (const LiveEvent& e : Fired(Electrons(11), 41, 40000))
        if (e.Kind == LiveEventKind::TwoPhotons) {
            ++counts[static_cast<size_t>(std::min(9.0, e.Photon.EnergyEv / gap * 10))];
            ++photons;
        }
    ASSERT_GT(photons, 15000);
    for (size_t k = 0; k < 10; ++k)
        ExpectShare(counts[k], photons, chance[k] / total, "y bin " + std::to_string(k));
}

// The caught electron goes into level n with chance ∝ 1/(n³ hν), hν = E_e + I_n
// (Kramers): for slow electrons (electron impact) almost ∝ 1/n.
TEST(Recombination, LevelsFollowKramers)
{
    for (const LiveSettings& s : {Electrons(30), Photons(50)}) {
        std::vector<int64_t> counts(11, 0);
        int64_t caught = 0;
        double electron = -1;
        for (const LiveEvent& e : Fired(s, 51, 20000))
            if (e.Kind == LiveEventKind::Recombined) {
                ++counts[e.After.N];
                ++caught;
                electron = e.ElectronEv;
            }
        ASSERT_GT(caught, 5000);
        std::vector<double> weights(11, 0);
        double total = 0;
        for (int n = 1; n <= 10; ++n)
            total += weights[n] = 1 / (double(n) * n * n * (electron + RydbergH / (n * n)));
        for (int n = 1; n <= 10; ++n)
            ExpectShare(counts[n], caught, weights[n] / total, "caught into " + std::to_string(n));
    }
}

// Where two upper states share one wavelength: 2p → 3d and 3s at Hα, by
// their absorption oscillator strengths (0.6958 and 0.01359).
TEST(Absorption, TwoUpperStatesByTheirStrengths)
{
    int64_t to3s = 0;
    const int trials = 6000;
    for (int seed = 0; seed < trials; ++seed) {
        const std::vector<LiveEvent> events = Fired(Photons(LineNm(3, 2), {2, 1}), 1000 + seed, 1);
        ASSERT_EQ(events.front().Kind, LiveEventKind::Absorbed);
        to3s += events.front().After == State{3, 0};
    }
    ExpectShare(to3s, trials, 0.013589 / (0.013589 + 0.69580), "2p to 3s");
}

// A steady stream: an atom still excited when the next particle comes meets
// it in that state. 2s lives 0.12 s, so at 1000 photons a second some hundred
// pass it by before it decays; the mean of that count is rate·τ.
TEST(Stream, AnExcitedAtomMeetsTheNextParticles)
{
    LiveSettings s = Photons(40000, {2, 0});
    s.Rate = 1000;
    double met = 0;
    const int runs = 400;
    for (int seed = 0; seed < runs; ++seed) {
        LiveAtom atom(s, 5000 + seed);
        bool decayed = false;
        double lastArrival = -1;
        while (!decayed) {
            for (const LiveEvent& e : atom.Fire()) {
                if (e.Kind == LiveEventKind::Passed) {
                    EXPECT_GT(e.TimeS, lastArrival);
                    lastArrival = e.TimeS;
                    if (e.Before == State{2, 0})
                        ++met;
                }
                if (e.Kind == LiveEventKind::TwoPhotons)
                    decayed = true;
            }
        }
    }
    // The number of arrivals during an exponential wait is geometric: its
    // mean λτ + 1 (the first arrives at 0), its standard deviation about λτ.
    const double mean = 1000 / 8.22458 + 1;
    EXPECT_NEAR(met / runs, mean, 3 * mean / std::sqrt(runs));
}

TEST(Stream, OneAtATimeEachParticleMeetsTheRestedAtom)
{
    // Hα is taken in from 2s only: at rate 0 only the first photon finds it there.
    const std::vector<LiveEvent> events = Fired(Photons(LineNm(3, 2), {2, 0}), 61, 200);
    int64_t absorbed = 0;
    for (const LiveEvent& e : events) {
        absorbed += e.Kind == LiveEventKind::Absorbed;
        if (e.Particle > 1 && e.HasSource) {
            EXPECT_EQ(e.Before, GroundState);
        }
    }
    EXPECT_EQ(events.front().Kind, LiveEventKind::Absorbed);
    EXPECT_EQ(absorbed, 1);
}

// White light: wavelengths spread evenly over its range, nothing favoured;
// from 1s the part below the series limit ionises.
TEST(WhiteLight, EvenInWavelengthOverItsRange)
{
    LiveSettings s;
    s.Source = LiveSource::WhiteLight;
    s.WhiteFromNm = 50;
    s.WhiteToNm = 150;
    const int particles = 20000;
    int64_t below = 0, ionised = 0;
    std::vector<int64_t> quarters(4, 0);
    for (const LiveEvent& e : Fired(s, 71, particles)) {
        if (!e.HasSource)
            continue;
        ASSERT_TRUE(e.HasPhoton);
        const double nm = e.Photon.VacuumNm;
        ASSERT_GE(nm, 50);
        ASSERT_LT(nm, 150);
        ++quarters[static_cast<size_t>((nm - 50) / 25)];
        below += nm < 1e9 / RH;
        ionised += e.Kind == LiveEventKind::Ionised;
    }
    EXPECT_EQ(below, ionised);
    for (const int64_t q : quarters)
        ExpectShare(q, particles, 0.25, "a quarter of the range");
}

// Chance is the seed's alone: a run again gives the same log, another seed
// another log, and the log of this run has the same digest on x86-64, ARM
// and WebAssembly (the digest changes only when the rules do).
TEST(SameSeed, SameLogOnEveryProcessor)
{
    LiveSettings s = Electrons(30);
    s.Rate = LiveMaxRate;
    const std::string first = LiveCsv(Fired(s, 2718, 500));
    EXPECT_EQ(first, LiveCsv(Fired(s, 2718, 500)));
    EXPECT_NE(first, LiveCsv(Fired(s, 2719, 500)));
    LiveSettings white;
    white.Source = LiveSource::WhiteLight;
    const std::string log = first + LiveCsv(Fired(white, 31415, 3000));
    uint64_t digest = 14695981039346656037u;  // FNV-1a, 64 bits
    for (const unsigned char ch : log)
        digest = (digest ^ ch) * 1099511628211u;
    EXPECT_EQ(digest, 0x94d0259532b600d2u) << "digest " << std::hex << digest;
}

TEST(Settings, OutOfRangeIsRefusedWithASentence)
{
    struct Case {
        const char* Name;
        void (*Spoil)(LiveSettings&);
    };
    const Case cases[] = {
        {"gas", [](LiveSettings& s) { s.Gas = static_cast<Gas>(9); }},
        {"source", [](LiveSettings& s) { s.Source = static_cast<LiveSource>(3); }},
        {"short", [](LiveSettings& s) { s.Nm = 0.999; }},
        {"long", [](LiveSettings& s) { s.Nm = 50000.01; }},
        {"nan", [](LiveSettings& s) { s.Nm = NAN; }},
        {"electron", [](LiveSettings& s) { s.ElectronEv = 30.001; }},
        {"negative", [](LiveSettings& s) { s.ElectronEv = -0.001; }},
        {"narrow", [](LiveSettings& s) { s.ToleranceNm = 0.0009; }},
        {"wide", [](LiveSettings& s) { s.ToleranceNm = 10.01; }},
        {"white", [](LiveSettings& s) { s.WhiteFromNm = s.WhiteToNm; }},
        {"rate", [](LiveSettings& s) { s.Rate = -1; }},
        {"resolution", [](LiveSettings& s) { s.ResolutionNm = 11; }},
        {"state", [](LiveSettings& s) { s.Start = {2, 2}; }},
    };
    for (const Case& c : cases) {
        LiveSettings s;
        c.Spoil(s);
        EXPECT_FALSE(LiveSettingsFault(s).empty()) << c.Name;
        EXPECT_THROW(LiveAtom(s, 1), std::invalid_argument) << c.Name;
    }
    LiveSettings ion = Electrons(120);
    ion.Gas = Gas::HeliumIon;  // 30 eV × Z²
    EXPECT_TRUE(LiveSettingsFault(ion).empty());
    ion.ElectronEv = 120.01;
    EXPECT_FALSE(LiveSettingsFault(ion).empty());
}

}  // namespace
