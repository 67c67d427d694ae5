// SPDX-License-Identifier: GPL-3.0-or-later
#include "Orbit.h"

#include <bit>
#include <cmath>

#include "Trigonometry.h"

namespace zelbrin {

void Fit(OrbitViewState& state, int32_t width, int32_t height)
{
    state.CentreX = width / 2;
    state.CentreY = height / 2;
    const ExtendedReal m = MinReal(ExtendedReal(state.CentreX), ExtendedReal(state.CentreY));
    state.Radius = Round(m * RadiusFactor);
    state.Amplitude = Round(ExtendedReal(state.Radius) * AmplitudeFactor);
}

namespace {

// The angle of point i, stored: i × full turn × segment fraction.
Real48 Angle(int i)
{
    if (i == 0)
        return Real48();
    return Real48::Store(ExtendedReal(i) * FullTurn * SegmentFraction);
}

// Everything about the points that depends on n alone, for the fast path:
// the correctly rounded values and the doubles nearest them.
struct WaveTable {
    bool Valid = false;
    Real48 QuantumNumber;
    std::array<ExtendedReal, WavePointCount> CosTheta{}, SinTheta{}, CosThetaN{};
    std::array<double, WavePointCount> CosThetaNear{}, SinThetaNear{}, CosThetaNNear{};
};

// What the fast path takes from the state, the same for every point of one
// phase: cos of the phase, the amplitude and the radius as doubles, and the
// bound on the doubles' error in a point's radius.
struct PhaseConstants {
    double C, Amplitude, Radius, RadiusBound;
};

// The fast path: the point in double arithmetic, with a bound on its
// distance from the exact (ExtendedReal) values; false when a rounding lies
// within that bound of its boundary (a 40-bit tie, a half pixel), where only
// the exact arithmetic can decide.
inline bool PlaceNear(const PhaseConstants& k, double cosThetaN, double cosTheta, double sinTheta, int32_t centreX,
                      int32_t centreY, Point& out)
{
    // Each double operation and each double input is within 2^-53 relative;
    // |r1 − exact r1| <= 3.01 × 2^-53 |r1|, and so on: RadiusBound is
    // (|A| + |R|) × 2^-49, above the sum of them all.
    const double r3 = cosThetaN * k.C * k.Amplitude + k.Radius;
    const double magnitude = std::fabs(r3);
    if (!(magnitude > 0x1p-100 && magnitude < 0x1p100 && k.RadiusBound < magnitude * 0x1p-43))
        return false;
    // The store on the double's bits: the 41st significand bit is bit 12.
    const auto bits = BitCast<uint64_t>(r3);
    const double tie = BitCast<double>((bits & ~uint64_t{0x1FFF}) | 0x1000);
    if (!(std::fabs(r3 - tie) > k.RadiusBound))
        return false;
    const double r = BitCast<double>((bits + 0x1000) & ~uint64_t{0x1FFF});
    // cos θ × r: within 2^-51 |x| of the 64-bit product.
    const double bound = std::fabs(r) * 0x1p-50;
    auto place = [bound](double x, int32_t& pixel) {
        constexpr double Shift = 0x1.8p52;  // adding and taking it away rounds to an integer, ties to even
        if (!(std::fabs(x) < 0x1p30))
            return false;
        const double whole = (x + Shift) - Shift;
        if (!(0.5 - std::fabs(x - whole) > bound))
            return false;
        pixel = static_cast<int32_t>(whole);
        return true;
    };
    int32_t x = 0, y = 0;
    if (!place(cosTheta * r, x) || !place(sinTheta * r, y))
        return false;
    out = {x + centreX, y + centreY};
    return true;
}

const WaveTable& TableFor(Real48 quantumNumber)
{
    thread_local WaveTable table;
    if (table.Valid && table.QuantumNumber == quantumNumber)
        return table;
    table.Valid = false;
    const ExtendedReal n = quantumNumber.Value();
    for (int i = 0; i < WavePointCount; ++i) {
        const ExtendedReal theta = Angle(i).Value();
        table.CosTheta[i] = Cos(theta);
        table.SinTheta[i] = Sin(theta);
        table.CosThetaN[i] = Cos(theta * n);
        table.CosThetaNear[i] = table.CosTheta[i].ToDouble();
        table.SinThetaNear[i] = table.SinTheta[i].ToDouble();
        table.CosThetaNNear[i] = table.CosThetaN[i].ToDouble();
    }
    table.QuantumNumber = quantumNumber;
    table.Valid = true;
    return table;
}

}  // namespace

// Per point: r = cos(θn) × c, × A, + R, each step rounded to 64 bits, then
// stored; P = (Round(cos θ × r) + CentreX, Round(sin θ × r) + CentreY).
WavePoints ComputeWavePoints(const OrbitViewState& s)
{
    WavePoints points;
    const WaveTable& table = TableFor(s.QuantumNumber);
    const ExtendedReal c = Cos(s.Phase.Value());
    const ExtendedReal amplitude(s.Amplitude), radius(s.Radius);
    const double a = s.Amplitude, rr = s.Radius;
    const PhaseConstants perPhase{c.ToDouble(), a, rr, (std::fabs(a) + std::fabs(rr)) * 0x1p-49};
    for (int i = 0; i < WavePointCount; ++i) {
        if (PlaceNear(perPhase, table.CosThetaNNear[i], table.CosThetaNear[i], table.SinThetaNear[i], s.CentreX,
                      s.CentreY, points[i]))
            continue;
        const ExtendedReal r = Real48::Round40(table.CosThetaN[i] * c * amplitude + radius);
        points[i] = {Round(table.CosTheta[i] * r) + s.CentreX, Round(table.SinTheta[i] * r) + s.CentreY};
    }
    return points;
}

Real48 NextPhase(Real48 phase)
{
    Real48 next = Real48::Store(phase.Value() + PhaseStep);
    if (next.Value() > FullTurn)
        next = Real48::Store(next.Value() - FullTurn);
    return next;
}

}  // namespace zelbrin
