// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-electron atom's states n l and the light they give and take:
// levels with the nucleus's recoil (as on the spectrum bench, all l of one
// n at one energy: the model has no fine structure), hydrogen's exact
// electric-dipole rates scaled to the gas, the 2s state's two-photon decay
// and its spectrum. Double precision, from + − × ÷ and sqrt only, so the
// rates have the same bits on every processor.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Atom.h"

namespace zelbrin::atom {

// The letters of l = 0 to 9: s, p, d, f, then on in the alphabet with j
// left out (g h i k l m), as spectroscopy writes them (W. C. Martin and
// W. L. Wiese, "Atomic Spectroscopy: A Compendium of Basic Ideas", NIST).
inline constexpr std::string_view OrbitalLetters = "spdfghiklm";

// A state of the atom's electron: n 1 to 10 and l 0 to n − 1; n = 0 is
// the electron set free (the atom ionised).
struct State {
    int32_t N = 1;
    int32_t L = 0;
    friend bool operator==(State, State) = default;
};
inline constexpr State GroundState{1, 0};
inline constexpr State FreeState{0, 0};
// 1 + 2 + … + 10 bound states.
inline constexpr int32_t StateCount = 55;

bool IsBound(State state);
// "1s", "2p", …, "10m"; "free" for the free electron, "" for no state.
std::string StateName(State state);
// The bound state StateName writes so ("2p"); false for anything else.
bool ParseState(std::string_view name, State& state);
// The bound states in order 1s, 2s, 2p, 3s, …, 10m: 0 to StateCount − 1.
int32_t StateIndex(State state);
State StateAt(int32_t index);

// Level n with the nucleus's recoil: −hcR∞ (μ/mₑ) Z²/n², in eV. Throws
// std::out_of_range outside n 1 to 10.
double LevelEnergyEv(Gas gas, int32_t n);
// What it takes to free the electron from level n: −LevelEnergyEv.
double IonisationEnergyEv(Gas gas, int32_t n);

// A photon's energy in eV and its vacuum wavelength in m, with hc = hcR∞/R∞
// from the pair the lines use, so that a line's photon carries the line's
// energy to the last digits.
double PhotonEnergyEv(double vacuumWavelengthM);
double PhotonVacuumWavelengthM(double energyEv);
// The vacuum wavelength whose air wavelength (Atom.h's AirWavelength) this is.
double VacuumWavelengthOfAir(double airWavelengthM);

// ⟨n l | r | n′ l′⟩ = ∫ R_nl R_n′l′ r³ dr for l′ = l ± 1, in Bohr radii, for
// hydrogen with an infinitely heavy nucleus: W. Gordon, Ann. Phys. 394, 1031
// (1929), as H. A. Bethe and E. E. Salpeter write it (Quantum Mechanics of
// One- and Two-Electron Atoms, 1957, § 63), and (3/2) n √(n² − l²) for
// n = n′ (l the larger l).
// 0 for any other pair. The sign follows the radial functions positive
// near the nucleus and means nothing for the rates.
double RadialIntegral(int32_t n, int32_t l, int32_t n2, int32_t l2);

// The electric-dipole rate of spontaneous emission from `upper` to `lower`,
// s⁻¹: A = (4/3) α³ ω³ max(l, l′)/(2l + 1) |⟨r⟩|² in atomic units for
// hydrogen with an infinitely heavy nucleus, times Z⁴ (ω ∝ Z², r ∝ 1/Z) and
// μ/mₑ (ω ∝ μ, r ∝ 1/μ). 0 unless l′ = l ± 1 and lower lies below upper.
double EmissionRate(Gas gas, State upper, State lower);
// The absorption oscillator strength f from `lower` to `upper`:
// (2/3) ω max(l, l′)/(2l + 1) |⟨r⟩|², l the lower state's; the same for
// every gas (the reduced mass and Z cancel). 0 where EmissionRate is.
double OscillatorStrength(State lower, State upper);

// 2s decays by two photons: 8.22458 s⁻¹ in hydrogen with the proton's
// recoil (nonrelativistic; S. P. Goldman, Phys. Rev. A 40, 1185 (1989), after
// S. P. Goldman and G. W. F. Drake, Phys. Rev. A 24, 183 (1981); L. Spitzer
// and J. L. Greenstein, ApJ 114, 407 (1951) first gave 8.227 s⁻¹), so
// 8.22906 s⁻¹ for an infinitely heavy nucleus, scaled by Z⁶ and μ/mₑ.
inline constexpr double TwoPhotonRateInfiniteMass = 8.22906;
double TwoPhotonRate(Gas gas);

// Every way out of a state and its rate: one photon to each lower state
// with l′ = l ± 1, or (2s) two photons to 1s.
struct Decay {
    State To;
    double Rate = 0;  // s⁻¹
    bool TwoPhotons = false;
};
std::vector<Decay> DecaysOf(Gas gas, State state);
// The sum of the decays' rates (0 for 1s) and the mean lifetime, its
// inverse (+∞ for 1s), in s.
double DecayRate(Gas gas, State state);
double Lifetime(Gas gas, State state);

// The two-photon spectrum: photons per unit y and per second of decays,
// y = hν/(E(2s) − E(1s)) one photon's share of the energy and 1 − y the
// other's: the fit of H. Nussbaumer and W. Schmutz, A&A 138, 495 (1984),
// A(y) = C [w (1 − (4w)^γ) + a w^β (4w)^γ], w = y (1 − y), with C = 202.0 s⁻¹,
// a = 0.88, β = 1.53, γ = 0.8. Its shape in y is the same for every Z; its
// largest value is at y = ½. 0 outside (0, 1).
double TwoPhotonSpectrum(double y);

}  // namespace zelbrin::atom
