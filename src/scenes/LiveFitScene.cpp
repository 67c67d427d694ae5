// SPDX-License-Identifier: GPL-3.0-or-later
// The live atom's measurement: 1/λ of the counted lines against
// 1/n₁² − 1/n₂², and Rydberg's constant from the slope.
#include <algorithm>
#include <cmath>

#include "LiveSceneParts.h"
#include "LiveScenes.h"
#include "SceneLayout.h"

namespace zelbrin::scenes {

namespace {

using live::Line;
using live::Shrunk;

// Digits enough to show the uncertainty's first two figures.
int DecimalsFor(double sigma)
{
    // Written as a negated test so that a NaN is caught along with zero and negative values; the
    // logarithm below has no usable value for them.
    if (!(sigma > 0))
        return 0;
    // A sigma of 3.4 gives ceil(-0.53) + 1 = 1 decimal, 0.25 gives 2 and 0.034 gives 3. A sigma of
    // 25 comes to 0, and 0.0034 would ask for 4 but is held at 3.
    return std::clamp(static_cast<int>(std::ceil(-std::log10(sigma))) + 1, 0, 3);
}

// The plot's box on the picture and its scales: x from 0 to 1, y in µm⁻¹.
struct Plot {
    double Left = 0, Right = 1, Top = 0, Bottom = 1;
    // YTop divides in Y(), so it must not be zero. AddAxes steps by YStep, which must be above
    // zero or its loop would not end.
    double YTop = 1, YStep = 1;
    double X(double x) const { return Left + (Right - Left) * x; }
    // Pixels grow downwards, so the value 0 lands on Bottom and YTop on Top.
    double Y(double y) const { return Bottom - (Bottom - Top) * y / YTop; }
};

void AddAxes(Scene& scene, const Plot& p, double f, const Inks& ink, const SceneLook& look)
{
    const Stroke axis{ink.Text, ScaledLine(look, 1.5), false}, tick{ink.Rule, ScaledLine(look, 1), false};
    scene.Items.emplace_back(Line(Role::ScaleBar, 0, axis, {{p.Left, p.Top}, {p.Left, p.Bottom}, {p.Right, p.Bottom}}));
    const double size = SmallerFont(look, f, NoteSize);
    for (int k = 0; k <= 4; ++k) {
        const double x = p.X(k / 4.0);
        scene.Items.emplace_back(Line(Role::ScaleBar, 0, tick, {{x, p.Bottom}, {x, p.Bottom + 0.4 * f}}));
        scene.Items.emplace_back(MakeLabel(Role::ScaleBar, TextId::LiveNumber, {x, p.Bottom + 0.5 * f},
                                           HorizontalAlign::Centre, VerticalAlign::Top, size, ink.Text, {{k / 4.0, 2}}));
    }
    // The sum of steps gathers rounding error, so the limit has a sliver of slack; without it the
    // tick at YTop itself could be lost.
    for (double y = 0; y <= p.YTop * (1 + 1e-9); y += p.YStep) {
        const double at = p.Y(y);
        scene.Items.emplace_back(Line(Role::ScaleBar, 0, tick, {{p.Left - 0.4 * f, at}, {p.Left, at}}));
        scene.Items.emplace_back(MakeLabel(Role::ScaleBar, TextId::LiveNumber, {p.Left - 0.5 * f, at},
                                           HorizontalAlign::Right, VerticalAlign::Middle, size, ink.Text,
                                           {{y, p.YStep < 1 ? 1 : 0}}));
    }
    scene.Items.emplace_back(MakeLabel(Role::ScaleBar, TextId::LiveFitAxisX, {(p.Left + p.Right) / 2, p.Bottom + 1.7 * f},
                                       HorizontalAlign::Centre, VerticalAlign::Top, size, ink.Text));
    scene.Items.emplace_back(MakeLabel(Role::ScaleBar, TextId::LiveFitAxisY, {p.Left, p.Top - 0.4 * f},
                                       HorizontalAlign::Left, VerticalAlign::Bottom, size, ink.Text));
}

// Each counted line's point, its uncertainty's bar where it is over a
// pixel long, in the line's colour where it is visible.
void AddPoints(Scene& scene, const Plot& p, const LiveFitSettings& s, const atom::LiveTally& counts, double f,
               const Inks& ink)
{
    for (const atom::LineCount& line : counts.Lines()) {
        // A line without counts has no mean, and the divisions by Count below need it above zero.
        if (line.Count == 0)
            continue;
        const double nm = line.MeanRecordedNm(s.Air);
        // The cast to double comes before the product, so nothing here divides as integers. For
        // levels 2 and 3 it is 1/4 − 1/9 = 0.1389.
        const double x = 1.0 / (double(line.Lower) * line.Lower) - 1.0 / (double(line.Upper) * line.Upper);
        const double y = 1000 / nm;  // µm⁻¹
        // The mean's error is the resolution over √count, and since y = 1000/nm it is carried over
        // by 1000/nm². With 1 nm, 100 counts and a line at 500 nm, sigma is 1000 / (250000 · 10) =
        // 0.0004 µm⁻¹.
        const double sigma = 1000 * s.ResolutionNm / (nm * nm * std::sqrt(double(line.Count)));
        // Taken from the vacuum sum even when s.Air is set, because PhotonColour expects a vacuum
        // wavelength and converts it itself.
        const Colour colour = live::PhotonColour(line.SumRecordedVacuumNm / double(line.Count), ink.Text);
        // The lower value has the larger pixel coordinate, so this difference is the bar's length
        // in pixels. The index packs both levels: 3 to 2 becomes 302.
        if (p.Y(y - sigma) - p.Y(y + sigma) > 1)
            scene.Items.emplace_back(Line(Role::LineMark, 100 * line.Upper + line.Lower,
                                          {colour, ScaledLine(s.Look, 1.5), false},
                                          {{p.X(x), p.Y(y - sigma)}, {p.X(x), p.Y(y + sigma)}}));
        Dot dot;
        dot.Role = Role::LineMark;
        dot.Colour = colour;
        dot.Centre = {p.X(x), p.Y(y)};
        dot.Radius = 0.22 * f;
        scene.Items.emplace_back(dot);
    }
}

}  // namespace

Scene LiveFitScene(int32_t width, int32_t height, const LiveFitSettings& settings, const atom::LiveTally& counts)
{
    const double z = atom::ChargeOf(settings.Gas);  // throws for no gas
    const SceneLook& look = settings.Look;
    const Inks ink = InksFor(look.Colours);
    const double f = FontSize(FontRule::Scale, width, height, look), margin = f;
    const atom::RydbergFit fit = atom::FitRydberg(counts, settings.Air, settings.ResolutionNm);
    Scene scene;
    scene.Width = width;
    scene.Height = height;
    scene.Background = look.Colours.Background;

    // The words over the plot: the result, the model's value, a note.
    std::vector<Label> rows;
    // Rows are made without an anchor; the loop below places them once their number is known.
    auto row = [&](TextId id, double size, Colour colour, std::vector<TextArg> args = {}) {
        rows.push_back(MakeLabel(Role::Caption, id, {}, HorizontalAlign::Left, VerticalAlign::Top, size, colour,
                                 std::move(args)));
    };
    const int decimals = DecimalsFor(fit.RydbergSigma);
    if (fit.Points > 0)
        row(TextId::LiveFitResult, f, ink.Text,
            {{double(fit.Points), 0}, {fit.Rydberg, decimals}, {fit.RydbergSigma, decimals}});
    const double note = SmallerFont(look, f, NoteSize);
    row(TextId::LiveFitModel, note, ink.Note, {{atom::ModelRydberg(settings.Gas), 0}});
    // A single point yields both the result row above and this note.
    if (fit.Points < 2)
        row(TextId::LiveFitMore, note, ink.Note);
    if (settings.Air)
        row(TextId::LiveFitAir, note, ink.Note);
    double y = margin;
    for (Label& label : rows) {
        label.Anchor = {margin, y};
        // Shrinking comes before the advance, so the next row follows the size really used and the
        // plot starts right below the last row.
        label = Shrunk(label, width - 2 * margin, LeastFont(look));
        y += LineSpacing * label.Size;
        scene.Items.emplace_back(label);
    }

    Plot p;
    p.Left = margin + 4 * f;
    // Right and Bottom stay at least a pixel beyond Left and Top, so a tiny picture cannot turn
    // the scales round.
    p.Right = std::max(p.Left + 1, width - margin - f);
    p.Top = y + 1.6 * f;
    p.Bottom = std::max(p.Top + 1, height - margin - 2.8 * f);
    const double reach = z * z * atom::ModelRydberg(settings.Gas) * 1e-6;  // µm⁻¹ at x = 1
    p.YStep = SpectrumTickStep(reach, 5);
    // Rounded up to a whole number of steps so that the axis ends on a tick: a reach of 10.97 with
    // a step of 2 gives 12. The small subtraction keeps an exact multiple from gaining a step
    // through rounding.
    p.YTop = std::ceil(reach / p.YStep - 1e-9) * p.YStep;
    AddAxes(scene, p, f, ink, look);
    // The fitted line runs through the origin, so its height at x = 1 is the slope itself, brought
    // from m⁻¹ to µm⁻¹. One point is enough to draw it.
    if (fit.Points > 0)
        scene.Items.emplace_back(Line(Role::Jump, 0, {look.Colours.Wave, ScaledLine(look, 2), false},
                                      {{p.X(0), p.Y(0)}, {p.X(1), p.Y(fit.Slope * 1e-6)}}));
    AddPoints(scene, p, settings, counts, f, ink);
    return scene;
}

}  // namespace zelbrin::scenes
