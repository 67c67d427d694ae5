// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <vector>

#include "Orbit.h"
#include "RealPrinting.h"
#include "Trigonometry.h"

using namespace zelbrin;

namespace {

// Checks cosine and sine bit for bit, at 64-bit and 53-bit precision. Listed angles are compared
// with known results; the angles a picture uses, and many random ones, are computed with a narrow
// and a wide sum that must agree. Where quadruple precision is available, the same kinds of angles
// are also compared with its results, rounded once. Values are built from a raw significand and
// exponent, because a decimal literal would not pin down the last bit.
ExtendedReal X(uint64_t sig, int exp, bool negative = false) { return ExtendedReal::FromParts(negative, exp, sig); }

// Cos and Sin are the results for Angle as listed; the test gets those for -Angle by symmetry.
struct TrigCase {
    const char* Name;
    ExtendedReal Angle, Cos, Sin;
};

class KnownValues : public testing::TestWithParam<TrigCase> {};

// Values from quadruple precision rounded to 64 bits: what the x87 program used.
TEST_P(KnownValues, AreCorrectlyRounded)
{
    const TrigCase& c = GetParam();
    EXPECT_TRUE(Cos(c.Angle).SameBits(c.Cos)) << testing::PrintToString(Cos(c.Angle));
    EXPECT_TRUE(Sin(c.Angle).SameBits(c.Sin)) << testing::PrintToString(Sin(c.Angle));
    EXPECT_TRUE(Cos(-c.Angle).SameBits(c.Cos)) << "cosine is even";
    EXPECT_TRUE(Sin(-c.Angle).SameBits(-c.Sin)) << "sine is odd";
}

// The turns are π multiples rounded to 64 bits, so their sine or cosine is the rounding error and
// not zero. The full, half and quarter turn share one significand, and the error halves each time,
// as the exponents -64, -65 and -66 show. One unit lower, QuarterTurnBelow falls short of π/2 and
// its cosine turns positive.
INSTANTIATE_TEST_SUITE_P(
    Angles, KnownValues,
    testing::Values(
        TrigCase{"PhaseStep", X(0xA0D97BB4E78701C4, -2), X(0xF378709A22A7FAF3, -1), X(0x9E3779B97F4A7C16, -2)},
        TrigCase{"FullTurn", X(0xC90FDAA22168C235, 2), X(0x8000000000000000, 0), X(0xECE675D1FC8F8CBB, -64)},
        TrigCase{"One", X(0x8000000000000000, 0), X(0x8A51407DA8345C92, -1), X(0xD76AA47848677021, -1)},
        TrigCase{"Half", X(0x8000000000000000, -1), X(0xE0A94032DBEA7CEE, -1), X(0xF57743A2582F7F44, -2)},
        TrigCase{"JustBelowHalf", X(0xFFFFFFFFFFFFFFFF, -2), X(0xE0A94032DBEA7CEE, -1), X(0xF57743A2582F7F43, -2)},
        TrigCase{"QuarterTurnAbove", X(0xC90FDAA22168C235, 0), X(0xECE675D1FC8F8CBB, -66, true), X(0x8000000000000000, 0)},
        TrigCase{"QuarterTurnBelow", X(0xC90FDAA22168C234, 0), X(0xC4C6628B80DC1CD1, -64), X(0x8000000000000000, 0)},
        TrigCase{"HalfTurn", X(0xC90FDAA22168C235, 1), X(0x8000000000000000, 0, true), X(0xECE675D1FC8F8CBB, -65, true)},
        TrigCase{"Twenty", X(0xA000000000000000, 4), X(0xD0F021CB2541FBA3, -2), X(0xE9B6C7AAE9E6FF25, -1)},
        TrigCase{"Million", X(0xF424000000000000, 19), X(0xEFCEFCC836996357, -1), X(0xB332592B46C33A4D, -2, true)},
        TrigCase{"TwoToThe62", X(0x8000000000000000, 62), X(0xB6158FC106383E05, -1, true), X(0xB3F2B9AAF80A3946, -1, true)},
        TrigCase{"TwoToThe130", X(0x91A2B3C4D5E6F780, 130), X(0xF37D345D64DE41BA, -3), X(0xF8A853D2571B645B, -1, true)},
        TrigCase{"Three", X(0xC000000000000000, 1), X(0xFD7025F42F2E9308, -1, true), X(0x9081C36DB6AADA79, -3)},
        TrigCase{"Small", X(0xA800000000000000, -30), X(0xFFFFFFFFFFFFFFF2, -1), X(0xA7FFFFFFFFFFFFFD, -30)}),
    [](const testing::TestParamInfo<TrigCase>& info) { return info.param.Name; });

TEST(Trigonometry, ZeroTinyAndHugeArguments)
{
    EXPECT_TRUE(Cos(ExtendedReal()).SameBits(ExtendedReal(1)));
    EXPECT_TRUE(Sin(-ExtendedReal()).SameBits(-ExtendedReal())) << "the sign of zero is kept";
    // Just under 2^-33. The cosine is 1 less about 2^-67, which is under half a unit below 1 and
    // rounds to 1; the cubic term of the sine is likewise too small to change the last bit.
    const ExtendedReal tiny = X(0xFFFFFFFFFFFFFFFF, -34);
    EXPECT_TRUE(Cos(tiny).SameBits(ExtendedReal(1)));
    EXPECT_TRUE(Sin(tiny).SameBits(tiny));
    EXPECT_EQ(Cos(0.0), 1.0);
    EXPECT_EQ(Sin(0x1p-40), 0x1p-40);
    // The table above still expects a result near 2^130, but an exponent of 700 must raise instead
    // of returning a number.
    EXPECT_THROW(Cos(X(1, 700)), FloatError);
}

// The angles the picture takes the cosine or sine of: θ and θ × n for every
// point and n = 1 … 10, and the phases of 3000 steps.
std::vector<ExtendedReal> PictureAngles()
{
    std::vector<ExtendedReal> angles;
    for (int i = 1; i < WavePointCount; ++i) {
        // The angle is rounded to 40 bits before it is multiplied by n, while the product keeps
        // full precision. Dropping the store or moving it after the product would test other
        // angles than the picture uses.
        const ExtendedReal theta = Real48::Store(ExtendedReal(i) * FullTurn * SegmentFraction).Value();
        for (int n = 1; n <= 10; ++n)
            angles.push_back(theta * ExtendedReal(n));
    }
    Real48 phase;
    for (int step = 1; step <= 3000; ++step) {
        phase = NextPhase(phase);
        angles.push_back(phase.Value());
    }
    return angles;
}

// The 128-bit sum decides every rounding the picture needs, to 64 bits and to
// 53, and agrees with the 256-bit one.
TEST(Trigonometry, NarrowSumDecidesEveryPictureAngle)
{
    for (const ExtendedReal& x : PictureAngles())
        for (int bits : {64, 53}) {
            // The last argument counts 64-bit words, so 2 is the 128-bit sum and 4 the 256-bit
            // one. Certain tells whether the sum was precise enough to settle the rounding to the
            // requested bits.
            const CosSin narrow = CosSinWith(x, bits, 2), wide = CosSinWith(x, bits, 4);
            ASSERT_TRUE(narrow.Certain) << testing::PrintToString(x) << " to " << bits << " bits";
            ASSERT_TRUE(wide.Certain);
            ASSERT_TRUE(narrow.Cos.SameBits(wide.Cos) && narrow.Sin.SameBits(wide.Sin)) << testing::PrintToString(x);
        }
}

// Over many arguments the two widths agree wherever the narrow one is sure,
// and it is unsure only rarely.
TEST(Trigonometry, NarrowAndWideSumsAgree)
{
    std::mt19937_64 random(7);
    int unsure = 0;
    const int trials = 20000;
    for (int k = 0; k < trials; ++k) {
        // Setting the top bit keeps the significand normalised; the exponent runs from -20 to 129,
        // and one more draw picks the sign.
        const ExtendedReal x = X(random() | (uint64_t{1} << 63), static_cast<int>(random() % 150) - 20, random() & 1);
        const CosSin narrow = CosSinWith(x, 64, 2), wide = CosSinWith(x, 64, 4);
        ASSERT_TRUE(wide.Certain) << testing::PrintToString(x);
        // An unsure narrow sum is no error here. It is counted and its result ignored, and the
        // check after the loop requires fewer than 200 of the 20000 trials to end this way.
        if (!narrow.Certain) {
            ++unsure;
            continue;
        }
        ASSERT_TRUE(narrow.Cos.SameBits(wide.Cos) && narrow.Sin.SameBits(wide.Sin)) << testing::PrintToString(x);
    }
    EXPECT_LT(unsure, trials / 100);
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64 && defined(ZELBRIN_HAVE_QUADMATH)
}  // namespace
// The anonymous namespace is closed around these two declarations so that they name the global C
// functions of the quadruple-precision library.
extern "C" __float128 cosq(__float128) noexcept;
extern "C" __float128 sinq(__float128) noexcept;
namespace {

// frexp returns a fraction in [0.5, 1), while the significand here stands for [1, 2), hence
// exponent - 1. For 1.0 it gives 0.5 and 1, which become significand 2^63 and exponent 0.
ExtendedReal FromX87(long double v)
{
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(v), &exponent);
    return ExtendedReal::FromParts(std::signbit(v), exponent - 1, static_cast<uint64_t>(std::ldexp(fraction, 64)));
}

// Exact, because the guard above requires a long double with a 64-bit significand. The 63 undoes
// the scaling of the integer: significand 2^63 with exponent 3 gives 8.
long double ToX87(ExtendedReal x)
{
    const long double m = std::ldexp(static_cast<long double>(x.Significand()), x.Exponent() - 63);
    return x.Negative() ? -m : m;
}

// What the x87 program computed: quadruple precision rounded once to 64 bits
// (and to 53 for the cross-check).
TEST(Trigonometry, MatchesQuadruplePrecisionRounded)
{
    std::vector<ExtendedReal> angles = PictureAngles();
    std::mt19937_64 random(11);
    // Exponents run from -40 to 99 here, reaching smaller angles than the test of the two sums.
    for (int k = 0; k < 20000; ++k)
        angles.push_back(X(random() | (uint64_t{1} << 63), static_cast<int>(random() % 140) - 40, random() & 1));
    for (const ExtendedReal& x : angles) {
        const __float128 q = ToX87(x);
        ASSERT_TRUE(Cos(x).SameBits(FromX87(static_cast<long double>(cosq(q))))) << testing::PrintToString(x);
        ASSERT_TRUE(Sin(x).SameBits(FromX87(static_cast<long double>(sinq(q))))) << testing::PrintToString(x);
        // The angle is rounded to a double first, and both sides then take that same double, so
        // only the rounding of the result is compared.
        const double d = x.ToDouble();
        ASSERT_EQ(Cos(d), static_cast<double>(cosq(d))) << d;
        ASSERT_EQ(Sin(d), static_cast<double>(sinq(d))) << d;
    }
}
#endif

}  // namespace
