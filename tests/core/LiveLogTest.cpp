// SPDX-License-Identifier: GPL-3.0-or-later
// The live atom's log as CSV: the header the tool prints, one row a step,
// each field where the step has one, numbers with ten significant digits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "LiveAtom.h"
#include "LiveLog.h"

using namespace zelbrin;
using namespace zelbrin::atom;

namespace {

// hc from the exact h, c and e of the 2019 SI, in eV nm; hydrogen's 13.598287 eV.
constexpr double HcEvNm = 6.62607015e-34 * 299792458.0 / 1.602176634e-19 * 1e9;
constexpr double RydbergH = 13.605693122994 / (1 + 1 / 1836.15267343);

std::vector<std::string> Fields(const std::string& row)
{
    std::vector<std::string> fields;
    std::stringstream in(row);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!row.empty() && row.back() == ',')
        fields.emplace_back();
    return fields;
}

std::vector<std::string> Rows(const std::string& csv)
{
    std::vector<std::string> rows;
    std::stringstream in(csv);
    std::string row;
    while (std::getline(in, row))
        rows.push_back(row);
    return rows;
}

double Number(const std::string& field) { return std::strtod(field.c_str(), nullptr); }

TEST(LiveCsv, HeaderAsTheToolPrintsIt)
{
    EXPECT_EQ(LiveCsvHeader, "i,event,source_eV,state_before,state_after,photon_eV,vacuum_nm,air_nm,electron_eV\n");
    EXPECT_EQ(LiveCsv({}), LiveCsvHeader);
}

// A 50 nm photon ionises; the caught electron's photon; its cascade.
TEST(LiveCsv, AnIonisationRowByRow)
{
    LiveSettings s;
    s.Nm = 50;
    LiveAtom atom(s, 3);
    const std::vector<std::string> rows = Rows(LiveCsv(atom.Fire()));
    ASSERT_GE(rows.size(), 3u);
    const std::vector<std::string> ionised = Fields(rows[1]);
    ASSERT_EQ(ionised.size(), 9u) << rows[1];
    EXPECT_EQ(ionised[0], "1");
    EXPECT_EQ(ionised[1], "ionised");
    EXPECT_NEAR(Number(ionised[2]), HcEvNm / 50, 1e-8);
    EXPECT_EQ(ionised[3], "1s");
    EXPECT_EQ(ionised[4], "free");
    EXPECT_EQ(ionised[5], ionised[2]);
    EXPECT_EQ(ionised[6], "50.00000000");
    EXPECT_EQ(ionised[7], "") << "no air wavelength below 200 nm";
    EXPECT_NEAR(Number(ionised[8]), HcEvNm / 50 - RydbergH, 1e-8);
    const std::vector<std::string> caught = Fields(rows[2]);
    ASSERT_EQ(caught.size(), 9u);
    EXPECT_EQ(caught[1], "recombined");
    EXPECT_EQ(caught[2], "") << "not the source's step";
    EXPECT_EQ(caught[3], "free");
    EXPECT_EQ(caught[8], ionised[8]) << "the electron caught is the one freed";
}

// Which fields each kind of step fills, over a run of every kind; Hα's air
// wavelength is there, Lyman α's is not.
TEST(LiveCsv, FieldsWhereTheStepHasThem)
{
    LiveSettings s;
    s.Source = LiveSource::Electrons;
    s.ElectronEv = 30;
    LiveAtom atom(s, 4);
    std::vector<LiveEvent> events;
    for (int i = 0; i < 300; ++i)
        for (const LiveEvent& e : atom.Fire())
            events.push_back(e);
    const std::vector<std::string> rows = Rows(LiveCsv(events));
    ASSERT_EQ(rows.size(), events.size() + 1);
    bool sawAir = false, sawNoAir = false;
    for (size_t i = 0; i < events.size(); ++i) {
        const LiveEvent& e = events[i];
        const std::vector<std::string> f = Fields(rows[i + 1]);
        ASSERT_EQ(f.size(), 9u) << rows[i + 1];
        EXPECT_EQ(f[0], std::to_string(e.Particle));
        EXPECT_EQ(f[1], LiveEventName(e.Kind));
        EXPECT_EQ(f[2].empty(), !e.HasSource);
        EXPECT_EQ(f[3], StateName(e.Before));
        EXPECT_EQ(f[4], StateName(e.After));
        EXPECT_EQ(f[5].empty(), !e.HasPhoton);
        EXPECT_EQ(f[6].empty(), !e.HasPhoton);
        EXPECT_EQ(f[8].empty(), !e.HasElectron);
        if (e.Kind == LiveEventKind::Emitted && e.Before.N == 3 && e.After.N == 2) {
            EXPECT_NEAR(Number(f[6]), 656.4696, 5e-5);
            EXPECT_NEAR(Number(f[7]), 656.2883, 5e-5);
            sawAir = true;
        }
        if (e.Kind == LiveEventKind::Emitted && e.Before.N == 2 && e.After.N == 1) {
            EXPECT_EQ(f[7], "");
            sawNoAir = true;
        }
    }
    EXPECT_TRUE(sawAir && sawNoAir);
}

}  // namespace
