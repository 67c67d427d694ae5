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

}  // namespace zelbrin
