// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtendedReal.h"

#include <bit>
#include <climits>
#include <cmath>

namespace zelbrin {

ExtendedReal::ExtendedReal(double d)
{
    const auto bits = BitCast<uint64_t>(d);
    const bool negative = bits >> 63;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (field == 0x7FF)
        throw FloatError(fraction ? InvalidOperationText : OverflowText);
    // A denormal has no implicit leading bit, so its fraction goes in bare and FromParts
    // normalises it; a fraction of 0 gives a zero that keeps its sign. The 63 offsets the
    // 2^(exponent − 63) weight FromParts puts on the significand.
    if (field == 0) {  // zero or denormal: fraction × 2^-1074
        *this = FromParts(negative, -1074 + 63, fraction);
        return;
    }
    *this = FromParts(negative, field - 1023 - 52 + 63, fraction | (uint64_t{1} << 52));
}

ExtendedReal ExtendedReal::FromRatio(UInt128 num, UInt128 den)
{
    constexpr UInt128 Limit = static_cast<UInt128>(1) << 127;
    // Below 2^127, both values survive the alignment and the doublings of the long division
    // without losing a top bit of their 128.
    if (den == 0 || num >= Limit || den >= Limit)
        throw FloatError(InvalidOperationText);
    if (num == 0)
        return ExtendedReal();
    auto bitLength = [](UInt128 v) {
        const auto high = static_cast<uint64_t>(v >> 64);
        return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(v));
    };
    // Scale to den <= num < 2 den with num / den = quotient × 2^-exponent.
    int exponent = bitLength(num) - bitLength(den);
    if (exponent >= 0)
        den <<= exponent;
    else
        num <<= -exponent;
    // Equal bit lengths leave the ratio between 1/2 and 2, so one doubling is enough. For 1/3:
    // exponent −1 and 2/3, then 4/3 with exponent −2.
    if (num < den) {
        num <<= 1;
        --exponent;
    }
    // 64 quotient bits, a guard bit and a sticky bit by long division.
    uint64_t quotient = 0;
    // Each pass starts with num < 2·den, so one subtraction suffices. The first bit is 1 because
    // num >= den, which fills the quotient's top bit.
    for (int k = 0; k < 64; ++k) {
        quotient <<= 1;
        if (num >= den) {
            num -= den;
            quotient |= 1;
        }
        num <<= 1;
    }
    const bool guard = num >= den;
    if (guard)
        num -= den;
    const UInt128 m = (static_cast<UInt128>(quotient) << 64) | (static_cast<UInt128>(guard) << 63) | (num != 0);
    return Rounded(false, exponent, m);
}

double ExtendedReal::ToDouble() const
{
    if (IsZero())
        return negative_ ? -0.0 : 0.0;
    // 53 bits, to nearest, ties to even, then scaled exactly.
    uint64_t top = significand_ >> 11;
    // These are the 11 bits a double cannot hold; 0x400 is exactly half of its last place.
    const uint64_t rest = significand_ & 0x7FF;
    if (rest > 0x400 || (rest == 0x400 && (top & 1)))
        ++top;  // 2^53 after a carry is still exact
    const double magnitude = std::ldexp(static_cast<double>(top), exponent_ - 52);
    return negative_ ? -magnitude : magnitude;
}

ExtendedReal operator/(ExtendedReal a, ExtendedReal b)
{
    if (b.IsZero())
        throw FloatError(a.IsZero() ? InvalidOperationText : DivisionByZeroText);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsZero())
        return ExtendedReal::FromParts(negative, 0, 0);
    // (a << 64) / b has 64 or 65 bits; 63 more from the remainder, then a sticky bit.
    const uint64_t divisor = b.Significand();
    const UInt128 num = static_cast<UInt128>(a.Significand()) << 64;
    const UInt128 q = num / divisor;
    // The remainder is below 2^64, so the shift by 63 fits, and r / divisor stays below 2^63,
    // clear of the bits of q << 63.
    const UInt128 r = (num % divisor) << 63;
    const UInt128 m = (q << 63) | (r / divisor) | static_cast<UInt128>(r % divisor != 0);
    return ExtendedReal::Rounded(negative, a.Exponent() - b.Exponent(), m);
}

int32_t Round(ExtendedReal x)
{
    if (x.IsZero() || x.Exponent() < -1)  // |x| < 1/2
        return 0;
    if (x.Exponent() > 31)
        throw FloatError(InvalidOperationText);
    const int shift = 63 - x.Exponent();  // 32 … 64
    const uint64_t sig = x.Significand();
    // A shift by 64 is undefined in C++, hence the separate case for values in [1/2, 1).
    int64_t whole = shift == 64 ? 0 : static_cast<int64_t>(sig >> shift);
    const uint64_t fraction = sig << (64 - shift);
    constexpr uint64_t Half = uint64_t{1} << 63;
    // 2.5 leaves whole = 2 and exactly Half, so it stays 2; 3.5 goes to 4.
    if (fraction > Half || (fraction == Half && (whole & 1)))
        ++whole;
    if (x.Negative())
        whole = -whole;
    // Tested after rounding and sign, so −2^31 passes and +2^31 throws.
    if (whole < INT32_MIN || whole > INT32_MAX)
        throw FloatError(InvalidOperationText);
    return static_cast<int32_t>(whole);
}

int32_t Round(double x)
{
    // NaN fails both comparisons; the bounds are the last halves that round into range.
    if (!(x >= -2147483648.5 && x < 2147483647.5))
        throw FloatError(InvalidOperationText);
    return static_cast<int32_t>(std::nearbyint(x));
}

}  // namespace zelbrin
