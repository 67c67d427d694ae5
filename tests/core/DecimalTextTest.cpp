// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers for the tables: ten significant digits, correctly rounded, plain
// decimal and a '.' for the point whatever the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "DecimalText.h"

using namespace zelbrin;

namespace {

struct DecimalCase {
    double Value;
    int Digits;
    const char* Text;
};

class Decimals : public testing::TestWithParam<DecimalCase> {};

TEST_P(Decimals, PlainCorrectlyRoundedDigits)
{
    const DecimalCase& c = GetParam();
    EXPECT_EQ(Significant(c.Value, c.Digits), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decimals,
    testing::Values(DecimalCase{656.46960632, 10, "656.4696063"}, DecimalCase{0.052917721090, 10, "0.05291772109"},
                    DecimalCase{-13.605693122994, 10, "-13.60569312"}, DecimalCase{91.17633421, 4, "91.18"},
                    DecimalCase{3e8, 10, "300000000.0"}, DecimalCase{1e20, 3, "100000000000000000000"},
                    DecimalCase{0, 10, "0.000000000"}, DecimalCase{1.5e-7, 2, "0.00000015"},
                    // 12345678905 is exact in binary: the tie goes to the even digit.
                    DecimalCase{12345678905.0, 10, "12345678900"}, DecimalCase{12345678915.0, 10, "12345678920"},
                    DecimalCase{INFINITY, 10, "inf"}, DecimalCase{-INFINITY, 10, "-inf"},
                    DecimalCase{NAN, 10, "nan"}));

// The point stays a '.' under a locale that writes a comma (where the machine has one).
TEST(Decimals, TheLocalesCommaIsNotUsed)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    const std::string text = Significant(656.46960632);
    std::setlocale(LC_NUMERIC, before.c_str());
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma here";
    EXPECT_EQ(text, "656.4696063");
}

}  // namespace
