// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hydrogen's numbers worked out a second way, for the tests: the radial
// functions written out as polynomials times e^(−r/n) and their dipole
// integrals taken term by term (∫ rᵖ e^(−βr) dr = p!/βᵖ⁺¹), in long double,
// instead of Gordon's hypergeometric closed form; the rates from the
// CODATA 2018 constants as tabled, not as the code derives them.
#include <cmath>
#include <cstdint>

namespace zelbrin::test {

// CODATA 2018 (E. Tiesinga et al., Rev. Mod. Phys. 93, 025010 (2021)).
inline constexpr long double Alpha = 7.2973525693e-3L;
inline constexpr long double AtomicTimeS = 2.4188843265857e-17L;  // ħ/E_h
inline constexpr long double RInf = 10973731.568160L;            // m⁻¹
inline constexpr long double RydbergEv = 13.605693122994L;       // hcR∞
inline constexpr long double ProtonElectron = 1836.15267343L;
inline constexpr long double DeuteronElectron = 3670.48296788L;
inline constexpr long double AlphaElectron = 7294.29954142L;
// ⁷Li's nucleus: the atom's 7.0160034366 u (AME 2016) less three electrons
// (5.48579909065e-4 u each) plus their binding, 203.486171 eV (NIST ASD),
// over mₑc² = 510998.95 eV.
inline constexpr long double LithiumElectron = 7.0160034366L / 5.48579909065e-4L - 3 + 203.486171L / 510998.95L;

// μ/mₑ for a nucleus of M/mₑ.
inline long double MuOver(long double nucleusOverElectron) { return 1 / (1 + 1 / nucleusOverElectron); }

inline long double Factorial(int k)
{
    long double f = 1;
    for (int i = 2; i <= k; ++i)
        f *= i;
    return f;
}

inline long double Binomial(int n, int k) { return Factorial(n) / (Factorial(k) * Factorial(n - k)); }

// x to a whole power by multiplication: the WebAssembly C library's powl and
// sqrtl work in double precision, so the reference uses neither.
inline long double IntPower(long double x, int k)
{
    long double p = 1;
    for (int i = 0; i < k; ++i)
        p *= x;
    return p;
}

// R_nl(r) = N rˡ e^(−r/n) L^(2l+1)_(n−l−1)(2r/n) with
// L^a_k(x) = Σᵢ (−1)ⁱ C(k + a, k − i) xⁱ/i! and N² = (2/n)³ (n−l−1)!/(2n (n+l)!)
// (the normalised radial functions of any quantum-mechanics text):
// the coefficient of r^(l+i), i = 0..n−l−1, without N.
inline long double RadialCoefficient(int n, int l, int i)
{
    const int k = n - l - 1, a = 2 * l + 1;
    return (i % 2 ? -1 : 1) * Binomial(k + a, k - i) / Factorial(i) * IntPower(2.0L / n, i + l);
}

inline long double NormSquared(int n, int l)
{
    return IntPower(2.0L / n, 3) * Factorial(n - l - 1) / (2 * n * Factorial(n + l));
}

// (∫ R_nl R_n′l′ r³ dr)², in Bohr radii squared.
inline long double DipoleSquared(int n, int l, int n2, int l2)
{
    const long double beta = 1.0L / n + 1.0L / n2;
    long double sum = 0;
    for (int i = 0; i <= n - l - 1; ++i)
        for (int j = 0; j <= n2 - l2 - 1; ++j) {
            const int p = l + i + l2 + j + 3;
            sum += RadialCoefficient(n, l, i) * RadialCoefficient(n2, l2, j) * Factorial(p) / IntPower(beta, p + 1);
        }
    return NormSquared(n, l) * NormSquared(n2, l2) * sum * sum;
}

// A(n l → n′ l′) in s⁻¹ for charge Z and reduced mass μ/mₑ:
// (4/3) α³ ω³ max(l, l′)/(2l + 1) |⟨r⟩|² / (ħ/E_h), ω = μZ²(1/n′² − 1/n²)/2,
// ⟨r⟩ = ∫ R R′ r³ dr/(μZ).
inline long double Rate(int z, long double mu, int n, int l, int n2, int l2)
{
    const long double omega = mu * z * z * (1.0L / (n2 * n2) - 1.0L / (n * n)) / 2;
    const long double r2 = DipoleSquared(n, l, n2, l2) / (mu * z * mu * z);
    const int larger = l > l2 ? l : l2;
    return 4.0L / 3 * Alpha * Alpha * Alpha * omega * omega * omega * larger / (2 * l + 1) * r2 / AtomicTimeS;
}

inline long double HydrogenRate(int n, int l, int n2, int l2) { return Rate(1, MuOver(ProtonElectron), n, l, n2, l2); }

}  // namespace zelbrin::test
