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
    {TextId::AllowedOrbit, QT_TRANSLATE_NOOP("zelbrin-scenes", "allowed orbit")},
    {TextId::NotAllowedOrbit, QT_TRANSLATE_NOOP("zelbrin-scenes", "not an allowed orbit")},
    {TextId::InStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "comes back in step: the wave joins itself")},
    {TextId::HalfOutOfStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "comes back half a wavelength out of step")},
    {TextId::OutOfStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "comes back %1 of a wavelength out of step")},
    {TextId::NotToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "radius and height of the wave not to scale")},
    {TextId::Model, QT_TRANSLATE_NOOP("zelbrin-scenes", "model")},
    {TextId::LapsMean, QT_TRANSLATE_N_NOOP("zelbrin-scenes", "mean of %n lap(s): %2 × one lap"), true},
    {TextId::Circumference, QT_TRANSLATE_NOOP("zelbrin-scenes", "2πr = n·λ: %1 nm = %2 × %3 nm")},
    {TextId::WavelengthNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1")},
    {TextId::WavelengthPart, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 λ")},
    {TextId::Start, QT_TRANSLATE_NOOP("zelbrin-scenes", "start")},
    {TextId::End, QT_TRANSLATE_NOOP("zelbrin-scenes", "end")},
    {TextId::Hydrogen, QT_TRANSLATE_NOOP("zelbrin-scenes", "hydrogen H (Z = 1)")},
    {TextId::HeliumIon, QT_TRANSLATE_NOOP("zelbrin-scenes", "helium ion He⁺ (Z = 2)")},
    {TextId::LithiumIon, QT_TRANSLATE_NOOP("zelbrin-scenes", "lithium ion Li²⁺ (Z = 3)")},
    {TextId::LevelNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1")},
    {TextId::LevelAtLimit, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = ∞")},
    {TextId::LevelEnergy, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 eV")},
    {TextId::HydrogenSymbol, QT_TRANSLATE_NOOP("zelbrin-scenes", "H")},
    {TextId::Magnified, QT_TRANSLATE_NOOP("zelbrin-scenes", "the top, magnified %1×")},
    {TextId::JumpDown, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2: gives off a photon of %3 eV")},
    {TextId::JumpUp, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2: takes in a photon of %3 eV")},
    {TextId::VacuumWavelength, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 nm in vacuum")},
    {TextId::AirWavelength, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 nm in air")},
    {TextId::LymanSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Lyman series")},
    {TextId::BalmerSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Balmer series")},
    {TextId::PaschenSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Paschen series")},
    {TextId::BrackettSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Brackett series")},
    {TextId::PfundSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Pfund series")},
    {TextId::HumphreysSeries, QT_TRANSLATE_NOOP("zelbrin-scenes", "Humphreys series")},
    {TextId::Ultraviolet, QT_TRANSLATE_NOOP("zelbrin-scenes", "ultraviolet")},
    {TextId::Visible, QT_TRANSLATE_NOOP("zelbrin-scenes", "visible")},
    {TextId::Infrared, QT_TRANSLATE_NOOP("zelbrin-scenes", "infrared")},
    {TextId::Nanometres, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 nm")},
    {TextId::PickTwoLevels, QT_TRANSLATE_NOOP("zelbrin-scenes", "pick two levels to see the light of a jump")},
    {TextId::ToScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "the ring is not to scale; this is")},
    {TextId::OrbitAtScale, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1: r = %2 nm, λ = 2πr/n = %3 nm")},
    {TextId::OrbitNumber, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1")},
    {TextId::Break, QT_TRANSLATE_NOOP("zelbrin-scenes", "the break")},
    {TextId::JoinsAnywhere, QT_TRANSLATE_NOOP("zelbrin-scenes", "joins here — wherever you cut")},
    {TextId::VacuumWavelengthMicrometres, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 µm in vacuum")},
    {TextId::AirWavelengthMicrometres, QT_TRANSLATE_NOOP("zelbrin-scenes", "λ = %1 µm in air")},
    {TextId::KeyWave, QT_TRANSLATE_NOOP("zelbrin-scenes", "the wave")},
    {TextId::KeyOrbit, QT_TRANSLATE_NOOP("zelbrin-scenes", "the orbit")},
    {TextId::KeyOrbitDashed, QT_TRANSLATE_NOOP("zelbrin-scenes", "the orbit, dashed: not allowed")},
    {TextId::KeyLaps, QT_TRANSLATE_NOOP("zelbrin-scenes", "further laps, fading")},
    {TextId::KeyMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "their mean")},
    {TextId::KeyTail, QT_TRANSLATE_NOOP("zelbrin-scenes", "where the start would go on")},
    {TextId::KeyNodes, QT_TRANSLATE_NOOP("zelbrin-scenes", "nodes")},
    {TextId::KeyEnds, QT_TRANSLATE_NOOP("zelbrin-scenes", "start and end")},
    {TextId::KeyWavelength, QT_TRANSLATE_NOOP("zelbrin-scenes", "one wavelength λ")},
    {TextId::KeyBreak, QT_TRANSLATE_NOOP("zelbrin-scenes", "the break at the cut")},
    {TextId::KeyCut, QT_TRANSLATE_NOOP("zelbrin-scenes", "the cut")},
    {TextId::KeyCurrentLevel, QT_TRANSLATE_NOOP("zelbrin-scenes", "the level n")},
    {TextId::KeyCursor, QT_TRANSLATE_NOOP("zelbrin-scenes", "the keys' level")},
    {TextId::KeyPhoton, QT_TRANSLATE_NOOP("zelbrin-scenes", "the photon's jump")},
    {TextId::WavesDisplacement, QT_TRANSLATE_NOOP("zelbrin-scenes", "the waves' height out from the orbit")},
    {TextId::WavesSigned, QT_TRANSLATE_NOOP("zelbrin-scenes", "the wave's sign and size as a colour")},
    {TextId::WavesAverage, QT_TRANSLATE_NOOP("zelbrin-scenes", "the square's mean over a period")},
    {TextId::WavesStands, QT_TRANSLATE_NOOP("zelbrin-scenes", "their sum stands still: its nodes never move")},
    {TextId::WavesCannotStand, QT_TRANSLATE_NOOP("zelbrin-scenes", "each wave breaks at the cut: their sum cannot stand")},
    {TextId::WavesOneWay, QT_TRANSLATE_NOOP("zelbrin-scenes", "one wave alone runs round: its crests move on")},
    {TextId::KeyClockwise, QT_TRANSLATE_NOOP("zelbrin-scenes", "running clockwise, half the height")},
    {TextId::KeyAnticlockwise, QT_TRANSLATE_NOOP("zelbrin-scenes", "running anticlockwise, half the height")},
    {TextId::KeyStanding, QT_TRANSLATE_NOOP("zelbrin-scenes", "their sum: the standing wave")},
    {TextId::KeyMarker, QT_TRANSLATE_NOOP("zelbrin-scenes", "the marker")},
    {TextId::KeyOutwards, QT_TRANSLATE_NOOP("zelbrin-scenes", "outwards")},
    {TextId::KeyInwards, QT_TRANSLATE_NOOP("zelbrin-scenes", "inwards")},
    {TextId::KeyOuterBand, QT_TRANSLATE_NOOP("zelbrin-scenes", "outer ring: clockwise")},
    {TextId::KeyMiddleBand, QT_TRANSLATE_NOOP("zelbrin-scenes", "on the orbit: their sum")},
    {TextId::KeyInnerBand, QT_TRANSLATE_NOOP("zelbrin-scenes", "inner ring: anticlockwise")},
    {TextId::KeyOften, QT_TRANSLATE_NOOP("zelbrin-scenes", "bright: found often; dark: never")},
    {TextId::TraceTitle, QT_TRANSLATE_NOOP("zelbrin-scenes", "the marker over one period")},
    {TextId::Deuterium, QT_TRANSLATE_NOOP("zelbrin-scenes", "deuterium D (Z = 1)")},
    {TextId::UnknownSample, QT_TRANSLATE_NOOP("zelbrin-scenes", "unknown sample")},
    {TextId::SourceHotGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "a hot gas: bright lines on dark")},
    {TextId::SourceCoolGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "white light through a cool gas, its atoms in n = %1: dark lines")},
    {TextId::SourceHotSolid, QT_TRANSLATE_NOOP("zelbrin-scenes", "a hot solid: a continuous spectrum, no lines")},
    {TextId::UnitsVacuum, QT_TRANSLATE_NOOP("zelbrin-scenes", "wavelength in vacuum, in nm")},
    {TextId::UnitsAir, QT_TRANSLATE_NOOP("zelbrin-scenes", "wavelength in air (in vacuum below 200 nm), in nm")},
    {TextId::LinesAlike, QT_TRANSLATE_NOOP("zelbrin-scenes", "all lines drawn alike: this model gives no intensities")},
    {TextId::ChallengeNodes, QT_TRANSLATE_NOOP("zelbrin-scenes", "How many nodes does the wave have at n = %1?")},
    {TextId::ChallengeNodesAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 nodes: two for each wavelength, 2n.")},
    {TextId::ChallengeLapsMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "What is the mean of %1 laps at n = %2, as a share of one lap?")},
    {TextId::ChallengeLapsMeanAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "|sin(πnK) / (K·sin πn)| = %1 of one lap.")},
    {TextId::ChallengeOutOfStep, QT_TRANSLATE_NOOP("zelbrin-scenes", "How far out of step, in wavelengths, does the wave come back at n = %1?")},
    {TextId::ChallengeOutOfStepAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 of a wavelength: n less the nearest whole number.")},
    {TextId::ChallengeZeroMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "Which n makes the mean of %1 laps vanish?")},
    {TextId::ChallengeZeroMeanAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1: n·K is whole while n is not, so the laps cancel.")},
    {TextId::ChallengeWavelengthGrowth, QT_TRANSLATE_NOOP("zelbrin-scenes", "By what factor does hydrogen's real wavelength grow from n = %1 to n = %2?")},
    {TextId::ChallengeWavelengthGrowthAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.")},
    {TextId::ChallengeRadius, QT_TRANSLATE_NOOP("zelbrin-scenes", "What is the radius of hydrogen's orbit n = %1, in nm?")},
    {TextId::ChallengeRadiusAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "r = n²a₀/Z = %1 nm.")},
    {TextId::ChallengeIonLevel, QT_TRANSLATE_NOOP("zelbrin-scenes", "What is the energy of level %1 of the helium ion He⁺, in eV?")},
    {TextId::ChallengeIonLevelAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen's ground level.")},
    {TextId::ChallengeFirstNode, QT_TRANSLATE_NOOP("zelbrin-scenes", "At n = %1, at what angle from the cut, in degrees, is the first node?")},
    {TextId::ChallengeFirstNodeAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1°: the nodes lie at (2k + 1)·180°/2n.")},
    {TextId::ChallengeTravellingMean, QT_TRANSLATE_NOOP("zelbrin-scenes", "What is the mean square of one travelling wave over a period, in units of A²?")},
    {TextId::ChallengeTravellingMeanAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "(½)²·½ = %1, the same all round: an even ring, not a path.")},
    {TextId::ChallengeMomentum, QT_TRANSLATE_NOOP("zelbrin-scenes", "What angular momentum, in ħ, does the clockwise wave carry at n = %1?")},
    {TextId::ChallengeMomentumAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "L = +%1ħ; the anticlockwise wave carries the opposite.")},
    {TextId::ChallengeWhichJump, QT_TRANSLATE_NOOP("zelbrin-scenes", "Which jump of hydrogen gives light of %1 nm in air?")},
    {TextId::ChallengeWhichJumpAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2: %3 nm in air.")},
    {TextId::ChallengeCoolGas, QT_TRANSLATE_NOOP("zelbrin-scenes", "How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?")},
    {TextId::ChallengeCoolGasAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1: its lines are Lyman's, all in the ultraviolet.")},
    {TextId::ChallengeDeuterium, QT_TRANSLATE_NOOP("zelbrin-scenes", "By how many nm is deuterium's Hα shorter than hydrogen's, in air?")},
    {TextId::ChallengeDeuteriumAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 nm: the heavier deuteron recoils less.")},
    {TextId::ChallengeNearAlpha, QT_TRANSLATE_NOOP("zelbrin-scenes", "Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen's Hα?")},
    {TextId::ChallengeNearAlphaAnswer, QT_TRANSLATE_NOOP("zelbrin-scenes", "n = %1 → %2 of He⁺, at %3 nm in air.")},
    {TextId::ChoiceJump, QT_TRANSLATE_NOOP("zelbrin-scenes", "%1 → %2")},
    {TextId::WorksheetWhyWhole, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: why n must be whole")},
    {TextId::WorksheetTwoWaves, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: two waves make one")},
    {TextId::WorksheetSpectrum, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: the spectrum bench")},
    {TextId::WorksheetNumbers, QT_TRANSLATE_NOOP("zelbrin-scenes", "Worksheet: the atom's numbers")},
    {TextId::WorksheetName, QT_TRANSLATE_NOOP("zelbrin-scenes", "Name:")},
    {TextId::WorksheetPredict, QT_TRANSLATE_NOOP("zelbrin-scenes", "Predict first, then check in the program.")},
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
