#include "Orbit.h"

#include <cmath>

// From GCC's libquadmath; declared here because not every compiler is given
// its header's directory.
extern "C" __float128 cosq(__float128) noexcept;
extern "C" __float128 sinq(__float128) noexcept;

namespace zelbrin {

void Fit(OrbitViewState& state, int32_t width, int32_t height)
{
    state.CentreX = width / 2;
    state.CentreY = height / 2;
    const long double m = MinReal(state.CentreX, state.CentreY);
    state.Radius = Round(m * RadiusFactor);
    state.Amplitude = Round(state.Radius * AmplitudeFactor);
}

namespace {

// Cosine and sine correctly rounded to Real: evaluated in quadruple precision
// and rounded once. The long double functions of the C library are off by
// one unit in the last place for a few per cent of the angles used here, and
// such a unit can decide a point lying on a half pixel.
template <class Real>
Real Cos(Real x)
{
    return static_cast<Real>(cosq(static_cast<__float128>(x)));
}

template <class Real>
Real Sin(Real x)
{
    return static_cast<Real>(sinq(static_cast<__float128>(x)));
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
    return static_cast<Real>(Real48::Round40(r));
}

template <class Real>
Point PlacePoint(Real cosTheta, Real sinTheta, Real r, const OrbitViewState& s)
{
    return {Round(cosTheta * r) + s.CentreX, Round(sinTheta * r) + s.CentreY};
}

// Everything about the points that depends on n alone, for the fast path.
struct WaveTable {
    bool Valid = false;
    Real48 QuantumNumber;
    std::array<long double, WavePointCount> CosTheta{};
    std::array<long double, WavePointCount> SinTheta{};
    std::array<long double, WavePointCount> CosThetaN{};
};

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
    const long double n = quantumNumber.Value();
    for (int i = 0; i < WavePointCount; ++i) {
        const long double theta = Angle<long double>(i).Value();
        table.CosTheta[i] = Cos(theta);
        table.SinTheta[i] = Sin(theta);
        table.CosThetaN[i] = Cos(theta * n);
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
    const Real n = static_cast<Real>(s.QuantumNumber.Value());
    const Real c = Cos(static_cast<Real>(s.Phase.Value()));
    for (int i = 0; i < WavePointCount; ++i) {
        const Real theta = static_cast<Real>(Angle<Real>(i).Value());
        const Real r = PointRadius<Real>(Cos(theta * n), c, s.Amplitude, s.Radius);
        points[i] = PlacePoint<Real>(Cos(theta), Sin(theta), r, s);
        if (radii)
            (*radii)[i] = Real48::Store(r);
    }
    return points;
}

template WavePoints ComputeWavePointsDirect<long double>(const OrbitViewState&, WaveRadii*);
template WavePoints ComputeWavePointsDirect<double>(const OrbitViewState&, WaveRadii*);

WavePoints ComputeWavePoints(const OrbitViewState& s)
{
    thread_local LastPoints last;
    if (last.Matches(s))
        return last.Points;

    last.Valid = false;  // stays false if a point throws half way
    const WaveTable& table = TableFor(s.QuantumNumber);
    const long double c = Cos(s.Phase.Value());
    for (int i = 0; i < WavePointCount; ++i) {
        const long double r = PointRadius<long double>(table.CosThetaN[i], c, s.Amplitude, s.Radius);
        last.Points[i] = PlacePoint<long double>(table.CosTheta[i], table.SinTheta[i], r, s);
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
    Real48 next = Real48::Store(static_cast<Real>(phase.Value()) + K::PhaseStep);
    if (static_cast<Real>(next.Value()) > K::FullTurn)
        next = Real48::Store(static_cast<Real>(next.Value()) - K::FullTurn);
    return next;
}

template Real48 NextPhase<long double>(Real48);
template Real48 NextPhase<double>(Real48);

}  // namespace zelbrin
