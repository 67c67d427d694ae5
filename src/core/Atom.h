// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the one-electron atom the picture shows: Bohr's levels of
// hydrogen (Z = 1), He+ (Z = 2) and Li2+ (Z = 3), the light of a jump between
// two of them, and the colour a visible line has. SI units and double
// precision throughout; energies in electronvolts.
#include <cstdint>
#include <numbers>
#include <string_view>

#include "Colour.h"

namespace zelbrin::atom {

// CODATA 2018 recommended values (E. Tiesinga et al., Rev. Mod. Phys. 93,
// 025010 (2021)); h, c and e are exact since the 2019 SI.
inline constexpr double PlanckConstant = 6.62607015e-34;     // h, J s
inline constexpr double SpeedOfLight = 299792458.0;          // c, m/s
inline constexpr double ElementaryCharge = 1.602176634e-19;  // e, C
inline constexpr double ReducedPlanckConstant = PlanckConstant / (2 * std::numbers::pi);  // hbar, J s
inline constexpr double BohrRadius = 5.29177210903e-11;               // a0, m
inline constexpr double FineStructureConstant = 7.2973525693e-3;      // alpha
inline constexpr double ElectronMass = 9.1093837015e-31;              // m_e, kg
inline constexpr double RydbergEnergyEv = 13.605693122994;            // hcR_inf, eV
inline constexpr double RydbergConstant = 10973731.568160;            // R_inf, 1/m
inline constexpr double AtomicMassConstant = 1.66053906660e-27;       // u, kg
// Nuclear masses for the nucleus's recoil, CODATA 2018.
inline constexpr double ProtonMass = 1.67262192369e-27;         // m_p, kg
inline constexpr double AlphaParticleMass = 6.6446573357e-27;   // m_alpha, kg
inline constexpr double DeuteronMass = 3.3435837724e-27;        // m_d, kg
// The 7Li atom, 7.0160034366(45) u: the Atomic Mass Evaluation 2016 (M. Wang
// et al., Chinese Phys. C 41, 030003 (2017)), the one CODATA 2018 used.
inline constexpr double Lithium7AtomicMassU = 7.0160034366;
// The three electrons' binding energy in lithium, the sum of its ionisation
// energies 5.391715 + 75.640097 + 122.454359 eV (NIST Atomic Spectra Database),
// which the nucleus weighs less than the atom less three electrons' masses.
inline constexpr double LithiumElectronBindingEv = 203.486171;

inline constexpr int32_t MinNuclearCharge = 1;
inline constexpr int32_t MaxNuclearCharge = 3;
inline constexpr int32_t MinLevel = 1;
inline constexpr int32_t MaxLevel = 10;

// Air wavelengths are given only above this vacuum wavelength, where the
// standard formula for air's refractive index holds.
inline constexpr double AirWavelengthFromM = 200e-9;
// The visible range, in air.
inline constexpr double VisibleFromM = 380e-9;
inline constexpr double VisibleToM = 780e-9;

// Level n of the ion with nuclear charge Z, the nucleus infinitely heavy
// (Bohr's model as taught).
struct Level {
    int32_t NuclearCharge = 1;
    int32_t N = 1;
    double RadiusM = 0;             // r_n = n^2 a0 / Z
    double SpeedMPerS = 0;          // v_n = Z alpha c / n
    double WavelengthM = 0;         // lambda_n = 2 pi r_n / n = h / (m_e v_n)
    double AngularMomentumHbar = 0; // L_n / hbar = n
    double EnergyEv = 0;            // E_n = -hcR_inf Z^2 / n^2
};

// Throws std::out_of_range unless Z is 1 to 3 and n is 1 to 10.
Level LevelOf(int32_t nuclearCharge, int32_t n);

// The nucleus's mass for Z = 1 (1H), 2 (4He) and 3 (7Li), in kg.
double NuclearMass(int32_t nuclearCharge);

// mu / m_e = 1 / (1 + m_e / M): the reduced mass of electron and nucleus.
double ReducedMassRatio(int32_t nuclearCharge);

// The air wavelength of a vacuum wavelength (both in m), dividing by the
// refractive index of standard air in the IAU standard formula (D. C.
// Morton, ApJS 130, 403 (2000), eq. 8, after Edlén 1966), with sigma = 1/lambda_vac
// in inverse micrometres:
//   n - 1 = 8.34254e-5 + 2.406147e-2 / (130 - sigma^2) + 1.5998e-4 / (38.9 - sigma^2).
// Meant for vacuum wavelengths above AirWavelengthFromM.
double AirWavelength(double vacuumWavelengthM);

enum class SpectralRegion { Ultraviolet, Visible, Infrared };

// A line's look: a visible line's colour, or only the side of the visible
// range it lies on (then Rgb is black and means nothing).
struct LineColour {
    SpectralRegion Region = SpectralRegion::Visible;
    Colour Rgb = clBlack;  // 0x00BBGGRR
};

// The colour of light of this air wavelength: visible from 380 to 780 nm,
// both included. Dan Bruton's approximation ("Approximate RGB values for
// visible wavelengths", 1996): the hue is linear in lambda between the
// corners 380 (violet), 440 (blue), 490 (cyan), 510 (green), 580 (yellow)
// and 645 nm (red); the intensity falls linearly from 1 to 0.3 over 420-380 nm
// and 700-780 nm, where the eye barely sees; each channel is
// round(255 (value intensity)^0.8).
LineColour ColourOfWavelength(double airWavelengthM);

// The name of hydrogen's series ending on level `lower` ("Lyman" for 1 to
// "Humphreys" for 6); empty for other levels and for He+ and Li2+.
std::string_view SeriesName(int32_t nuclearCharge, int32_t lower);

// The photon of the jump from level `upper` down to `lower`, with the
// nucleus's recoil: 1/lambda = R_inf (mu/m_e) Z^2 (1/lower^2 - 1/upper^2),
// and Delta E = hcR_inf (mu/m_e) Z^2 (1/lower^2 - 1/upper^2) from the same mu.
struct Transition {
    int32_t NuclearCharge = 1;
    int32_t Upper = 2;
    int32_t Lower = 1;
    double EnergyEv = 0;
    double VacuumWavelengthM = 0;
    bool HasAirWavelength = false;  // above AirWavelengthFromM only
    double AirWavelengthM = 0;
    std::string_view Series;
    // Decided by the air wavelength where there is one; always ultraviolet
    // without one, which happens only far below the visible range.
    LineColour Look;
};

// Throws std::out_of_range unless Z is 1 to 3 and 1 <= lower < upper <= 10.
Transition TransitionOf(int32_t nuclearCharge, int32_t upper, int32_t lower);

// The gases of the spectrum bench: one-electron atoms by their nucleus.
// Hydrogen, He+ and Li2+ are Z = 1 to 3 as above; deuterium is hydrogen
// with the deuteron's mass in the reduced mass.
enum class Gas { Hydrogen, Deuterium, HeliumIon, LithiumIon };
inline constexpr Gas Gases[] = {Gas::Hydrogen, Gas::Deuterium, Gas::HeliumIon, Gas::LithiumIon};

int32_t ChargeOf(Gas gas);
// The gas of this Z (hydrogen for 1).
Gas GasOfCharge(int32_t nuclearCharge);
double NuclearMass(Gas gas);
double ReducedMassRatio(Gas gas);

// The series named by its lower level: Lyman to Humphreys (1 to 6) for
// hydrogen and deuterium, Fowler (3) and Pickering (4) for He+; empty else.
std::string_view SeriesName(Gas gas, int32_t lower);

// As TransitionOf(Z, ...), with the gas's nucleus and its series' names.
Transition TransitionOf(Gas gas, int32_t upper, int32_t lower);

// A linear energy axis for drawing levels: 0 eV (the ionisation limit) at
// height TopY, LowestEnergyEv at BottomY, every energy in between at its
// proportional place, so distances are true to the energy differences.
struct EnergyLadder {
    double LowestEnergyEv = -RydbergEnergyEv;
    double TopY = 0;
    double BottomY = 1;
    double Y(double energyEv) const { return TopY + (BottomY - TopY) * (energyEv / LowestEnergyEv); }
};

// The ladder whose bottom is the ground level of Z; ions of smaller Z drawn
// on it keep their true places (He+ level 2 lies on hydrogen's level 1).
EnergyLadder LadderFor(int32_t nuclearCharge, double topY, double bottomY);

}  // namespace zelbrin::atom
