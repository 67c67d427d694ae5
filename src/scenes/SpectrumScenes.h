// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spectrum bench: the light of a one-electron gas on a strip linear in
// wavelength, from FromNm to ToNm, the visible band in its colours and the
// ultraviolet and infrared beside it hatched and named. Three sources: a hot
// gas (bright lines on dark), white light through a cool gas whose atoms are
// all in one level (dark lines on the continuous spectrum), a hot solid
// (the continuous spectrum, no lines). Every line between levels 1 to 10,
// with the nucleus's recoil (Atom.h); all drawn alike, as the model gives no
// intensities.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Atom.h"
#include "Ranges.h"
#include "Scene.h"
#include "Style.h"

namespace zelbrin::scenes {

enum class SpectrumMode { Emission, Absorption, Continuous };

// The names the tool's options and the page's address give the gases (in
// atom::Gas's order) and the sources (in SpectrumMode's): the page reads
// them from the vocabulary, and passes a name's index for its code.
inline constexpr std::string_view GasNames[] = {"H", "D", "He+", "Li2+"};
inline constexpr std::string_view SpectrumModeNames[] = {"emission", "absorption", "continuous"};

// The strip's widest and narrowest ranges and the one shown first, in nm (Ranges.h).
inline constexpr double SpectrumMinNm = range::SpectrumNm.Min;
inline constexpr double SpectrumMaxNm = range::SpectrumNm.Max;
inline constexpr double SpectrumNarrowestNm = range::SpectrumNarrowestNm;
inline constexpr double SpectrumDefaultFromNm = range::SpectrumDefaultFromNm;
inline constexpr double SpectrumDefaultToNm = range::SpectrumDefaultToNm;

struct SpectrumSettings {
    atom::Gas Gas = atom::Gas::Hydrogen;
    SpectrumMode Mode = SpectrumMode::Emission;
    int32_t Lower = 1;   // absorption: the level the cool gas's atoms are in
    bool Air = false;    // wavelengths in air where there is one (200 nm and above)
    double FromNm = SpectrumDefaultFromNm;
    double ToNm = SpectrumDefaultToNm;
    int32_t PickedUpper = 0;  // the line picked, 0 for none
    int32_t PickedLower = 0;
    bool Named = true;   // the gas named; an unknown sample is not
    SceneLook Look;
    // The strip, its colours, axis and the gas only: the lines and the words
    // on them are the caller's (the live atom's counts).
    bool Counted = false;
};

// One line of the source: the jump, its wavelengths and where it is shown.
struct SpectrumLine {
    atom::Transition Light;
    double ShownNm = 0;  // in air where asked and there is one, else in vacuum
};

// The source's lines, all of them whatever the range, shortest first:
// emission every jump between two of the levels; absorption the jumps up
// from Lower; the hot solid none.
std::vector<SpectrumLine> SpectrumLines(const SpectrumSettings& settings);

// Where the strip lies on a picture of this size: x linear in nm.
struct SpectrumLayout {
    double Left = 0, Right = 1, Top = 0, Bottom = 1;
    double FromNm = 0, ToNm = 1;
    double FontSize = 12;
    // What a picture too low for all its words leaves out to keep the strip
    // at least two font heights high: 1 the note under it, 2 the units as
    // well, 3 the source's words too.
    int Lean = 0;
    double XOf(double nm) const { return Left + (Right - Left) * (nm - FromNm) / (ToNm - FromNm); }
    double NmAt(double x) const { return FromNm + (ToNm - FromNm) * (x - Left) / (Right - Left); }
};
SpectrumLayout SpectrumLayoutFor(int32_t width, int32_t height, const SpectrumSettings& settings);

Scene SpectrumScene(int32_t width, int32_t height, const SpectrumSettings& settings);

// The line of the source nearest x within half a label's height, as its
// index in SpectrumLines; -1 for none.
int32_t SpectrumLineAt(int32_t width, int32_t height, const SpectrumSettings& settings, double x);

// A round step for the axis: the smallest 1, 2 or 5 × 10^k nm at which
// `span` nm takes at most `ticks` steps.
double SpectrumTickStep(double span, int ticks);

}  // namespace zelbrin::scenes
