// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cosine and sine correctly rounded (to nearest) to 64 bits for ExtendedReal
// and to 53 bits for double, in integer fixed point so that every processor
// gives the same bits.
//
// The argument is reduced with 1088 bits of 2/π and the series summed in 128-bit
// fixed point, with a bound on the error; when the result lies within that
// bound of a rounding boundary the sum is redone in 256 bits. Arguments of
// 2^600 or more raise FloatError (nothing here comes near 2^140).
#include "ExtendedReal.h"

namespace zelbrin {

struct CosSin {
    ExtendedReal Cos, Sin;
    bool Certain = true;  // false: even the widest sum could not prove the rounding
};

// Both rounded to `bits` significant bits (53 or 64), summed with 64 × limbs
// bits (2 or 4) and no wider. For the tests; the functions below widen when
// they need to.
CosSin CosSinWith(ExtendedReal x, int bits, int limbs);

ExtendedReal Cos(ExtendedReal x);
ExtendedReal Sin(ExtendedReal x);
double Cos(double x);
double Sin(double x);

}  // namespace zelbrin
