// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveModel.h"

#include <cmath>
#include <numbers>

namespace zelbrin::scenes {

double CosTurns(double t)
{
    t -= std::round(t);
    if (t == 0)
        return 1;
    if (std::fabs(t) == 0.5)
        return -1;
    if (std::fabs(t) == 0.25)
        return 0;
    return std::cos(2 * std::numbers::pi * t);
}

double SinTurns(double t)
{
    t -= std::round(t);
    if (t == 0 || std::fabs(t) == 0.5)
        return 0;
    if (std::fabs(t) == 0.25)
        return t > 0 ? 1 : -1;
    return std::sin(2 * std::numbers::pi * t);
}

bool IsWhole(double n) { return n == std::floor(n); }

double OutOfStep(double quantumNumber) { return quantumNumber - std::round(quantumNumber); }

double LapsFactor(double quantumNumber, int laps)
{
    // The mean of cos(2πn(k + x)) over k = 0..K−1 is
    // cos(2πnx + πn(K−1)) · sin(πnK) / (K·sin πn).
    const double denominator = laps * SinTurns(quantumNumber / 2);
    if (denominator == 0)
        return 1;
    return std::fabs(SinTurns(quantumNumber * laps / 2) / denominator);
}

double WaveShape(double quantumNumber, double turns) { return CosTurns(quantumNumber * turns); }

std::vector<double> NodePositions(double quantumNumber, double circumference)
{
    // n(θ − θ0) = π/2 + kπ: s_k = C·(2k + 1) / 4n, for 2k + 1 < 4n.
    std::vector<double> nodes;
    for (int k = 0; 2.0 * k + 1 < 4 * quantumNumber; ++k)
        nodes.push_back(circumference * (2 * k + 1) / (4 * quantumNumber));
    return nodes;
}

}  // namespace zelbrin::scenes
