#include "Real48.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace zelbrin {

namespace {

constexpr int SignificandBits = 40;
constexpr int ExponentBias = 129;  // value = 1.f * 2^(e - 129), e in 1..255

// Scale[e + 129] = 2^(e − 39): turns a 40-bit integer significand back into the
// value for unbiased exponents e from −129 to 126.
const std::array<long double, 256> Scale = [] {
    std::array<long double, 256> table{};
    for (int k = 0; k < 256; ++k)
        table[k] = std::ldexp(1.0L, k - 129 - SignificandBits + 1);
    return table;
}();

}  // namespace

long double Real48::Round40Bits(long double x)
{
    // Reads the x87 extended layout: 64-bit significand with an explicit
    // integer bit, 15-bit exponent biased by 16383, sign above it.
    static_assert(std::numeric_limits<long double>::digits == 64, "needs x87 extended reals");
    unsigned char bytes[10];
    std::memcpy(bytes, &x, sizeof bytes);
    uint64_t sig = 0;
    uint16_t signExp = 0;
    std::memcpy(&sig, bytes, sizeof sig);
    std::memcpy(&signExp, bytes + 8, sizeof signExp);
    const int exponent = (signExp & 0x7FFF) - 16383;
    if (exponent == 0x7FFF - 16383)
        throw FloatError((sig << 1) ? InvalidOperationText : OverflowText);

    // Top 40 bits plus the 41st; 2^40 after a carry, which raises the exponent.
    const auto sig40 = static_cast<int64_t>((sig >> (64 - SignificandBits)) + ((sig >> (63 - SignificandBits)) & 1u));
    const int stored = exponent + static_cast<int>(sig40 >> SignificandBits);
    if (stored < -128 || !(sig >> 63))  // also zero and denormals
        return 0.0L;
    if (stored >= 127)
        throw FloatError(OverflowText);
    // Exact: a 41-bit integer times a power of two.
    return static_cast<long double>((signExp & 0x8000) ? -sig40 : sig40) * Scale[exponent + 129];
}

std::array<uint8_t, 6> Real48::Bytes() const
{
    std::array<uint8_t, 6> bytes{};
    if (value_ == 0.0)
        return bytes;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value_), &exponent);  // 0.1f × 2^exponent
    const auto sig40 = static_cast<uint64_t>(std::ldexp(fraction, SignificandBits));
    const uint64_t fraction39 = sig40 & ((uint64_t{1} << 39) - 1);
    bytes[0] = static_cast<uint8_t>(exponent - 1 + ExponentBias);
    for (int k = 0; k < 5; ++k)
        bytes[1 + k] = static_cast<uint8_t>(fraction39 >> (8 * k));
    if (std::signbit(value_))
        bytes[5] |= 0x80;
    return bytes;
}

}  // namespace zelbrin
