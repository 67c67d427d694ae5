// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Laying labels out without a font: a text's width is estimated from its
// English form, generously, so that the languages that run longer fit too.
// The page's tests measure the real texts at the sizes a class uses. A
// picture's key: a column of samples with the words for what they show. And
// the layouts that keep a drawing and its captions and key clear of each
// other, the texts giving way where they would crowd the drawing out.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Scene.h"
#include "Style.h"

namespace zelbrin::scenes {

// About 0.55 em a character of the English text (the sans-serif faces the
// front ends use take 0.5), a fifth more for the translations.
inline constexpr double EmPerCharacter = 0.55;
inline constexpr double TranslationSlack = 1.2;
double EstimatedWidth(const Label& label);
// A wrapped label's rows, and its block's width, by the same estimate: its
// English words laid greedily into rows of its wrap width (1 row, the
// estimated width, unwrapped).
int EstimatedRows(const Label& label);
double BlockWidth(const Label& label);

// A row of text is this many font heights high.
inline constexpr double LineSpacing = RowSpacing;

// One entry of a key: a sample of what it stands for (a short line in the
// item's stroke, a dot, or a bracket) and its words.
struct KeyEntry {
    enum class Kind { Line, Dot, Bracket, Arrow };
    Kind Sample = Kind::Line;
    Stroke Ink;             // the line's, bracket's or arrow's stroke; a dot's colour (and a ring's width)
    double DotRadius = 3;   // a dot's
    TextId Text = TextId::KeyWave;
    bool Filled = true;     // a dot filled, or a ring
    double Wrap = 0;        // its words wrapped into rows this wide (pixels); 0 for one row
};

// The key's size for entries at a font height.
double KeyWidth(const std::vector<KeyEntry>& entries, double size);
double KeyHeight(const std::vector<KeyEntry>& entries, double size);

// The key with its top right corner at `corner`, one entry a row.
void AddKey(Scene& scene, const std::vector<KeyEntry>& entries, PointF corner, double size, Colour text);

// Notes, keys and the ends' names, in font heights.
inline constexpr double NoteSize = 0.85;

// The drawing's size on a picture: a ring's centre, radius R and wave
// height A (a straight line's too: its length is 2πR).
struct SceneFit {
    double CentreX = 0;
    double CentreY = 0;
    double Radius = 0;
    double Amplitude = 0;
};

// The labels a scene shows round its drawing: rows down from the top, rows
// up from the bottom, and the key at the top right.
struct Captions {
    std::vector<Label> Top;
    std::vector<Label> Bottom;
    std::vector<KeyEntry> Key;
    std::vector<Label> Corner;  // above the key, at the top right
    double KeySize = 12;        // the key's font height
    double Least = MinFontSize; // no text made smaller than this to fit (the look's LeastFont)
};

double RowsHeight(const std::vector<Label>& rows);
double WidestOf(const std::vector<Label>& rows);

// Each caption, and the key as a whole, no wider than the picture less its
// margins (by the estimated widths): those too wide are made smaller, down
// to the least font and no further, and a caption still too wide at that
// font is wrapped into rows.
Captions FitToWidth(Captions c, double width, double size);

// The box a drawing may take, and a label's box.
struct Room {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// Where the key goes: the top right corner, or under the bottom rows.
enum class KeyPlace { TopRight, Bottom };

struct Layout {
    Room Box;
    KeyPlace Key = KeyPlace::TopRight;
    double Font = 12;        // the captions' font height it was laid out for
    bool TopAtLeft = false;  // the top rows at the left even where a scene centres them
    int Lean = 0;            // how much was left out to give the drawing room (Leaner)
};

// The captions with what a crowded picture can best do without left out,
// so that its drawing keeps its size: at 1 the notes (the scale, where a
// whole wave joins, what a mean pictures), at 2 the key as well. A scene's
// description keeps them all.
inline constexpr int LeanestLevel = 2;
Captions Leaner(Captions c, int lean);

// The classic fit (R = ¾ of the smaller half-side, A = ¼ R, both rounded)
// of a room, placed in it.
SceneFit FitIn(const Room& room);

// The layouts that keep every label clear of the drawing and of each other
// (by the labels' estimated widths), best first: the labels beside the
// drawing, or in bands above and below it, or with the key under the rows.
std::vector<Layout> Layouts(double width, double height, double margin, const Captions& c);

// The largest room clear of the labels where PlaceCaptions puts them with
// the key at `key` (at the top right: the bottom rows at the left of the
// foot, the key under the corner's notes; at the bottom: the key under the
// bottom rows and the notes; the top rows at the left of the top, or centred
// over the room above it), and of `others` (boxes a scene keeps for itself),
// which may reach between them: for long rows and a tall key. A room is
// `aspect` times as wide as tall, or as wide as the picture; searched on a
// grid of sizes and places, the largest first and of equal rooms the most
// central.
std::optional<Layout> BetweenTheLabels(double width, double height, double margin, const Captions& c, bool centreTop,
                                       double aspect, const std::vector<Room>& others = {},
                                       KeyPlace key = KeyPlace::TopRight);

// Places the captions and the key round the drawing.
void PlaceCaptions(Scene& scene, Captions c, const Layout& layout, double margin, Colour text, bool centreTop);

// The texts give way to the drawing: from the wanted font down by this step,
// the first layout (by layoutAt(font)) that leaves the drawing this share of
// `bare`, its radius without texts, or the least font's (`leastFont`).
inline constexpr double FontGiveWay = 0.85;
inline constexpr double KeptRadiusShare = 0.5;

template <typename LayoutAt>
std::pair<SceneFit, Layout> GiveWay(double bare, double wanted, double leastFont, LayoutAt layoutAt)
{
    const double least = KeptRadiusShare * bare;
    for (double f = std::max(wanted, leastFont);; f = std::max(leastFont, f * FontGiveWay)) {
        std::pair<SceneFit, Layout> tried = layoutAt(f);
        tried.second.Font = f;
        if (tried.first.Radius >= least || f <= leastFont)
            return tried;
    }
}

// As GiveWay, and where even the least font leaves the drawing too small,
// with leaner captions (layoutAt(font, lean)), down to the leanest.
template <typename LayoutAt>
std::pair<SceneFit, Layout> MakeRoom(double bare, double wanted, double leastFont, LayoutAt layoutAt)
{
    for (int lean = 0;; ++lean) {
        std::pair<SceneFit, Layout> tried =
            GiveWay(bare, wanted, leastFont, [&](double f) { return layoutAt(f, lean); });
        tried.second.Lean = lean;
        if (tried.first.Radius >= KeptRadiusShare * bare || lean == LeanestLevel)
            return tried;
    }
}

}  // namespace zelbrin::scenes
