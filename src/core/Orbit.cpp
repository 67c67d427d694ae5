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

// A stored real read in the arithmetic Real carries: exact either way.
template <class Real>
Real Read(Real48 r);

template <>
ExtendedReal Read<ExtendedReal>(Real48 r)
{
    return r.Value();
}

template <>
double Read<double>(Real48 r)
{
    return r.AsDouble();
}

// The angle of point i, stored: i × full turn × segment fraction.
template <class Real>
Real48 Angle(int i)
{
    if (i == 0)
        return Real48();
    using K = RealConstants<Real>;
    const Real turns = static_cast<Real>(i) * K::FullTurn;
    return Real48::Store(turns * K::SegmentFraction);
}

// r = cos(θn) × c, × A, + R, each step rounded in Real, then stored.
template <class Real>
Real PointRadius(Real cosThetaN, Real c, int32_t amplitude, int32_t radius)
{
    Real r = cosThetaN * c;
    r = r * static_cast<Real>(amplitude);
    r = r + static_cast<Real>(radius);
    return Read<Real>(Real48::Store(r));
}

template <class Real>
Point PlacePoint(Real cosTheta, Real sinTheta, Real r, const OrbitViewState& s)
{
    return {Round(cosTheta * r) + s.CentreX, Round(sinTheta * r) + s.CentreY};
}

// Everything about the points that depends on n alone, for the fast path:
// the correctly rounded values and the doubles nearest them.
struct WaveTable {
    bool Valid = false;
    Real48 QuantumNumber;
    std::array<ExtendedReal, WavePointCount> CosTheta{}, SinTheta{}, CosThetaN{};
    std::array<double, WavePointCount> CosThetaNear{}, SinThetaNear{}, CosThetaNNear{};
};

// The fast path: the point in double arithmetic, with a bound on its
// distance from the exact (ExtendedReal) values; false when a rounding lies
// within that bound of its boundary (a 40-bit tie, a half pixel), where only
// the exact arithmetic can decide.
struct NearPoint {
    double C, Amplitude, Radius, RadiusBound;
};

inline bool PlaceNear(const NearPoint& k, double cosThetaN, double cosTheta, double sinTheta, int32_t centreX,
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

// The last points computed, kept because every animation step first erases
// the curve it drew last time, at the very same state.
struct LastPoints {
    bool Valid = false;
    Real48 QuantumNumber, Phase;
    int32_t CentreX = 0, CentreY = 0, Radius = 0, Amplitude = 0;
    WavePoints Points{};

    bool Matches(const OrbitViewState& s) const
    {
        return Valid && QuantumNumber == s.QuantumNumber && Phase == s.Phase && CentreX == s.CentreX &&
               CentreY == s.CentreY && Radius == s.Radius && Amplitude == s.Amplitude;
    }
};

const WaveTable& TableFor(Real48 quantumNumber)
{
    thread_local WaveTable table;
    if (table.Valid && table.QuantumNumber == quantumNumber)
        return table;
    table.Valid = false;
    const ExtendedReal n = quantumNumber.Value();
    for (int i = 0; i < WavePointCount; ++i) {
        const ExtendedReal theta = Angle<ExtendedReal>(i).Value();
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

template <class Real>
WavePoints ComputeWavePointsDirect(const OrbitViewState& s, WaveRadii* radii)
{
    WavePoints points;
    const Real n = Read<Real>(s.QuantumNumber);
    const Real c = Cos(Read<Real>(s.Phase));
    for (int i = 0; i < WavePointCount; ++i) {
        const Real theta = Read<Real>(Angle<Real>(i));
        const Real r = PointRadius<Real>(Cos(theta * n), c, s.Amplitude, s.Radius);
        points[i] = PlacePoint<Real>(Cos(theta), Sin(theta), r, s);
        if (radii)
            (*radii)[i] = Real48::Store(r);
    }
    return points;
}

template WavePoints ComputeWavePointsDirect<ExtendedReal>(const OrbitViewState&, WaveRadii*);
template WavePoints ComputeWavePointsDirect<double>(const OrbitViewState&, WaveRadii*);

WavePoints ComputeWavePoints(const OrbitViewState& s)
{
    thread_local LastPoints last;
    if (last.Matches(s))
        return last.Points;

    last.Valid = false;  // stays false if a point throws half way
    const WaveTable& table = TableFor(s.QuantumNumber);
    const ExtendedReal c = Cos(s.Phase.Value());
    const ExtendedReal amplitude(s.Amplitude), radius(s.Radius);
    const double a = s.Amplitude, rr = s.Radius;
    const NearPoint near{c.ToDouble(), a, rr, (std::fabs(a) + std::fabs(rr)) * 0x1p-49};
    for (int i = 0; i < WavePointCount; ++i) {
        if (PlaceNear(near, table.CosThetaNNear[i], table.CosThetaNear[i], table.SinThetaNear[i], s.CentreX,
                      s.CentreY, last.Points[i]))
            continue;
        const ExtendedReal r = Real48::Round40(table.CosThetaN[i] * c * amplitude + radius);
        last.Points[i] = PlacePoint<ExtendedReal>(table.CosTheta[i], table.SinTheta[i], r, s);
    }
    last.QuantumNumber = s.QuantumNumber;
    last.Phase = s.Phase;
    last.CentreX = s.CentreX;
    last.CentreY = s.CentreY;
    last.Radius = s.Radius;
    last.Amplitude = s.Amplitude;
    last.Valid = true;
    return last.Points;
}

template <class Real>
Real48 NextPhase(Real48 phase)
{
    using K = RealConstants<Real>;
    Real48 next = Real48::Store(Read<Real>(phase) + K::PhaseStep);
    if (Read<Real>(next) > K::FullTurn)
        next = Real48::Store(Read<Real>(next) - K::FullTurn);
    return next;
}

template Real48 NextPhase<ExtendedReal>(Real48);
template Real48 NextPhase<double>(Real48);

}  // namespace zelbrin
