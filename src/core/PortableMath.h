// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Logarithm and exponential from + − × ÷ alone (and the exact frexp, ldexp
// and floor), so that every processor gives the same bits: the C library's
// log and exp may differ in their last bit between x86-64, ARM and
// WebAssembly, and the live atom's chances must not. Accurate to a few
// units in the last place, which is all the simulation asks of them.

namespace zelbrin {

// ln x; −∞ for 0, NaN below 0 and for NaN, +∞ for +∞.
double Ln(double x);
// eˣ; 0 far below, +∞ far above.
double Exp(double x);
// xᵃ for x > 0 as e^(a·ln x); 0 for x = 0 and a > 0.
double Power(double x, double a);

}  // namespace zelbrin
