// SPDX-License-Identifier: GPL-3.0-or-later
// Every wave point and phase of n = 1 … 10 over 3000 steps at five picture
// sizes, against the table the x87 arithmetic produced.
#include <gtest/gtest.h>

#include <cmath>  // for reference/ReferenceLayout.h, included below inside a namespace
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Orbit.h"

using namespace zelbrin;

namespace {

#include "reference/ReferenceLayout.h"
#include "reference/X87Reference.inc"


// Replays 3000 animation steps for each picture size and n, and compares every point with recorded
// results. Steps 0 to 10 are checked against stored residues; later ones against the test's own
// earlier pictures, except where the drift table names another pixel. The phases are checked
// separately as exact integers, each building on the one 20 steps before.
void PrintTo(const ReferenceSize& size, std::ostream* out) { *out << size.Width << " x " << size.Height; }

// Test names may not contain spaces, so the text from PrintTo cannot serve here; 294 by 281
// becomes Picture294x281.
std::string SizeName(const testing::TestParamInfo<ReferenceSize>& info)
{
    return "Picture" + std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
}

class X87ReferenceTable : public testing::TestWithParam<ReferenceSize> {};

TEST_P(X87ReferenceTable, EveryPointOfThreeThousandSteps)
{
    const ReferenceSize size = GetParam();
    for (int32_t n = 1; n <= 10; ++n) {
        // The expected residues of steps 0 … 10, and the points the later steps change.
        std::vector<const char*> stored(StoredSteps, nullptr);
        // The table needs an entry for each of steps 0 to 10 for every size and n: the comparison
        // below indexes these pointers without testing for null.
        for (const ReferencePicture& p : ReferencePictures)
            if (p.Width == size.Width && p.Height == size.Height && p.QuantumNumber == n)
                stored[p.Step] = p.Residues;
        std::map<std::pair<int, int>, Point> drift;
        for (const ReferencePoint& p : ReferenceDrift)
            if (p.Width == size.Width && p.Height == size.Height && p.QuantumNumber == n)
                drift[{p.Step, p.Index}] = {p.X, p.Y};

        OrbitViewState s;
        s.QuantumNumber = Real48::FromInt(n);
        Fit(s, size.Width, size.Height);
        // Every picture is kept, because a later step looks back to its base: step 15 to step 5,
        // step 25 also to step 5.
        std::vector<WavePoints> all;
        int failures = 0;
        // The failure limit is tested between steps, so the step that reaches it still reports all
        // its points.
        for (int step = 0; step <= ReferenceSteps && failures < 10; ++step) {
            all.push_back(ComputeWavePoints(s));
            const WavePoints& points = all.back();
            for (int i = 0; i < WavePointCount; ++i) {
                const Point p = points[i];
                if (step < StoredSteps) {
                    const char expected = stored[step][i];
                    // The character packs both coordinates as x mod 8 times 8 plus y mod 8. Pixel
                    // (278, 140) gives 6 * 8 + 4 = 52, the letter q; the message below undoes this
                    // with / 8 and % 8.
                    if (ResidueChar(p) != expected) {
                        ++failures;
                        const auto at = std::string(ResidueChars).find(expected);
                        ADD_FAILURE() << "n " << n << " step " << step << " point " << i << " is (" << p.X << ", "
                                      << p.Y << "); the x87 gave x = " << at / 8 << " and y = " << at % 8
                                      << " mod 8";
                    }
                    continue;
                }
                const auto d = drift.find({step, i});
                const Point expected = d != drift.end() ? d->second : all[BaseStep(step)][i];
                if (!(p == expected)) {
                    ++failures;
                    ADD_FAILURE() << "n " << n << " step " << step << " point " << i << " is (" << p.X << ", " << p.Y
                                  << "); the x87 gave (" << expected.X << ", " << expected.Y << ")";
                }
            }
            StepPhase(s);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, X87ReferenceTable, testing::ValuesIn(ReferenceSizes), SizeName);

TEST(X87ReferenceTable, PhasesOfThreeThousandSteps)
{
    std::vector<int64_t> units(ReferenceSteps + 1, 0);
    Real48 phase;
    for (int step = 1; step <= ReferenceSteps; ++step) {
        phase = NextPhase(phase);
        units[step] = PhaseUnits(phase);
        // The first 20 entries are phases; the later ones are differences from the phase 20 steps
        // earlier. Step 21 is thus units[1] plus its entry. A failure ends the test, as later
        // values rest on this one.
        const int64_t expected =
            step <= 20 ? ReferencePhases[step - 1] : units[step - 20] + ReferencePhases[step - 1];
        ASSERT_EQ(units[step], expected) << "step " << step << ": phase " << phase.AsDouble();
    }
}

}  // namespace
