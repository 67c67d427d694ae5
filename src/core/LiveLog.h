// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live atom's events as CSV, one row a step, for the render tool and the
// page's export alike: numbers through Significant (10 digits, plain
// decimal), an empty field where a step has no such number.
#include <span>
#include <string>
#include <string_view>

#include "LiveAtom.h"

namespace zelbrin::atom {

inline constexpr std::string_view LiveCsvHeader =
    "i,event,source_eV,state_before,state_after,photon_eV,vacuum_nm,air_nm,electron_eV\n";

// One row, its newline included: i the particle fired last, the event's
// name, the arriving particle's energy, the states (1s … 10m, free), the
// photon's energy and wavelengths (air empty below 200 nm), the electron's energy.
std::string LiveCsvRow(const LiveEvent& event);
// The header and a row for each event.
std::string LiveCsv(std::span<const LiveEvent> events);

}  // namespace zelbrin::atom
