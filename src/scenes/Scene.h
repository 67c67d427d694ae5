// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene: a lesson's picture as plain data, a display list of primitives
// that every front end paints its own way (the page with its canvas, the
// render tool and the window with Qt's painter, a worksheet into a PDF).
// Double precision, picture coordinates of pixel centres: (0, 0) is the
// centre of the top left pixel, y grows downwards.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "Colour.h"
#include "SceneTexts.h"

namespace zelbrin::scenes {

struct PointF {
    double X = 0;
    double Y = 0;
};

// What a primitive shows; front ends may style or describe by role. Each
// has a name (RoleName) that the page reads from the core.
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
    // Added for the lessons' keys and marks.
    JoinMark,       // the break's full size, faint, under the join bar
    CutMark,        // where a whole wave is cut: it joins there as anywhere
    Key,            // an entry of a picture's key: its sample and its words
    Cursor,         // the level the keyboard is on
    // The two travelling waves.
    Clockwise,      // the wave running clockwise, ½·cos(nθ − φ)
    Anticlockwise,  // the wave running anticlockwise, ½·cos(nθ + φ)
    Marker,         // the fixed angle whose height the trace follows
    Trace,          // the marker's height over one period, its frame and its now
    Band,           // a piece of a brightness ring (Index: 0 the sum, 1 clockwise, 2 anticlockwise)
    // The live atom.
    State,          // the atom's state n l: its mark, its name, the columns of l
    Source,         // the source of photons or electrons, and its words
    Detector,       // a detector (Index: 0 straight through, 1 to the side), and its count
    Particle,       // a photon or an electron on its way
    Continuum,      // photons counted on the strip that belong to no line
    // Words that describe the picture's state for a screen reader, as labels
    // that no painter draws: where a scene has them, they are its text
    // alternative, in order.
    Description,
};
inline constexpr int RoleCount = static_cast<int>(Role::Description) + 1;

// The role's name for the page, in lower camel case ("joinBar").
std::string_view RoleName(Role role);

// Where a label's anchor lies on its text's box.
enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct Stroke {
    zelbrin::Colour Colour = 0;
    double Width = 2;  // pixels
    bool Dashed = false;
};

// A dashed stroke: dashes DashLength widths long with gaps of DashGap
// widths, their ends flat; every other line ends and joins round.
inline constexpr double DashLength = 4;
inline constexpr double DashGap = 2;

struct Polyline {
    scenes::Role Role = scenes::Role::Wave;
    int Index = 0;  // the lap k, the bracket's number; 0 where none
    scenes::Stroke Stroke;
    std::vector<PointF> Points;
};

struct Circle {
    scenes::Role Role = scenes::Role::Orbit;
    scenes::Stroke Stroke;
    PointF Centre;
    double Radius = 0;
};

struct Dot {
    scenes::Role Role = scenes::Role::Node;
    zelbrin::Colour Colour = 0;
    PointF Centre;
    double Radius = 0;
    bool Filled = true;  // otherwise a ring Width pixels wide
    double Width = 2;
};

// A straight bracket from From to To, its two ticks reaching Depth pixels
// to the side given by the unit vector Side; its ends are flat.
struct Bracket {
    scenes::Role Role = scenes::Role::LambdaBracket;
    int Index = 0;
    scenes::Stroke Stroke;
    PointF From, To;
    PointF Side;
    double Depth = 0;
};

// A text: its id and numeric arguments, never a finished string, so that
// each front end translates it (SceneTexts.h). With a wrap width, it is
// broken at its spaces into rows no wider than that (a longer word stays
// whole), each row RowSpacing font heights below the last and aligned by
// Horizontal; the anchor is then the whole block's corner or edge.
struct Label {
    scenes::Role Role = scenes::Role::Caption;
    zelbrin::Colour Colour = 0;
    PointF Anchor;
    HorizontalAlign Horizontal = HorizontalAlign::Left;
    VerticalAlign Vertical = VerticalAlign::Top;
    double Size = 12;  // font height in pixels
    TextId Text = TextId::Model;
    std::vector<TextArg> Args;
    double WrapWidth = 0;  // pixels; 0 for one row however long
};

// The distance between the rows of a wrapped label, in font heights.
inline constexpr double RowSpacing = 1.3;

// A filled rectangle, Left and Top the pixel-centre coordinates of its
// corner (so Left = x − 0.5 starts at the edge of column x); hatched, it
// carries thin diagonal lines of HatchColour over its fill: the mark for
// light no colour can show.
struct FilledRect {
    scenes::Role Role = scenes::Role::Swatch;
    int Index = 0;
    zelbrin::Colour Colour = 0;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Hatched = false;
    zelbrin::Colour HatchColour = 0;
};

// A band Width pixels wide whose colour changes along it, blended between
// its stops (each a share t of the way, 0 to 1, and its colour, t rising):
// round a circle, from 3 o'clock clockwise once round, or, Straight, along
// the line From → To. Its ends are flat.
struct ColourBand {
    scenes::Role Role = scenes::Role::Band;
    int Index = 0;
    bool Straight = false;
    PointF Centre;
    double Radius = 0;
    PointF From, To;
    double Width = 0;
    std::vector<std::pair<double, zelbrin::Colour>> Stops;
};

// The hatch: lines one pixel wide rising to the right at 45°, this far apart
// horizontally, on a grid fixed to the picture so that neighbours line up.
inline constexpr double HatchSpacing = 6;
inline constexpr double HatchWidth = 1;

// In this order: a primitive's kind is its index here (KindName).
using Primitive = std::variant<Polyline, Circle, Dot, Bracket, Label, FilledRect, ColourBand>;
inline constexpr int KindCount = static_cast<int>(std::variant_size_v<Primitive>);
std::string_view KindName(int kind);

template <typename T, size_t I = 0>
constexpr int KindOf()
{
    if constexpr (std::is_same_v<std::variant_alternative_t<I, Primitive>, T>)
        return static_cast<int>(I);
    else
        return KindOf<T, I + 1>();
}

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

// The label's text in English, its numbers with a decimal point.
inline std::string EnglishText(const Label& label) { return EnglishText(label.Text, label.Args); }

// The words a screen reader is given for the scene: its description's
// labels, in order (none where a scene has no description).
std::vector<Label> DescriptionOf(const Scene& scene);
// A description's words, added to a scene (painters skip them).
void Describe(Scene& scene, TextId id, std::vector<TextArg> args = {});

// A label in one call, for the scene builders.
Label MakeLabel(Role role, TextId id, PointF anchor, HorizontalAlign h, VerticalAlign v, double size, Colour colour,
                std::vector<TextArg> args = {});

}  // namespace zelbrin::scenes
