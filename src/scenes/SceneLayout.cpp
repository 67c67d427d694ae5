// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneLayout.h"

#include <algorithm>

namespace zelbrin::scenes {

namespace {

// The sample's length and the gap before the words, in font heights.
constexpr double SampleLength = 1.8;
constexpr double SampleGap = 0.5;

size_t Characters(const std::string& utf8)
{
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

Label KeyText(const KeyEntry& entry, double size, Colour text, PointF anchor)
{
    return MakeLabel(Role::Key, entry.Text, anchor, HorizontalAlign::Left, VerticalAlign::Middle, size, text);
}

}  // namespace

double EstimatedWidth(const Label& label)
{
    return static_cast<double>(Characters(EnglishText(label))) * EmPerCharacter * label.Size * TranslationSlack;
}

double KeyWidth(const std::vector<KeyEntry>& entries, double size)
{
    double widest = 0;
    for (const KeyEntry& entry : entries)
        widest = std::max(widest, EstimatedWidth(KeyText(entry, size, 0, {})));
    return entries.empty() ? 0 : (SampleLength + SampleGap) * size + widest;
}

double KeyHeight(const std::vector<KeyEntry>& entries, double size)
{
    return static_cast<double>(entries.size()) * LineSpacing * size;
}

void AddKey(Scene& scene, const std::vector<KeyEntry>& entries, PointF corner, double size, Colour text)
{
    const double left = corner.X - KeyWidth(entries, size);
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
            scene.Items.emplace_back(sample);
            break;
        }
        case KeyEntry::Kind::Bracket: {
            Bracket sample;
            sample.Role = Role::Key;
            sample.Stroke = entry.Ink;
            sample.From = {x0, y + 0.2 * size};
            sample.To = {x1, y + 0.2 * size};
            sample.Side = {0, -1};
            sample.Depth = 0.4 * size;
            scene.Items.emplace_back(sample);
            break;
        }
        }
        scene.Items.emplace_back(KeyText(entry, size, text, {x1 + SampleGap * size, y}));
        y += LineSpacing * size;
    }
}

}  // namespace zelbrin::scenes
