// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomTables.h"

#include <charconv>
#include <cstdlib>

#include "Atom.h"

namespace zelbrin::tool {

std::string Significant(double value, int digits)
{
    // std::to_chars never looks at the locale; its scientific form gives the
    // correctly rounded digits and the exponent, laid out here without it.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                         digits - 1);
    if (ec != std::errc())
        return "nan";
    const std::string text(buffer, end);
    const size_t e = text.find('e');
    if (e == std::string::npos)  // inf or nan
        return text;
    const bool negative = text[0] == '-';
    std::string mantissa;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            mantissa += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string out = negative ? "-" : "";
    const int size = static_cast<int>(mantissa.size());
    if (exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else if (exponent + 1 >= size) {
        out += mantissa + std::string(static_cast<size_t>(exponent + 1 - size), '0');
    } else {
        out += mantissa.substr(0, static_cast<size_t>(exponent) + 1) + '.' +
               mantissa.substr(static_cast<size_t>(exponent) + 1);
    }
    return out;
}

std::string LevelsCsv(int32_t nuclearCharge)
{
    std::string csv = "n,radius_nm,speed_m_per_s,wavelength_nm,angular_momentum_hbar,energy_eV\n";
    for (int32_t n = atom::MinLevel; n <= atom::MaxLevel; ++n) {
        const atom::Level level = atom::LevelOf(nuclearCharge, n);
        csv += std::to_string(n) + ',' + Significant(level.RadiusM * 1e9) + ',' + Significant(level.SpeedMPerS) +
               ',' + Significant(level.WavelengthM * 1e9) + ',' +
               std::to_string(static_cast<int32_t>(level.AngularMomentumHbar)) + ',' + Significant(level.EnergyEv) +
               '\n';
    }
    return csv;
}

namespace {

template <typename Of>
std::string TransitionsCsvOf(Of of)
{
    std::string csv = "upper,lower,energy_eV,vacuum_nm,air_nm,series,visible\n";
    for (int32_t lower = atom::MinLevel; lower < atom::MaxLevel; ++lower)
        for (int32_t upper = lower + 1; upper <= atom::MaxLevel; ++upper) {
            const atom::Transition t = atom::TransitionOf(of, upper, lower);
            csv += std::to_string(upper) + ',' + std::to_string(lower) + ',' + Significant(t.EnergyEv) + ',' +
                   Significant(t.VacuumWavelengthM * 1e9) + ',' +
                   (t.HasAirWavelength ? Significant(t.AirWavelengthM * 1e9) : std::string()) + ',' +
                   std::string(t.Series) + ',' + (t.Look.Region == atom::SpectralRegion::Visible ? "yes" : "no") +
                   '\n';
        }
    return csv;
}

}  // namespace

std::string TransitionsCsv(int32_t nuclearCharge) { return TransitionsCsvOf(nuclearCharge); }

std::string TransitionsCsv(atom::Gas gas) { return TransitionsCsvOf(gas); }

}  // namespace zelbrin::tool
