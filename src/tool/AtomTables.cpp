// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomTables.h"

#include "Atom.h"

namespace zelbrin::tool {

// One row for each level, both ends included. The values are joined by hand, so their order has to
// follow the header's.
std::string LevelsCsv(int32_t nuclearCharge)
{
    std::string csv = "n,radius_nm,speed_m_per_s,wavelength_nm,angular_momentum_hbar,energy_eV\n";
    for (int32_t n = atom::MinLevel; n <= atom::MaxLevel; ++n) {
        const atom::Level level = atom::LevelOf(nuclearCharge, n);
        // Lengths come in metres and are scaled to nanometres. The angular momentum is cast to a
        // whole number, which would cut off any fraction.
        csv += std::to_string(n) + ',' + Significant(level.RadiusM * 1e9) + ',' + Significant(level.SpeedMPerS) +
               ',' + Significant(level.WavelengthM * 1e9) + ',' +
               std::to_string(static_cast<int32_t>(level.AngularMomentumHbar)) + ',' + Significant(level.EnergyEv) +
               '\n';
    }
    return csv;
}

namespace {

// Shared by both overloads below: the type of the argument, a charge or a gas, picks what
// TransitionOf works from.
template <typename Of>
std::string TransitionsCsvOf(Of of)
{
    std::string csv = "upper,lower,energy_eV,vacuum_nm,air_nm,series,visible\n";
    // The lower level stops one short of the top so that an upper one is left; ten levels give 9 +
    // 8 + … + 1 = 45 rows.
    for (int32_t lower = atom::MinLevel; lower < atom::MaxLevel; ++lower)
        for (int32_t upper = lower + 1; upper <= atom::MaxLevel; ++upper) {
            const atom::Transition t = atom::TransitionOf(of, upper, lower);
            // Missing values still get their comma, which keeps seven columns in every row.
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
