// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The atom to scale, as scenes: the energy ladder of an ion with the light
// of a jump, and its orbits at their true relative size. Every number shown
// comes from Atom.h.
#include <cstdint>
#include <vector>

#include "Atom.h"
#include "Scene.h"
#include "Style.h"

namespace zelbrin::scenes {

// Two labels in one column are drawn only this far apart (pixels) or more,
// more for a large font.
inline constexpr double MinLabelGap = 12;

struct LadderSettings {
    int32_t NuclearCharge = 1;  // Z, 1 to 3
    int32_t Current = 4;        // the level highlighted, 1 to 10; 0 none
    int32_t From = 0;           // the jump from level From to level To; 0 none
    int32_t To = 0;
    int32_t Cursor = 0;  // the level the keyboard is on, marked apart; 0 none
    bool Deuterium = false;  // Z = 1: the jump's light with the deuteron's mass
    SceneLook Look;      // levels in the orbit's colour, the current one in the wave's
    // The jump's words, swatch, strip and key under the inset; off where a
    // lesson writes its own there (LadderLayout's Info), in the room it asks
    // for: InfoFonts font heights.
    bool JumpWords = true;
    double InfoFonts = 0;
};

struct ScaleSettings {
    int32_t NuclearCharge = 1;  // Z, 1 to 3
    int32_t QuantumNumber = 4;  // orbits 1 to n drawn, n highlighted; 1 to 10
    SceneLook Look;
};

// Where the ladder's parts lie on a picture of this size, for its look and
// its jump (a jump between the crowded top's levels narrows the inset to
// them); the scene and a front end that picks levels by pointing share it.
struct LadderLayout {
    double FontSize = 12;
    double LabelGap = MinLabelGap;  // labels in a column at least this far apart
    atom::EnergyLadder Axis;        // the main axis: 0 eV at its top, the ground level at its bottom
    double LineLeft = 0, LineRight = 0;     // the level lines' ends
    int32_t LastLabelled = 1;               // levels 1 to this are labelled on the main axis (at least 1)
    bool HasInset = false;                  // levels above LastLabelled crowd the top
    int32_t InsetLowest = 1;                // the inset's bottom level: LastLabelled, or a jump's lower one above it
    atom::EnergyLadder InsetAxis;           // 0 eV at its top, level InsetLowest at its bottom
    double InsetLeft = 0, InsetRight = 0;   // the inset's frame
    double InsetLineLeft = 0, InsetLineRight = 0;
    double InfoLeft = 0, InfoTop = 0;       // the jump's words, swatch and spectrum below the inset
    double InfoRight = 0;
    // What a picture too small for all of it leaves out, the least needed
    // first: 1 the strip, 2 the key as well, 3 the swatch and all the jump's
    // words but its first two, 4 every word under the inset (a front end
    // says the jump in words of its own).
    int Lean = 0;
};
inline constexpr int LadderLeanest = 4;
// Throws std::out_of_range unless Z is 1 to 3.
LadderLayout LadderLayoutFor(int32_t width, int32_t height, const LadderSettings& settings);

// Of heights ys, in order, the indexes labelled: each at least `gap` from
// the previous labelled one and from every height in `kept` (labels drawn
// whatever happens, such as the limit's).
std::vector<size_t> SpacedLabels(const std::vector<double>& ys, double gap, const std::vector<double>& kept = {});

// The ladder: a linear energy axis from the ground level of Z up to 0 eV
// with levels 1 to 10, labelled where there is room; for Z > 1 hydrogen's
// levels beside it; a magnified inset of the crowded top; the current level
// highlighted, the keyboard's level marked apart; a jump's arrow, photon
// energy, wavelengths in vacuum and air (in µm from 1000 nm), series and
// colour swatch (hatched outside the visible range), and its line marked on a
// 380-780 nm strip; and a key to the three marks. A jump or current level outside 1 to 10 is
// not drawn; Z outside 1 to 3 throws std::out_of_range.
Scene LadderScene(int32_t width, int32_t height, const LadderSettings& settings);

// The level under a point of the ladder, on the main axis or in the inset
// (within half a label gap of its line, between the lines' ends); 0 for none.
int32_t LadderLevelAt(int32_t width, int32_t height, const LadderSettings& settings, PointF point);

// A length for the scale bar: the longest 1, 2 or 5 × 10^k nm that is at
// most maxNm, and the decimals it is written with.
struct ScaleLength {
    double Nm = 1;
    int Decimals = 0;
};
ScaleLength ScaleBarLength(double maxNm);

// The orbits 1 to n of Z drawn about the picture's centre at their true
// relative size (radius ∝ n²/Z), orbit n the largest; a scale bar in nm;
// orbit n carries n λ brackets, each 2πr/n of it long; titled as the
// orbits at their true sizes. Throws std::out_of_range outside Z 1 to 3,
// n 1 to 10.
Scene ScaleScene(int32_t width, int32_t height, const ScaleSettings& settings);

}  // namespace zelbrin::scenes
