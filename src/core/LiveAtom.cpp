// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveAtom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zelbrin::atom {

namespace {

// Plays one atom as a timeline in which arriving particles alternate with decays. Fire sends a
// particle through Photon or Electron, which append events and pass a changed state on to
// EnterState, where the wait for the next decay is drawn; DecaysUntil then plays the decays due
// before the next arrival. These steps share state_, the clock now_ and the random stream chance_,
// so the order of the draws is part of what a seed gives.
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double AirFromNm = AirWavelengthFromM * 1e9;

bool Within(double v, double from, double to) { return v >= from && v <= to; }  // false for NaN

// Tested first by LiveSettingsFault, because the electrons' limit there is worked out from the
// gas.
bool KnownGas(Gas gas)
{
    return std::find(std::begin(Gases), std::end(Gases), gas) != std::end(Gases);
}

bool KnownSource(LiveSource source)
{
    return source == LiveSource::Photons || source == LiveSource::WhiteLight || source == LiveSource::Electrons;
}

double Cube(double n) { return n * n * n; }

}  // namespace

// For a charge of 2 the limit is 30 × 4 = 120 eV.
double LiveElectronMaxEv(Gas gas)
{
    const double z = ChargeOf(gas);
    return LiveElectronMaxEvHydrogen * z * z;
}

// Gives the first fault found, as a view of a string literal, so it stays valid. NaN fails each of
// the range checks.
std::string_view LiveSettingsFault(const LiveSettings& s)
{
    if (!KnownGas(s.Gas))
        return "no such gas";
    if (!KnownSource(s.Source))
        return "no such source";
    if (!Within(s.Nm, LiveMinNm, LiveMaxNm))
        return "the photons' wavelength must be 1 to 50000 nm";
    if (!Within(s.ElectronEv, 0, LiveElectronMaxEv(s.Gas)))
        return "the electrons' energy must be 0 to 30 eV times Z squared";
    if (!Within(s.ToleranceNm, LiveMinToleranceNm, LiveMaxToleranceNm))
        return "the tolerance must be 0.001 to 10 nm";
    // The ends must differ: 10 to 10 nm is refused, and so is a reversed range.
    if (!Within(s.WhiteFromNm, LiveMinNm, LiveMaxNm) || !Within(s.WhiteToNm, LiveMinNm, LiveMaxNm) ||
        !(s.WhiteFromNm < s.WhiteToNm))
        return "white light must span a range within 1 to 50000 nm";
    if (!Within(s.Rate, 0, LiveMaxRate))
        return "the rate must be 0 to 100000 particles a second";
    if (!Within(s.ResolutionNm, 0, LiveMaxResolutionNm))
        return "the detectors' resolution must be 0 to 10 nm";
    // Photon and Electron use the state's N as an index into Levels, so a free start is refused.
    if (!IsBound(s.Start))
        return "the atom must start in a state from 1s to 10m";
    return {};
}

double LiveVacuumNm(const LiveSettings& settings)
{
    if (!settings.Air)
        return settings.Nm;
    const double vacuum = VacuumWavelengthOfAir(settings.Nm * 1e-9) * 1e9;
    // Where the result does not lie above the limit for air, Nm is taken to be a vacuum wavelength
    // already.
    return vacuum > AirFromNm ? vacuum : settings.Nm;
}

std::string_view LiveEventName(LiveEventKind kind)
{
    switch (kind) {
    case LiveEventKind::Absorbed: return "absorbed";
    case LiveEventKind::Passed: return "passed";
    case LiveEventKind::Excited: return "excited";
    case LiveEventKind::Ionised: return "ionised";
    case LiveEventKind::Emitted: return "emitted";
    case LiveEventKind::TwoPhotons: return "two-photon";
    case LiveEventKind::Recombined: return "recombined";
    }
    return {};
}

// What depends on the gas alone, laid out for direct lookup by level or by StateIndex. Lines is
// filled only where upper > lower.
struct LiveAtom::Tables {
    double Levels[MaxLevel + 1] = {};  // eV
    struct Line {
        double EnergyEv = 0, VacuumNm = 0, AirNm = 0;  // AirNm 0: none
    };
    Line Lines[MaxLevel + 1][MaxLevel + 1];  // [upper][lower]
    std::vector<std::vector<atom::Decay>> Decays;  // by StateIndex
    std::vector<double> DecayRates;
    std::vector<double> DecayWeights[StateCount];  // each decay's rate, for Pick

    explicit Tables(Gas gas)
    {
        for (int32_t n = MinLevel; n <= MaxLevel; ++n)
            Levels[n] = LevelEnergyEv(gas, n);
        for (int32_t upper = MinLevel + 1; upper <= MaxLevel; ++upper)
            for (int32_t lower = MinLevel; lower < upper; ++lower) {
                const Transition t = TransitionOf(gas, upper, lower);
                Lines[upper][lower] = {t.EnergyEv, t.VacuumWavelengthM * 1e9, t.HasAirWavelength ? t.AirWavelengthM * 1e9 : 0};
            }
        // The vectors grow in index order, so a position in them is the StateIndex.
        for (int32_t index = 0; index < StateCount; ++index) {
            Decays.push_back(DecaysOf(gas, StateAt(index)));
            double total = 0;
            for (const atom::Decay& decay : Decays.back()) {
                // Kept in the order of Decays, so the position Pick returns also finds the decay.
                DecayWeights[index].push_back(decay.Rate);
                total += decay.Rate;
            }
            // A state without decays gets 0, which EnterState turns into an endless wait.
            DecayRates.push_back(total);
        }
    }
};

// All the gases' tables are built on the first call and last as long as the program, so each atom
// can keep a plain pointer to its own.
const LiveAtom::Tables& LiveAtom::TablesOf(Gas gas)
{
    static const Tables hydrogen(Gas::Hydrogen), deuterium(Gas::Deuterium), helium(Gas::HeliumIon),
        lithium(Gas::LithiumIon);
    switch (gas) {
    case Gas::Deuterium: return deuterium;
    case Gas::HeliumIon: return helium;
    case Gas::LithiumIon: return lithium;
    default: return hydrogen;
    }
}

namespace {

// Returns its argument so that it can wrap the initialiser of settings_, the first member: bad
// settings throw before the other members are set up.
const LiveSettings& Checked(const LiveSettings& settings)
{
    if (const std::string_view fault = LiveSettingsFault(settings); !fault.empty())
        throw std::invalid_argument(std::string(fault));
    return settings;
}

}  // namespace

// The initialisers rely on the order of the members: photonInAir_ reads photonVacuumNm_, which is
// declared before it. The two Chance objects share the seed but use streams 0 and 1.
LiveAtom::LiveAtom(const LiveSettings& settings, uint64_t seed)
    : settings_(Checked(settings)), tables_(&TablesOf(settings.Gas)), photonVacuumNm_(LiveVacuumNm(settings)),
      photonInAir_(settings.Air && photonVacuumNm_ > AirFromNm), chance_(seed, 0), detector_(seed, 1),
      state_(settings.Start)
{
    // Draws the starting state's first wait, counted from time 0.
    EnterState(settings.Start);
}

const std::vector<LiveEvent>& LiveAtom::Fire()
{
    events_.clear();
    ++fired_;
    const double at = nextArrival_;
    DecaysUntil(at, false);
    now_ = at;
    switch (settings_.Source) {
    case LiveSource::Photons:
        Photon(photonVacuumNm_, photonInAir_);
        break;
    case LiveSource::WhiteLight:
        // With 10 to 2000 nm, a draw of 0.5 gives 1005 nm. The range is in vacuum, hence false.
        Photon(settings_.WhiteFromNm + (settings_.WhiteToNm - settings_.WhiteFromNm) * chance_.Uniform(), false);
        break;
    case LiveSource::Electrons:
        Electron(settings_.ElectronEv);
        break;
    }
    if (settings_.Rate > 0) {
        // At a rate of 100 the gaps average 0.01 s.
        nextArrival_ = at + chance_.Exponential(settings_.Rate);
        // Decays before the next arrival belong to this call's events. One due later stays
        // pending, and the next particle meets the atom still excited.
        DecaysUntil(nextArrival_, false);
    } else {
        DecaysUntil(Infinity, true);
        // The next particle comes at the moment of the last event, once no decay is left.
        nextArrival_ = now_;
    }
    return events_;
}

// Copies state_ as the state before, so call it before state_ changes. The reference holds only
// until the next Add, which may move the events.
LiveEvent& LiveAtom::Add(LiveEventKind kind, State after)
{
    LiveEvent& e = events_.emplace_back();
    e.Particle = fired_;
    e.TimeS = now_;
    e.Kind = kind;
    e.Source = settings_.Source;
    e.Before = state_;
    e.After = after;
    return e;
}

LivePhoton LiveAtom::MakePhoton(double energyEv, double vacuumNm)
{
    LivePhoton p;
    p.EnergyEv = energyEv;
    p.VacuumNm = vacuumNm;
    p.AirNm = vacuumNm > AirFromNm ? AirWavelength(vacuumNm * 1e-9) * 1e9 : 0;
    // Only the reading is spread; the energy and both wavelengths stay exact. The draw is made at
    // resolution 0 too, where it adds nothing.
    p.RecordedVacuumNm = vacuumNm + settings_.ResolutionNm * detector_.Normal();
    return p;
}

LivePhoton LiveAtom::LinePhoton(int32_t upper, int32_t lower)
{
    const Tables::Line& line = tables_->Lines[upper][lower];
    LivePhoton p = MakePhoton(line.EnergyEv, line.VacuumNm);
    // Takes the table's air wavelength, the same number that Photon compares with.
    p.AirNm = line.AirNm;
    return p;
}

// For n = 2 the weights are 1 and 3, so l = 1 comes up three times in four. This overwrites
// weights_, so a caller must have finished its own pick first.
State LiveAtom::PickL(int32_t n)
{
    weights_.clear();
    for (int32_t l = 0; l < n; ++l)
        weights_.push_back(2.0 * l + 1);
    return {n, static_cast<int32_t>(chance_.Pick(weights_))};
}

// The wait starts at now_, so the clock must already stand at the time of the step. A free state
// has no StateIndex to look up and gets no decay.
void LiveAtom::EnterState(State state)
{
    state_ = state;
    const double rate = IsBound(state) ? tables_->DecayRates[static_cast<size_t>(StateIndex(state))] : 0;
    nextDecay_ = rate > 0 ? now_ + chance_.Exponential(rate) : Infinity;
}

void LiveAtom::Photon(double vacuumNm, bool inAir)
{
    const double energy = PhotonEnergyEv(vacuumNm * 1e-9);
    const int32_t n = state_.N, l = state_.L;
    // Bound levels are negative, so the sign is turned to give the energy needed to free the
    // electron.
    const double ionisation = -tables_->Levels[n];
    if (energy > ionisation) {
        // RecordedVacuumNm stays 0, as no detector catches a photon that is taken in.
        LivePhoton taken;
        taken.EnergyEv = energy;
        taken.VacuumNm = vacuumNm;
        taken.AirNm = vacuumNm > AirFromNm ? AirWavelength(vacuumNm * 1e-9) * 1e9 : 0;
        Ionise(energy, energy - ionisation, 0, true, taken);
        return;
    }
    // The jumps up within the tolerance, compared as the photon is given.
    const double given = inAir ? settings_.Nm : vacuumNm;
    std::vector<State> reachable;
    weights_.clear();
    for (int32_t upper = n + 1; upper <= MaxLevel; ++upper) {
        const Tables::Line& line = tables_->Lines[upper][n];
        // A line without an air wavelength is compared by its vacuum one.
        const double shown = inAir && line.AirNm > 0 ? line.AirNm : line.VacuumNm;
        if (!(std::fabs(given - shown) <= settings_.ToleranceNm))
            continue;
        // From l = 0 the lower choice is −1, which IsBound drops. From 2p, level 3 offers 3s and
        // 3d.
        for (const int32_t to : {l - 1, l + 1})
            if (IsBound({upper, to})) {
                reachable.push_back({upper, to});
                weights_.push_back(OscillatorStrength(state_, {upper, to}));
            }
    }
    // Also the way out from the top level, which has no jumps above it. The state is not entered
    // again, so the pending decay keeps its time.
    if (reachable.empty()) {
        LiveEvent& e = Add(LiveEventKind::Passed, state_);
        e.HasSource = true;
        e.SourceEv = energy;
        e.HasPhoton = true;
        e.Photon = MakePhoton(energy, vacuumNm);
        return;
    }
    const State to = reachable[chance_.Pick(weights_)];
    LiveEvent& e = Add(LiveEventKind::Absorbed, to);
    e.HasSource = true;
    e.SourceEv = energy;
    e.HasPhoton = true;
    // The photon's own energy, which may differ from the line's within the tolerance.
    e.Photon.EnergyEv = energy;
    e.Photon.VacuumNm = vacuumNm;
    e.Photon.AirNm = vacuumNm > AirFromNm ? AirWavelength(vacuumNm * 1e-9) * 1e9 : 0;
    EnterState(to);
}

void LiveAtom::Electron(double energyEv)
{
    const int32_t n = state_.N;
    const double ionisation = -tables_->Levels[n];
    const double rydberg = -tables_->Levels[1];
    // Weights of the levels above, then of the continuum, last.
    weights_.clear();
    // A level out of reach keeps a weight of 0 rather than being left out, so that a position
    // still gives its level.
    for (int32_t upper = n + 1; upper <= MaxLevel; ++upper)
        weights_.push_back(tables_->Levels[upper] - tables_->Levels[n] <= energyEv ? 1 / Cube(upper) : 0);
    // From 1s with twice the ionisation energy this is 1/2, against 1/8 for level 2.
    weights_.push_back(energyEv > ionisation ? (energyEv - ionisation) / (2 * rydberg) : 0);
    double total = 0;
    for (const double w : weights_)
        total += w;
    // With no level in reach there is nothing to pick from; the electron goes on with all its
    // energy.
    if (!(total > 0)) {
        LiveEvent& e = Add(LiveEventKind::Passed, state_);
        e.HasSource = true;
        e.SourceEv = energyEv;
        e.HasElectron = true;
        e.ElectronEv = energyEv;
        return;
    }
    const size_t pick = chance_.Pick(weights_);
    // The last place is the continuum. From the top level it is the only one.
    if (pick + 1 == weights_.size()) {
        Ionise(energyEv, 0, energyEv - ionisation, false, {});
        return;
    }
    const int32_t upper = n + 1 + static_cast<int32_t>(pick);
    const State to = PickL(upper);
    LiveEvent& e = Add(LiveEventKind::Excited, to);
    e.HasSource = true;
    e.SourceEv = energyEv;
    e.HasElectron = true;
    // Not below 0, since levels costing more than energyEv had a weight of 0.
    e.ElectronEv = energyEv - (tables_->Levels[upper] - tables_->Levels[n]);
    EnterState(to);
}

// A photon frees the electron, which carries the surplus; an electron frees
// it slow and keeps the surplus itself. Either way it is caught again at once.
void LiveAtom::Ionise(double sourceEv, double leavesEv, double electronKeepsEv, bool byPhoton, const LivePhoton& photon)
{
    LiveEvent& e = Add(LiveEventKind::Ionised, FreeState);
    e.HasSource = true;
    e.SourceEv = sourceEv;
    e.HasPhoton = byPhoton;
    e.Photon = photon;
    e.HasElectron = true;
    e.ElectronEv = byPhoton ? leavesEv : electronKeepsEv;
    // Set before Recombine, so that its event starts from the free state. The clock does not move
    // between the two.
    state_ = FreeState;
    Recombine(leavesEv);
}

void LiveAtom::Recombine(double electronEv)
{
    weights_.clear();
    // The energy is not negative and the levels are, so the divisor stays above 0. For a slow
    // electron at 0 eV the weights go as 1/n, as the levels go as 1/n²: level 1 is twice as likely
    // as level 2.
    for (int32_t n = MinLevel; n <= MaxLevel; ++n)
        weights_.push_back(1 / (Cube(n) * (electronEv - tables_->Levels[n])));
    const int32_t n = MinLevel + static_cast<int32_t>(chance_.Pick(weights_));
    const State to = PickL(n);
    const double energy = electronEv - tables_->Levels[n];
    LiveEvent& e = Add(LiveEventKind::Recombined, to);
    e.HasPhoton = true;
    e.Photon = MakePhoton(energy, PhotonVacuumWavelengthM(energy) * 1e9);
    e.HasElectron = true;
    e.ElectronEv = electronEv;
    EnterState(to);
}

void LiveAtom::DecaysUntil(double until, bool untilRest)
{
    // The test against Infinity ends the loop at rest, when untilRest sets no time limit.
    while (IsBound(state_) && nextDecay_ < Infinity && (untilRest || nextDecay_ < until))
        Decay();
}

void LiveAtom::Decay()
{
    // The clock moves first: the events take their time from it, and EnterState counts the next
    // wait from it.
    now_ = nextDecay_;
    const size_t index = static_cast<size_t>(StateIndex(state_));
    const atom::Decay& c = tables_->Decays[index][chance_.Pick(tables_->DecayWeights[index])];
    if (c.TwoPhotons) {
        // One photon's share y from the spectrum (its largest value at ½),
        // by rejection; the other takes the rest.
        const double peak = TwoPhotonSpectrum(0.5);
        double y = 0.5;
        do
            y = chance_.OpenUniform();
        while (!(chance_.Uniform() * peak < TwoPhotonSpectrum(y)));
        const double gap = tables_->Lines[state_.N][c.To.N].EnergyEv;
        // Both events carry the same time and the same state before, because state_ changes only
        // after the loop. Shares of 0.3 and 0.7 add up to the whole gap.
        for (const double share : {y, 1 - y}) {
            LiveEvent& e = Add(LiveEventKind::TwoPhotons, c.To);
            e.HasPhoton = true;
            e.Photon = MakePhoton(share * gap, PhotonVacuumWavelengthM(share * gap) * 1e9);
        }
    } else {
        LiveEvent& e = Add(LiveEventKind::Emitted, c.To);
        e.HasPhoton = true;
        e.Photon = LinePhoton(state_.N, c.To.N);
    }
    EnterState(c.To);
}

}  // namespace zelbrin::atom
