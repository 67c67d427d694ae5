// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explorer, the lesson on why n must be whole: the ring and the unrolled
// orbit as scenes. The classic picture's exact arithmetic (Orbit,
// OrbitDrawing, Canvas) is not used for drawing here, only its fit, so the
// explorer's ring lies where the classic ring does.
//
// Angles grow as in the classic picture: x = cx + r·cos θ and y = cy + r·sin θ
// on a picture whose y axis points down.
#include <cstdint>
#include <vector>

#include "Scene.h"
#include "SceneLayout.h"
#include "Style.h"

namespace zelbrin::scenes {

struct ExplorerSettings {
    double QuantumNumber = 4;   // n, range::QuantumNumber
    double Phase = 0;           // φ, radians
    double CutDegrees = 0;      // θ0 in degrees
    int Laps = 1;               // K, range::Laps
    bool SumLaps = false;       // draw the mean of the K laps
    double Unroll = 1;          // unrolled view: 0 the ring, 1 the straight line
    int32_t NuclearCharge = 1;  // Z, for the orbit's true numbers (2πr and λ in nm)
    bool ToScale = false;       // the orbit's radius follows n² (R at n = 10 the fit's), ring and unrolled alike
    bool Labels = true;         // captions and key; without them the ring is the classic fit
    // Shown beside the ring (as the page and the worksheets show them): the
    // unrolled orbit then leaves out the captions and key entries the ring
    // gives, so that the pair says each thing once.
    bool Paired = false;
    SceneLook Look;
};

// Segments of the drawn wave per lap: a multiple of the classic picture's 120,
// so its sample angles are among them.
inline constexpr int SceneSegments = 480;
inline constexpr int ClassicSegments = 120;

// The wave's size on the picture (SceneFit): the classic fit of the room the
// labels leave; the unrolled view shrinks R and A alike when its baseline 2πR
// would not fit across the picture.
// The classic picture's own fit of the whole picture.
SceneFit RingFit(int32_t width, int32_t height);
// The fits the explorer's scenes use, their labels and key given room.
SceneFit ExplorerRingFit(int32_t width, int32_t height, const ExplorerSettings& settings);
SceneFit UnrolledFit(int32_t width, int32_t height, const ExplorerSettings& settings);

// The numbers that tell whether n is whole, for tests and for the words a
// front end says.
struct ExplorerNumbers {
    bool Whole = false;             // n is a whole number: the orbit is allowed and drawn solid
    double OutOfStep = 0;           // n − round(n), in wavelengths
    double JoinBarLength = 0;       // A·|1 − cos 2πn|: the envelope's jump at the cut
    double LapsFactor = 1;          // |sin(πnK) / (K·sin πn)|, 1 for whole n
    double Circumference = 0;       // C = 2πR
    double Wavelength = 0;          // λ = C / n
    int WholeWavelengths = 0;       // ⌊n⌋
    int Nodes = 0;                  // cos(n(θ − θ0)) = 0 for θ − θ0 in [0, 2π): 2n for whole n
    double CircumferenceNm = 0;     // 2πr of Bohr's orbit of Z for this n: r = n²a₀/Z
    double WavelengthNm = 0;        // λ = 2πa₀n/Z, so that 2πr = n·λ
};
ExplorerNumbers Numbers(double quantumNumber, int laps, const SceneFit& fit, int32_t nuclearCharge = 1);

// The join bar's length at phase φ: the break A·|1 − cos 2πn| at the cut
// times |cos φ|, as the wave has it then (none where it lies on the orbit).
double JoinBreakAtPhase(const ExplorerNumbers& numbers, double phase);

// The ring: the wave once round from the cut (and further laps, their mean),
// the orbit circle (dashed unless n is whole), the join bar at the cut, the
// captions, and a description of the state (n, the laps, whether it joins,
// to scale or not).
Scene ExploreScene(int32_t width, int32_t height, const ExplorerSettings& settings);

// The unrolled orbit: the ring cut and bent, at constant length, into a
// straight baseline as Unroll goes from 0 to 1, carrying the same wave; its
// nodes, both ends (rings, unlike the nodes' dots), the ghost of the start,
// "2πr = n·λ" for a whole n (no size for a non-whole one, which has no
// orbit), and once straight the λ brackets; to scale, its length follows n²
// as the ring's radius does. Distances are measured from the cut, so the wave along the
// baseline is the same wherever the cut is; the ring here has the cut at the
// bottom and opens downwards.
Scene UnrolledScene(int32_t width, int32_t height, const ExplorerSettings& settings);

// The unrolled wave's samples at θ − θ0 = 2π·i/120 for i = 0..120, the
// classic picture's sample angles: the distance s along the baseline and the
// offset r − R (away from the centre positive).
struct UnrolledSample {
    int Index = 0;
    double Distance = 0;
    double Offset = 0;
};
std::vector<UnrolledSample> UnrolledSamples(double quantumNumber, double phase, const SceneFit& fit);

}  // namespace zelbrin::scenes
