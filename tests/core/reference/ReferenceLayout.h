// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the reference table, shared by its generator and its test.
// Included inside each one's anonymous namespace.

struct ReferenceSize {
    int32_t Width, Height;
};

// The default picture, ties in the fit, and two large ones where
// many more points lie near a half pixel.
constexpr ReferenceSize ReferenceSizes[] = {{294, 281}, {295, 282}, {300, 300}, {1001, 777}, {4000, 3001}};
constexpr int ReferenceSteps = 3000;

// Steps 0 ... 10 are stored whole. A later step is stored as the points in
// which it differs from its base: the picture 20 - k steps into the first
// cycle is the one k steps in, and each cycle repeats the one before, up to
// the few half-pixel points that the phase's drift moves.
constexpr int BaseStep(int step) { return step < 20 ? 20 - step : step - 20; }
constexpr int StoredSteps = 11;

struct ReferencePicture {
    int32_t Width, Height, QuantumNumber, Step;
    const char* Residues;  // one character per point: x mod 8, y mod 8
};

struct ReferencePoint {
    int32_t Width, Height, QuantumNumber, Step, Index, X, Y;
};

constexpr char ResidueChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-";

constexpr char ResidueChar(Point p) { return ResidueChars[(p.X & 7) * 8 + (p.Y & 7)]; }

// The phase in units of 2^-41: an integer for every phase the steps reach
// (none lies in (0, 0.25), and each has a 40-bit significand).
inline int64_t PhaseUnits(Real48 phase) { return static_cast<int64_t>(std::ldexp(phase.AsDouble(), 41)); }

