// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveMeasure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "PortableMath.h"

namespace zelbrin::atom {

namespace {

// ln(LiveMaxNm / LiveMinNm).
double GridSpan() { return Ln(LiveMaxNm / LiveMinNm); }

// For lower 3 and upper 5: 9 + 8 lines come before, then 5 − 3 − 1 = 1, so 18. LiveTally's
// constructor must fill lines_ in this same order.
size_t LineIndex(int32_t upper, int32_t lower)
{
    // By lower level, then upper: (1,2) … (1,10), (2,3) …
    size_t index = 0;
    for (int32_t l = MinLevel; l < lower; ++l)
        index += static_cast<size_t>(MaxLevel - l);
    return index + static_cast<size_t>(upper - lower - 1);
}

}  // namespace

// The bins are equally wide in the logarithm. A wavelength outside the range, the upper end
// included, or NaN gives −1.
int32_t LiveBinOf(double vacuumNm)
{
    if (!(vacuumNm >= LiveMinNm && vacuumNm < LiveMaxNm))
        return -1;
    const double at = Ln(vacuumNm / LiveMinNm) / GridSpan() * LiveBins;
    // Rounding just below the upper end could reach LiveBins, one past the last bin.
    return std::min(LiveBins - 1, static_cast<int32_t>(at));
}

double LiveBinEdgeNm(int32_t bin)
{
    // Worked out once: a strip asks for every edge each frame.
    static const std::vector<double> edges = [] {
        std::vector<double> e;
        // One more edge than bins: bin b runs from edge b to edge b + 1.
        for (int32_t b = 0; b <= LiveBins; ++b)
            e.push_back(LiveMinNm * Exp(GridSpan() * b / LiveBins));
        return e;
    }();
    return edges[static_cast<size_t>(std::clamp(bin, 0, LiveBins))];
}

double LineCount::MeanRecordedNm(bool air) const
{
    return Count > 0 ? (air ? SumRecordedAirNm : SumRecordedVacuumNm) / double(Count) : 0;
}

LiveTally::LiveTally(Gas gas)
    : gas_(gas), continuum_(LiveBins, 0), passedLight_(LiveBins, 0)
{
    for (int32_t lower = MinLevel; lower < MaxLevel; ++lower)
        for (int32_t upper = lower + 1; upper <= MaxLevel; ++upper) {
            LineCount line;
            line.Upper = upper;
            line.Lower = lower;
            lines_.push_back(line);
        }
}

// LineIndex does not check its levels, so a pair that is no line is refused here.
const LineCount& LiveTally::Line(int32_t upper, int32_t lower) const
{
    if (lower < MinLevel || upper <= lower || upper > MaxLevel)
        throw std::out_of_range("no line between those levels");
    return lines_[LineIndex(upper, lower)];
}

void LiveTally::Bin(std::vector<uint32_t>& bins, double vacuumNm)
{
    const int32_t bin = LiveBinOf(vacuumNm);
    // One count serves both strips, passed light and continuum.
    if (bin < 0)
        ++outside_;
    else
        ++bins[static_cast<size_t>(bin)];
}

void LiveTally::Add(const LiveEvent& e)
{
    // Just one event of each arriving particle has a source, so this counts particles, not steps.
    if (e.HasSource)
        ++particles_;
    if (e.PassedThrough()) {
        ++passed_;
        if (e.HasPhoton)
            Bin(passedLight_, e.Photon.RecordedVacuumNm);
    }
    if (!e.GivenOff())
        return;
    ++givenOff_;
    // Without a proper pair of levels LineIndex would give a wrong place; such photons go to the
    // continuum.
    const bool placed = e.IsLine() && IsBound(e.Before) && IsBound(e.After) && e.After.N < e.Before.N;
    if (!placed) {
        Bin(continuum_, e.Photon.RecordedVacuumNm);
        return;
    }
    LineCount& line = lines_[LineIndex(e.Before.N, e.After.N)];
    ++line.Count;
    const double recorded = e.Photon.RecordedVacuumNm;
    line.SumRecordedVacuumNm += recorded;
    // The line's exact wavelength decides whether the reading is converted, so readings scattered
    // around the limit for air are not mixed in one sum.
    line.SumRecordedAirNm += e.Photon.AirNm > 0 ? AirWavelength(recorded * 1e-9) * 1e9 : recorded;
}

void LiveTally::Add(std::span<const LiveEvent> events)
{
    for (const LiveEvent& e : events)
        Add(e);
}

// Leaves out Z², as fit.Rydberg does, so the two can be compared.
double ModelRydberg(Gas gas) { return RydbergConstant * ReducedMassRatio(gas); }

// Fits 1/λ = slope × (1/lower² − 1/upper²) by weighted least squares, as a straight line through
// the origin with one point for each line seen.
RydbergFit FitRydberg(const LiveTally& tally, bool air, double resolutionNm)
{
    RydbergFit fit;
    struct Point {
        double X, Y, Weight;
    };
    std::vector<Point> points;
    double sxx = 0, sxy = 0;
    for (const LineCount& line : tally.Lines()) {
        if (line.Count == 0)
            continue;
        const double lambda = line.MeanRecordedNm(air) * 1e-9;
        // For 3 to 2 this is 1/4 − 1/9 = 5/36.
        const double x = 1.0 / (double(line.Lower) * line.Lower) - 1.0 / (double(line.Upper) * line.Upper);
        // 1/σ_y² = N λ⁴/σ²; without a spread, the same shares of weight.
        const double sigma = resolutionNm * 1e-9;
        const double weight = double(line.Count) * lambda * lambda * lambda * lambda / (sigma > 0 ? sigma * sigma : 1);
        points.push_back({x, 1 / lambda, weight});
        sxx += weight * x * x;
        sxy += weight * x / lambda;
        ++fit.Points;
        fit.Photons += line.Count;
    }
    // With no points sxx is 0, so return before dividing by it.
    if (fit.Points == 0)
        return fit;
    fit.Slope = sxy / sxx;
    // Without a resolution the weights have no absolute scale, so the sigmas and ChiSquare say
    // nothing and stay 0.
    fit.SlopeSigma = resolutionNm > 0 ? 1 / std::sqrt(sxx) : 0;
    const double z = ChargeOf(tally.Of());
    fit.Rydberg = fit.Slope / (z * z);
    fit.RydbergSigma = fit.SlopeSigma / (z * z);
    if (resolutionNm > 0)
        for (const Point& p : points) {
            const double r = p.Y - fit.Slope * p.X;
            fit.ChiSquare += p.Weight * r * r;
        }
    return fit;
}

}  // namespace zelbrin::atom
