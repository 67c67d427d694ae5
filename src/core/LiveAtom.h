// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live atom: one atom of a one-electron gas, struck by photons of one
// wavelength, by white light or by electrons, one particle after another,
// and what it does: takes a photon in or lets it pass, is lifted by an
// electron, is ionised and catches its electron again, and falls back down
// step by step, each step a photon. Real time, in seconds; chance from a
// seeded generator (Chance.h), so one seed gives one run on every processor.
//
// The rules, each the view can state in a sentence:
// - A photon is taken in only if its wavelength lies within the tolerance
//   of a jump up from the atom's state with l′ = l ± 1, compared in the
//   medium it is given in (in air where the bench shows air, 200 nm and
//   above); where several jumps lie within it, one is taken with chance in
//   proportion to its absorption oscillator strength f (2p → 3d 98 %,
//   2p → 3s 2 % at Hα). Above the state's ionisation energy it frees the
//   electron, which leaves with the surplus. Otherwise it passes.
// - An electron of energy E lifts the atom to any level n′ it can afford,
//   with chance in proportion to 1/n′³ (near-threshold excitation falls off
//   so, as oscillator strengths do: L. Vriens and A. H. M. Smeets, Phys. Rev.
//   A 22, 940 (1980)), then to each l′ in proportion to 2l′ + 1, and keeps
//   the rest. Above the ionisation energy I the same law goes on past the
//   limit, evenly per eV (the density of oscillator strength is continuous
//   across it: U. Fano and J. W. Cooper, Rev. Mod. Phys. 40, 441 (1968)):
//   levels near the limit lie 2 Ry/n³ apart and weigh 1/n³ each, 1/(2 Ry) a
//   volt, so ionisation weighs (E − I)/(2 Ry), Ry = Z² hcR∞ μ/mₑ. The freed
//   electron leaves slow (the energy is mostly shared unequally: C. B. Opal,
//   W. K. Peterson and E. C. Beaty, J. Chem. Phys. 55, 4100 (1971)) and the
//   incoming one keeps E − I.
// - The freed electron is caught again at once, into level n with chance in
//   proportion to 1/(n³ hν) (H. A. Kramers, Phil. Mag. 46, 836 (1923)) and
//   into each l in proportion to 2l + 1; its photon carries the electron's
//   energy and the level's binding energy, hν = E_e + I_n.
// - An excited state waits an exponential time with its decay rate
//   (Hydrogenic.h) and goes to a lower state chosen with chance in
//   proportion to each rate; 2s gives two photons sharing its energy, y and
//   1 − y of it, y drawn from TwoPhotonSpectrum.
// - White light: wavelengths spread evenly in nm (in vacuum) over its range,
//   nothing favoured.
// - Particles arrive one after another: at random times at a rate (a
//   steady stream, exponential gaps), an excited atom meeting the next one
//   in its state; or, at rate 0, one at a time, each once the atom has come
//   to rest in 1s. The first arrives at time 0 and meets the starting state.
// - The detectors: one straight through catches what passes, one to the
//   side every photon the atom gives off; each records a wavelength spread
//   by a normal distribution of the resolution's width (a stream of its own,
//   so the resolution changes nothing else).
// No stimulated emission, no electron that takes energy from an excited
// atom, no fine structure, no recoil of the atom as a whole.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Atom.h"
#include "Chance.h"
#include "Hydrogenic.h"

namespace zelbrin::atom {

enum class LiveSource { Photons, WhiteLight, Electrons };

// The settings' ranges (the front ends read them from scenes' Ranges.h).
inline constexpr double LiveMinNm = 1;
inline constexpr double LiveMaxNm = 50000;
inline constexpr double LiveElectronMaxEvHydrogen = 30;  // times Z²
inline constexpr double LiveMinToleranceNm = 0.001;
inline constexpr double LiveMaxToleranceNm = 10;
inline constexpr double LiveDefaultToleranceNm = 0.01;
inline constexpr double LiveMaxRate = 100000;  // particles per second
inline constexpr double LiveMaxResolutionNm = 10;
inline constexpr double LiveDefaultResolutionNm = 0.05;
// White light until another range is chosen: the bench's default strip.
inline constexpr double LiveDefaultWhiteFromNm = 10;
inline constexpr double LiveDefaultWhiteToNm = 2000;

// The electrons' largest energy for the gas: 30 eV × Z².
double LiveElectronMaxEv(Gas gas);

struct LiveSettings {
    atom::Gas Gas = Gas::Hydrogen;
    LiveSource Source = LiveSource::Photons;
    double Nm = 121.5684;        // the photons' wavelength, LiveMinNm to LiveMaxNm
    bool Air = false;            // Nm is in air (where it is 200 nm or more in vacuum)
    double ElectronEv = 11;      // the electrons' kinetic energy, 0 to LiveElectronMaxEv
    double ToleranceNm = LiveDefaultToleranceNm;
    double WhiteFromNm = LiveDefaultWhiteFromNm;  // white light, in vacuum
    double WhiteToNm = LiveDefaultWhiteToNm;
    double Rate = 0;             // particles per second; 0 one at a time
    double ResolutionNm = LiveDefaultResolutionNm;  // the detectors' standard deviation
    State Start = GroundState;
};

// What is wrong with the settings, in a sentence naming the setting and its
// range; empty when nothing is.
std::string_view LiveSettingsFault(const LiveSettings& settings);

// The photons' vacuum wavelength for the settings (Nm taken back from air
// where it is an air wavelength), in nm.
double LiveVacuumNm(const LiveSettings& settings);

enum class LiveEventKind { Absorbed, Passed, Excited, Ionised, Emitted, TwoPhotons, Recombined };
// The log's names: absorbed, passed, excited, ionised, emitted, two-photon, recombined.
std::string_view LiveEventName(LiveEventKind kind);

// A photon of an event, and what a detector made of it.
struct LivePhoton {
    double EnergyEv = 0;
    double VacuumNm = 0;
    double AirNm = 0;               // 0 where there is none (below 200 nm in vacuum)
    double RecordedVacuumNm = 0;    // as the detector that caught it read it
};

// One step. Source* only on the steps of the arriving particle (absorbed,
// passed, excited, ionised); the photon where one is taken in, passes or is
// given off; the electron's energy where one goes on (what an electron
// keeps, what a freed or caught electron carries).
struct LiveEvent {
    int64_t Particle = 0;  // the particle fired last, 1 for the first; 0 before any
    double TimeS = 0;      // since the first particle arrived
    LiveEventKind Kind = LiveEventKind::Passed;
    LiveSource Source = LiveSource::Photons;
    bool HasSource = false;
    double SourceEv = 0;
    State Before, After;
    bool HasPhoton = false;
    LivePhoton Photon;
    bool HasElectron = false;
    double ElectronEv = 0;
    // An emitted line's jump between levels; TwoPhotons and Recombined are
    // continua, not lines.
    bool IsLine() const { return Kind == LiveEventKind::Emitted; }
    // Whether the side detector caught its photon (the atom gave it off),
    // or the one straight through (it passed).
    bool GivenOff() const { return HasPhoton && (Kind == LiveEventKind::Emitted || Kind == LiveEventKind::TwoPhotons || Kind == LiveEventKind::Recombined); }
    bool PassedThrough() const { return Kind == LiveEventKind::Passed; }
};

class LiveAtom {
public:
    // Throws std::invalid_argument with LiveSettingsFault's sentence.
    LiveAtom(const LiveSettings& settings, uint64_t seed);

    // The next particle: what it does, then what the atom does until the
    // one after it arrives (one at a time: until the atom rests in 1s). The
    // events stay valid until the next call.
    const std::vector<LiveEvent>& Fire();

    State Now() const { return state_; }
    // The time of the atom's last event, and when the next particle comes.
    double TimeS() const { return now_; }
    double NextArrivalS() const { return nextArrival_; }
    int64_t Fired() const { return fired_; }
    const LiveSettings& Settings() const { return settings_; }

private:
    struct Tables;
    // The gas's levels, lines and decays, worked out once for each gas.
    static const Tables& TablesOf(Gas gas);

    void Photon(double vacuumNm, bool inAir);
    void Electron(double energyEv);
    void Ionise(double sourceEv, double leavesEv, double electronKeepsEv, bool byPhoton, const LivePhoton& photon);
    void Recombine(double electronEv);
    void EnterState(State state);
    void DecaysUntil(double until, bool untilRest);
    void Decay();
    LivePhoton MakePhoton(double energyEv, double vacuumNm);
    LivePhoton LinePhoton(int32_t upper, int32_t lower);
    LiveEvent& Add(LiveEventKind kind, State after);
    State PickL(int32_t n);

    LiveSettings settings_;
    const Tables* tables_;
    double photonVacuumNm_ = 0;  // the photons' wavelength in vacuum
    bool photonInAir_ = false;   // compared with the lines' air wavelengths
    Chance chance_;
    Chance detector_;
    State state_;
    double now_ = 0;
    double nextArrival_ = 0;
    double nextDecay_ = 0;
    int64_t fired_ = 0;
    std::vector<LiveEvent> events_;
    std::vector<double> weights_;
};

}  // namespace zelbrin::atom
