/*
 * Encodes a stored real as six bytes: the biased exponent, then the 39 fraction bits from the
 * lowest byte up, with the sign in the top bit of the last.
 */
#include "Real48.h"

#include <cmath>

namespace zelbrin {

namespace {

constexpr int SignificandBits = 40;
constexpr int ExponentBias = 129;  // value = 1.f * 2^(e - 129), e in 1..255

}  // namespace

std::array<uint8_t, 6> Real48::Bytes() const
{
    std::array<uint8_t, 6> bytes{};
    if (value_ == 0.0)
        return bytes;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value_), &exponent);  // 0.1f × 2^exponent
    const auto sig40 = static_cast<uint64_t>(std::ldexp(fraction, SignificandBits));
    const uint64_t fraction39 = sig40 & ((uint64_t{1} << 39) - 1);
    // frexp's fraction lies in [0.5, 1), hence the − 1: 1.0 gives exponent 1 and byte 129.
    bytes[0] = static_cast<uint8_t>(exponent - 1 + ExponentBias);
    for (int k = 0; k < 5; ++k)
        bytes[1 + k] = static_cast<uint8_t>(fraction39 >> (8 * k));
    if (std::signbit(value_))
        bytes[5] |= 0x80;
    return bytes;
}

}  // namespace zelbrin
