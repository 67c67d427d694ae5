#pragma once
// The arithmetic of the picture: the fit of the orbit to the picture size, the
// 121 points of the wave, and the phase step. No drawing here.
#include <array>
#include <cstdint>

#include "Canvas.h"
#include "Colour.h"
#include "ExtendedReal.h"
#include "Real48.h"

namespace zelbrin {

inline constexpr ExtendedReal RadiusFactor = ExtendedReal::FromParts(false, -1, 0xC000000000000000);  // 0.75
inline constexpr ExtendedReal AmplitudeFactor = ExtendedReal::FromParts(false, -2, 0x8000000000000000);  // 0.25
inline constexpr int WaveSegments = 120;
inline constexpr int WavePointCount = WaveSegments + 1;

// The constants rounded to the significand the arithmetic carries: 64 bits
// (what the program uses), 53 in double (the cross-check).
template <class Real>
struct RealConstants;

template <>
struct RealConstants<ExtendedReal> {
    static constexpr ExtendedReal FullTurn = ExtendedReal::FromParts(false, 2, 0xc90fdaa22168c235);         // 2π
    static constexpr ExtendedReal PhaseStep = ExtendedReal::FromParts(false, -2, 0xa0d97bb4e78701c4);       // π/10
    static constexpr ExtendedReal SegmentFraction = ExtendedReal::FromParts(false, -7, 0x8888888888888889);  // 1/120
};

template <>
struct RealConstants<double> {
    static constexpr double FullTurn = 6.283185307179586477;
    static constexpr double PhaseStep = 0.3141592653589793239;
    static constexpr double SegmentFraction = 1.0 / 120.0;
};

inline constexpr ExtendedReal FullTurn = RealConstants<ExtendedReal>::FullTurn;
inline constexpr ExtendedReal PhaseStep = RealConstants<ExtendedReal>::PhaseStep;
inline constexpr ExtendedReal SegmentFraction = RealConstants<ExtendedReal>::SegmentFraction;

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

using WaveRadii = std::array<Real48, WavePointCount>;

// The same points computed straight from the definition, with Real carrying
// the arithmetic between the 6-byte stores: the reference for the fast path
// above (ExtendedReal) and the 53-bit cross-check (double). Also gives the
// stored point radii when asked.
template <class Real>
WavePoints ComputeWavePointsDirect(const OrbitViewState& state, WaveRadii* radii = nullptr);

// Phase + π/10, reduced by a full turn when it passes it.
template <class Real = ExtendedReal>
Real48 NextPhase(Real48 phase);

inline void StepPhase(OrbitViewState& state) { state.Phase = NextPhase(state.Phase); }

}  // namespace zelbrin
