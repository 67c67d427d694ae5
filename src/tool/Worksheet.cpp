// SPDX-License-Identifier: GPL-3.0-or-later
#include "Worksheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <numbers>
#include <string_view>
#include <vector>

#include "Challenges.h"
#include "Lessons.h"
#include "Style.h"

namespace zelbrin::tool {

namespace {

// In points (the writer's resolution is 72 a inch).
constexpr int Resolution = 72;
constexpr double Margin = 50;
constexpr double TitleSize = 18;
constexpr double BodySize = 11;
constexpr double AnswerLines = 3;      // ruled lines to write on, room for the working
constexpr double LineGap = 20;         // between them: 7 mm, room for a hand
constexpr double PictureHeight = 210;  // the band of pictures
constexpr double ChoiceIndent = 14;    // the choices, the rules and the answers under a question
// Scenes are built at this many pixels a point, then scaled down, so that
// their lines and texts keep the proportions of a screen's.
constexpr double PixelsPerPoint = 2;
// A CSS pixel is three quarters of a point: the pictures' least text, 12
// CSS pixels, prints at 9 pt.
constexpr double PointsPerCssPixel = 0.75;

// Paper's colours: white, a black wave, a dark blue orbit, at a desk's sizes
// and its texts no smaller than 9 pt.
scenes::SceneLook PaperLook()
{
    scenes::SceneLook look = scenes::ProjectorLook();
    look.LineScale = 1;
    look.TextScale = 1;
    look.PixelRatio = PixelsPerPoint * PointsPerCssPixel;
    return look;
}

// A picture of a lesson's worksheet: its scene by name, its share of the
// band (a divisor of its width or height; 0 for what the pictures before
// it leave), the phase and the values it sets, the others its rows'
// defaults. A lesson with no pictures here has none on its sheet; those it
// has are shown together, a pair saying each caption and key entry once.
struct Setting {
    const scenes::Control* Of;
    double Value;
};
struct SheetPicture {
    scenes::Lesson Of;
    std::string_view Scene;
    int32_t WidthDivisor = 1, HeightDivisor = 1;
    double Phase = 0;
    std::vector<Setting> Settings;
};

const std::vector<SheetPicture>& SheetPictures()
{
    using namespace scenes::control;
    using scenes::Lesson;
    const double breathing = 2 * std::numbers::pi * 2 / 20;
    // The atom's numbers at one n: its orbit to scale and its level, whose jump down gives Hα.
    constexpr double n = 3;
    static const std::vector<SheetPicture> pictures = {
        {Lesson::WhyWhole, "explore", 2, 1, 0, {{&QuantumNumber, 3.5}}},
        {Lesson::WhyWhole, "unrolled", 0, 1, 0, {{&QuantumNumber, 3.5}}},
        {Lesson::Numbers, "scale", 3, 1, 0, {{&Level, n}}},
        {Lesson::Numbers, "ladder", 0, 1, 0, {{&Level, n}, {&JumpFrom, n}, {&JumpTo, 2}}},
        {Lesson::TwoWaves, "waves", 2, 1, breathing, {}},
        {Lesson::TwoWaves, "waves_unrolled", 0, 1, breathing, {}},
        {Lesson::Spectrum, "spectrum", 1, 2, 0, {{&Air, 1}, {&FromNm, 350}, {&ToNm, 700}}},
        {Lesson::Spectrum, "spectrum", 1, 2, 0,
         {{&Air, 1}, {&FromNm, 350}, {&ToNm, 700}, {&Source, double(scenes::SpectrumMode::Absorption)}, {&Lower, 2}}},
    };
    return pictures;
}

// The lesson's pictures for a band of width × height points: each scene
// built through its row at its own share of the band.
std::vector<scenes::Scene> Pictures(scenes::Lesson lesson, double width, double height)
{
    const scenes::SceneLook look = PaperLook();
    const auto w = static_cast<int32_t>(width * PixelsPerPoint), h = static_cast<int32_t>(height * PixelsPerPoint);
    std::vector<scenes::Scene> scenes;
    int32_t used = 0;
    for (const SheetPicture& picture : SheetPictures()) {
        if (picture.Of != lesson)
            continue;
        const scenes::SceneRow& row = *scenes::FindScene(picture.Scene);
        std::vector<double> values;
        for (const scenes::Control* control : row.Controls) {
            double value = control->Default;
            for (const Setting& setting : picture.Settings)
                if (setting.Of == control)
                    value = setting.Value;
            values.push_back(value);
        }
        const int32_t pictureWidth = picture.WidthDivisor ? w / picture.WidthDivisor : w - used;
        used = picture.WidthDivisor == 1 ? 0 : used + pictureWidth;
        scenes.push_back(row.Build(pictureWidth, h / picture.HeightDivisor, scenes::SceneValues(row.Controls, values),
                                   picture.Phase, look, scenes::Showing::Paired));
    }
    return scenes;
}

// A page of text flowing down, to a new page where the next block would not
// fit; set left to right, or right to left (its paragraphs from the right
// margin, indents from the right, choices from the right) in a language
// written so.
class Sheet {
public:
    Sheet(QPdfWriter& writer, QPainter& painter, const painter::LabelText& text, Qt::LayoutDirection direction)
        : writer_(writer), painter_(painter), text_(text), direction_(direction),
          width_(writer.width() - 2 * Margin), bottom_(writer.height() - Margin)
    {
        painter_.setLayoutDirection(direction_);
    }

    QString Words(const scenes::Worded& worded) const
    {
        scenes::Label label;
        label.Text = worded.Text;
        label.Args = worded.Args;
        return text_(label);
    }

    double Width() const { return width_; }
    double Y() const { return y_; }

    // Room for `height` more points, on this page or a new one.
    void Need(double height)
    {
        if (y_ + height <= bottom_)
            return;
        writer_.newPage();
        y_ = Margin;
    }

    void Paragraph(const QString& words, double size, bool bold = false, double indent = 0, double after = 6)
    {
        const double height = TextHeight(words, size, bold, width_ - indent);
        Need(height);
        Write(words, size, bold, Across(indent, width_ - indent), width_ - indent, height);
        y_ += height + after;
    }

    // The choices of a question side by side in columns of equal width, in
    // the sheet's reading order, each wrapped within its own column.
    void Choices(const QStringList& choices, double size, double indent, double after = 6)
    {
        const double column = (width_ - indent) / std::max<qsizetype>(1, choices.size()), gap = 10;
        double height = 0;
        for (const QString& choice : choices)
            height = std::max(height, TextHeight(choice, size, false, column - gap));
        Need(height);
        for (qsizetype i = 0; i < choices.size(); ++i)
            Write(choices[i], size, false, Across(indent + static_cast<double>(i) * column, column - gap), column - gap,
                  height);
        y_ += height + after;
    }

    void Rules(int count, double indent)
    {
        Need(count * LineGap);
        painter_.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6));
        const double from = direction_ == Qt::RightToLeft ? Margin : Margin + indent;
        for (int i = 0; i < count; ++i) {
            y_ += LineGap;
            painter_.drawLine(QPointF(from, y_), QPointF(from + width_ - indent, y_));
        }
        y_ += 8;
    }

    // The scenes side by side (or one above another when each is the band's width).
    void Pictures(const std::vector<scenes::Scene>& scenes, double height)
    {
        Need(height);
        double x = Margin, y = y_;
        for (const scenes::Scene& scene : scenes) {
            const double w = scene.Width / PixelsPerPoint, h = scene.Height / PixelsPerPoint;
            if (x + w > Margin + width_ + 0.5) {
                x = Margin;
                y += h;
            }
            painter_.save();
            painter_.translate(x, y);
            painter_.scale(1 / PixelsPerPoint, 1 / PixelsPerPoint);
            painter_.setClipRect(QRectF(0, 0, scene.Width, scene.Height));
            painter::PaintItems(painter_, scene, text_);
            painter_.restore();
            x += w;
        }
        y_ += height + 10;
    }

private:
    // A box `width` wide, `offset` in from the sheet's leading margin (the
    // right one, right to left): its left edge.
    double Across(double offset, double width) const
    {
        return direction_ == Qt::RightToLeft ? Margin + width_ - offset - width : Margin + offset;
    }

    void UseFont(double size, bool bold)
    {
        QFont font;
        font.setPointSizeF(size);
        font.setBold(bold);
        painter_.setFont(font);
    }

    double TextHeight(const QString& words, double size, bool bold, double width)
    {
        UseFont(size, bold);
        return painter_.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, words).height();
    }

    // Aligned to the leading edge: left, or right in a right-to-left sheet
    // (Qt mirrors AlignLeft by the painter's layout direction).
    void Write(const QString& words, double size, bool bold, double left, double width, double height)
    {
        UseFont(size, bold);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(left, y_, width, height), Qt::TextWordWrap | Qt::AlignLeft, words);
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    const painter::LabelText& text_;
    Qt::LayoutDirection direction_;
    double width_;
    double bottom_;
    double y_ = Margin;
};

}  // namespace

std::string WorksheetPdf(scenes::Lesson lesson, bool answers, Paper paper, const painter::LabelText& text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setPageSize(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        const auto words = [&](scenes::TextId id) {
            scenes::Label label;
            label.Text = id;
            return text(label);
        };
        QString title = words(scenes::LessonTitle(lesson));
        if (answers)
            title += QStringLiteral(" · ") + words(scenes::TextId::WorksheetAnswers);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("zelbrin-render"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        // The language's direction, as its title is written.
        Sheet sheet(writer, painter, text, title.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        sheet.Paragraph(title, TitleSize, true, 0, 4);
        sheet.Paragraph(sheet.Words({scenes::TextId::WorksheetName, {}}) + QStringLiteral(" ") + QString(48, QChar('_')),
                        BodySize, false, 0, 10);
        sheet.Pictures(Pictures(lesson, sheet.Width(), PictureHeight), PictureHeight);
        sheet.Paragraph(sheet.Words({scenes::TextId::WorksheetPredict, {}}), BodySize, true, 0, 8);
        int number = 0;
        for (const scenes::Challenge& challenge : scenes::Challenges()) {
            if (challenge.Of != lesson)
                continue;
            sheet.Paragraph(QString::number(++number) + QStringLiteral(". ") + sheet.Words(challenge.Question), BodySize);
            if (!challenge.Choices.empty()) {
                QStringList choices;
                for (size_t i = 0; i < challenge.Choices.size(); ++i)
                    choices << QStringLiteral("%1) %2").arg(QChar('a' + static_cast<int>(i))).arg(sheet.Words(challenge.Choices[i]));
                sheet.Choices(choices, BodySize, ChoiceIndent);
            }
            if (answers) {
                // Every right answer, each with its own working (the sign of L both ways).
                sheet.Paragraph(sheet.Words(challenge.Explained), BodySize, true, ChoiceIndent, challenge.Also.empty() ? 10 : 4);
                for (const scenes::AlsoRight& also : challenge.Also)
                    sheet.Paragraph(sheet.Words(also.Explained), BodySize, true, ChoiceIndent, 10);
            } else {
                sheet.Rules(static_cast<int>(AnswerLines), ChoiceIndent);
            }
        }
    }
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

WriteResult WriteWorksheet(const RenderOptions& options, const painter::LabelText& text)
{
    return WriteOutput(options.Output, WorksheetPdf(options.WorksheetLesson, options.Answers, options.Paper, text));
}

}  // namespace zelbrin::tool
