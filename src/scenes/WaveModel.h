// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standing wave on its orbit, as every lesson uses it:
// r(θ) = R + A·cos(n(θ − θ0))·cos φ, θ from the cut θ0 once round, in turns
// of the orbit so that whole and half turns are exact.
#include <vector>

namespace zelbrin::scenes {

// cos 2πt and sin 2πt, with t first reduced by whole turns so that whole,
// half and quarter turns give exactly 1, −1 and 0.
double CosTurns(double t);
double SinTurns(double t);

bool IsWhole(double n);
// n − round(n), ties away from zero (3.5 gives −0.5).
double OutOfStep(double quantumNumber);
// |sin(πnK) / (K·sin πn)|: the size of the mean of K laps against one lap;
// 1 when n is whole (every lap is the same), 0 when nK is whole but n is not.
double LapsFactor(double quantumNumber, int laps);
// The wave's offset r − R at θ − θ0 = 2π·turns, divided by A·cos φ:
// cos(2π·n·turns), with the angle reduced by whole turns first, so that it is
// exactly 1 at both ends when n is whole.
double WaveShape(double quantumNumber, double turns);
// The distances from the cut, along the orbit, of the nodes in [0, C).
std::vector<double> NodePositions(double quantumNumber, double circumference);

}  // namespace zelbrin::scenes
