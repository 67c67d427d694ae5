// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How GoogleTest shows an ExtendedReal: its bits and the nearest double.
#include <cstdio>
#include <ostream>

#include "ExtendedReal.h"

namespace zelbrin {

inline void PrintTo(ExtendedReal x, std::ostream* out)
{
    char text[96];
    std::snprintf(text, sizeof text, "%c0x%016llxp%+d (%.17g)", x.Negative() ? '-' : '+',
                  static_cast<unsigned long long>(x.Significand()), x.Exponent() - 63, x.ToDouble());
    *out << text;
}

}  // namespace zelbrin
