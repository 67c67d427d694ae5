// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two waves make one: the standing wave as the sum of two waves running
// round the orbit in opposite directions, each half its height, on the ring
// and on the unrolled orbit, drawn three ways: the waves' height out from
// the orbit; a ring whose colour is the wave's sign and size; and the mean
// of its square over a period, where a measurement would find the electron.
// A marker at a fixed angle and, beside the ring, its height over a period.
//
// Angles grow clockwise from 3 o'clock, as in the classic picture (y points
// down); the cut, where a wave of non-whole n breaks, is at 0.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Ranges.h"
#include "Scene.h"
#include "SceneLayout.h"
#include "Style.h"

namespace zelbrin::scenes {

enum class WavesDrawing { Displacement, Brightness, Average };

// The drawings' names, in WavesDrawing's order, for the tool's --look and
// the page's address (which reads them from the vocabulary).
inline constexpr std::string_view WavesDrawingNames[] = {"displacement", "brightness", "average"};

struct WavesShown {
    bool Clockwise = true;
    bool Anticlockwise = true;
    bool Sum = true;
};

struct WavesSettings {
    double QuantumNumber = 4;  // n, range::QuantumNumber
    double Phase = 0;          // φ, radians
    WavesShown Show;
    WavesDrawing Drawing = WavesDrawing::Displacement;
    double MarkerDegrees = range::DefaultMarkerDegrees;  // the marker's angle, range::AngleOnceRound
    bool Labels = true;         // captions, key and trace
    // Shown side by side (as the page and the worksheets show them): the
    // ring says what the waves are and how they are drawn, the unrolled
    // orbit what the nodes, the marker and its dots are, each once.
    bool Paired = false;
    SceneLook Look;
};

// Whether the picture has nodes to show: where the standing wave is always
// zero, so only with the sum drawn, or both waves whose sum it is; a single
// travelling wave has none, its zeros run round with it.
bool ShowsNodes(const WavesShown& show);

// In units of the standing wave's height A, at θ = 2π·turns from the cut:
// clockwise ½·cos(nθ − φ), anticlockwise ½·cos(nθ + φ), their sum
// cos(nθ)·cos φ, and the sum's mean square over a period ½·cos²(nθ). Whole,
// half and quarter turns of nθ and φ are exact.
struct WavesValues {
    double Clockwise = 0;
    double Anticlockwise = 0;
    double Sum = 0;
    double MeanSquare = 0;
};
WavesValues WavesAt(double quantumNumber, double phase, double turns);

// One travelling wave's mean square over a period, the same at every angle.
inline constexpr double TravellingMeanSquare = 0.125;

// The colour stops of a brightness ring, blended between (one a degree and
// a half).
inline constexpr int BandPieces = 240;

Scene WavesScene(int32_t width, int32_t height, const WavesSettings& settings);
Scene WavesUnrolledScene(int32_t width, int32_t height, const WavesSettings& settings);

// The ring's fit, for a front end that puts the marker where it is dragged.
SceneFit WavesRingFit(int32_t width, int32_t height, const WavesSettings& settings);

}  // namespace zelbrin::scenes
