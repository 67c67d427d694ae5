// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explorer: why n must be whole, as a scene of plain primitives that
// every front end paints its own way (the tool with Qt's painter, the page
// with its canvas). Double precision throughout: the classic picture's exact
// arithmetic (Orbit, OrbitDrawing, Canvas) is not used for drawing here, only
// its fit, so the explorer's ring lies where the classic ring does.
//
// The wave model: r(θ) = R + A·cos(n(θ − θ0))·cos φ, θ from the cut θ0 once
// round. Angles grow as in the classic picture: x = cx + r·cos θ and
// y = cy + r·sin θ on a picture whose y axis points down.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Colour.h"

namespace zelbrin::explorer {

// Picture coordinates of pixel centres, as the classic picture's pixels are
// numbered: (0, 0) is the centre of the top left pixel.
struct PointF {
    double X = 0;
    double Y = 0;
};

// What a primitive shows; front ends may style or describe by role.
enum class Role {
    Wave,           // the wave's first lap
    Lap,            // a further lap (Index k = 2..K)
    Sum,            // the mean of the laps
    Orbit,          // the orbit circle, or the baseline it unrolls into
    JoinBar,        // the radial bar from where the wave starts to where it comes back
    Node,           // a node of the wave, cos(n(θ − θ0)) = 0
    End,            // an end of the unrolled wave; both ends are marked alike
    Ghost,          // the start of the wave placed again after its end
    LambdaBracket,  // one wavelength, or the part of one left over
    Caption,        // a text about the whole picture
    // The ladder and the to-scale picture.
    Level,          // an energy level (Index n) on the ladder's axis, or its labels
    Highlight,      // the current n: its level on the ladder, its orbit to scale
    Limit,          // the ionisation limit, 0 eV
    Reference,      // hydrogen's levels beside a heavier ion's, for comparison
    Inset,          // the magnified inset's frame and the lines leading to it
    InsetLevel,     // a level (Index n) in the magnified inset, or its labels
    Jump,           // the arrow of a jump between two levels
    Swatch,         // the colour of the jump's light, or its hatch
    Spectrum,       // a band of the visible spectrum, or the hatch beyond it
    LineMark,       // the jump's line marked on the spectrum
    ScaleBar,       // a length in nm at the picture's scale
};

// Where a label's anchor lies on its text's box.
enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct Stroke {
    zelbrin::Colour Colour = 0;
    double Width = 2;  // pixels
    bool Dashed = false;
};

struct Polyline {
    explorer::Role Role = explorer::Role::Wave;
    int Index = 0;  // the lap k, the bracket's number; 0 where none
    explorer::Stroke Stroke;
    std::vector<PointF> Points;
};

struct Circle {
    explorer::Role Role = explorer::Role::Orbit;
    explorer::Stroke Stroke;
    PointF Centre;
    double Radius = 0;
};

struct Dot {
    explorer::Role Role = explorer::Role::Node;
    zelbrin::Colour Colour = 0;
    PointF Centre;
    double Radius = 0;
    bool Filled = true;  // otherwise a ring of the line width
};

// A straight bracket from From to To, its two ticks reaching Depth pixels
// to the side given by the unit vector Side.
struct Bracket {
    explorer::Role Role = explorer::Role::LambdaBracket;
    int Index = 0;
    explorer::Stroke Stroke;
    PointF From, To;
    PointF Side;
    double Depth = 0;
};

// The texts a scene can show, each an English pattern with %1, %2, ... for
// its arguments; TextPattern lists them all. Front ends translate the
// pattern and format the numbers themselves.
enum class TextId {
    AllowedOrbit,
    NotAllowedOrbit,
    InStep,
    HalfOutOfStep,
    OutOfStep,
    NotToScale,
    Model,
    LapsMean,
    Circumference,
    WavelengthNumber,
    WavelengthPart,
    Start,
    End,
    // The ladder and the to-scale picture.
    Hydrogen,
    HeliumIon,
    LithiumIon,
    LevelNumber,
    LevelAtLimit,
    LevelEnergy,
    HydrogenSymbol,
    Magnified,
    JumpDown,
    JumpUp,
    VacuumWavelength,
    AirWavelength,
    LymanSeries,
    BalmerSeries,
    PaschenSeries,
    BrackettSeries,
    PfundSeries,
    HumphreysSeries,
    Ultraviolet,
    Visible,
    Infrared,
    Nanometres,
    PickTwoLevels,
    ToScale,
    OrbitAtScale,
    OrbitNumber,
};
inline constexpr int TextIdCount = static_cast<int>(TextId::OrbitNumber) + 1;

// A number in a text, shown with at most Decimals digits after the point
// (trailing zeros dropped).
struct TextArg {
    double Value = 0;
    int Decimals = 0;
};

struct Label {
    explorer::Role Role = explorer::Role::Caption;
    zelbrin::Colour Colour = 0;
    PointF Anchor;
    HorizontalAlign Horizontal = HorizontalAlign::Left;
    VerticalAlign Vertical = VerticalAlign::Top;
    double Size = 12;  // font height in pixels
    TextId Text = TextId::Model;
    std::vector<TextArg> Args;
};

// A filled rectangle, Left and Top the pixel-centre coordinates of its
// corner (so Left = x − 0.5 starts at the edge of column x); hatched, it
// carries thin diagonal lines of HatchColour over its fill: the mark for
// light no colour can show.
struct FilledRect {
    explorer::Role Role = explorer::Role::Swatch;
    int Index = 0;
    zelbrin::Colour Colour = 0;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Hatched = false;
    zelbrin::Colour HatchColour = 0;
};

// The hatch: lines rising to the right at 45°, this far apart horizontally.
inline constexpr double HatchSpacing = 6;

// A label in one call, for the scene builders.
Label MakeLabel(Role role, TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
                std::vector<TextArg> args = {});

using Primitive = std::variant<Polyline, Circle, Dot, Bracket, Label, FilledRect>;

// Painted in order, later over earlier.
struct Scene {
    int32_t Width = 0;
    int32_t Height = 0;
    Colour Background = 0;
    std::vector<Primitive> Items;
};

// The scene's items of one kind and role, in painting order.
template <typename T>
std::vector<T> ItemsOf(const Scene& scene, Role role)
{
    std::vector<T> found;
    for (const Primitive& item : scene.Items)
        if (const T* p = std::get_if<T>(&item); p && p->Role == role)
            found.push_back(*p);
    return found;
}

struct ExplorerColours {
    Colour Background = DefaultBackgroundColour;
    Colour Wave = DefaultWaveColour;
    Colour Orbit = DefaultCircleColour;
};

struct ExplorerSettings {
    double QuantumNumber = 4;  // n, 0.5 to 10
    double Phase = 0;          // φ, radians
    double CutDegrees = 0;     // θ0 in degrees
    int Laps = 1;              // K, 1 to 10
    bool SumLaps = false;      // draw the mean of the K laps
    double Unroll = 1;         // unrolled view: 0 the ring, 1 the straight line
    ExplorerColours Colours;
};

// Segments of the drawn wave per lap: a multiple of the classic picture's 120,
// so its sample angles are among them.
inline constexpr int SceneSegments = 480;
inline constexpr int ClassicSegments = 120;

// The wave's size on the picture: the classic fit (R = ¾ of the smaller
// half-side, A = ¼ R, both rounded) for the ring; the unrolled view shrinks
// R and A alike when its baseline 2πR would not fit across the picture.
struct SceneFit {
    double CentreX = 0;
    double CentreY = 0;
    double Radius = 0;
    double Amplitude = 0;
};
SceneFit RingFit(int32_t width, int32_t height);
SceneFit UnrolledFit(int32_t width, int32_t height);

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
};
ExplorerNumbers Numbers(double quantumNumber, int laps, const SceneFit& fit);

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

// The ring: the wave once round from the cut (and further laps, their mean),
// the orbit circle (dashed unless n is whole), the join bar at the cut, and
// the captions.
Scene ExploreScene(int32_t width, int32_t height, const ExplorerSettings& settings);

// The unrolled orbit: the ring cut and bent, at constant length, into a
// straight baseline as Unroll goes from 0 to 1, carrying the same wave; its
// nodes, both ends, the ghost of the start, "2πr = n·λ", and once straight
// the λ brackets. Distances are measured from the cut, so the wave along the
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

// Shared by the scene builders: the colour a share t of the way from a to
// b, channel by channel; whether a colour is light, so that text on it is
// drawn dark.
Colour MixColours(Colour a, Colour b, double t);
bool IsLightColour(Colour c);

// The English pattern of a text, with %1, %2, ... for its arguments.
std::string_view TextPattern(TextId text);

// The English text with its numbers written with the digits 0-9 and a
// decimal point.
std::string EnglishText(const Label& label);
std::string FormatNumber(TextArg arg);

}  // namespace zelbrin::explorer
