// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hydrogenic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "PortableMath.h"

namespace zelbrin::atom {

namespace {

// The atomic unit of time ħ/E_h, E_h = 2 hcR∞ (CODATA 2018: 2.4188843265857e-17 s).
constexpr double AtomicTimeS = ReducedPlanckConstant / (2 * RydbergEnergyEv * ElementaryCharge);
constexpr double Alpha3 = FineStructureConstant * FineStructureConstant * FineStructureConstant;

// Powers and factorials by multiplication, the same bits everywhere.
double IntPower(double x, int32_t k)
{
    // The power is built from |k| and inverted at the end; k = 0 gives 1. GordonDown can ask for k
    // = −1, as for 2p to 1s.
    double p = 1;
    for (int32_t i = 0; i < std::abs(k); ++i)
        p *= x;
    return k < 0 ? 1 / p : p;
}

double Factorial(int32_t k)
{
    // 0! and 1! are both 1. The largest argument here is 19 (n = 10, l = 9), and 19! is still
    // exact in a double thanks to its factors of two.
    double f = 1;
    for (int32_t i = 2; i <= k; ++i)
        f *= i;
    return f;
}

// ₂F₁(−a, −b; c; x) for whole a, b ≥ 0: a polynomial of degree min(a, b).
double Hypergeometric(int32_t a, int32_t b, int32_t c, double x)
{
    double term = 1, sum = 1;
    for (int32_t k = 0; k < std::min(a, b); ++k) {
        // Each term comes from the one before. The factor k − a or k − b would reach zero at k =
        // min(a, b), which is why the loop can stop there; with a or b = 0 the sum is 1.
        term *= double(k - a) * double(k - b) / (double(c + k) * double(k + 1)) * x;
        sum += term;
    }
    return sum;
}

// Gordon's integral for l′ = l − 1 (l ≥ 1), n ≠ n′.
double GordonDown(int32_t n, int32_t l, int32_t n2)
{
    const int32_t nr = n - l - 1, n2r = n2 - l;
    const double d = n - n2, s = n + n2;
    // Divides by (n − n′)², so RadialIntegral must deal with equal n before calling this.
    const double x = -4.0 * n * n2 / (d * d);
    const double sign = (n2 - l) % 2 == 0 ? 1 : -1;
    const double root = std::sqrt(Factorial(n + l) * Factorial(n2 + l - 1) / (Factorial(nr) * Factorial(n2r)));
    const double powers = IntPower(4.0 * n * n2, l + 1) * IntPower(d, n + n2 - 2 * l - 2) / IntPower(s, n + n2);
    const double bracket =
        Hypergeometric(nr, n2r, 2 * l, x) - (d / s) * (d / s) * Hypergeometric(nr + 2, n2r, 2 * l, x);
    // For 2p to 1s: both polynomials are 1, the bracket is 1 − 1/9 = 8/9, root is √6 and powers is
    // 64/27, which gives about 1.290 Bohr radii.
    return sign / (4 * Factorial(2 * l - 1)) * root * powers * bracket;
}

bool Allowed(State upper, State lower)
{
    // Requiring a strictly lower n keeps ω positive; states of one n share one energy here, so no
    // light passes between them.
    return IsBound(upper) && IsBound(lower) && lower.N < upper.N && std::abs(upper.L - lower.L) == 1;
}

// ω in atomic units for hydrogen with an infinitely heavy nucleus: (1/n′² − 1/n²)/2.
double HydrogenOmega(int32_t upper, int32_t lower)
{
    return (1.0 / (double(lower) * lower) - 1.0 / (double(upper) * upper)) / 2;
}

// max(l, l′)/(2l + 1) |⟨r⟩|², l of `from`.
double AngularFactor(State from, State to)
{
    // The direction matters only through the divisor 2l + 1: the factor is r²/3 from 2p to 1s, but
    // r² from 1s to 2p.
    const double r = RadialIntegral(from.N, from.L, to.N, to.L);
    return std::max(from.L, to.L) / (2.0 * from.L + 1) * r * r;
}

double ScaleOf(Gas gas, int32_t zPower)
{
    const double z = ChargeOf(gas);
    return IntPower(z, zPower) * ReducedMassRatio(gas);
}

}  // namespace

bool IsBound(State state)
{
    return state.N >= MinLevel && state.N <= MaxLevel && state.L >= 0 && state.L < state.N;
}

std::string StateName(State state)
{
    // Must come before the IsBound test, which rejects n = 0 and would give an empty name.
    if (state == FreeState)
        return "free";
    if (!IsBound(state))
        return {};
    return std::to_string(state.N) + OrbitalLetters[static_cast<size_t>(state.L)];
}

bool ParseState(std::string_view name, State& state)
{
    // Comparing with the generated names accepts exactly their spelling, so "free" fails too; on
    // failure the caller's state is left as it was.
    for (int32_t index = 0; index < StateCount; ++index)
        if (StateName(StateAt(index)) == name) {
            state = StateAt(index);
            return true;
        }
    return false;
}

int32_t StateIndex(State state)
{
    if (!IsBound(state))
        throw std::out_of_range("no such bound state");
    // The shells below n hold 1 + … + (n − 1) = (n − 1)n/2 states. For 3p that is 3 + 1 = 4.
    return (state.N - 1) * state.N / 2 + state.L;
}

State StateAt(int32_t index)
{
    if (index < 0 || index >= StateCount)
        throw std::out_of_range("no state at that index");
    int32_t n = 1;
    // Finds the first n whose shells up to n hold more than index states. Index 4 stops at n = 3
    // (6 > 4), and 4 − 3 leaves l = 1, which is 3p again.
    while (n * (n + 1) / 2 <= index)
        ++n;
    return {n, index - (n - 1) * n / 2};
}

double LevelEnergyEv(Gas gas, int32_t n)
{
    if (n < MinLevel || n > MaxLevel)
        throw std::out_of_range("level must be 1 to 10");
    const double z = ChargeOf(gas);
    return -RydbergEnergyEv * ReducedMassRatio(gas) * z * z / (double(n) * n);
}

double IonisationEnergyEv(Gas gas, int32_t n) { return -LevelEnergyEv(gas, n); }

double PhotonEnergyEv(double vacuumWavelengthM) { return RydbergEnergyEv / (RydbergConstant * vacuumWavelengthM); }

double PhotonVacuumWavelengthM(double energyEv) { return RydbergEnergyEv / (RydbergConstant * energyEv); }

double VacuumWavelengthOfAir(double airWavelengthM)
{
    // λ_vac = λ_air · n(λ_vac); n − 1 changes so little with λ that a few
    // rounds settle to the last bit.
    double vacuum = airWavelengthM;
    // Fixed-point iteration: the bracket is the refractive index at the current guess, and the air
    // wavelength itself is the first guess.
    for (int round = 0; round < 6; ++round)
        vacuum = airWavelengthM * (vacuum / AirWavelength(vacuum));
    return vacuum;
}

double RadialIntegral(int32_t n, int32_t l, int32_t n2, int32_t l2)
{
    if (!IsBound({n, l}) || !IsBound({n2, l2}) || std::abs(l - l2) != 1)
        return 0;
    if (l2 > l)  // the integral is symmetric: write it with l′ = l − 1
        return RadialIntegral(n2, l2, n, l);
    // The general formula would divide by zero at equal n, so this closed form takes over; 2s with
    // 2p gives −3√3, about −5.196.
    if (n == n2)
        return -1.5 * n * std::sqrt(double(n) * n - double(l) * l);
    return GordonDown(n, l, n2);
}

double EmissionRate(Gas gas, State upper, State lower)
{
    if (!Allowed(upper, lower))
        return 0;
    // For 2p to 1s ω is 0.375, and the unscaled rate comes to about 6.27e8 per second.
    const double omega = HydrogenOmega(upper.N, lower.N);
    const double hydrogen = 4.0 / 3 * Alpha3 * omega * omega * omega * AngularFactor(upper, lower) / AtomicTimeS;
    return hydrogen * ScaleOf(gas, 4);
}

double OscillatorStrength(State lower, State upper)
{
    if (!Allowed(upper, lower))
        return 0;
    // Here l belongs to the lower state, so the arguments run the other way from EmissionRate. 1s
    // to 2p gives 2/3 · 0.375 · 1.665, about 0.416.
    return 2.0 / 3 * HydrogenOmega(upper.N, lower.N) * AngularFactor(lower, upper);
}

double TwoPhotonRate(Gas gas) { return TwoPhotonRateInfiniteMass * ScaleOf(gas, 6); }

std::vector<Decay> DecaysOf(Gas gas, State state)
{
    std::vector<Decay> decays;
    if (!IsBound(state))
        return decays;
    // The loop below finds nothing for 2s: under it lies only n = 1, where l = ±1 is no bound
    // state. Without this entry its lifetime would be infinite.
    if (state == State{2, 0})
        decays.push_back({GroundState, TwoPhotonRate(gas), true});
    // Candidates with l = −1 or l >= n need no check of their own: EmissionRate returns 0 for them
    // and the test on rate drops them.
    for (int32_t n = MinLevel; n < state.N; ++n)
        for (const int32_t l : {state.L - 1, state.L + 1})
            if (const double rate = EmissionRate(gas, state, {n, l}); rate > 0)
                decays.push_back({{n, l}, rate, false});
    return decays;
}

double DecayRate(Gas gas, State state)
{
    double total = 0;
    for (const Decay& decay : DecaysOf(gas, state))
        total += decay.Rate;
    return total;
}

double Lifetime(Gas gas, State state)
{
    const double rate = DecayRate(gas, state);
    // An unbound state has no decays either, so it also gives infinity.
    return rate > 0 ? 1 / rate : std::numeric_limits<double>::infinity();
}

double TwoPhotonSpectrum(double y)
{
    // Written as a negation so that NaN gives 0 as well.
    if (!(y > 0 && y < 1))
        return 0;
    constexpr double C = 202.0, A = 0.88, Beta = 1.53, Gamma = 0.8;
    const double w = y * (1 - y);
    // Both photons enter only through w, so y and 1 − y give the same value. At y = ½, 4w is 1,
    // the first term vanishes and the result is about 21.3.
    const double fourW = Power(4 * w, Gamma);
    return C * (w * (1 - fourW) + A * Power(w, Beta) * fourW);
}

}  // namespace zelbrin::atom
