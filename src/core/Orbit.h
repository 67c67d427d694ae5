#pragma once
// The arithmetic of the picture: the fit of the orbit to the picture size, the
// 121 points of the wave, and the phase step. No drawing here.
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "Canvas.h"
#include "Colour.h"
#include "Real48.h"

namespace zelbrin {

inline constexpr long double RadiusFactor = 0.75L;
inline constexpr long double AmplitudeFactor = 0.25L;
inline constexpr int WaveSegments = 120;
inline constexpr int WavePointCount = WaveSegments + 1;

// The constants rounded to the significand the arithmetic carries: 64 bits in
// long double (what the program uses), 53 in double (the cross-check).
template <class Real>
struct RealConstants;

template <>
struct RealConstants<long double> {
    static constexpr long double FullTurn = 0xc90fdaa22168c235p-61L;         // 2π
    static constexpr long double PhaseStep = 0xa0d97bb4e78701c4p-65L;        // π/10
    static constexpr long double SegmentFraction = 0x8888888888888889p-70L;  // 1/120
};

template <>
struct RealConstants<double> {
    static constexpr double FullTurn = 6.283185307179586477;
    static constexpr double PhaseStep = 0.3141592653589793239;
    static constexpr double SegmentFraction = 1.0 / 120.0;
};

inline constexpr long double FullTurn = RealConstants<long double>::FullTurn;
inline constexpr long double PhaseStep = RealConstants<long double>::PhaseStep;
inline constexpr long double SegmentFraction = RealConstants<long double>::SegmentFraction;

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
constexpr long double MinReal(long double a, long double b) { return a < b ? a : b; }

// Nearest integer, ties to even; FloatError when the result does not fit 32 bits.
// lrint rounds in the current mode, which this program never changes from
// the default: to nearest, ties to even.
inline int32_t Round(long double x)
{
    // Out of range and NaN give a 64-bit result outside 32 bits (x87 answers
    // them with the "integer indefinite" value), so one check covers all.
    const long long r = std::llrint(x);
    if (r < INT32_MIN || r > INT32_MAX)
        throw FloatError(InvalidOperationText);
    return static_cast<int32_t>(r);
}

// Sets CentreX, CentreY, Radius and Amplitude for a picture of width × height.
void Fit(OrbitViewState& state, int32_t width, int32_t height);

// The 121 points of the wave for the state. A pure function of QuantumNumber,
// Phase, CentreX, CentreY, Radius and Amplitude; P120 equals P0.
WavePoints ComputeWavePoints(const OrbitViewState& state);

using WaveRadii = std::array<Real48, WavePointCount>;

// The same points computed straight from the definition, with Real carrying
// the arithmetic between the 6-byte stores: the reference for the fast path
// above (long double) and the 53-bit cross-check (double). Also gives the
// stored point radii when asked.
template <class Real>
WavePoints ComputeWavePointsDirect(const OrbitViewState& state, WaveRadii* radii = nullptr);

// Phase + π/10, reduced by a full turn when it passes it.
template <class Real = long double>
Real48 NextPhase(Real48 phase);

inline void StepPhase(OrbitViewState& state) { state.Phase = NextPhase(state.Phase); }

}  // namespace zelbrin
