// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 6-byte real: sign, 8-bit biased exponent, 40-bit significand (39 stored
// fraction bits under an implicit one). Magnitudes from 2^-128 to just below
// 2^127; an exponent field of 0 means the value 0.
//
// Storing a real keeps the top 40 bits of its 64-bit significand and adds the
// 41st into them (nearest, ties away from zero; lower bits are not looked at).
// A carry out of the significand raises the exponent. A result below 2^-128
// stores as 0; 2^127 or more raises FloatError. Reading a stored value, and
// storing an integer of up to 40 bits, are exact.
#include <bit>
#include <cstdint>

#include "ExtendedReal.h"

namespace zelbrin {

class Real48 {
public:
    constexpr Real48() = default;

    // Rounds x to the 6-byte format as described above.
    static Real48 Store(ExtendedReal x) { return FromStored(Round40(x)); }
    // A double's 53-bit significand is rounded the same way.
    static Real48 Store(double x) { return Store(ExtendedReal(x)); }
    // The stored value, for arithmetic that goes on at once.
    static ExtendedReal Round40(ExtendedReal x);
    static Real48 FromInt(int32_t i) { return Store(ExtendedReal(i)); }

    // Exact: every 6-byte value fits a double as well as an ExtendedReal.
    ExtendedReal Value() const { return ExtendedReal(value_); }
    double AsDouble() const { return value_; }

    friend bool operator==(Real48 a, Real48 b) { return a.value_ == b.value_; }

private:
    explicit constexpr Real48(double v) : value_(v) {}
    // x already has at most 40 significant bits and lies in range.
    static Real48 FromStored(ExtendedReal x);
    double value_ = 0.0;
};

inline ExtendedReal Real48::Round40(ExtendedReal x)
{
    if (x.IsZero())
        return ExtendedReal();
    const uint64_t sig = x.Significand();
    uint64_t sig40 = (sig >> 24) + ((sig >> 23) & 1);  // top 40 bits plus the 41st
    int32_t exponent = x.Exponent();
    if (sig40 >> 40) {  // the carry raised the exponent
        sig40 >>= 1;
        ++exponent;
    }
    if (exponent < -128)
        return ExtendedReal();
    if (exponent >= 127)
        throw FloatError(OverflowText);
    return ExtendedReal::FromParts(x.Negative(), exponent, sig40 << 24);
}

inline Real48 Real48::FromStored(ExtendedReal x)
{
    if (x.IsZero())
        return Real48();
    // The double with the same bits: exponent within ±128, 39 fraction bits.
    const uint64_t bits = (static_cast<uint64_t>(x.Negative()) << 63) |
                          (static_cast<uint64_t>(x.Exponent() + 1023) << 52) |
                          ((x.Significand() << 1) >> 12);
    return Real48(BitCast<double>(bits));
}

}  // namespace zelbrin
