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
constexpr double AnswerLines = 2;      // ruled lines to write on
constexpr double LineGap = 22;         // between them
constexpr double PictureHeight = 210;  // the band of pictures
// Scenes are built at this many pixels a point, then scaled down, so that
// their lines and texts keep the proportions of a screen's.
constexpr double PixelsPerPoint = 2;

// Paper's colours: white, a black wave, a dark blue orbit, at a desk's sizes.
scenes::SceneLook PaperLook()
{
    scenes::SceneLook look = scenes::ProjectorLook();
    look.LineScale = 1;
    look.TextScale = 1;
    return look;
}

// A picture of a lesson's worksheet: its scene by name, its share of the
// band (a divisor of its width or height; 0 for what the pictures before
// it leave), the phase and the values it sets, the others its rows'
// defaults. A lesson with no pictures here has none on its sheet.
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
    static const std::vector<SheetPicture> pictures = {
        {Lesson::WhyWhole, "explore", 2, 1, 0, {{&QuantumNumber, 3.5}}},
        {Lesson::WhyWhole, "unrolled", 0, 1, 0, {{&QuantumNumber, 3.5}}},
        {Lesson::Numbers, "scale", 3, 1, 0, {}},
        {Lesson::Numbers, "ladder", 0, 1, 0, {{&Level, 3}, {&JumpFrom, 3}, {&JumpTo, 2}}},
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
                                   picture.Phase, look));
    }
    return scenes;
}

// A page of text flowing down, to a new page where the next block would not fit.
class Sheet {
public:
    Sheet(QPdfWriter& writer, QPainter& painter, const painter::LabelText& text)
        : writer_(writer), painter_(painter), text_(text),
          width_(writer.width() - 2 * Margin), bottom_(writer.height() - Margin)
    {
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
        QFont font;
        font.setPointSizeF(size);
        font.setBold(bold);
        painter_.setFont(font);
        const QRectF box(Margin + indent, 0, width_ - indent, 1e6);
        const QRectF needed = painter_.boundingRect(box, Qt::TextWordWrap, words);
        Need(needed.height());
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(Margin + indent, y_, width_ - indent, needed.height()), Qt::TextWordWrap, words);
        y_ += needed.height() + after;
    }

    void Rules(int count, double indent)
    {
        Need(count * LineGap);
        painter_.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6));
        for (int i = 0; i < count; ++i) {
            y_ += LineGap;
            painter_.drawLine(QPointF(Margin + indent, y_), QPointF(Margin + width_, y_));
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
    QPdfWriter& writer_;
    QPainter& painter_;
    const painter::LabelText& text_;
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
        Sheet sheet(writer, painter, text);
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
                sheet.Paragraph(choices.join(QStringLiteral("     ")), BodySize, false, 14);
            }
            if (answers)
                sheet.Paragraph(sheet.Words(challenge.Explained), BodySize, true, 14, 10);
            else
                sheet.Rules(static_cast<int>(AnswerLines), 14);
        }
    }
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

WriteResult WriteWorksheet(const RenderOptions& options, const painter::LabelText& text)
{
    return WriteOutput(options.Output, WorksheetPdf(options.WorksheetLesson, options.Answers, options.Paper, text));
}

}  // namespace zelbrin::tool
