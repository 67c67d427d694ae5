// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the live atom's detectors have counted, and Rydberg's constant
// measured from it: 1/λ of each line counted against 1/n₁² − 1/n₂², a
// straight line through the origin whose slope is Z²R for the gas.
#include <cstdint>
#include <span>
#include <vector>

#include "LiveAtom.h"

namespace zelbrin::atom {

// The grid the continua are counted on: LiveBins bins from LiveMinNm to
// LiveMaxNm, of equal width in ln λ (0.13 % each), by recorded vacuum
// wavelength.
inline constexpr int32_t LiveBins = 8192;
// The bin of a vacuum wavelength in nm, −1 outside the grid; a bin's lower
// edge (0 to LiveBins, the last the grid's top).
int32_t LiveBinOf(double vacuumNm);
double LiveBinEdgeNm(int32_t bin);

// A line: every photon of the jumps from level Upper to level Lower (all
// their l alike), with the sums of what the side detector recorded.
struct LineCount {
    int32_t Upper = 2;
    int32_t Lower = 1;
    int64_t Count = 0;
    double SumRecordedVacuumNm = 0;
    double SumRecordedAirNm = 0;  // the recorded vacuum wavelengths in air, where the line has one
    double MeanRecordedNm(bool air) const;
};

class LiveTally {
public:
    explicit LiveTally(Gas gas);

    void Add(const LiveEvent& event);
    void Add(std::span<const LiveEvent> events);

    Gas Of() const { return gas_; }
    // The particles fired; the photons the side detector caught (lines and
    // continua) and the particles that passed straight through.
    int64_t Particles() const { return particles_; }
    int64_t GivenOff() const { return givenOff_; }
    int64_t Passed() const { return passed_; }
    // Every line of the gas, counted or not, by lower level then upper; one counted line.
    const std::vector<LineCount>& Lines() const { return lines_; }
    const LineCount& Line(int32_t upper, int32_t lower) const;
    // The continua given off (two photons, caught electrons) and the photons
    // that passed, by bin; what fell outside the grid.
    const std::vector<uint32_t>& Continuum() const { return continuum_; }
    const std::vector<uint32_t>& PassedLight() const { return passedLight_; }
    int64_t OutsideGrid() const { return outside_; }

private:
    void Bin(std::vector<uint32_t>& bins, double vacuumNm);

    Gas gas_;
    int64_t particles_ = 0, givenOff_ = 0, passed_ = 0, outside_ = 0;
    std::vector<LineCount> lines_;
    std::vector<uint32_t> continuum_, passedLight_;
};

// R for the gas in this model: R∞ μ/mₑ, in m⁻¹.
double ModelRydberg(Gas gas);

// The fit, weighted by each point's uncertainty: the mean recorded
// wavelength of a line counted N times is uncertain by σ/√N (σ the
// detectors' resolution), so 1/λ by σ/(λ²√N). Slope = Σ w x y / Σ w x²,
// its standard uncertainty 1/√(Σ w x²), w = 1/σ_y². With σ = 0 the
// wavelengths are the model's and the slope is exact.
struct RydbergFit {
    int32_t Points = 0;     // the lines counted
    int64_t Photons = 0;
    double Slope = 0;       // m⁻¹: Z²R
    double SlopeSigma = 0;
    double Rydberg = 0;     // Slope/Z²
    double RydbergSigma = 0;
    double ChiSquare = 0;   // about the line, Points − 1 degrees of freedom
};
// In air (lines of 200 nm and more in vacuum), the wavelengths are shorter
// by n − 1 ≈ 2.8 × 10⁻⁴ and R comes out higher by about that much.
RydbergFit FitRydberg(const LiveTally& tally, bool air, double resolutionNm);

}  // namespace zelbrin::atom
