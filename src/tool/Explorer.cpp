// SPDX-License-Identifier: GPL-3.0-or-later
#include "Explorer.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "AtomScenes.h"
#include "Output.h"
#include "Render.h"
#include "WaveTone.h"

namespace zelbrin::tool {

namespace {

QColor ToQColor(Colour c) { return QColor(static_cast<QRgb>(RgbFromColour(c))); }

QPointF ToQPoint(explorer::PointF p) { return {p.X, p.Y}; }

QPen PenFor(const explorer::Stroke& stroke)
{
    QPen pen(ToQColor(stroke.Colour), stroke.Width, stroke.Dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    if (stroke.Dashed)
        pen.setCapStyle(Qt::FlatCap);  // round caps would close the gaps of a 2-pixel dash
    return pen;
}

struct ItemPainter {
    QPainter& Painter;
    const SceneText& Text;

    void operator()(const explorer::Polyline& line) const
    {
        QPolygonF polygon;
        for (const explorer::PointF p : line.Points)
            polygon << ToQPoint(p);
        Painter.setPen(PenFor(line.Stroke));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolyline(polygon);
    }
    void operator()(const explorer::Circle& circle) const
    {
        Painter.setPen(PenFor(circle.Stroke));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawEllipse(ToQPoint(circle.Centre), circle.Radius, circle.Radius);
    }
    void operator()(const explorer::Dot& dot) const
    {
        if (dot.Filled) {
            Painter.setPen(Qt::NoPen);
            Painter.setBrush(ToQColor(dot.Colour));
        } else {
            Painter.setPen(QPen(ToQColor(dot.Colour), 2));
            Painter.setBrush(Qt::NoBrush);
        }
        Painter.drawEllipse(ToQPoint(dot.Centre), dot.Radius, dot.Radius);
    }
    void operator()(const explorer::Bracket& bracket) const
    {
        const QPointF side(bracket.Side.X * bracket.Depth, bracket.Side.Y * bracket.Depth);
        const QPointF from = ToQPoint(bracket.From), to = ToQPoint(bracket.To);
        QPen pen = PenFor(bracket.Stroke);
        pen.setCapStyle(Qt::FlatCap);
        Painter.setPen(pen);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolyline(QPolygonF{from + side, from, to, to + side});
    }
    void operator()(const explorer::Label& label) const
    {
        QFont font;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(label.Size))));
        Painter.setFont(font);
        Painter.setPen(ToQColor(label.Colour));
        // A box far larger than any text, placed so that its aligned corner or
        // edge lies on the anchor.
        constexpr double Big = 1 << 14;
        const QPointF a = ToQPoint(label.Anchor);
        Qt::Alignment flags;
        double left = a.x(), top = a.y();
        switch (label.Horizontal) {
        case explorer::HorizontalAlign::Left: flags |= Qt::AlignLeft; break;
        case explorer::HorizontalAlign::Centre: flags |= Qt::AlignHCenter, left -= Big / 2; break;
        case explorer::HorizontalAlign::Right: flags |= Qt::AlignRight, left -= Big; break;
        }
        switch (label.Vertical) {
        case explorer::VerticalAlign::Top: flags |= Qt::AlignTop; break;
        case explorer::VerticalAlign::Middle: flags |= Qt::AlignVCenter, top -= Big / 2; break;
        case explorer::VerticalAlign::Bottom: flags |= Qt::AlignBottom, top -= Big; break;
        }
        Painter.drawText(QRectF(left, top, Big, Big), static_cast<int>(flags), QString::fromStdString(Text(label)));
    }
    void operator()(const explorer::FilledRect& rect) const
    {
        const QRectF box(rect.Left, rect.Top, rect.Width, rect.Height);
        Painter.fillRect(box, ToQColor(rect.Colour));
        if (!rect.Hatched)
            return;
        // Lines rising to the right, on a grid fixed to the picture so that
        // neighbouring hatches line up.
        Painter.save();
        Painter.setClipRect(box);
        Painter.setPen(QPen(ToQColor(rect.HatchColour), 1));
        const double bottom = rect.Top + rect.Height;
        for (double x = std::floor((rect.Left - rect.Height) / explorer::HatchSpacing) * explorer::HatchSpacing;
             x <= rect.Left + rect.Width; x += explorer::HatchSpacing)
            Painter.drawLine(QPointF(x, bottom), QPointF(x + rect.Height, rect.Top));
        Painter.restore();
    }
};

// Fixed decimals with a point, whatever the locale.
std::string Fixed(double value)
{
    std::array<char, 64> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 4);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    return text == "-0.0000" ? "0.0000" : text;
}

}  // namespace

explorer::ExplorerSettings ExplorerSettingsFor(const RenderOptions& options)
{
    explorer::ExplorerSettings settings;
    settings.QuantumNumber = options.QuantumNumber.AsDouble();
    // The classic phase step, π/10, repeats after a period of 20 steps.
    settings.Phase = 2 * std::numbers::pi * static_cast<double>(options.Steps % StepsPerPeriod) / StepsPerPeriod;
    settings.CutDegrees = options.CutDegrees;
    settings.Laps = options.Laps;
    settings.SumLaps = options.SumLaps;
    settings.Unroll = options.Unroll;
    settings.Colours = {options.BackgroundColour, options.WaveColour, options.CircleColour};
    return settings;
}

QImage PaintScene(const explorer::Scene& scene, const SceneText& text)
{
    QImage image(scene.Width, scene.Height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(ToQColor(scene.Background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The scene's coordinates are pixel centres.
    painter.translate(0.5, 0.5);
    const ItemPainter paint{painter, text};
    for (const explorer::Primitive& item : scene.Items)
        std::visit(paint, item);
    painter.end();
    return image;
}

std::string UnrolledPointsCsv(const RenderOptions& options)
{
    const explorer::ExplorerSettings settings = ExplorerSettingsFor(options);
    std::string csv = "i,s,offset\n";
    for (const explorer::UnrolledSample& sample : explorer::UnrolledSamples(
             settings.QuantumNumber, settings.Phase, explorer::RingFit(options.Width, options.Height)))
        csv += std::to_string(sample.Index) + ',' + Fixed(sample.Distance) + ',' + Fixed(sample.Offset) + '\n';
    return csv;
}

WriteResult WriteExplorerOutput(const RenderOptions& options, const SceneText& text)
{
    const explorer::ExplorerSettings settings = ExplorerSettingsFor(options);
    switch (options.Action) {
    case Command::Explore:
        return WritePng(PaintScene(explorer::ExploreScene(options.Width, options.Height, settings), text),
                        options.Output);
    case Command::Unrolled:
        return WritePng(PaintScene(explorer::UnrolledScene(options.Width, options.Height, settings), text),
                        options.Output);
    case Command::Ladder: {
        explorer::LadderSettings ladder;
        ladder.NuclearCharge = options.NuclearCharge;
        ladder.Current = static_cast<int32_t>(settings.QuantumNumber);
        ladder.From = options.JumpFrom;
        ladder.To = options.JumpTo;
        ladder.Colours = settings.Colours;
        return WritePng(PaintScene(explorer::LadderScene(options.Width, options.Height, ladder), text), options.Output);
    }
    case Command::Scale: {
        explorer::ScaleSettings scale;
        scale.NuclearCharge = options.NuclearCharge;
        scale.QuantumNumber = static_cast<int32_t>(settings.QuantumNumber);
        scale.Colours = settings.Colours;
        return WritePng(PaintScene(explorer::ScaleScene(options.Width, options.Height, scale), text), options.Output);
    }
    case Command::Listen: {
        const auto count = static_cast<int64_t>(std::lround(options.Seconds * ToneSampleRate));
        return WriteOutput(options.Output, WavFile(ToneSamples(settings.QuantumNumber, count)));
    }
    default:
        return {NotWritten, {"not an explorer command", {}}};
    }
}

}  // namespace zelbrin::tool
