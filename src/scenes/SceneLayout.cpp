// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Orbit.h"

namespace zelbrin::scenes {

namespace {

// The sample's length and the gap before the words, in font heights.
constexpr double SampleLength = 1.8;
constexpr double SampleGap = 0.5;

// Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped, so
// that the two bytes of "λ" count once.
size_t Characters(const std::string& utf8)
{
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// An entry's words beside its sample: a row centred on it, or wrapped rows from its height down.
Label KeyText(const KeyEntry& entry, double size, Colour text, PointF anchor)
{
    Label words = MakeLabel(Role::Key, entry.Text, anchor, HorizontalAlign::Left, VerticalAlign::Middle, size, text);
    words.WrapWidth = entry.Wrap;
    // The rows can be counted only once WrapWidth is set.
    if (EstimatedRows(words) > 1) {
        words.Vertical = VerticalAlign::Top;
        // The rows now hang from the anchor, so it moves up 0.6 of the font height to keep the
        // first row beside the sample: 12 pixels at size 20.
        words.Anchor.Y -= 0.6 * size;
    }
    return words;
}

// The colour and the anchor have no effect on the rows, so placeholders do for measuring.
double EntryHeight(const KeyEntry& entry, double size)
{
    return LineSpacing * size * EstimatedRows(KeyText(entry, size, 0, {}));
}

}  // namespace

// The width of the whole text in one row, measured on the English words with slack for longer
// translations. It ignores WrapWidth, which is how FitToWidth tells whether a text needs wrapping;
// BlockWidth is the one that heeds it.
double EstimatedWidth(const Label& label)
{
    return static_cast<double>(Characters(EnglishText(label))) * EmPerCharacter * label.Size * TranslationSlack;
}

namespace {

// The estimated widths of the rows a wrapped label's words fill, greedily.
std::vector<double> RowWidths(const Label& label)
{
    const double perCharacter = EmPerCharacter * label.Size * TranslationSlack;
    const std::string text = EnglishText(label);
    if (!(label.WrapWidth > 0))
        return {static_cast<double>(Characters(text)) * perCharacter};
    std::vector<double> rows;
    double row = -1;  // characters in the row, -1 before its first word
    // The bound includes the text's length, so an empty text still goes round once and gives one
    // row of width 0. The list returned is therefore never empty.
    for (size_t at = 0; at <= text.size();) {
        const size_t space = std::min(text.find(' ', at), text.size());
        const double word = static_cast<double>(Characters(text.substr(at, space - at)));
        // The 1 is the space before the word. At 10 pixels a character and a wrap width of 100,
        // words of 4 and 5 characters fill 10 places, exactly 100, and stay together; a third of 3
        // would need 140 and starts a new row. A word too long by itself is not broken, since a
        // row without words is never closed.
        if (row >= 0 && (row + 1 + word) * perCharacter > label.WrapWidth) {
            rows.push_back(row * perCharacter);
            row = -1;
        }
        row = row < 0 ? word : row + 1 + word;
        at = space + 1;
    }
    rows.push_back(std::max(0.0, row) * perCharacter);
    return rows;
}

}  // namespace

int EstimatedRows(const Label& label) { return static_cast<int>(RowWidths(label).size()); }

double BlockWidth(const Label& label)
{
    const std::vector<double> rows = RowWidths(label);
    // RowWidths gives at least one row, so there is a largest to point at.
    return *std::max_element(rows.begin(), rows.end());
}

// An empty key has width 0, not the sample's width, and the layouts take that as a sign to reserve
// no column for it.
double KeyWidth(const std::vector<KeyEntry>& entries, double size)
{
    double widest = 0;
    for (const KeyEntry& entry : entries)
        widest = std::max(widest, BlockWidth(KeyText(entry, size, 0, {})));
    return entries.empty() ? 0 : (SampleLength + SampleGap) * size + widest;
}

double KeyHeight(const std::vector<KeyEntry>& entries, double size)
{
    double height = 0;
    for (const KeyEntry& entry : entries)
        height += EntryHeight(entry, size);
    return height;
}

// The corner is the key's top right. All samples start at one left edge, found from the widest
// entry, so the words line up in a column whatever their lengths.
void AddKey(Scene& scene, const std::vector<KeyEntry>& entries, PointF corner, double size, Colour text)
{
    const double left = corner.X - KeyWidth(entries, size);
    // From here y is the middle of an entry's first row, where its sample is drawn, hence the half
    // row added to the corner.
    double y = corner.Y + LineSpacing * size / 2;
    for (const KeyEntry& entry : entries) {
        const double x0 = left, x1 = left + SampleLength * size;
        switch (entry.Sample) {
        case KeyEntry::Kind::Line: {
            Polyline sample;
            sample.Role = Role::Key;
            sample.Stroke = entry.Ink;
            sample.Points = {{x0, y}, {x1, y}};
            scene.Items.emplace_back(std::move(sample));
            break;
        }
        case KeyEntry::Kind::Dot: {
            Dot sample;
            sample.Role = Role::Key;
            sample.Colour = entry.Ink.Colour;
            sample.Centre = {(x0 + x1) / 2, y};
            sample.Radius = entry.DotRadius;
            sample.Width = entry.Ink.Width;
            sample.Filled = entry.Filled;
            scene.Items.emplace_back(sample);
            break;
        }
        case KeyEntry::Kind::Arrow: {
            // Along the sample, its head at the right: a jump, unlike a level's plain line.
            const double head = 0.45 * size;
            Polyline sample;
            sample.Role = Role::Key;
            sample.Stroke = entry.Ink;
            // One unbroken line: along to the tip, back to the upper barb, to the tip again and
            // out to the lower barb.
            sample.Points = {{x0, y}, {x1, y}, {x1 - head, y - 0.5 * head}, {x1, y}, {x1 - head, y + 0.5 * head}};
            scene.Items.emplace_back(std::move(sample));
            break;
        }
        case KeyEntry::Kind::Bracket: {
            Bracket sample;
            sample.Role = Role::Key;
            sample.Stroke = entry.Ink;
            // The bar lies 0.2 of a font height below the row's middle and its ticks reach 0.4
            // upwards (y grows downwards), so the bracket is centred on the row.
            sample.From = {x0, y + 0.2 * size};
            sample.To = {x1, y + 0.2 * size};
            sample.Side = {0, -1};
            sample.Depth = 0.4 * size;
            scene.Items.emplace_back(sample);
            break;
        }
        }
        scene.Items.emplace_back(KeyText(entry, size, text, {x1 + SampleGap * size, y}));
        // A wrapped entry takes the height of all its rows, so the next sample stands clear of
        // them.
        y += EntryHeight(entry, size);
    }
}

// Counts wrapped rows, so the captions must already have been through FitToWidth for the height to
// match what is drawn.
double RowsHeight(const std::vector<Label>& rows)
{
    double height = 0;
    for (const Label& row : rows)
        height += LineSpacing * row.Size * EstimatedRows(row);
    return height;
}

double WidestOf(const std::vector<Label>& rows)
{
    double widest = 0;
    for (const Label& row : rows)
        widest = std::max(widest, BlockWidth(row));
    return widest;
}

// Makes the captions fit the width in two steps: first a smaller font, down to Least, then
// wrapping. It has to run before the layouts are measured, since it changes the sizes and wrap
// widths that every height and width here is computed from.
Captions FitToWidth(Captions c, double width, double size)
{
    // One font height is kept free, and at least a pixel is left so that the later scaling never
    // gets a zero or negative room.
    const double room = std::max(1.0, width - size);
    for (std::vector<Label>* rows : {&c.Top, &c.Bottom, &c.Corner}) {
        for (Label& row : *rows) {
            const double wide = EstimatedWidth(row);
            // A row 600 wide at size 16 with room for 384 would need size 10.24; with Least at 11
            // it gets 11, is still about 412 wide and is wrapped below. The inner min keeps a row
            // that was already smaller than Least from being enlarged.
            if (wide > room)
                row.Size = std::max(std::min(row.Size, c.Least), row.Size * room / wide);
            if (EstimatedWidth(row) > room)
                row.WrapWidth = room;
        }
    }
    c.KeySize = std::max(c.Least, NoteSize * size);
    const double keyWide = KeyWidth(c.Key, c.KeySize);
    if (keyWide > room)
        c.KeySize = std::max(c.Least, c.KeySize * room / keyWide);
    // Still too wide at the least font: the longest entries wrapped beside their samples.
    const double words = std::max(1.0, room - (SampleLength + SampleGap) * c.KeySize);
    for (KeyEntry& entry : c.Key)
        if (EstimatedWidth(KeyText(entry, c.KeySize, 0, {})) > words)
            entry.Wrap = words;
    return c;
}

// Gives up words to win room for the drawing: at 0 nothing changes, from 1 the notes listed here
// go, and from 2 the key goes as well. Other rows stay at every level.
Captions Leaner(Captions c, int lean)
{
    if (lean <= 0)
        return c;
    static constexpr TextId Notes[] = {TextId::NotToScale, TextId::OrbitToScale, TextId::JoinsAnywhere,
                                       TextId::WavesRealWave};
    for (std::vector<Label>* rows : {&c.Top, &c.Bottom, &c.Corner})
        std::erase_if(*rows, [](const Label& row) { return std::find(std::begin(Notes), std::end(Notes), row.Text) != std::end(Notes); });
    if (lean >= 2)
        c.Key.clear();
    return c;
}

SceneFit FitIn(const Room& room)
{
    OrbitViewState state;
    // Fit takes whole pixels, so the room is rounded down and held to at least 1 by 1. The centre
    // it finds is relative to the room, so the room's corner is added back below.
    Fit(state, std::max<int32_t>(1, static_cast<int32_t>(room.Width)), std::max<int32_t>(1, static_cast<int32_t>(room.Height)));
    return {room.Left + state.CentreX, room.Top + state.CentreY, static_cast<double>(state.Radius),
            static_cast<double>(state.Amplitude)};
}

// Offers up to three ways to divide the picture between the captions and the drawing, without
// ranking them. The first two appear only where their captions fit; the stacked one is always
// there, so the list is never empty, but on a small picture its box can have a height of zero or
// less.
std::vector<Layout> Layouts(double width, double height, double margin, const Captions& c)
{
    const double keySize = c.KeySize;
    const double keyWidth = std::max(KeyWidth(c.Key, keySize), WidestOf(c.Corner));
    const double keyHeight = RowsHeight(c.Corner) + KeyHeight(c.Key, keySize);
    const double rowsWidth = std::max(WidestOf(c.Top), WidestOf(c.Bottom));
    const double top = RowsHeight(c.Top), bottom = RowsHeight(c.Bottom);
    std::vector<Layout> layouts;
    // Beside: the rows at the left, the key at the right.
    if (top + bottom + margin <= height && keyHeight + margin <= height) {
        // A side without words takes no margins either, so the drawing gets its full width there.
        const double left = rowsWidth > 0 ? rowsWidth + 2 * margin : 0;
        const double right = keyWidth > 0 ? keyWidth + 2 * margin : 0;
        layouts.push_back({{left, 0, width - left - right, height}, KeyPlace::TopRight});
    }
    // In bands: the top rows and the key side by side above, the bottom rows below.
    if (rowsWidth + keyWidth + 3 * margin <= width) {
        // The rows and the key share the band, so the taller counts: with a margin of 10, rows of
        // 40 and a key of 60 it is 10 + 60 + 5 = 75.
        const double above = margin + std::max(top, keyHeight) + margin / 2;
        const double below = margin + bottom + margin / 2;
        layouts.push_back({{0, above, width, height - above - below}, KeyPlace::TopRight});
    }
    // Stacked: the top rows above; the corner's notes, then the key, under the bottom rows.
    const double below = margin + bottom + RowsHeight(c.Corner) + KeyHeight(c.Key, keySize) + margin / 2;
    // Here the key and the corner's notes cost height instead of width, as PlaceCaptions puts them
    // at the foot for KeyPlace::Bottom.
    layouts.push_back({{0, margin + top + margin / 2, width, height - (margin + top + margin / 2) - below},
                       KeyPlace::Bottom});
    return layouts;
}

// Finds the largest room of the given aspect (width over height) that overlaps no caption and none
// of the other rooms. The captions become boxes, then sizes are tried from the largest down, each
// at a few places, and the first that is free wins. There is no result if the boxes already
// overlap one another or if no size fits.
std::optional<Layout> BetweenTheLabels(double width, double height, double margin, const Captions& c, bool centreTop,
                                       double aspect, const std::vector<Room>& others, KeyPlace key)
{
    struct Box {
        double Left, Top, Right, Bottom;
    };
    // The comparisons are strict, so boxes that only touch do not overlap. The search depends on
    // it, since it tries rooms flush against the labels' edges.
    const auto overlap = [](const Box& a, const Box& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    std::vector<Box> labels;
    const double topWidth = c.Top.empty() ? 0 : WidestOf(c.Top) + 2 * margin;
    const double above = c.Top.empty() ? 0 : margin + RowsHeight(c.Top) + margin / 2;
    // Centred top rows get no fixed box, because they move with the room; they are tested for each
    // place in the loop below.
    if (!c.Top.empty() && !centreTop)
        labels.push_back({0, 0, topWidth, above});
    const double keyWidth = std::max(KeyWidth(c.Key, c.KeySize), WidestOf(c.Corner));
    const double keyHeight = RowsHeight(c.Corner) + KeyHeight(c.Key, c.KeySize);
    if (key == KeyPlace::Bottom) {
        // The bottom rows, the corner's notes and the key stacked at the left of the foot.
        const double wide = std::max(WidestOf(c.Bottom), keyWidth);
        if (wide > 0)
            labels.push_back({0, height - margin - RowsHeight(c.Bottom) - keyHeight - margin / 2, wide + 2 * margin, height});
    } else {
        if (!c.Bottom.empty())
            labels.push_back({0, height - margin - RowsHeight(c.Bottom) - margin / 2, WidestOf(c.Bottom) + 2 * margin, height});
        if (keyWidth > 0)
            labels.push_back({width - keyWidth - 2 * margin, 0, width, margin + keyHeight + margin / 2});
    }
    for (const Room& other : others)
        labels.push_back({other.Left, other.Top, other.Left + other.Width, other.Top + other.Height});
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (overlap(labels[i], labels[j]))
                return std::nullopt;
    // Places a room may take along one side: flush with the picture's edges
    // or a label's, or centred; the most central first.
    const auto places = [](double room, double side, const std::vector<double>& edges, double least) {
        // For a room of 40 on a side of 100 with an edge at 30, the places tried are 30 (centred),
        // 0, 60, 30 (after the edge) and −10 (before it). The last falls outside and is dropped.
        std::vector<double> at = {least + (side - least - room) / 2, least, side - room};
        for (const double edge : edges)
            at.insert(at.end(), {edge, edge - room});
        std::vector<double> fitting;
        for (const double p : at)
            if (p >= least - 1e-9 && p + room <= side + 1e-9)
                fitting.push_back(std::clamp(p, least, side - room));
        const double middle = least + (side - least - room) / 2;
        std::sort(fitting.begin(), fitting.end(),
                  [&](double a, double b) { return std::fabs(a - middle) < std::fabs(b - middle); });
        return fitting;
    };
    std::vector<double> xs, ys;
    for (const Box& b : labels) {
        xs.insert(xs.end(), {b.Left, b.Right});
        ys.insert(ys.end(), {b.Top, b.Bottom});
    }
    constexpr int Sizes = 40;
    const double top = centreTop ? above : 0;
    // The room can be no taller than what is left under centred top rows, nor so tall that its
    // width exceeds the picture's.
    const double tallest = std::min(height - top, width / aspect);
    for (int k = 0; k < Sizes; ++k) {
        // 40 sizes in steps of 1.75 % of the tallest, from all of it down to about 32 %. The min
        // keeps rounding from making the widest room wider than the picture.
        const double tall = tallest * (1 - 0.7 * k / Sizes), wide = std::min(width, aspect * tall);
        for (const double left : places(wide, width, xs, 0)) {
            // Centred top rows stand over the room, inside the picture and clear of the key.
            const Box rows{left + wide / 2 - topWidth / 2, 0, left + wide / 2 + topWidth / 2, above};
            if (centreTop && topWidth > 0 &&
                (rows.Left < 0 || rows.Right > width ||
                 std::any_of(labels.begin(), labels.end(), [&](const Box& b) { return overlap(rows, b); })))
                continue;
            // Starting from top keeps the room under the centred rows. The horizontal place is the
            // outer loop, so for one size a more central column is preferred to a more central
            // height.
            for (const double upper : places(tall, height, ys, top)) {
                const Box room{left, upper, left + wide, upper + tall};
                // The last value sets TopAtLeft when the top rows were reserved at the left, so
                // that PlaceCaptions does not centre them over ground nobody kept free.
                if (std::none_of(labels.begin(), labels.end(), [&](const Box& b) { return overlap(room, b); }))
                    return Layout{{left, upper, wide, tall}, key, 0, !centreTop};
            }
        }
    }
    return std::nullopt;
}

// Draws the captions where the layout left room for them, so it needs the same captions and margin
// that the layout was made from. The captions are a copy because their anchors and alignments are
// written here.
void PlaceCaptions(Scene& scene, Captions c, const Layout& layout, double margin, Colour text, bool centreTop)
{
    const double keySize = c.KeySize;
    const double width = scene.Width, height = scene.Height;
    // Rows centred over the drawing, unless they would reach the key at the
    // top right: then at the left, as the layout made room for them there.
    if (centreTop && layout.Key == KeyPlace::TopRight && !c.Key.empty()) {
        const double keyLeft = width - margin - std::max(KeyWidth(c.Key, keySize), WidestOf(c.Corner));
        const double keyBottom = margin + RowsHeight(c.Corner) + KeyHeight(c.Key, keySize);
        const double centre = layout.Box.Left + layout.Box.Width / 2;
        // With a width of 800, a margin of 10 and a key 200 wide, the key starts at 590; rows 400
        // wide centred at 400 reach 600, past the 580 that keeps a margin, and go to the left.
        if (centre + WidestOf(c.Top) / 2 > keyLeft - margin && margin < keyBottom)
            centreTop = false;
    }
    centreTop = centreTop && !layout.TopAtLeft;
    double y = margin;
    for (Label& row : c.Top) {
        row.Anchor = centreTop ? PointF{layout.Box.Left + layout.Box.Width / 2, y} : PointF{margin, y};
        row.Horizontal = centreTop ? HorizontalAlign::Centre : HorizontalAlign::Left;
        row.Vertical = VerticalAlign::Top;
        scene.Items.emplace_back(row);
        y += LineSpacing * row.Size * EstimatedRows(row);
    }
    double bottom = height - margin;
    if (layout.Key == KeyPlace::Bottom) {
        // Stacked: under the bottom rows the corner's notes, then the key.
        bottom -= KeyHeight(c.Key, keySize);
        // AddKey wants the right edge, so the key's own width is added to the margin to make it
        // start at the left. The raised bottom is its top edge, and the rows then grow upwards
        // from there.
        AddKey(scene, c.Key, PointF{margin + KeyWidth(c.Key, keySize), bottom}, keySize, text);
        // Appended to the bottom rows, the notes are placed by the loop at the end, between those
        // rows and the key, and take its left alignment.
        c.Bottom.insert(c.Bottom.end(), c.Corner.begin(), c.Corner.end());
    } else {
        double corner = margin;
        for (Label& note : c.Corner) {
            note.Anchor = PointF{width - margin, corner};
            note.Horizontal = HorizontalAlign::Right;
            note.Vertical = VerticalAlign::Top;
            scene.Items.emplace_back(note);
            corner += LineSpacing * note.Size * EstimatedRows(note);
        }
        // The notes have moved corner down by their heights, so the key starts under the last of
        // them.
        AddKey(scene, c.Key, PointF{width - margin, corner}, keySize, text);
    }
    // From the last row to the first, because each is anchored by its bottom edge and the next
    // goes above it; the rows still read in their own order from top to bottom.
    for (auto row = c.Bottom.rbegin(); row != c.Bottom.rend(); ++row) {
        row->Anchor = PointF{margin, bottom};
        row->Horizontal = HorizontalAlign::Left;
        row->Vertical = VerticalAlign::Bottom;
        scene.Items.emplace_back(*row);
        bottom -= LineSpacing * row->Size * EstimatedRows(*row);
    }
}

}  // namespace zelbrin::scenes
