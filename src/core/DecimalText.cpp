// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zelbrin {

std::string Significant(double value, int digits)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    digits = std::clamp(digits, 1, 17);
    // printf's %e is correctly rounded in glibc and in the WebAssembly C
    // library alike (std::to_chars with a precision is missing from the
    // latter). Only its point follows the locale, so the digits are read
    // round it, whatever it is.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    if (length <= 0 || length >= static_cast<int>(sizeof buffer))
        return "nan";
    const std::string text(buffer, static_cast<size_t>(length));
    const size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string mantissa;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            mantissa += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string out = negative ? "-" : "";
    const int size = static_cast<int>(mantissa.size());
    if (exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else if (exponent + 1 >= size) {
        out += mantissa + std::string(static_cast<size_t>(exponent + 1 - size), '0');
    } else {
        out += mantissa.substr(0, static_cast<size_t>(exponent) + 1) + '.' +
               mantissa.substr(static_cast<size_t>(exponent) + 1);
    }
    return out;
}

}  // namespace zelbrin
