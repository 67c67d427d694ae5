// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ranges of every value a lesson takes, for every front end: the render
// tool's options, the page's controls (which read them from the core) and
// the builders, which clamp or refuse outside them.
#include <cstdint>

#include "Atom.h"
#include "OrbitDrawing.h"
#include "LiveAtom.h"

namespace zelbrin::scenes {

struct RealRange {
    double Min = 0;
    double Max = 0;
    double Step = 0;  // the finest step a control offers; 0 for any
    constexpr bool Contains(double v) const { return v >= Min && v <= Max; }  // false for NaN
};

struct WholeRange {
    int32_t Min = 0;
    int32_t Max = 0;
    constexpr bool Contains(int64_t v) const { return v >= Min && v <= Max; }
};

namespace range {
// The explorer's n: any from half a wavelength to the classic picture's
// largest, in hundredths.
inline constexpr RealRange QuantumNumber{0.5, 10, 0.01};
inline constexpr double DefaultQuantumNumber = zelbrin::DefaultQuantumNumber;
inline constexpr WholeRange Laps{1, 10};
inline constexpr RealRange CutDegrees{0, 360, 1};
// An angle once round on a slider, where 360 would be 0 again: the page's
// cut and the two waves' marker.
inline constexpr RealRange AngleOnceRound{0, 359, 1};
inline constexpr double DefaultMarkerDegrees = 45;
inline constexpr RealRange Unroll{0, 1, 0.05};
// The classic phase step, a twentieth of a period, for every lesson that breathes.
inline constexpr int32_t PhaseSteps = StepsPerPeriod;
// The atom's numbers: H, He⁺ and Li²⁺, levels 1 to 10 (0 is "none" where a
// level is optional).
inline constexpr WholeRange NuclearCharge{atom::MinNuclearCharge, atom::MaxNuclearCharge};
inline constexpr WholeRange Level{atom::MinLevel, atom::MaxLevel};
// The spectrum bench's strip, in nm, typed to a hundredth: at least
// NarrowestNm wide. Shown until another is chosen: every gas's ultraviolet
// lines (Li2+'s Lyman α at 13.5 nm), the visible band and hydrogen's Paschen.
inline constexpr RealRange SpectrumNm{1, 50000, 0.01};
inline constexpr double SpectrumNarrowestNm = 1;
inline constexpr double SpectrumDefaultFromNm = 10;
inline constexpr double SpectrumDefaultToNm = 2000;
// A cool gas's atoms: in the ground level or the first one above it, whose
// lines (Lyman's, Balmer's) a class knows.
inline constexpr WholeRange AbsorbingLevel{1, 2};
// A scene's width and height in pixels.
inline constexpr WholeRange SceneSide{1, 8192};
// The tone: one lap of the wave as one period, at 110 laps a second.
inline constexpr int32_t ToneSampleRate = 44100;
inline constexpr int32_t ToneLapsPerSecond = 110;
inline constexpr WholeRange ToneSamples{1, ToneSampleRate};
// The live atom: the photons' wavelength, typed to 0.001 nm; the electrons'
// energy for hydrogen (Z² times it for the ions: atom::LiveElectronMaxEv);
// the tolerance; the stream's particles a second (0 one at a time); the
// detectors' resolution; the seed; the particles a run of the tool fires.
inline constexpr RealRange LiveNm{atom::LiveMinNm, atom::LiveMaxNm, 0.001};
inline constexpr RealRange LiveElectronEvHydrogen{0, atom::LiveElectronMaxEvHydrogen, 0.01};
inline constexpr RealRange LiveToleranceNm{atom::LiveMinToleranceNm, atom::LiveMaxToleranceNm, 0.001};
inline constexpr RealRange LiveRate{0, atom::LiveMaxRate, 0};
inline constexpr RealRange LiveResolutionNm{0, atom::LiveMaxResolutionNm, 0.001};
inline constexpr WholeRange LiveSeed{0, 2147483647};
inline constexpr WholeRange LiveParticles{1, 1000000};
// The display a scene is built for (SceneLook): device pixels a CSS pixel
// (a browser's zoom from 25 % to 800 % on a dense screen), and the page's
// own text size against its default.
inline constexpr RealRange PixelRatio{0.25, 8};
inline constexpr RealRange TextScale{0.5, 4};
}  // namespace range

}  // namespace zelbrin::scenes
