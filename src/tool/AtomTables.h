// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The atom's numbers as CSV, for spreadsheets: the same text in every
// language, numbers with 10 significant digits and a '.' for the point.
#include <cstdint>
#include <string>

#include "Atom.h"
#include "DecimalText.h"

namespace zelbrin::tool {

// Every number through the core's Significant (10 digits, plain decimal,
// whatever the locale), which the live atom's log shares.
using zelbrin::Significant;

// The levels n = 1 to 10 of nuclear charge z (1 to 3) under the header
// n,radius_nm,speed_m_per_s,wavelength_nm,angular_momentum_hbar,energy_eV.
std::string LevelsCsv(int32_t nuclearCharge);

// Every jump between two of the levels, by lower level and then upper, under
// the header upper,lower,energy_eV,vacuum_nm,air_nm,series,visible; air_nm
// is empty at or below 200 nm, series empty where it has no name.
std::string TransitionsCsv(int32_t nuclearCharge);
// The same for a gas by name: deuterium's nucleus, He+'s series named.
std::string TransitionsCsv(atom::Gas gas);

}  // namespace zelbrin::tool
