// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveLog.h"

#include "DecimalText.h"

namespace zelbrin::atom {

namespace {

// Turns events into lines of comma-separated text whose fields must keep the order of
// LiveCsvHeader, which LiveCsv puts on top. Field gives an empty text for a missing number while
// the row still writes its comma, so the later columns stay in place.
std::string Field(bool has, double value) { return has ? Significant(value) : std::string(); }

}  // namespace

std::string LiveCsvRow(const LiveEvent& e)
{
    const bool photon = e.HasPhoton;
    std::string row = std::to_string(e.Particle);
    row += ',';
    row += LiveEventName(e.Kind);
    row += ',' + Field(e.HasSource, e.SourceEv);
    row += ',' + StateName(e.Before) + ',' + StateName(e.After);
    row += ',' + Field(photon, e.Photon.EnergyEv) + ',' + Field(photon, e.Photon.VacuumNm) + ',' +
           Field(photon && e.Photon.AirNm > 0, e.Photon.AirNm);
    row += ',' + Field(e.HasElectron, e.ElectronEv) + '\n';
    return row;
}

std::string LiveCsv(std::span<const LiveEvent> events)
{
    std::string csv(LiveCsvHeader);
    for (const LiveEvent& e : events)
        csv += LiveCsvRow(e);
    return csv;
}

}  // namespace zelbrin::atom
