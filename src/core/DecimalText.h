// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers for tables that spreadsheets read: plain decimal, a '.' for the
// point, the same text on every processor and in every locale.
#include <string>

namespace zelbrin {

// `digits` significant digits (1 to 17), correctly rounded, in plain decimal
// notation (no exponent), trailing zeros kept: 656.4696063, 0.05291772109;
// "inf", "-inf" or "nan" for those.
std::string Significant(double value, int digits = 10);

}  // namespace zelbrin
