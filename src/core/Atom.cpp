// SPDX-License-Identifier: GPL-3.0-or-later
#include "Atom.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

namespace zelbrin::atom {

namespace {

// Computes Bohr's levels, the photon of a jump between two of them, and the colour a screen shows
// for its wavelength. Both TransitionOf overloads pass through PhotonOf: each works out a
// reduced-mass ratio for its nucleus, hands it over and then adds the series name. PhotonOf
// converts the vacuum wavelength to air where the formula applies and takes the line's look from
// the air value. Charges, levels and gases outside their ranges raise std::out_of_range before a
// result is built, except that the SeriesName taking a charge answers them with an empty name. No
// state is kept between calls.
void CheckCharge(int32_t nuclearCharge)
{
    if (nuclearCharge < MinNuclearCharge || nuclearCharge > MaxNuclearCharge)
        throw std::out_of_range("nuclear charge must be 1, 2 or 3");
}

void CheckLevel(int32_t n)
{
    if (n < MinLevel || n > MaxLevel)
        throw std::out_of_range("level must be 1 to 10");
}

// 1/lower^2 - 1/upper^2.
double LevelTermDifference(int32_t upper, int32_t lower)
{
    // Positive only for lower < upper, which PhotonOf checks first. For 3 to 2: 1/4 - 1/9 =
    // 0.1389.
    return 1.0 / (double(lower) * lower) - 1.0 / (double(upper) * upper);
}

// One channel of the colour: 0 to 255 after the intensity and gamma 0.8.
uint32_t Channel(double value, double intensity)
{
    if (value <= 0)
        return 0;
    // value and intensity are at most 1 here, so the result fits one byte: at 380 nm, value 1 and
    // intensity 0.3 give 97.
    return static_cast<uint32_t>(std::lround(255 * std::pow(value * intensity, 0.8)));
}

}  // namespace

Level LevelOf(int32_t nuclearCharge, int32_t n)
{
    CheckCharge(nuclearCharge);
    CheckLevel(n);
    const double z = nuclearCharge;
    Level level;
    level.NuclearCharge = nuclearCharge;
    level.N = n;
    // The nucleus does not recoil here, so differences of these energies are slightly larger than
    // the EnergyEv of PhotonOf, by about 0.05 % for hydrogen.
    level.RadiusM = double(n) * n * BohrRadius / z;
    level.SpeedMPerS = z * FineStructureConstant * SpeedOfLight / n;
    level.WavelengthM = 2 * std::numbers::pi * level.RadiusM / n;
    level.AngularMomentumHbar = n;
    level.EnergyEv = -RydbergEnergyEv * z * z / (double(n) * n);
    return level;
}

double NuclearMass(int32_t nuclearCharge)
{
    CheckCharge(nuclearCharge);
    switch (nuclearCharge) {
    case 1:
        return ProtonMass;
    case 2:
        return AlphaParticleMass;
    // Only charge 3 arrives here, after CheckCharge; a larger MaxNuclearCharge would need a case
    // of its own.
    default: {
        // The atom less its three electrons, plus what binding them took away.
        const double bindingKg = LithiumElectronBindingEv * ElementaryCharge / (SpeedOfLight * SpeedOfLight);
        return Lithium7AtomicMassU * AtomicMassConstant - 3 * ElectronMass + bindingKg;
    }
    }
}

double ReducedMassRatio(int32_t nuclearCharge)
{
    return 1 / (1 + ElectronMass / NuclearMass(nuclearCharge));
}

double AirWavelength(double vacuumWavelengthM)
{
    const double sigma = 1e-6 / vacuumWavelengthM;  // 1/micrometre
    const double sigma2 = sigma * sigma;
    // The last denominator reaches zero near 160 nm; from 200 nm up sigma2 is at most 25 and both
    // stay positive. 656.47 nm in vacuum becomes 656.29 nm.
    const double index = 1 + 8.34254e-5 + 2.406147e-2 / (130 - sigma2) + 1.5998e-4 / (38.9 - sigma2);
    return vacuumWavelengthM / index;
}

LineColour ColourOfWavelength(double airWavelengthM)
{
    const double nm = airWavelengthM * 1e9;
    // Compared in metres, so that 380 and 780 nm themselves are visible.
    if (!(airWavelengthM >= VisibleFromM))
        return {SpectralRegion::Ultraviolet, clBlack};
    if (airWavelengthM > VisibleToM)
        return {SpectralRegion::Infrared, clBlack};
    // Neighbouring branches agree at their shared corner (at 490 nm both give g = 1, b = 1), so a
    // corner must be moved in both or the hue jumps.
    double r = 0, g = 0, b = 0;
    if (nm < 440) {
        r = (440 - nm) / (440 - 380);
        b = 1;
    } else if (nm < 490) {
        g = (nm - 440) / (490 - 440);
        b = 1;
    } else if (nm < 510) {
        g = 1;
        b = (510 - nm) / (510 - 490);
    } else if (nm < 580) {
        r = (nm - 510) / (580 - 510);
        g = 1;
    } else if (nm < 645) {
        r = 1;
        g = (645 - nm) / (645 - 580);
    } else {
        r = 1;
    }
    double intensity = 1;
    if (nm < 420)
        intensity = 0.3 + 0.7 * (nm - 380) / (420 - 380);
    else if (nm > 700)
        intensity = 0.3 + 0.7 * (780 - nm) / (780 - 700);
    // Red goes in the lowest byte: 656 nm gives 0x0000FF.
    const Colour rgb = Channel(r, intensity) | Channel(g, intensity) << 8 | Channel(b, intensity) << 16;
    return {SpectralRegion::Visible, rgb};
}

std::string_view SeriesName(int32_t nuclearCharge, int32_t lower)
{
    static constexpr std::string_view Names[] = {"Lyman", "Balmer", "Paschen", "Brackett", "Pfund", "Humphreys"};
    if (nuclearCharge != 1 || lower < 1 || lower > static_cast<int32_t>(std::size(Names)))
        return {};
    return Names[lower - 1];
}

namespace {

// The jump's photon for a nucleus of charge Z and this reduced-mass ratio.
Transition PhotonOf(int32_t nuclearCharge, double reducedMassRatio, int32_t upper, int32_t lower)
{
    CheckCharge(nuclearCharge);
    CheckLevel(upper);
    CheckLevel(lower);
    // Equal levels would make factor zero and the wavelength below a division by zero.
    if (lower >= upper)
        throw std::out_of_range("the lower level must lie below the upper one");
    const double z = nuclearCharge;
    const double factor = reducedMassRatio * z * z * LevelTermDifference(upper, lower);
    Transition t;
    t.NuclearCharge = nuclearCharge;
    t.Upper = upper;
    t.Lower = lower;
    t.EnergyEv = RydbergEnergyEv * factor;
    t.VacuumWavelengthM = 1 / (RydbergConstant * factor);
    // Hydrogen's 2 to 1, at 121.57 nm, gets no air wavelength, and AirWavelengthM stays 0.
    t.HasAirWavelength = t.VacuumWavelengthM > AirWavelengthFromM;
    if (t.HasAirWavelength)
        t.AirWavelengthM = AirWavelength(t.VacuumWavelengthM);
    if (t.HasAirWavelength)
        t.Look = ColourOfWavelength(t.AirWavelengthM);
    else
        t.Look = {SpectralRegion::Ultraviolet, clBlack};
    return t;
}

void CheckGas(Gas gas)
{
    if (gas != Gas::Hydrogen && gas != Gas::Deuterium && gas != Gas::HeliumIon && gas != Gas::LithiumIon)
        throw std::out_of_range("no such gas");
}

}  // namespace

Transition TransitionOf(int32_t nuclearCharge, int32_t upper, int32_t lower)
{
    CheckCharge(nuclearCharge);
    Transition t = PhotonOf(nuclearCharge, ReducedMassRatio(nuclearCharge), upper, lower);
    t.Series = SeriesName(nuclearCharge, lower);
    return t;
}

int32_t ChargeOf(Gas gas)
{
    CheckGas(gas);
    return gas == Gas::HeliumIon ? 2 : gas == Gas::LithiumIon ? 3 : 1;
}

Gas GasOfCharge(int32_t nuclearCharge)
{
    CheckCharge(nuclearCharge);
    // Deuterium never comes back: its charge is 1, which gives hydrogen.
    return nuclearCharge == 2 ? Gas::HeliumIon : nuclearCharge == 3 ? Gas::LithiumIon : Gas::Hydrogen;
}

double NuclearMass(Gas gas)
{
    // Deuterium is picked out before the charge is used, since it shares charge 1 with hydrogen.
    return gas == Gas::Deuterium ? DeuteronMass : NuclearMass(ChargeOf(gas));
}

double ReducedMassRatio(Gas gas) { return 1 / (1 + ElectronMass / NuclearMass(gas)); }

std::string_view SeriesName(Gas gas, int32_t lower)
{
    switch (gas) {
    case Gas::Hydrogen:
    case Gas::Deuterium:
        return SeriesName(1, lower);
    case Gas::HeliumIon:
        return lower == 3 ? "Fowler" : lower == 4 ? "Pickering" : std::string_view{};
    default:
        // Li2+ passes this check and gets an empty name; a value outside the enumeration throws.
        CheckGas(gas);
        return {};
    }
}

Transition TransitionOf(Gas gas, int32_t upper, int32_t lower)
{
    // Calls PhotonOf rather than the overload by charge, which would give deuterium the proton's
    // mass: its 3 to 2 line lies at 656.29 nm in vacuum, hydrogen's at 656.47.
    Transition t = PhotonOf(ChargeOf(gas), ReducedMassRatio(gas), upper, lower);
    t.Series = SeriesName(gas, lower);
    return t;
}

EnergyLadder LadderFor(int32_t nuclearCharge, double topY, double bottomY)
{
    return {LevelOf(nuclearCharge, 1).EnergyEv, topY, bottomY};
}

}  // namespace zelbrin::atom
