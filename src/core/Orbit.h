// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of the picture: the fit of the orbit to the picture size, the
// 121 points of the wave, and the phase step. No drawing here.
#include <array>
#include <cstdint>

#include "Colour.h"
#include "ExtendedReal.h"
#include "Point.h"
#include "Real48.h"

namespace zelbrin {

inline constexpr ExtendedReal RadiusFactor = ExtendedReal::FromParts(false, -1, 0xC000000000000000);  // 0.75
inline constexpr ExtendedReal AmplitudeFactor = ExtendedReal::FromParts(false, -2, 0x8000000000000000);  // 0.25
inline constexpr int WaveSegments = 120;
inline constexpr int WavePointCount = WaveSegments + 1;

// The constants rounded to the 64-bit significand the arithmetic carries.
inline constexpr ExtendedReal FullTurn = ExtendedReal::FromParts(false, 2, 0xc90fdaa22168c235);         // 2π
inline constexpr ExtendedReal PhaseStep = ExtendedReal::FromParts(false, -2, 0xa0d97bb4e78701c4);       // π/10
inline constexpr ExtendedReal SegmentFraction = ExtendedReal::FromParts(false, -7, 0x8888888888888889);  // 1/120

// Phase steps in one period of the wave: the picture repeats after 20.
inline constexpr int StepsPerPeriod = 20;

// The picture's state, held by the window. All zero until the window's
// creation handler sets it.
struct OrbitViewState {
    Real48 Phase;          // radians; changed only by the phase step
    Real48 QuantumNumber;  // n, wavelengths round the orbit
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    int32_t Radius = 0;
    int32_t Amplitude = 0;
    Colour BackgroundColour = 0;
    Colour WaveColour = 0;
    Colour CircleColour = 0;
};

using WavePoints = std::array<Point, WavePointCount>;

// a when a < b, otherwise b (so a tie gives b).
constexpr ExtendedReal MinReal(ExtendedReal a, ExtendedReal b) { return a < b ? a : b; }

// Sets CentreX, CentreY, Radius and Amplitude for a picture of width × height.
void Fit(OrbitViewState& state, int32_t width, int32_t height);

// The 121 points of the wave for the state. A pure function of QuantumNumber,
// Phase, CentreX, CentreY, Radius and Amplitude; P120 equals P0.
WavePoints ComputeWavePoints(const OrbitViewState& state);

// Phase + π/10, reduced by a full turn when it passes it.
Real48 NextPhase(Real48 phase);

inline void StepPhase(OrbitViewState& state) { state.Phase = NextPhase(state.Phase); }

}  // namespace zelbrin
