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
#include <array>
#include <cmath>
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

class Real48 {
public:
    constexpr Real48() = default;

    // Rounds x to the 6-byte format as described above.
    static Real48 Store(long double x) { return Real48(static_cast<double>(Round40(x))); }
    // The stored value as a long double, for arithmetic that goes on at once.
    static long double Round40(long double x);
    // The same, read off the bits of x: handles every x (the rare path), and is
    // the reference for the arithmetic path Round40 takes for ordinary magnitudes.
    static long double Round40Bits(long double x);
    static Real48 FromInt(int32_t i) { return Store(static_cast<long double>(i)); }

    // Exact: every 6-byte value fits a double as well as a long double.
    long double Value() const { return value_; }
    double AsDouble() const { return value_; }

    // The six bytes as stored, lowest first: exponent byte, then the 39 fraction
    // bits, the sign in the top bit of the last byte.
    std::array<uint8_t, 6> Bytes() const;

    friend bool operator==(Real48 a, Real48 b) { return a.value_ == b.value_; }

private:
    explicit constexpr Real48(double v) : value_(v) {}
    double value_ = 0.0;
};

// Veltkamp's split gives x rounded to nearest on 64 − s bits using only
// arithmetic (no trip through memory, which costs more than all the rest of a
// wave point), but may break ties either way: a tie is recognised as x fitting
// 41 bits and not 40, and settled away from zero.
[[gnu::always_inline]] inline long double Real48::Round40(long double x)
{
    const long double magnitude = std::fabs(x);
    if (!(magnitude > 0x1p-120L && magnitude < 0x1p120L))  // zero, extremes, NaN
        return Round40Bits(x);
    auto split = [x](long double factor) {  // factor = 2^s + 1
        const long double c = factor * x;
        return c - (c - x);
    };
    const long double hi40 = split(0x1p24L + 1);
    if (hi40 != x && split(0x1p23L + 1) == x && std::fabs(hi40) < magnitude)
        return hi40 + 2 * (x - hi40);  // a tie that went towards zero
    return hi40;
}

}  // namespace zelbrin
