// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real with a 64-bit significand, in integers only, so that every processor
// gives the same bits: sign, exponent and a significand with its top bit set
// (0 for zero). Each operation rounds its exact result once to 64 bits,
// to nearest with ties to even, as the x87 does with 64-bit precision.
//
// The exponent range is wider than anything here comes near; a result of
// 2^16384 or more raises FloatError (overflow), and one below 2^-16382 is 0
// (where the x87 would keep a denormal).
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace zelbrin {

// An invalid operation, division by zero or overflow in real arithmetic.
class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* InvalidOperationText = "Invalid floating point operation";
inline constexpr const char* OverflowText = "Floating point overflow";
inline constexpr const char* DivisionByZeroText = "Floating point division by zero";

using UInt128 = unsigned __int128;

// std::bit_cast, which the C++ library of the WebAssembly toolchain lacks.
template <class To, class From>
constexpr To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

class ExtendedReal {
public:
    constexpr ExtendedReal() = default;
    // Exact.
    constexpr explicit ExtendedReal(int64_t i) : negative_(i < 0)
    {
        if (i != 0)
            *this = Normal(negative_, 63, negative_ ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i));
    }
    constexpr explicit ExtendedReal(int32_t i) : ExtendedReal(static_cast<int64_t>(i)) {}
    // Exact for every finite double; FloatError for infinities and NaN.
    explicit ExtendedReal(double d);

    // (−1)^negative × significand × 2^(exponent − 63), significand normalised
    // here (it may be any non-zero value, or 0).
    static constexpr ExtendedReal FromParts(bool negative, int32_t exponent, uint64_t significand)
    {
        if (significand == 0)
            return Zero(negative);
        return Normal(negative, exponent, significand);
    }
    // The value nearest num / den (den > 0), ties to even.
    static ExtendedReal FromRatio(UInt128 num, UInt128 den);

    constexpr bool Negative() const { return negative_; }
    constexpr bool IsZero() const { return significand_ == 0; }
    constexpr int32_t Exponent() const { return exponent_; }
    constexpr uint64_t Significand() const { return significand_; }
    // Nearest double, ties to even.
    double ToDouble() const;

    constexpr ExtendedReal operator-() const
    {
        ExtendedReal r = *this;
        r.negative_ = !negative_;
        return r;
    }

    friend constexpr ExtendedReal operator*(ExtendedReal a, ExtendedReal b)
    {
        const bool negative = a.negative_ != b.negative_;
        if (a.IsZero() || b.IsZero())
            return Zero(negative);
        // Both significands in [2^63, 2^64): the product lies in [2^126, 2^128).
        UInt128 m = static_cast<UInt128>(a.significand_) * b.significand_;
        int32_t exponent = a.exponent_ + b.exponent_ + 1;
        if (!(m >> 127)) {
            m <<= 1;
            --exponent;
        }
        return Rounded(negative, exponent, m);
    }

    friend constexpr ExtendedReal operator+(ExtendedReal a, ExtendedReal b)
    {
        if (b.IsZero())
            return a.IsZero() ? Zero(a.negative_ && b.negative_) : a;
        if (a.IsZero())
            return b;
        if (a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
            const ExtendedReal t = a;
            a = b;
            b = t;
        }
        // |a| >= |b|. Both placed with the top bit at 126, b shifted right
        // with the bits it loses kept as one sticky bit: 63 guard bits below
        // the result's last place decide the rounding exactly.
        const uint32_t shift = static_cast<uint32_t>(a.exponent_ - b.exponent_);
        const UInt128 ma = static_cast<UInt128>(a.significand_) << 63;
        UInt128 mb = static_cast<UInt128>(b.significand_) << 63;
        if (shift >= 127) {
            mb = 1;
        } else if (shift > 63) {
            const bool lost = (mb & ((static_cast<UInt128>(1) << shift) - 1)) != 0;
            mb = (mb >> shift) | static_cast<UInt128>(lost);
        } else {
            mb >>= shift;  // only zero bits fall off
        }
        if (a.negative_ == b.negative_)
            return Rounded(a.negative_, a.exponent_ + 1, ma + mb);
        const UInt128 difference = ma - mb;
        if (difference == 0)
            return Zero(false);
        return Rounded(a.negative_, a.exponent_ + 1, difference);
    }

    friend constexpr ExtendedReal operator-(ExtendedReal a, ExtendedReal b) { return a + -b; }
    friend ExtendedReal operator/(ExtendedReal a, ExtendedReal b);

    // Ordered comparison; +0 equals −0.
    friend constexpr bool operator==(ExtendedReal a, ExtendedReal b)
    {
        if (a.IsZero() || b.IsZero())
            return a.IsZero() && b.IsZero();
        return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.significand_ == b.significand_;
    }
    friend constexpr bool operator<(ExtendedReal a, ExtendedReal b)
    {
        if (a.IsZero() && b.IsZero())
            return false;
        if (a.IsZero())
            return !b.negative_;
        if (b.IsZero())
            return a.negative_;
        if (a.negative_ != b.negative_)
            return a.negative_;
        const bool smaller = a.exponent_ != b.exponent_ ? a.exponent_ < b.exponent_ : a.significand_ < b.significand_;
        const bool equal = a.exponent_ == b.exponent_ && a.significand_ == b.significand_;
        return a.negative_ ? !smaller && !equal : smaller;
    }
    friend constexpr bool operator>(ExtendedReal a, ExtendedReal b) { return b < a; }
    friend constexpr bool operator<=(ExtendedReal a, ExtendedReal b) { return !(b < a); }
    friend constexpr bool operator>=(ExtendedReal a, ExtendedReal b) { return !(a < b); }

    // Bits identical, sign of zero included.
    constexpr bool SameBits(ExtendedReal other) const
    {
        return negative_ == other.negative_ && exponent_ == other.exponent_ && significand_ == other.significand_;
    }

    static constexpr int32_t MaxExponent = 16383;   // 2^16384 overflows
    static constexpr int32_t MinExponent = -16382;  // below 2^-16382 is 0

    // m × 2^(exponent − 127), m != 0, rounded to 64 bits; m's lowest bit may
    // stand for bits already dropped (a sticky bit).
    static constexpr ExtendedReal Rounded(bool negative, int32_t exponent, UInt128 m)
    {
        const int lead = std::countl_zero(static_cast<uint64_t>(m >> 64));
        if (lead == 64) {  // below 2^64: fewer than 64 significant bits, exact
            return Normal(negative, exponent - 64, static_cast<uint64_t>(m));
        }
        m <<= lead;
        exponent -= lead;
        uint64_t high = static_cast<uint64_t>(m >> 64);
        const uint64_t low = static_cast<uint64_t>(m);
        constexpr uint64_t Half = uint64_t{1} << 63;
        if (low > Half || (low == Half && (high & 1))) {
            if (++high == 0) {
                high = Half;
                ++exponent;
            }
        }
        return Checked(negative, exponent, high);
    }

private:
    static constexpr ExtendedReal Zero(bool negative)
    {
        ExtendedReal r;
        r.negative_ = negative;
        return r;
    }
    static constexpr ExtendedReal Normal(bool negative, int32_t exponent, uint64_t significand)
    {
        const int lead = std::countl_zero(significand);
        return Checked(negative, exponent - lead, significand << lead);
    }
    static constexpr ExtendedReal Checked(bool negative, int32_t exponent, uint64_t significand)
    {
        if (exponent > MaxExponent)
            throw FloatError(OverflowText);
        ExtendedReal r;
        r.negative_ = negative;
        if (exponent >= MinExponent) {
            r.exponent_ = exponent;
            r.significand_ = significand;
        }
        return r;
    }

    bool negative_ = false;
    int32_t exponent_ = 0;
    uint64_t significand_ = 0;
};

// Nearest integer, ties to even; FloatError when the result does not fit 32 bits.
int32_t Round(ExtendedReal x);
int32_t Round(double x);

}  // namespace zelbrin
