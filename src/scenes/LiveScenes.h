// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live atom as scenes: the ring at the atom's level, the ladder with its
// states by l and the jumps as they happen, the source with the detector
// straight through and the one to the side and the particles on their way,
// and the bench's strip filling with counts. Each builder takes its settings
// and what the simulation did (LiveAtom.h's events, LiveMeasure.h's tally);
// none runs the simulation.
#include <cstdint>
#include <span>
#include <vector>

#include "LiveAtom.h"
#include "LiveMeasure.h"
#include "Scene.h"
#include "SpectrumScenes.h"
#include "Style.h"

namespace zelbrin::scenes {

// The state's name as a scene text ("%1p" with n), and the letter of l.
TextId StateText(atom::State state);
TextId LetterText(int32_t l);

// The ring: the classic wave at the state's n, whole (the explorer's ring
// without its words), under the state's name and n, over its lifetime and
// the note that the display is slowed down. Free: no wave, the nucleus alone.
struct LiveRingSettings {
    atom::Gas Gas = atom::Gas::Hydrogen;
    atom::State State = atom::GroundState;
    double Phase = 0;
    SceneLook Look;
};
Scene LiveRingScene(int32_t width, int32_t height, const LiveRingSettings& settings);

// A jump the ladder draws: a step of the log that moves the atom, two
// photons of one decay as one jump (the other photon's energy beside it).
struct LiveJump {
    atom::LiveEvent Step;
    double SecondPhotonEv = 0;
};
// The jumps of these events in order: every step but a passing particle.
std::vector<LiveJump> LiveJumps(std::span<const atom::LiveEvent> events);

// The ladder (AtomScenes' LadderScene, its own jump words left out) with the
// states of each level in columns by l (s p d f …, all l of one n at one
// energy), the atom's state marked and named, and the jumps from state to
// state: up for a photon taken in or an electron's lift, down for a photon
// given off, to and from above the limit for freed and caught; the last
// boldest, its words (energies, the photon's wavelengths) and a key under
// the inset.
// At most the last LiveLadderJumps of the jumps are drawn: a particle's
// whole story (ionised, caught into 10, nine steps down) and no more.
inline constexpr size_t LiveLadderJumps = 12;
struct LiveLadderSettings {
    atom::Gas Gas = atom::Gas::Hydrogen;
    atom::State State = atom::GroundState;
    std::vector<LiveJump> Jumps;  // the last particle's, say
    bool Air = false;  // the last photon's air wavelength too, where it has one
    SceneLook Look;
};
Scene LiveLadderScene(int32_t width, int32_t height, const LiveLadderSettings& settings);

// Where the ladder draws a state: its column of l and its height, on the
// main axis; a free electron above the limit, in the middle.
PointF LiveLadderPoint(int32_t width, int32_t height, const LiveLadderSettings& settings, atom::State state);

// A particle on its way: in from the source to the atom, on through to the
// detector straight ahead, or out to the detector at the side; Along from
// 0 at its start to 1 at its end.
struct LiveFlight {
    enum class Path { In, Through, Side };
    Path Way = Path::In;
    double Along = 0;
    bool Electron = false;
    double VacuumNm = 0;  // a photon's, for its colour (in air where it has one)
};

// The source at the left with what it fires, the atom in the middle with
// its gas and state, the detector straight through at the right and the
// one to the side above the atom, each with its count; the particles on
// their way; a key to them and the note that the display is slowed down.
struct LiveSetupSettings {
    atom::LiveSettings Atom;  // the gas and the source
    atom::State State = atom::GroundState;
    int64_t Passed = 0;       // counted straight through
    int64_t GivenOff = 0;     // counted to the side
    std::vector<LiveFlight> Flights;
    SceneLook Look;
};
Scene LiveSetupScene(int32_t width, int32_t height, const LiveSetupSettings& settings);

// The bench's strip (dark, its colours under it, true to scale) filling
// with one detector's counts: the side's lines as bars whose heights are
// their counts, the continua (two photons, caught electrons) on the same
// scale column by column, or what passed straight through; the scale and the
// detector's resolution written under it.
struct LiveStripSettings {
    atom::Gas Gas = atom::Gas::Hydrogen;
    bool Air = false;
    double FromNm = SpectrumDefaultFromNm;
    double ToNm = SpectrumDefaultToNm;
    bool Through = false;  // the detector straight through, else the one to the side
    double ResolutionNm = atom::LiveDefaultResolutionNm;
    SceneLook Look;
};
// The bench's settings the strip is drawn on, for its layout (SpectrumLayoutFor:
// the wavelength under a cursor).
SpectrumSettings LiveStripBench(const LiveStripSettings& settings);
Scene LiveStripScene(int32_t width, int32_t height, const LiveStripSettings& settings, const atom::LiveTally& counts);

// The count at the strip's top: the least 1, 2 or 5 × 10^k at or above the
// largest (1 for none).
double CountScaleTop(double largest);

// Measure and fit: each counted line's 1/λ (its mean recorded wavelength)
// against 1/n₁² − 1/n₂², with its uncertainty as a bar where it shows, the
// line FitRydberg fits through the origin, and R with its uncertainty
// beside the model's R∞ μ/mₑ; in air, the note on what air does to it.
struct LiveFitSettings {
    atom::Gas Gas = atom::Gas::Hydrogen;
    bool Air = false;
    double ResolutionNm = atom::LiveDefaultResolutionNm;
    SceneLook Look;
};
Scene LiveFitScene(int32_t width, int32_t height, const LiveFitSettings& settings, const atom::LiveTally& counts);

}  // namespace zelbrin::scenes
