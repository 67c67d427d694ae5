// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenePainter.h"

#include <QConicalGradient>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QLinearGradient>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <new>

namespace zelbrin::painter {

namespace {

// Draws a scene's items with a QPainter, and can make a whole image of them. SceneImage prepares
// the image, its background and the painter, then hands over to PaintItems, which sends each item
// through std::visit to the ItemPainter overload for its type. The items share one painter, and
// pen and brush stay as the last item left them, so an overload sets what it draws with. The text
// of a label comes from the caller's function at the moment the label is drawn.
QColor ToQColor(Colour c) { return QColor(static_cast<QRgb>(RgbFromColour(c))); }

QPointF ToQPoint(scenes::PointF p) { return {p.X, p.Y}; }

QPen PenFor(Colour colour, double width, bool dashed)
{
    QPen pen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dashed) {
        pen.setDashPattern({scenes::DashLength, scenes::DashGap});
        // A round cap would lengthen each dash by half the pen's width at both ends and so shorten
        // each gap by a whole width. Qt counts the pattern in pen widths: an entry of 3 is 6 units
        // long at width 2.
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

QPen PenFor(const scenes::Stroke& stroke) { return PenFor(stroke.Colour, stroke.Width, stroke.Dashed); }

// Whether a text has letters of a right-to-left script (Arabic's blocks).
bool HasRightToLeftLetters(const QString& text)
{
    // Digits and punctuation have directions of their own and do not count, so a label of numbers
    // alone, or an empty one, gives false.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const auto d = c.direction();
        return d == QChar::DirAL || d == QChar::DirR;
    });
}

// The visitor for PaintItems. It holds references only, so it must not outlive that call.
// std::visit needs an overload for each alternative of the primitive, so a new kind of item does
// not compile until it is handled here.
struct ItemPainter {
    QPainter& Painter;
    const LabelText& Text;

    void operator()(const scenes::Polyline& line) const
    {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(line.Points.size()));
        for (const scenes::PointF p : line.Points)
            polygon << ToQPoint(p);
        Painter.setPen(PenFor(line.Stroke));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolyline(polygon);
    }
    void operator()(const scenes::Circle& circle) const
    {
        Painter.setPen(PenFor(circle.Stroke));
        // Without this, the brush of a filled dot drawn earlier would fill the circle.
        Painter.setBrush(Qt::NoBrush);
        Painter.drawEllipse(ToQPoint(circle.Centre), circle.Radius, circle.Radius);
    }
    void operator()(const scenes::Dot& dot) const
    {
        // A filled dot has no outline, so it ends at Radius. A ring's line is centred on Radius:
        // at radius 4 and width 2 it reaches out to 5.
        if (dot.Filled) {
            Painter.setPen(Qt::NoPen);
            Painter.setBrush(ToQColor(dot.Colour));
        } else {
            Painter.setPen(PenFor(dot.Colour, dot.Width, false));
            Painter.setBrush(Qt::NoBrush);
        }
        Painter.drawEllipse(ToQPoint(dot.Centre), dot.Radius, dot.Radius);
    }
    void operator()(const scenes::Bracket& bracket) const
    {
        // The ticks are Depth long only if Side has length 1. With Side (0, -1), Depth 6, From
        // (10, 20) and To (50, 20) the line runs (10, 14), (10, 20), (50, 20), (50, 14).
        const QPointF side(bracket.Side.X * bracket.Depth, bracket.Side.Y * bracket.Depth);
        const QPointF from = ToQPoint(bracket.From), to = ToQPoint(bracket.To);
        QPen pen = PenFor(bracket.Stroke);
        pen.setCapStyle(Qt::FlatCap);  // the ticks exactly Depth long, the ends exactly at From and To
        Painter.setPen(pen);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolyline(QPolygonF{from + side, from, to, to + side});
    }
    void operator()(const scenes::Label& label) const
    {
        // A description is for the screen reader, not the eye.
        if (label.Role == scenes::Role::Description)
            return;
        QFont font;
        // Qt takes whole pixel sizes above zero only: 12.5 becomes 13, and 0.3 would round to 0
        // and is raised to 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(label.Size))));
        Painter.setFont(font);
        Painter.setPen(ToQColor(label.Colour));
        const QString text = Text(label);
        Painter.setLayoutDirection(HasRightToLeftLetters(text) ? Qt::RightToLeft : Qt::LeftToRight);
        // Each row aligned as the label is, the block's aligned edge on the anchor.
        const QStringList rows = Rows(text, font, label.WrapWidth);
        const double step = scenes::RowSpacing * label.Size;
        // The offset of the first row from the anchor. Three rows at a step of 20 lie at 0, 20, 40
        // for Top, -20, 0, 20 for Middle and -40, -20, 0 for Bottom. Rows gives at least one row,
        // so the count less one is never negative.
        const double first = label.Vertical == scenes::VerticalAlign::Top      ? 0
                             : label.Vertical == scenes::VerticalAlign::Middle ? -(rows.size() - 1) * step / 2
                                                                               : -(rows.size() - 1) * step;
        for (qsizetype i = 0; i < rows.size(); ++i)
            DrawRow(label, rows[i], label.Anchor.Y + first + static_cast<double>(i) * step);
    }
    // The label's words laid greedily into rows no wider than `wrap` (one row where it is 0).
    static QStringList Rows(const QString& text, const QFont& font, double wrap)
    {
        const QFontMetricsF metrics(font);
        // Written as a negation so that a NaN width also means one row.
        if (!(wrap > 0) || metrics.horizontalAdvance(text) <= wrap)
            return {text};
        QStringList rows;
        QString row;
        for (const QString& word : text.split(QLatin1Char(' '))) {
            const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
            // A word wider than the wrap width gets a row to itself and is not broken; the test
            // for an empty row keeps a blank row from being put before it. If "one two" fits and
            // "one two three" does not, the rows are "one two" and "three".
            if (!row.isEmpty() && metrics.horizontalAdvance(longer) > wrap) {
                rows << row;
                row = word;
            } else {
                row = longer;
            }
        }
        // The loop stores a row only when the next word overflows it, so the last one is still
        // pending here.
        return rows << row;
    }
    // One row with its aligned corner or edge at (anchor x, y), in a box far larger than any text.
    void DrawRow(const scenes::Label& label, const QString& row, double y) const
    {
        constexpr double Big = 1 << 14;
        // Without AlignAbsolute Qt would swap left and right for text laid out right to left.
        Qt::Alignment flags = Qt::AlignAbsolute;
        double left = label.Anchor.X, top = y;
        switch (label.Horizontal) {
        case scenes::HorizontalAlign::Left: flags |= Qt::AlignLeft; break;
        // Half the box lies on either side of the anchor: for x = 100 it runs from -8092 to 8292,
        // with its centre at 100.
        case scenes::HorizontalAlign::Centre: flags |= Qt::AlignHCenter, left -= Big / 2; break;
        case scenes::HorizontalAlign::Right: flags |= Qt::AlignRight, left -= Big; break;
        }
        switch (label.Vertical) {
        case scenes::VerticalAlign::Top: flags |= Qt::AlignTop; break;
        case scenes::VerticalAlign::Middle: flags |= Qt::AlignVCenter, top -= Big / 2; break;
        case scenes::VerticalAlign::Bottom: flags |= Qt::AlignBottom, top -= Big; break;
        }
        Painter.drawText(QRectF(left, top, Big, Big), static_cast<int>(flags), row);
    }
    void operator()(const scenes::FilledRect& rect) const
    {
        const QRectF box(rect.Left, rect.Top, rect.Width, rect.Height);
        Painter.fillRect(box, ToQColor(rect.Colour));
        if (!rect.Hatched)
            return;
        Painter.save();
        // The hatch lines overshoot the box at both sides. Intersecting keeps a clip the caller
        // may have set, and the restore below brings it back.
        Painter.setClipRect(box, Qt::IntersectClip);
        Painter.setPen(QPen(ToQColor(rect.HatchColour), scenes::HatchWidth));
        const double bottom = rect.Top + rect.Height;
        // Lines rise to the right at 45 degrees, starting far enough left to cover the top left
        // corner. With Left 50, Height 20 and a spacing of 8, (50 - 20) / 8 = 3.75 is floored to
        // 3, so the first starts at 24 and tops out at 44, outside the box; the next, from 32,
        // enters it at the top.
        for (double x = std::floor((rect.Left - rect.Height) / scenes::HatchSpacing) * scenes::HatchSpacing;
             x <= rect.Left + rect.Width; x += scenes::HatchSpacing)
            Painter.drawLine(QPointF(x, bottom), QPointF(x + rect.Height, rect.Top));
        Painter.restore();
    }
    void operator()(const scenes::ColourBand& band) const
    {
        // A Qt gradient without stops would paint its default, black to white.
        if (band.Stops.empty())
            return;
        // Qt's conical gradient turns anticlockwise on the screen: t clockwise is 1 − t there.
        QConicalGradient round(ToQPoint(band.Centre), 0);
        QLinearGradient along(ToQPoint(band.From), ToQPoint(band.To));
        for (const auto& [t, colour] : band.Stops) {
            // A stop at 0.25 goes to 0.75, the bottom of the ring on the screen. Qt ignores
            // positions outside 0 to 1, so the clamp keeps a stop that falls just beyond an end.
            round.setColorAt(std::clamp(1 - t, 0.0, 1.0), ToQColor(colour));
            along.setColorAt(std::clamp(t, 0.0, 1.0), ToQColor(colour));
        }
        Painter.save();
        Painter.setBrush(Qt::NoBrush);
        if (band.Straight) {
            Painter.setPen(QPen(QBrush(along), band.Width, Qt::SolidLine, Qt::FlatCap));
            Painter.drawLine(ToQPoint(band.From), ToQPoint(band.To));
        } else {
            Painter.setPen(QPen(QBrush(round), band.Width, Qt::SolidLine, Qt::FlatCap));
            Painter.drawEllipse(ToQPoint(band.Centre), band.Radius, band.Radius);
        }
        Painter.restore();
    }
};

}  // namespace

// The painter's pen, brush, font and layout direction are left changed; a caller that needs its
// own must save them first.
void PaintItems(QPainter& painter, const scenes::Scene& scene, const LabelText& text)
{
    const ItemPainter paint{painter, text};
    for (const scenes::Primitive& item : scene.Items)
        std::visit(paint, item);
}

QImage SceneImage(const scenes::Scene& scene, const LabelText& text)
{
    QImage image(scene.Width, scene.Height, QImage::Format_RGB32);
    // A width or height of zero also gives a null image and so throws.
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(ToQColor(scene.Background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The scene's coordinates are pixel centres.
    painter.translate(0.5, 0.5);
    PaintItems(painter, scene, text);
    // Painting must end before the image is handed on, as the return value may be made before the
    // local painter is destroyed.
    painter.end();
    return image;
}

bool HasFontFor(const QString& language)
{
    // A letter of the script, asked of the font the labels are drawn with,
    // its fall-backs included: the font database alone is never empty for
    // Latin, as fontconfig's generic names (Sans Serif, ...) stand there
    // with no face behind them.
    const char32_t letter = language == QLatin1String("ar")              ? U'\u0628'  // beh
                            : language.startsWith(QLatin1String("zh")) ? U'\u6CE2'  // bo, a wave
                                                                       : U'a';
    return QFontMetricsF(QFont()).inFontUcs4(letter);
}

}  // namespace zelbrin::painter
