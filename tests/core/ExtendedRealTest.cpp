// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>

#include "ExtendedReal.h"
#include "Real48.h"
#include "RealPrinting.h"

using namespace zelbrin;

namespace {

// The top bit of a 64-bit significand. With exponent 0 it stands for 2^63 × 2^−63 = 1, One | 1 for
// the next value up, 1 + 2^−63, and ~0 for the largest value below 2.
constexpr uint64_t One = uint64_t{1} << 63;

// sig × 2^(exp − 63), sig normalised by FromParts.
ExtendedReal X(uint64_t sig, int exp = 0, bool negative = false) { return ExtendedReal::FromParts(negative, exp, sig); }

struct OperationCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* Name;
    char Op;
    ExtendedReal A, B, Expected;
};

ExtendedReal Apply(char op, ExtendedReal a, ExtendedReal b)
{
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
    }
}

class Operations : public testing::TestWithParam<OperationCase> {};

TEST_P(Operations, RoundToNearestEven)
{
    const OperationCase& c = GetParam();
    const ExtendedReal r = Apply(c.Op, c.A, c.B);
    // SameBits tells −0 from +0, which == does not, so a case can fix the sign of a zero result.
    EXPECT_TRUE(r.SameBits(c.Expected)) << testing::PrintToString(r) << " expected " << testing::PrintToString(c.Expected);
}

// At 1 the last place is 2^−63, so adding 2^−64 is a tie: One stays, its last bit being 0, and One
// | 1 goes up to One | 2. Just below 1 the places are half as wide and the tie is at 2^−65: 1 −
// 2^−65 returns to 1, but 1 − 1.5 × 2^−65 rounds to 1 − 2^−64, all ones with exponent −1. The
// multiply tie is (1 + 2^−32)² = 1 + 2^−31 + 2^−64.
INSTANTIATE_TEST_SUITE_P(
    Cases, Operations,
    testing::Values(
        OperationCase{"AddTieStaysEven", '+', X(One), X(One, -64), X(One)},
        OperationCase{"AddTieGoesUpToEven", '+', X(One | 1), X(One, -64), X(One | 2)},
        OperationCase{"AddStickyBitBreaksTie", '+', X(One), X(One | 1, -64), X(One | 1)},
        OperationCase{"AddFarBelowIsSticky", '+', X(One | 1), X(One, -200), X(One | 1)},
        OperationCase{"AddCarryRaisesExponent", '+', X(~uint64_t{0}), X(One, -64), X(One, 1)},
        OperationCase{"SubtractTieBelowPowerOfTwo", '-', X(One), X(One, -65), X(One)},
        OperationCase{"SubtractBelowPowerOfTwo", '-', X(One), X(3 * (One >> 1), -65), X(~uint64_t{0}, -1)},
        OperationCase{"SubtractStickyBelowPowerOfTwo", '-', X(One), X(One | 1, -65), X(~uint64_t{0}, -1)},
        OperationCase{"SubtractCancelsExactly", '-', X(0xC90FDAA22168C235, 2), X(0xC90FDAA22168C234, 2), X(One, -61)},
        OperationCase{"SubtractEqualIsPlusZero", '-', X(5, 0, true), X(5, 0, true), ExtendedReal()},
        OperationCase{"AddOppositeSigns", '+', X(3, 63), X(5, 63, true), X(2, 63, true)},
        OperationCase{"MultiplyTieStaysEven", '*', X(One | (One >> 32)), X(One | (One >> 32)), X(One | (One >> 31))},
        OperationCase{"MultiplyTieGoesUpToEven", '*', X(One | (One >> 32) | 1), X(One | (One >> 32)),
                      X(One | (One >> 31) | 2)},
        OperationCase{"MultiplySigns", '*', X(3, 63, true), X(7, 63), X(21, 63, true)},
        OperationCase{"MultiplyByZeroKeepsSign", '*', X(3, 63, true), ExtendedReal(), -ExtendedReal()},
        OperationCase{"DivideOneThird", '/', ExtendedReal(1), ExtendedReal(3), X(0xAAAAAAAAAAAAAAAB, -2)},
        OperationCase{"DivideTwoThirds", '/', ExtendedReal(2), ExtendedReal(3), X(0xAAAAAAAAAAAAAAAB, -1)},
        OperationCase{"DivideExact", '/', ExtendedReal(-21), ExtendedReal(7), ExtendedReal(-3)},
        OperationCase{"DivideLargestByLeast", '/', X(~uint64_t{0}), X(One), X(~uint64_t{0})},
        OperationCase{"DivideLeastByLargest", '/', X(One), X(~uint64_t{0}), X(One | 1, -1)}),
    [](const testing::TestParamInfo<OperationCase>& info) { return info.param.Name; });

TEST(ExtendedReal, ErrorsFollowTheFloatErrorContract)
{
    const ExtendedReal huge = X(~uint64_t{0}, ExtendedReal::MaxExponent);
    EXPECT_THROW(huge * ExtendedReal(2), FloatError);
    EXPECT_THROW(huge + huge, FloatError);
    EXPECT_THROW(ExtendedReal(1) / ExtendedReal(), FloatError);
    EXPECT_THROW(ExtendedReal() / ExtendedReal(), FloatError);
    EXPECT_THROW((void)ExtendedReal(INFINITY), FloatError);
    EXPECT_THROW((void)ExtendedReal(NAN), FloatError);
    EXPECT_TRUE((X(One, ExtendedReal::MinExponent) * X(One, -1)).IsZero()) << "below the range is zero";
}

TEST(ExtendedReal, ComparisonsOrderSignedValues)
{
    // In ascending order, so the index gives the expected answer. Among negatives the larger
    // magnitude comes first: −(1 + 2^−63) before −1.
    const ExtendedReal values[] = {ExtendedReal(-3), X(One | 1, 0, true), ExtendedReal(-1), -ExtendedReal(),
                                   X(One, -200), ExtendedReal(1), X(One | 1), ExtendedReal(3)};
    for (size_t i = 0; i < std::size(values); ++i)
        for (size_t j = 0; j < std::size(values); ++j) {
            const bool equal = i == j || (values[i].IsZero() && values[j].IsZero());
            EXPECT_EQ(values[i] < values[j], !equal && i < j) << i << " " << j;
            EXPECT_EQ(values[i] == values[j], equal) << i << " " << j;
        }
    EXPECT_EQ(ExtendedReal(), -ExtendedReal());
}

TEST(ExtendedReal, DoublesConvertExactlyBothWays)
{
    // The largest double and two subnormals are among these. A double's 53 bits fit in 64 and its
    // exponents lie inside the wider range, so nothing is rounded.
    for (double d : {0.1, -2.5, 0x1.fffffffffffffp1023, 0x1p-1074, -0x1.8p-1030, 6.283185307179586})
        EXPECT_EQ(ExtendedReal(d).ToDouble(), d);
    EXPECT_EQ(X(One | (One >> 53)).ToDouble(), 1.0) << "a tie to even";
    EXPECT_EQ(X(One | (One >> 52) | (One >> 53)).ToDouble(), 1.0 + 0x1p-51) << "a tie up to even";
    EXPECT_EQ(X(~uint64_t{0}).ToDouble(), 2.0) << "a carry";
}

TEST(ExtendedReal, RatiosAreRoundedOnce)
{
    EXPECT_TRUE(ExtendedReal::FromRatio(1, 3).SameBits(ExtendedReal(1) / ExtendedReal(3)));
    EXPECT_TRUE(ExtendedReal::FromRatio(21, 10).SameBits(ExtendedReal(21) / ExtendedReal(10)));
    EXPECT_TRUE(ExtendedReal::FromRatio(0, 7).IsZero());
    // 1 + 2^-64 exactly, a tie: stays at 1.
    const UInt128 p64 = static_cast<UInt128>(1) << 64;
    EXPECT_TRUE(ExtendedReal::FromRatio(p64 + 1, p64).SameBits(ExtendedReal(1)));
    // This is 1 + 3 × 2^−65, past the halfway point 1 + 2^−64, so it goes up to 1 + 2^−63.
    EXPECT_TRUE(ExtendedReal::FromRatio(2 * p64 + 3, 2 * p64).SameBits(X(One | 1)));
    EXPECT_THROW(ExtendedReal::FromRatio(1, 0), FloatError);
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
// Against the x87 itself: the same bits for every operation, ties and sticky
// bits forced in, over a wide exponent range.

long double ToX87(ExtendedReal x)
{
    const long double m = std::ldexp(static_cast<long double>(x.Significand()), x.Exponent() - 63);
    return x.Negative() ? -m : m;
}

ExtendedReal FromX87(long double v)
{
    int exponent = 0;
    // The fraction lies in [0.5, 1), so 1 comes back as 0.5 × 2^1: times 2^64 that is One, and the
    // exponent is one too high for FromParts.
    const long double fraction = std::frexp(std::fabs(v), &exponent);
    return ExtendedReal::FromParts(std::signbit(v), exponent - 1, static_cast<uint64_t>(std::ldexp(fraction, 64)));
}

// The 6-byte store as the x87 program did it, read off the extended layout.
long double StoreX87(long double x)
{
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);
    if (x == 0)
        return 0;
    const auto sig = static_cast<uint64_t>(std::ldexp(fraction, 64));
    // Keeps the top 40 bits and adds the first dropped bit, so a tie goes away from zero. A carry
    // to 2^40 needs no shifting back, since ldexp rebuilds the value from the whole number.
    const auto sig40 = static_cast<int64_t>((sig >> 24) + ((sig >> 23) & 1));
    const long double stored = std::ldexp(static_cast<long double>(sig40), exponent - 40);
    if (stored < 0x1p-128L)
        return 0;
    return std::signbit(x) ? -stored : stored;
}

TEST(ExtendedReal, MatchesTheX87)
{
    // The seed is fixed, so the k in a failure message stands for the same operands on every run.
    std::mt19937_64 random(20261215);
    // Round40 drops 24 low bits, and One >> 40 = 2^23 is half of the last place kept: these sit on
    // that tie, just under it and just over it.
    const uint64_t lowPatterns[] = {0, 1, One >> 40, (One >> 40) - 1, (One >> 40) + 1, ~uint64_t{0} >> 24};
    auto operand = [&](int k) {
        // The top bit is forced on, so the significand is already normalised and no divisor is
        // zero.
        uint64_t sig = random() | One;
        if (k % 3 == 0)
            sig = (sig & ~(~uint64_t{0} >> 24)) | lowPatterns[random() % 6];  // few significant bits
        if (k % 17 == 0)
            sig |= ~uint64_t{0} << 40;  // carries
        // From −80 to 79: no product, quotient or 6-byte store leaves its range, so neither an
        // error nor a flush to zero comes up here.
        const int exp = static_cast<int>(random() % 160) - 80;
        return X(sig, exp, random() & 1);
    };
    for (int k = 0; k < 300000; ++k) {
        // Every fifth b is positive, has a's exponent and differs from a's significand in the low
        // eight bits at most, so a − b, or a + b for a negative a, cancels almost entirely.
        const ExtendedReal a = operand(k), b = k % 5 == 0 ? X(a.Significand() ^ (random() & 0xFF), a.Exponent()) : operand(k + 1);
        const long double x = ToX87(a), y = ToX87(b);
        // When the sum cancels exactly, a zero of either sign is accepted.
        ASSERT_TRUE((a + b).SameBits(FromX87(x + y)) || (x + y == 0 && (a + b).IsZero())) << k;
        ASSERT_TRUE((a - b).SameBits(FromX87(x - y)) || (x - y == 0 && (a - b).IsZero())) << k;
        ASSERT_TRUE((a * b).SameBits(FromX87(x * y))) << k;
        ASSERT_TRUE((a / b).SameBits(FromX87(x / y))) << k;
        ASSERT_EQ(a < b, x < y) << k;
        const ExtendedReal stored = Real48::Round40(a);
        ASSERT_EQ(ToX87(stored), StoreX87(x)) << k;
        // An x of exponent 50 is scaled by 2^−30 to exponent 20, so |small| stays below 2^21;
        // scaling by a power of two keeps the significand bits for Round to work on.
        const long double small = std::ldexp(x, -std::max(0, ilogb(x) - 20));  // within 32 bits
        // llrint follows the current rounding mode, by default to nearest even: 2.5 gives 2.
        ASSERT_EQ(Round(FromX87(small)), static_cast<int32_t>(std::llrint(small))) << k;
    }
}
#endif

}  // namespace
