// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortableMath.h"

#include <cmath>
#include <limits>

namespace zelbrin {

namespace {

// ln 2 in two parts, the first with its low bits zero so that k·Ln2Hi is
// exact for every exponent k a double has (fdlibm's split).
constexpr double Ln2Hi = 6.93147180369123816490e-01;
constexpr double Ln2Lo = 1.90821492927058770002e-10;
constexpr double Ln2 = 0.693147180559945309417;
constexpr double SqrtHalf = 0.707106781186547524401;

}  // namespace

double Ln(double x)
{
    if (std::isnan(x) || x < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return -std::numeric_limits<double>::infinity();
    if (std::isinf(x))
        return x;
    int e = 0;
    double m = std::frexp(x, &e);  // x = m·2^e, m in [0.5, 1)
    if (m < SqrtHalf) {
        m *= 2;
        --e;
    }
    // ln m = 2·atanh(s), s = (m − 1)/(m + 1), |s| ≤ 0.172: 20 terms reach
    // far below the last bit.
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double term = s, sum = s;
    for (int k = 3; k <= 41; k += 2) {
        term *= s2;
        sum += term / k;
    }
    const double k = e;
    return k * Ln2Hi + (2 * sum + k * Ln2Lo);
}

double Exp(double x)
{
    if (std::isnan(x))
        return x;
    if (x > 709.8)
        return std::numeric_limits<double>::infinity();
    if (x < -745.2)
        return 0;
    // x = k·ln 2 + r with |r| ≤ ln 2 / 2; e^r by its series.
    const double k = std::floor(x / Ln2 + 0.5);
    const double r = (x - k * Ln2Hi) - k * Ln2Lo;
    double term = 1, sum = 1;
    for (int i = 1; i <= 22; ++i) {
        term *= r / i;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Power(double x, double a)
{
    if (x == 0)
        return a > 0 ? 0 : std::numeric_limits<double>::infinity();
    return Exp(a * Ln(x));
}

}  // namespace zelbrin
