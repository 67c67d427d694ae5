// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests: the wave points computed straight from their definition, in
// the 64-bit arithmetic (the reference for the core's fast path) or in double
// (the 53-bit cross-check), and the 6-byte layout of a stored real.
#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "Orbit.h"
#include "Trigonometry.h"

namespace zelbrin::test {

// The constants rounded to the significand Real carries.
template <class Real>
struct RealConstants {
    static constexpr ExtendedReal FullTurn = zelbrin::FullTurn;
    static constexpr ExtendedReal PhaseStep = zelbrin::PhaseStep;
    static constexpr ExtendedReal SegmentFraction = zelbrin::SegmentFraction;
};

template <>
struct RealConstants<double> {
    static constexpr double FullTurn = 6.283185307179586477;
    static constexpr double PhaseStep = 0.3141592653589793239;
    static constexpr double SegmentFraction = 1.0 / 120.0;
};

// A stored real in Real: exact either way.
template <class Real>
Real Read(Real48 r)
{
    if constexpr (std::is_same_v<Real, double>)
        return r.AsDouble();
    else
        return r.Value();
}

using WaveRadii = std::array<Real48, WavePointCount>;

// The points with Real carrying the arithmetic between the 6-byte stores, and
// the stored point radii when asked.
template <class Real>
WavePoints ComputeWavePointsDirect(const OrbitViewState& s, WaveRadii* radii = nullptr)
{
    using K = RealConstants<Real>;
    WavePoints points;
    const Real n = Read<Real>(s.QuantumNumber);
    const Real c = Cos(Read<Real>(s.Phase));
    for (int i = 0; i < WavePointCount; ++i) {
        const Real theta =
            i == 0 ? Real(0) : Read<Real>(Real48::Store(static_cast<Real>(i) * K::FullTurn * K::SegmentFraction));
        Real r = Cos(theta * n) * c;
        r = r * static_cast<Real>(s.Amplitude);
        r = r + static_cast<Real>(s.Radius);
        const Real48 stored = Real48::Store(r);
        r = Read<Real>(stored);
        points[i] = {Round(Cos(theta) * r) + s.CentreX, Round(Sin(theta) * r) + s.CentreY};
        if (radii)
            (*radii)[i] = stored;
    }
    return points;
}

// The phase step in Real.
template <class Real>
Real48 NextPhaseIn(Real48 phase)
{
    using K = RealConstants<Real>;
    Real48 next = Real48::Store(Read<Real>(phase) + K::PhaseStep);
    if (Read<Real>(next) > K::FullTurn)
        next = Real48::Store(Read<Real>(next) - K::FullTurn);
    return next;
}

// The six bytes of a stored real, lowest first: exponent byte (biased by 129),
// then the 39 fraction bits, the sign in the top bit of the last byte.
inline std::array<uint8_t, 6> StoredBytes(Real48 r)
{
    std::array<uint8_t, 6> bytes{};
    const double value = r.AsDouble();
    if (value == 0.0)
        return bytes;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // 0.1f × 2^exponent
    const auto sig40 = static_cast<uint64_t>(std::ldexp(fraction, 40));
    const uint64_t fraction39 = sig40 & ((uint64_t{1} << 39) - 1);
    bytes[0] = static_cast<uint8_t>(exponent - 1 + 129);
    for (int k = 0; k < 5; ++k)
        bytes[1 + k] = static_cast<uint8_t>(fraction39 >> (8 * k));
    if (std::signbit(value))
        bytes[5] |= 0x80;
    return bytes;
}

}  // namespace zelbrin::test
