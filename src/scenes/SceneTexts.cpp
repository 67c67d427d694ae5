// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// Mark a text (a counting text) for the translation tools; the same
// definitions as Qt's.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace zelbrin::scenes {

namespace {

struct TextEntry {
    TextId Id;
    const char* Pattern;
    bool Plural = false;
};

// Each text's row beside its id; the rows stand in the ids' order, which the
// compiler checks below, so a row can be looked up by its id.
constexpr std::array<TextEntry, TextIdCount> Texts = {{
    //: Explore: caption over the ring and the unrolled orbit when n is a whole number.
    {TextId::AllowedOrbit, QT_TRANSLATE_NOOP("zelbrin-scenes", "allowed orbit")},
    //: Explore: caption over the ring and the unrolled orbit when n is not whole.
    {TextId::NotAllowedOrbit, QT_TRANSLATE_NOOP("zelbrin-scenes", "not an allowed orbit")},
    //: Explore: caption under the ring; the wave ends where it started.
    {TextId::InStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "comes back in step: the wave joins itself")},
    //: Explore: caption under the ring; the wave's end is half a wavelength from its start.
    {TextId::HalfOutOfStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "comes back half a wavelength out of step")},
    //: Explore: caption under the ring. %1: a fraction of a wavelength, such as 0.25.
    {TextId::OutOfStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "comes back %1 of a wavelength out of step")},
    //: Explore and Two waves: small note under the ring; the drawing is a model.
    {TextId::NotToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "radius and height of the wave not to scale")},
    //: No longer shown; kept for older catalogues. Heading of a picture's key.
    {TextId::Model, QT_TRANSLATE_NOOP("zelbrin-scenes", "model")},
    //: Explore: caption in the mean's green. %n: the laps added up; %2: the mean's size against one lap, such as 0.33.
    {TextId::LapsMean, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "mean of %n lap(s): %2 × one lap"), true},
    //: Explore: caption over the unrolled orbit of a whole n. %1: the orbit's length in nm; %2: n; %3: the wavelength in nm.
    {TextId::Circumference, QT_TRANSLATE_NOOP("zelbrin-scenes", "2πr = n·λ: %1 nm = %2 × %3 nm")},
    //: A number alone: a wavelength's count under its bracket, an orbit's number on the to-scale picture, the zero of the marker's graph. Keep as %1.
    {TextId::WavelengthNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1")},
    //: Explore: under the last bracket of the unrolled orbit, the part of a wavelength left over. %1: such as 0.5.
    {TextId::WavelengthPart, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 λ")},
    //: Explore: beside the unrolled wave's first end.
    {TextId::Start, QT_TRANSLATE_NOOP("zelbrin-scenes", "start")},
    //: Explore: beside the unrolled wave's last end.
    {TextId::End, QT_TRANSLATE_NOOP("zelbrin-scenes", "end")},
    //: The gas's name: the energy ladder's title, the spectrum's caption and the gas menus.
    {TextId::Hydrogen, QT_TRANSLATE_NOOP("zelbrin-scenes", "hydrogen H (Z = 1)")},
    //: The ion's name: the energy ladder's title, the spectrum's caption and the gas menus.
    {TextId::HeliumIon, QT_TRANSLATE_NOOP("zelbrin-scenes", "helium ion He⁺ (Z = 2)")},
    //: The ion's name: the energy ladder's title, the spectrum's caption and the gas menus.
    {TextId::LithiumIon, QT_TRANSLATE_NOOP("zelbrin-scenes", "lithium ion Li²⁺ (Z = 3)")},
    //: An energy level's number beside its line on the ladder; also n in a picture's description and a question's choice. %1: n.
    {TextId::LevelNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1")},
    //: Energy ladder: the dashed top line, where the electron is free.
    {TextId::LevelAtLimit, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = ∞")},
    //: Energy ladder: a level's energy beside its line. %1: in eV, negative, such as −13.606.
    {TextId::LevelEnergy, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 eV")},
    //: No longer shown; kept for older catalogues. Hydrogen's chemical symbol.
    {TextId::HydrogenSymbol, QT_TRANSLATE_NOOP("zelbrin-scenes", "H")},
    //: Energy ladder: under the inset that shows the crowded top levels larger. %1: the magnification, such as 4.5.
    {TextId::Magnified, QT_TRANSLATE_NOOP("zelbrin-scenes", "the top, magnified %1×")},
    //: Energy ladder: the jump picked, downwards. %1, %2: the levels; %3: the photon's energy in eV. The atom gives the photon off.
    {TextId::JumpDown, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2: gives off a photon of %3 eV")},
    //: Energy ladder: the jump picked, upwards. %1, %2: the levels; %3: the photon's energy in eV. The atom takes the photon in.
    {TextId::JumpUp, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2: takes in a photon of %3 eV")},
    //: Energy ladder: the jump's light. %1: its wavelength in vacuum, nm.
    {TextId::VacuumWavelength, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 nm in vacuum")},
    //: Energy ladder: the jump's light. %1: its wavelength in air, nm.
    {TextId::AirWavelength, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 nm in air")},
    //: A spectral series' name (its lower level 1), under the jump's wavelengths.
    {TextId::LymanSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Lyman series")},
    //: A spectral series' name (its lower level 2), under the jump's wavelengths.
    {TextId::BalmerSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Balmer series")},
    //: A spectral series' name (its lower level 3), under the jump's wavelengths.
    {TextId::PaschenSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Paschen series")},
    //: A spectral series' name (its lower level 4), under the jump's wavelengths.
    {TextId::BrackettSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Brackett series")},
    //: A spectral series' name (its lower level 5), under the jump's wavelengths.
    {TextId::PfundSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Pfund series")},
    //: A spectral series' name (its lower level 6), under the jump's wavelengths.
    {TextId::HumphreysSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Humphreys series")},
    //: A region of the spectrum: beside the jump's colour swatch and over the spectrum strip.
    {TextId::Ultraviolet, QT_TRANSLATE_NOOP("zelbrin-scenes", "ultraviolet")},
    //: A region of the spectrum: beside the jump's colour swatch and over the spectrum strip.
    {TextId::Visible, QT_TRANSLATE_NOOP("zelbrin-scenes", "visible")},
    //: A region of the spectrum: beside the jump's colour swatch and over the spectrum strip.
    {TextId::Infrared, QT_TRANSLATE_NOOP("zelbrin-scenes", "infrared")},
    //: A wavelength on an axis, a scale bar or a picked line. %1: nm.
    {TextId::Nanometres, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 nm")},
    //: Energy ladder: where the jump's words go until two levels are picked.
    {TextId::PickTwoLevels, QT_TRANSLATE_NOOP("zelbrin-scenes", "pick two levels to see the light of a jump")},
    //: No longer shown; kept for older catalogues. Title of the orbits to scale.
    {TextId::ToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "the ring is not to scale; this is")},
    //: Orbits to scale: caption under the picture. %1: n; %2: the radius in nm; %3: the wavelength in nm.
    {TextId::OrbitAtScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1: r = %2 nm, λ = 2πr/n = %3 nm")},
    //: A number alone: an orbit's number on the to-scale picture. Keep as %1.
    {TextId::OrbitNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1")},
    //: Explore: short label inside the ring next to the bar where the wave fails to join.
    {TextId::Break, QT_TRANSLATE_NOOP("zelbrin-scenes", "the break")},
    //: Explore: note under the orbit's caption for a whole n, in the cut's colour: the cut can be anywhere.
    {TextId::JoinsAnywhere, QT_TRANSLATE_NOOP("zelbrin-scenes", "joins here — wherever you cut")},
    //: Energy ladder: the jump's light from 1000 nm on. %1: its wavelength in vacuum, µm.
    {TextId::VacuumWavelengthMicrometres, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 µm in vacuum")},
    //: Energy ladder: the jump's light from 1000 nm on. %1: its wavelength in air, µm.
    {TextId::AirWavelengthMicrometres, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 µm in air")},
    //: A picture's key, beside a short line in the wave's colour.
    {TextId::KeyWave, QT_TRANSLATE_NOOP("zelbrin-scenes", "the wave")},
    //: A picture's key, beside a short line in the orbit's colour.
    {TextId::KeyOrbit, QT_TRANSLATE_NOOP("zelbrin-scenes", "the orbit")},
    //: A picture's key, beside a short dashed line: the orbit when n is not whole.
    {TextId::KeyOrbitDashed, QT_TRANSLATE_NOOP("zelbrin-scenes", "the orbit, dashed: not allowed")},
    //: Explore's key: the laps after the first, drawn fainter each time round.
    {TextId::KeyLaps, QT_TRANSLATE_NOOP("zelbrin-scenes", "further laps, fading")},
    //: Explore's key, beside a green line: the mean of the laps.
    {TextId::KeyMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "their mean")},
    //: Explore's key, beside a faint dashed line after the unrolled wave's end: where its start would continue.
    {TextId::KeyTail, QT_TRANSLATE_NOOP("zelbrin-scenes", "where the start would go on")},
    //: A picture's key, beside a small filled dot: the wave's nodes (where it is always zero).
    {TextId::KeyNodes, QT_TRANSLATE_NOOP("zelbrin-scenes", "nodes")},
    //: Explore's key, beside a small ring: the unrolled wave's two ends.
    {TextId::KeyEnds, QT_TRANSLATE_NOOP("zelbrin-scenes", "start and end")},
    //: Explore's key, beside a bracket under the unrolled orbit.
    {TextId::KeyWavelength, QT_TRANSLATE_NOOP("zelbrin-scenes", "one wavelength λ")},
    //: A picture's key, beside a thick line in the cut's colour: the bar where the wave fails to join.
    {TextId::KeyBreak, QT_TRANSLATE_NOOP("zelbrin-scenes", "the break at the cut")},
    //: A picture's key, beside a line in the cut's colour: where the whole wave is cut, for it joins anywhere.
    {TextId::KeyCut, QT_TRANSLATE_NOOP("zelbrin-scenes", "the cut")},
    //: Energy ladder's key, beside a thick line in the wave's colour: the level of the n chosen.
    {TextId::KeyCurrentLevel, QT_TRANSLATE_NOOP("zelbrin-scenes", "the level n")},
    //: Energy ladder's key, beside a dashed frame: the level the keyboard is on.
    {TextId::KeyCursor, QT_TRANSLATE_NOOP("zelbrin-scenes", "the keys' level")},
    //: Energy ladder's key, beside an arrow: the atom jumps between two levels (the photon carries the energy).
    {TextId::KeyPhoton, QT_TRANSLATE_NOOP("zelbrin-scenes", "the atom's jump")},
    //: Two waves: caption over the pictures in the look that draws the waves' heights.
    {TextId::WavesDisplacement, QT_TRANSLATE_NOOP("zelbrin-scenes", "the waves' height out from the orbit")},
    //: Two waves: caption over the pictures in the look that colours a ring by the wave's sign and size.
    {TextId::WavesSigned, QT_TRANSLATE_NOOP("zelbrin-scenes", "the wave's sign and size as a colour")},
    //: Two waves: caption over the pictures in the look that shows the mean of the square over a period.
    {TextId::WavesAverage, QT_TRANSLATE_NOOP("zelbrin-scenes", "the square's mean over a period")},
    //: Two waves: caption; a whole n, both waves and their sum shown.
    {TextId::WavesStands, QT_TRANSLATE_NOOP("zelbrin-scenes", "their sum stands still: its nodes never move")},
    //: Two waves: caption for a non-whole n: each wave jumps at the cut, so their sum is no standing wave.
    {TextId::WavesCannotStand, QT_TRANSLATE_NOOP("zelbrin-scenes", "each wave breaks at the cut: their sum cannot stand")},
    //: Two waves: caption when one travelling wave is shown alone.
    {TextId::WavesOneWay, QT_TRANSLATE_NOOP("zelbrin-scenes", "one wave alone runs round: its crests move on")},
    //: Two waves' key, beside an orange line: the wave that runs clockwise, half the standing wave's height.
    {TextId::KeyClockwise, QT_TRANSLATE_NOOP("zelbrin-scenes", "running clockwise, half the height")},
    //: Two waves' key, beside a dashed blue line: the wave that runs anticlockwise.
    {TextId::KeyAnticlockwise, QT_TRANSLATE_NOOP("zelbrin-scenes", "running anticlockwise, half the height")},
    //: Two waves' key, beside a thick line in the wave's colour.
    {TextId::KeyStanding, QT_TRANSLATE_NOOP("zelbrin-scenes", "their sum: the standing wave")},
    //: Two waves' key, beside a line: the marker, a fixed angle the trace follows.
    {TextId::KeyMarker, QT_TRANSLATE_NOOP("zelbrin-scenes", "the marker")},
    //: Two waves' key in the signed-brightness look: the colour where the wave is outside the orbit.
    {TextId::KeyOutwards, QT_TRANSLATE_NOOP("zelbrin-scenes", "outwards")},
    //: Two waves' key in the signed-brightness look: the colour where the wave is inside the orbit.
    {TextId::KeyInwards, QT_TRANSLATE_NOOP("zelbrin-scenes", "inwards")},
    //: Two waves' key: the ring outside the orbit shows the clockwise wave.
    {TextId::KeyOuterBand, QT_TRANSLATE_NOOP("zelbrin-scenes", "outer ring: clockwise")},
    //: Two waves' key: the ring on the orbit shows their sum.
    {TextId::KeyMiddleBand, QT_TRANSLATE_NOOP("zelbrin-scenes", "on the orbit: their sum")},
    //: Two waves' key: the ring inside the orbit shows the anticlockwise wave.
    {TextId::KeyInnerBand, QT_TRANSLATE_NOOP("zelbrin-scenes", "inner ring: anticlockwise")},
    //: Two waves' key in the mean-square look: bright where a measurement often finds the electron, dark where never.
    {TextId::KeyOften, QT_TRANSLATE_NOOP("zelbrin-scenes", "bright: found often; dark: never")},
    //: Two waves: title over the small graph of the wave's height at the marker over one period.
    {TextId::TraceTitle, QT_TRANSLATE_NOOP("zelbrin-scenes", "the marker over one period")},
    //: The gas's name: the spectrum's caption, the energy ladder's title and the gas menus.
    {TextId::Deuterium, QT_TRANSLATE_NOOP("zelbrin-scenes", "deuterium D (Z = 1)")},
    //: Spectrum bench: caption of the sample strip whose gas the class must name.
    {TextId::UnknownSample, QT_TRANSLATE_NOOP("zelbrin-scenes", "unknown sample")},
    //: Spectrum bench: caption of the emission strip, drawn dark.
    {TextId::SourceHotGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "a hot gas: bright lines on dark")},
    //: Spectrum bench: caption of the absorption strip. %1: the level the gas's atoms are in, 1 or 2.
    {TextId::SourceCoolGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "white light through a cool gas, its atoms in n = %1: dark lines")},
    //: Spectrum bench: caption of the continuous strip.
    {TextId::SourceHotSolid, QT_TRANSLATE_NOOP("zelbrin-scenes", "a hot solid: a continuous spectrum, no lines")},
    //: Spectrum bench: the axis's unit, at the top right.
    {TextId::UnitsVacuum, QT_TRANSLATE_NOOP("zelbrin-scenes", "wavelength in vacuum, in nm")},
    //: Spectrum bench: the axis's unit, at the top right, when air wavelengths are shown.
    {TextId::UnitsAir, QT_TRANSLATE_NOOP("zelbrin-scenes", "wavelength in air (in vacuum below 200 nm), in nm")},
    //: Spectrum bench: note under the strip.
    {TextId::LinesAlike, QT_TRANSLATE_NOOP("zelbrin-scenes", "all lines drawn alike: this model gives no intensities")},
    //: Question (Explore). %1: n, whole.
    {TextId::ChallengeNodes, QT_TRANSLATE_NOOP("zelbrin-scenes", "How many nodes does the wave have at n = %1?")},
    //: Worked answer. %1: the number of nodes.
    {TextId::ChallengeNodesAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 nodes: two for each wavelength, 2n.")},
    //: Question (Explore). %1: the number of laps; %2: n.
    {TextId::ChallengeLapsMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "What is the mean of %1 laps at n = %2, as a share of one lap?")},
    //: Worked answer; K is the number of laps. %1: the mean, such as 0.33.
    {TextId::ChallengeLapsMeanAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "|sin(πnK) / (K·sin πn)| = %1 of one lap.")},
    //: Question (Explore). %1: n, not whole.
    {TextId::ChallengeOutOfStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "How far out of step, in wavelengths, does the wave come back at n = %1?")},
    //: Worked answer. %1: a fraction of a wavelength.
    {TextId::ChallengeOutOfStepAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 of a wavelength: n less the nearest whole number.")},
    //: Question with choices (Explore). %1: the number of laps.
    {TextId::ChallengeZeroMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "Which n makes the mean of %1 laps vanish?")},
    //: Worked answer; K is the number of laps. %1: n.
    {TextId::ChallengeZeroMeanAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1: n·K is whole while n is not, so the laps cancel.")},
    //: Question (the atom's numbers): the electron wave's wavelength, not the light's. %1, %2: two levels.
    {TextId::ChallengeWavelengthGrowth, QT_TRANSLATE_NOOP("zelbrin-scenes", "By what factor does the electron's wavelength in hydrogen grow from n = %1 to n = %2?")},
    //: Worked answer. %1: the factor; the drawn wavelength is the one on the ring of fixed size.
    {TextId::ChallengeWavelengthGrowthAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.")},
    //: Question (the atom's numbers). %1: n.
    {TextId::ChallengeRadius, QT_TRANSLATE_NOOP("zelbrin-scenes", "What is the radius of hydrogen's orbit n = %1, in nm?")},
    //: Worked answer. %1: the radius in nm.
    {TextId::ChallengeRadiusAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "r = n²a₀/Z = %1 nm.")},
    //: Question (the atom's numbers). %1: the level.
    {TextId::ChallengeIonLevel, QT_TRANSLATE_NOOP("zelbrin-scenes", "What is the energy of level %1 of the helium ion He⁺, in eV?")},
    //: Worked answer. %1: the energy in eV.
    {TextId::ChallengeIonLevelAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen's ground level.")},
    //: Question (Two waves): the angle runs clockwise from 3 o'clock, where the marker's slider starts. %1: n.
    {TextId::ChallengeFirstNode, QT_TRANSLATE_NOOP("zelbrin-scenes", "At n = %1, at what angle from 3 o'clock (the marker's 0°), in degrees, is the first node?")},
    //: Worked answer. %1: the angle in degrees.
    {TextId::ChallengeFirstNodeAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1°: the nodes lie at (2k + 1)·180°/2n.")},
    //: Question (Two waves): A is the standing wave's height; each travelling wave is half of it.
    {TextId::ChallengeTravellingMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "The standing wave is A high, so each travelling wave is A/2. What is the mean square of one travelling wave over a period, in units of A²?")},
    //: Worked answer. %1: the mean square, 0.125. |ψ|² is the square of the wave function.
    {TextId::ChallengeTravellingMeanAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "(½)²·½ = %1, the same all round: an even ring, not a path. The mean pictures a classical wave; a stationary state's |ψ|² does not breathe.")},
    //: Question (Two waves). %1: n. The usual sign: anticlockwise as the viewer sees it is positive.
    {TextId::ChallengeMomentum, QT_TRANSLATE_NOOP("zelbrin-scenes", "What angular momentum, in ħ, does the clockwise wave carry at n = %1? Count anticlockwise, as you see it, as positive.")},
    //: Worked answer. %1: L in ħ with its sign, such as −4.
    {TextId::ChallengeMomentumAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "L = %1ħ: seen from the front, with the axis towards you, clockwise is negative; the anticlockwise wave carries the opposite.")},
    //: Question with choices (Spectrum bench). %1: a wavelength in nm.
    {TextId::ChallengeWhichJump, QT_TRANSLATE_NOOP("zelbrin-scenes", "Which jump of hydrogen gives light of %1 nm in air?")},
    //: Worked answer. %1, %2: the levels; %3: the wavelength in nm.
    {TextId::ChallengeWhichJumpAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2: %3 nm in air.")},
    //: Question (Spectrum bench).
    {TextId::ChallengeCoolGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?")},
    //: Worked answer. %1: the number of lines, 0.
    {TextId::ChallengeCoolGasAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1: its lines are Lyman's, all in the ultraviolet.")},
    //: Question (Spectrum bench). Hα is the line of the jump 3 → 2.
    {TextId::ChallengeDeuterium, QT_TRANSLATE_NOOP("zelbrin-scenes", "By how many nm is deuterium's Hα shorter than hydrogen's, in air?")},
    //: Worked answer. %1: the shift in nm. The deuteron is deuterium's nucleus.
    {TextId::ChallengeDeuteriumAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 nm: the heavier deuteron recoils less.")},
    //: Question with choices (Spectrum bench).
    {TextId::ChallengeNearAlpha, QT_TRANSLATE_NOOP("zelbrin-scenes", "Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen's Hα?")},
    //: Worked answer. %1, %2: the levels; %3: the wavelength in nm.
    {TextId::ChallengeNearAlphaAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2 of He⁺, at %3 nm in air.")},
    //: A choice of a question: a jump between two levels. %1: upper; %2: lower.
    {TextId::ChoiceJump, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 → %2")},
    //: Title of a printed worksheet, and of the lesson's sheet in the page.
    {TextId::WorksheetWhyWhole, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: why n must be whole")},
    //: Title of a printed worksheet, and of the lesson's sheet in the page.
    {TextId::WorksheetTwoWaves, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: two waves make one")},
    //: Title of a printed worksheet, and of the lesson's sheet in the page.
    {TextId::WorksheetSpectrum, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: the spectrum bench")},
    //: Title of a printed worksheet, and of the lesson's sheet in the page.
    {TextId::WorksheetNumbers, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: the atom's numbers")},
    //: Worksheet: before a line where the student writes their name.
    {TextId::WorksheetName, QT_TRANSLATE_NOOP("zelbrin-scenes", "Name:")},
    //: Worksheet: over the questions.
    {TextId::WorksheetPredict, QT_TRANSLATE_NOOP("zelbrin-scenes", "Predict first, then check in the program.")},
    //: Worksheet: added to the title of the sheet with the worked answers.
    {TextId::WorksheetAnswers, QT_TRANSLATE_NOOP("zelbrin-scenes", "Answers")},
    {TextId::LessonWhyWhole, QT_TRANSLATE_NOOP("zelbrin-scenes", "Why n must be whole")},
    {TextId::LessonNumbers, QT_TRANSLATE_NOOP("zelbrin-scenes", "The atom's numbers")},
    {TextId::LessonTwoWaves, QT_TRANSLATE_NOOP("zelbrin-scenes", "Two waves make one")},
    {TextId::LessonSpectrum, QT_TRANSLATE_NOOP("zelbrin-scenes", "The spectrum bench")},
    {TextId::LabelQuantumNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "Quantum number n")},
    {TextId::HelpQuantumNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "the wavelengths that fit round the orbit")},
    {TextId::LabelCut, QT_TRANSLATE_NOOP("zelbrin-scenes", "Cut θ₀")},
    {TextId::HelpCut, QT_TRANSLATE_NOOP("zelbrin-scenes", "where the wave starts, in degrees clockwise from the right of the centre")},
    {TextId::LabelLaps, QT_TRANSLATE_NOOP("zelbrin-scenes", "Laps")},
    {TextId::HelpLaps, QT_TRANSLATE_NOOP("zelbrin-scenes", "the laps drawn round the orbit")},
    {TextId::LabelSumLaps, QT_TRANSLATE_NOOP("zelbrin-scenes", "Mean of the laps")},
    {TextId::HelpSumLaps, QT_TRANSLATE_NOOP("zelbrin-scenes", "also draw the mean of the laps")},
    {TextId::LabelUnroll, QT_TRANSLATE_NOOP("zelbrin-scenes", "Unroll")},
    {TextId::HelpUnroll, QT_TRANSLATE_NOOP("zelbrin-scenes", "how far the orbit is laid straight, 0 the ring and 1 a straight line")},
    {TextId::LabelNuclearCharge, QT_TRANSLATE_NOOP("zelbrin-scenes", "Nuclear charge Z")},
    {TextId::HelpNuclearCharge, QT_TRANSLATE_NOOP("zelbrin-scenes", "the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺")},
    {TextId::LabelToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "Ring to scale")},
    {TextId::HelpToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "the ring's radius follows n², as the orbit's does")},
    {TextId::LabelLadder, QT_TRANSLATE_NOOP("zelbrin-scenes", "Energy ladder")},
    {TextId::HelpLadder, QT_TRANSLATE_NOOP("zelbrin-scenes", "show the energy levels with the light of a jump")},
    {TextId::LabelJumpFrom, QT_TRANSLATE_NOOP("zelbrin-scenes", "Jump from level")},
    {TextId::HelpJumpFrom, QT_TRANSLATE_NOOP("zelbrin-scenes", "the level the electron jumps from")},
    {TextId::LabelJumpTo, QT_TRANSLATE_NOOP("zelbrin-scenes", "Jump to level")},
    {TextId::HelpJumpTo, QT_TRANSLATE_NOOP("zelbrin-scenes", "the level the electron jumps to")},
    {TextId::LabelLevel, QT_TRANSLATE_NOOP("zelbrin-scenes", "Level n")},
    {TextId::HelpLevel, QT_TRANSLATE_NOOP("zelbrin-scenes", "the level and the orbit shown in the wave's colour")},
    {TextId::LabelCursor, QT_TRANSLATE_NOOP("zelbrin-scenes", "Level under the keys")},
    {TextId::HelpCursor, QT_TRANSLATE_NOOP("zelbrin-scenes", "the level the arrow keys are on")},
    {TextId::LabelShow, QT_TRANSLATE_NOOP("zelbrin-scenes", "Waves shown")},
    {TextId::HelpShow, QT_TRANSLATE_NOOP("zelbrin-scenes", "the waves drawn, listed with commas")},
    {TextId::LabelDrawing, QT_TRANSLATE_NOOP("zelbrin-scenes", "Drawing")},
    {TextId::HelpDrawing, QT_TRANSLATE_NOOP("zelbrin-scenes", "how the waves are drawn")},
    {TextId::LabelMarker, QT_TRANSLATE_NOOP("zelbrin-scenes", "Marker")},
    {TextId::HelpMarker, QT_TRANSLATE_NOOP("zelbrin-scenes", "the marker's angle, in degrees clockwise from the cut")},
    {TextId::LabelGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "Gas")},
    {TextId::HelpGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "the gas whose light is shown")},
    {TextId::LabelSource, QT_TRANSLATE_NOOP("zelbrin-scenes", "Source")},
    {TextId::HelpSource, QT_TRANSLATE_NOOP("zelbrin-scenes", "where the light comes from")},
    {TextId::LabelLower, QT_TRANSLATE_NOOP("zelbrin-scenes", "Atoms in level")},
    {TextId::HelpLower, QT_TRANSLATE_NOOP("zelbrin-scenes", "the level a cool gas's atoms are in")},
    {TextId::LabelAir, QT_TRANSLATE_NOOP("zelbrin-scenes", "Wavelengths in air")},
    {TextId::HelpAir, QT_TRANSLATE_NOOP("zelbrin-scenes", "wavelengths in air from 200 nm up, in vacuum below")},
    {TextId::LabelFromNm, QT_TRANSLATE_NOOP("zelbrin-scenes", "From (nm)")},
    {TextId::HelpFromNm, QT_TRANSLATE_NOOP("zelbrin-scenes", "the shortest wavelength shown, in nm")},
    {TextId::LabelToNm, QT_TRANSLATE_NOOP("zelbrin-scenes", "To (nm)")},
    {TextId::HelpToNm, QT_TRANSLATE_NOOP("zelbrin-scenes", "the longest wavelength shown, in nm")},
    {TextId::LabelPickedUpper, QT_TRANSLATE_NOOP("zelbrin-scenes", "Picked line's upper level")},
    {TextId::HelpPickedUpper, QT_TRANSLATE_NOOP("zelbrin-scenes", "the upper level of the line picked on the strip")},
    {TextId::LabelPickedLower, QT_TRANSLATE_NOOP("zelbrin-scenes", "Picked line's lower level")},
    {TextId::HelpPickedLower, QT_TRANSLATE_NOOP("zelbrin-scenes", "the lower level of the line picked on the strip")},
    {TextId::LabelNamed, QT_TRANSLATE_NOOP("zelbrin-scenes", "Gas named")},
    {TextId::HelpNamed, QT_TRANSLATE_NOOP("zelbrin-scenes", "name the gas on the strip; an unknown sample is not named")},
    {TextId::ChoiceEmission, QT_TRANSLATE_NOOP("zelbrin-scenes", "emission: a hot gas")},
    {TextId::ChoiceAbsorption, QT_TRANSLATE_NOOP("zelbrin-scenes", "absorption: white light through a cool gas")},
    {TextId::ChoiceContinuous, QT_TRANSLATE_NOOP("zelbrin-scenes", "continuous: a hot solid")},
    {TextId::RuleTogether, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 and %2 go together: give both or neither")},
    {TextId::RuleDifferentLevels, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 and %2 must be two different levels, not both %3")},
    {TextId::RuleWideEnough, QT_TRANSLATE_NOOP("zelbrin-scenes", "%2 must be at least %3 nm above %1, not %4 and %5")},
    {TextId::LiveStateS, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1s")},
    {TextId::LiveStateP, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1p")},
    {TextId::LiveStateD, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1d")},
    {TextId::LiveStateF, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1f")},
    {TextId::LiveStateG, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1g")},
    {TextId::LiveStateH, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1h")},
    {TextId::LiveStateI, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1i")},
    {TextId::LiveStateK, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1k")},
    {TextId::LiveStateL, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1l")},
    {TextId::LiveStateM, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1m")},
    {TextId::LiveLetterS, QT_TRANSLATE_NOOP("zelbrin-scenes", "s")},
    {TextId::LiveLetterP, QT_TRANSLATE_NOOP("zelbrin-scenes", "p")},
    {TextId::LiveLetterD, QT_TRANSLATE_NOOP("zelbrin-scenes", "d")},
    {TextId::LiveLetterF, QT_TRANSLATE_NOOP("zelbrin-scenes", "f")},
    {TextId::LiveLetterG, QT_TRANSLATE_NOOP("zelbrin-scenes", "g")},
    {TextId::LiveLetterH, QT_TRANSLATE_NOOP("zelbrin-scenes", "h")},
    {TextId::LiveLetterI, QT_TRANSLATE_NOOP("zelbrin-scenes", "i")},
    {TextId::LiveLetterK, QT_TRANSLATE_NOOP("zelbrin-scenes", "k")},
    {TextId::LiveLetterL, QT_TRANSLATE_NOOP("zelbrin-scenes", "l")},
    {TextId::LiveLetterM, QT_TRANSLATE_NOOP("zelbrin-scenes", "m")},
    {TextId::LiveFree, QT_TRANSLATE_NOOP("zelbrin-scenes", "free")},
    {TextId::LiveRingWhole, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "n = %n: %n whole wavelength(s) round the orbit"), true},
    {TextId::LiveLivesNs, QT_TRANSLATE_NOOP("zelbrin-scenes", "lives %1 ns on average")},
    {TextId::LiveLivesUs, QT_TRANSLATE_NOOP("zelbrin-scenes", "lives %1 µs on average")},
    {TextId::LiveLivesMs, QT_TRANSLATE_NOOP("zelbrin-scenes", "lives %1 ms on average")},
    {TextId::LiveLivesS, QT_TRANSLATE_NOOP("zelbrin-scenes", "lives %1 s on average")},
    {TextId::LiveGroundStays, QT_TRANSLATE_NOOP("zelbrin-scenes", "the ground state: it stays until something strikes it")},
    {TextId::LiveWaitsForTwo, QT_TRANSLATE_NOOP("zelbrin-scenes", "no single photon can take it to 1s: it waits, then gives off two")},
    {TextId::LiveElectronLeft, QT_TRANSLATE_NOOP("zelbrin-scenes", "ionised: the electron has left the atom")},
    {TextId::LiveSlowed, QT_TRANSLATE_NOOP("zelbrin-scenes", "shown slowed down; the times are the real ones")},
    {TextId::LiveLifted, QT_TRANSLATE_NOOP("zelbrin-scenes", "an electron of %1 eV lifts it by %2 eV and keeps %3 eV")},
    {TextId::LiveTwoPhotons, QT_TRANSLATE_NOOP("zelbrin-scenes", "gives off two photons, %1 eV and %2 eV: a continuum, not a line")},
    {TextId::LiveFreedByPhoton, QT_TRANSLATE_NOOP("zelbrin-scenes", "a photon of %1 eV frees the electron: it leaves with %2 eV")},
    {TextId::LiveFreedByElectron, QT_TRANSLATE_NOOP("zelbrin-scenes", "an electron of %1 eV frees the atom's electron and keeps %2 eV")},
    {TextId::LiveCaught, QT_TRANSLATE_NOOP("zelbrin-scenes", "catches an electron of %1 eV and gives off %2 eV")},
    {TextId::LiveKeyState, QT_TRANSLATE_NOOP("zelbrin-scenes", "the atom's state")},
    {TextId::LiveKeyTakenIn, QT_TRANSLATE_NOOP("zelbrin-scenes", "a photon taken in")},
    {TextId::LiveKeyLifted, QT_TRANSLATE_NOOP("zelbrin-scenes", "lifted by an electron")},
    {TextId::LiveKeyGivenOff, QT_TRANSLATE_NOOP("zelbrin-scenes", "a photon given off")},
    {TextId::LiveKeyTwoPhotons, QT_TRANSLATE_NOOP("zelbrin-scenes", "two photons at once")},
    {TextId::LiveKeyFreed, QT_TRANSLATE_NOOP("zelbrin-scenes", "freed: the electron leaves")},
    {TextId::LiveKeyCaught, QT_TRANSLATE_NOOP("zelbrin-scenes", "caught again: a photon given off")},
    {TextId::LiveSourcePhotonsVacuum, QT_TRANSLATE_NOOP("zelbrin-scenes", "photons, λ = %1 nm in vacuum")},
    {TextId::LiveSourcePhotonsAir, QT_TRANSLATE_NOOP("zelbrin-scenes", "photons, λ = %1 nm in air")},
    {TextId::LiveSourceWhite, QT_TRANSLATE_NOOP("zelbrin-scenes", "white light, %1 to %2 nm")},
    {TextId::LiveSourceElectrons, QT_TRANSLATE_NOOP("zelbrin-scenes", "electrons of %1 eV")},
    {TextId::LiveDetectorThrough, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "straight through: %n particle(s)"), true},
    {TextId::LiveDetectorSide, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "to the side: %n photon(s)"), true},
    {TextId::LiveKeyPhoton, QT_TRANSLATE_NOOP("zelbrin-scenes", "a photon, in its colour")},
    {TextId::LiveKeyUnseen, QT_TRANSLATE_NOOP("zelbrin-scenes", "a photon the eye cannot see")},
    {TextId::LiveKeyElectron, QT_TRANSLATE_NOOP("zelbrin-scenes", "an electron")},
    {TextId::LiveStripSide, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "what the atom gives off, counted: %n photon(s)"), true},
    {TextId::LiveStripThrough, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "what passes straight through, counted: %n photon(s)"), true},
    {TextId::LiveStripScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "line heights are counts: %1 at the top of the strip")},
    {TextId::LiveStripResolution, QT_TRANSLATE_NOOP("zelbrin-scenes", "the detector's resolution: %1 nm")},
    {TextId::LiveNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1")},
    {TextId::LiveFitAxisX, QT_TRANSLATE_NOOP("zelbrin-scenes", "1/n₁² − 1/n₂²")},
    {TextId::LiveFitAxisY, QT_TRANSLATE_NOOP("zelbrin-scenes", "1/λ in µm⁻¹")},
    {TextId::LiveFitResult, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "from %n line(s): R = %2 ± %3 m⁻¹"), true},
    {TextId::LiveFitModel, QT_TRANSLATE_NOOP("zelbrin-scenes", "the model's R for this gas, R∞·μ/mₑ: %1 m⁻¹")},
    {TextId::LiveFitAir, QT_TRANSLATE_NOOP("zelbrin-scenes", "air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high")},
    {TextId::LiveFitMore, QT_TRANSLATE_NOOP("zelbrin-scenes", "count the lines of two jumps or more to test the straight line")},
    //: Explore: caption over the unrolled orbit when n is not whole (no real orbit, so no size in nm). %1: n.
    {TextId::CircumferenceNotWhole, QT_TRANSLATE_NOOP("zelbrin-scenes", "2πr = n·λ holds only for whole n: no orbit has n = %1")},
    //: Explore: small note under the ring and the unrolled orbit when they are drawn to scale.
    {TextId::OrbitToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "orbit to scale (r grows as n²); the wave's height is not")},
    //: Read by screen readers only (the picture's description). %n: the laps drawn.
    {TextId::DescribeLaps, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "%n lap(s) of the wave"), true},
    //: Read by screen readers only (the picture's description). %n: the wave's nodes.
    {TextId::DescribeNodes, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "%n node(s)"), true},
    //: Read by screen readers only: how far the ring is opened into a line. %1: per cent, 0 to 100.
    {TextId::DescribeUnroll, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 % unrolled")},
    //: Read by screen readers only (Two waves). %1: the marker's angle in degrees.
    {TextId::DescribeMarker, QT_TRANSLATE_NOOP("zelbrin-scenes", "the marker at %1°")},
    //: Two waves' key, beside a dot: the coloured dots where the marker crosses each wave.
    {TextId::KeyMarkerHeights, QT_TRANSLATE_NOOP("zelbrin-scenes", "each wave's height at the marker")},
    //: Two waves: under the left end of the small graph of the height at the marker.
    {TextId::TraceTimeStart, QT_TRANSLATE_NOOP("zelbrin-scenes", "time 0")},
    //: Two waves: under the right end of the same graph, one period after its left end.
    {TextId::TraceTimeEnd, QT_TRANSLATE_NOOP("zelbrin-scenes", "one period later")},
    //: Two waves: note in the mean-square look. |ψ|² is the square of the wave function; a stationary state's is constant in time.
    {TextId::WavesRealWave, QT_TRANSLATE_NOOP("zelbrin-scenes", "the breathing pictures a classical wave: a stationary state's |ψ|² does not breathe")},
    //: Energy ladder of He⁺ or Li²⁺: under the short grey ticks at hydrogen's levels, for comparison.
    {TextId::HydrogenLevels, QT_TRANSLATE_NOOP("zelbrin-scenes", "hydrogen's levels")},
    //: Spectrum bench: caption of the emission strip when it is drawn on white (projector, paper).
    {TextId::SourceHotGasOnLight, QT_TRANSLATE_NOOP("zelbrin-scenes", "a hot gas: light only at its lines")},
    //: Orbits to scale: title. %1: the largest n drawn.
    {TextId::OrbitsToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "orbits n = 1 to %1 at their true sizes")},
    //: A second right answer, with the other sign convention. %1: n.
    {TextId::ChallengeMomentumOther, QT_TRANSLATE_NOOP("zelbrin-scenes", "+%1ħ is right too with the axis into the screen, the way the program's angles run (clockwise).")},
}};

constexpr bool InIdOrder()
{
    for (size_t i = 0; i < Texts.size(); ++i)
        if (static_cast<size_t>(Texts[i].Id) != i)
            return false;
    return true;
}
static_assert(InIdOrder(), "a text's row must stand at its id");

const TextEntry& EntryOf(TextId text) { return Texts[static_cast<size_t>(text)]; }

}  // namespace

std::string_view TextPattern(TextId text) { return EntryOf(text).Pattern; }

bool IsPlural(TextId text) { return EntryOf(text).Plural; }

NumberStyle NumberStyleFor(std::string_view language)
{
    // The real minus sign, U+2212, in every language; a comma where the
    // classes write one.
    constexpr std::string_view Minus = "\xE2\x88\x92";
    const std::string_view primary = language.substr(0, language.find('_'));
    for (const std::string_view comma : {"de", "fr", "es", "it", "pl", "pt"})
        if (primary == comma)
            return {",", Minus};
    return {".", Minus};
}

std::string FormatNumber(TextArg arg, const NumberStyle& style)
{
    // In whole units of the last decimal, so that no locale (and no library's
    // floating-point formatting, which not every target has) is involved.
    const int decimals = std::clamp(arg.Decimals, 0, 6);
    int64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    const double scaled = arg.Value * static_cast<double>(scale);
    int64_t units = std::fabs(scaled) < 1e15 ? std::llround(scaled) : 0;
    const bool negative = units < 0;
    units = negative ? -units : units;
    std::string text = std::to_string(units / scale);
    std::string fraction = std::to_string(units % scale + scale).substr(1);  // zero-padded to `decimals`
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) {
        text.append(style.Point);
        text += fraction;
    }
    if (!negative || text == "0")
        return text;
    std::string withSign(style.Minus);
    return withSign + text;
}

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (ch == '%' && (next == 'n' || (next >= '1' && next <= '9'))) {
            const size_t k = next == 'n' ? 0 : static_cast<size_t>(next - '1');
            if (k < args.size())
                text += args[k];
            ++i;
            continue;
        }
        text += ch;
    }
    return text;
}

std::string EnglishForm(std::string_view pattern, double count)
{
    constexpr std::string_view Mark = "(s)";
    std::string form;
    for (size_t at = 0; at < pattern.size();) {
        const size_t mark = std::min(pattern.find(Mark, at), pattern.size());
        form.append(pattern.substr(at, mark - at));
        if (mark < pattern.size() && count != 1)
            form += 's';
        at = mark + Mark.size();
    }
    return form;
}

std::string EnglishText(TextId text, const std::vector<TextArg>& args, const NumberStyle& style)
{
    std::vector<std::string> shown;
    for (const TextArg& arg : args)
        shown.push_back(FormatNumber(arg, style));
    const std::string_view pattern = TextPattern(text);
    return FillPattern(IsPlural(text) && !args.empty() ? EnglishForm(pattern, args.front().Value) : std::string(pattern),
                       shown);
}

}  // namespace zelbrin::scenes
