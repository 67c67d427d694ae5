// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a picture that another program read from the window's clipboard,
// or two pictures of the window against each other.
//   picture_check step FILE         the least number of animation steps from the
//                                   start whose picture FILE is, pixel for pixel
//                                   (so 0 also after a whole cycle of 20)
//   picture_check points FILE CSV   294 × 281, black background, and a red or
//                                   green pixel at every point of the CSV (i,x,y)
//   picture_check same A B          A and B are the same picture, pixel for pixel
//   picture_check changed A B X Y W H
//                                   A and B are the same size and differ, and
//                                   only inside the rectangle at (X, Y), W × H
// Exit status 0 when it holds, 1 with a one-line reason when not, 2 for misuse.
#include <QFile>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <optional>

#include "OrbitDrawing.h"

using namespace zelbrin;

namespace {

constexpr int Width = DefaultPictureWidth;
constexpr int Height = DefaultPictureHeight;
constexpr int LongestRun = 1200;  // two minutes of animation at the start period

int Fail(const QString& reason)
{
    std::fprintf(stderr, "picture_check: %s\n", qPrintable(reason));
    return 1;
}

bool Matches(const QImage& image, const Surface& surface)
{
    for (int y = 0; y < Height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < Width; ++x)
            if ((row[x] | 0xFF000000u) != surface.PixelAt(x, y))
                return false;
    }
    return true;
}

int Step(const QImage& image)
{
    OrbitViewState state = InitialState(DefaultQuantumNumber);
    Surface surface(Width, Height);
    Canvas canvas(surface);
    DrawnWave drawn;
    FullRedraw(state, canvas, drawn);
    for (int step = 0; step <= LongestRun; ++step) {
        if (Matches(image, surface)) {
            std::printf("%d\n", step);
            return 0;
        }
        AnimationStep(state, canvas, drawn);
    }
    return Fail(QStringLiteral("not a picture of the first %1 steps").arg(LongestRun));
}

int Points(const QImage& image, const QString& csvPath)
{
    for (QPoint corner : {QPoint(0, 0), QPoint(Width - 1, 0), QPoint(0, Height - 1), QPoint(Width - 1, Height - 1)})
        if (image.pixel(corner) != qRgb(0, 0, 0))
            return Fail(QStringLiteral("background at (%1, %2) is not black").arg(corner.x()).arg(corner.y()));
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail("cannot read " + csvPath);
    csv.readLine();  // i,x,y
    int count = 0;
    while (!csv.atEnd()) {
        const QList<QByteArray> fields = csv.readLine().trimmed().split(',');
        if (fields.size() != 3)
            continue;
        const QPoint p(fields[1].toInt(), fields[2].toInt());
        const QRgb colour = image.pixel(p) | 0xFF000000u;
        if (colour != qRgb(255, 0, 0) && colour != qRgb(0, 255, 0))
            return Fail(QStringLiteral("point %1 at (%2, %3) is #%4, neither red nor green")
                            .arg(QString(fields[0]))
                            .arg(p.x())
                            .arg(p.y())
                            .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
        ++count;
    }
    if (count != WavePointCount)
        return Fail(QStringLiteral("%1 points read, %2 expected").arg(count).arg(WavePointCount));
    return 0;
}

// The picture in 0xFFRRGGBB pixels; null when the file holds none.
QImage Load(const char* path)
{
    QImage image(QString::fromLocal8Bit(path));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel in which two pictures of one
// size differ; empty when they are the same.
QRect Differences(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((rowA[x] | 0xFF000000u) != (rowB[x] | 0xFF000000u))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

QString Describe(const QRect& box)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y());
}

// `same` when `inside` is empty, else `changed` within it.
int Compare(const char* pathA, const char* pathB, std::optional<QRect> inside)
{
    const QImage a = Load(pathA);
    const QImage b = Load(pathB);
    if (a.isNull() || b.isNull())
        return Fail(QStringLiteral("%1 is not an image").arg(a.isNull() ? pathA : pathB));
    if (a.size() != b.size())
        return Fail(QStringLiteral("the pictures are %1 x %2 and %3 x %4")
                        .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height()));
    const QRect box = Differences(a, b);
    if (!inside) {
        if (!box.isEmpty())
            return Fail(QStringLiteral("the pictures differ in %1").arg(Describe(box)));
        return 0;
    }
    if (box.isEmpty())
        return Fail(QStringLiteral("the pictures are the same"));
    if (!inside->contains(box))
        return Fail(QStringLiteral("the pictures differ in %1, not only inside %2").arg(Describe(box), Describe(*inside)));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString(argv[1]) : QString();
    int bounds[4] = {};
    bool boundsOk = mode == "changed" && argc == 8;
    for (int i = 0; boundsOk && i < 4; ++i)
        bounds[i] = QByteArray(argv[4 + i]).toInt(&boundsOk);
    if (!((mode == "step" && argc == 3) || (mode == "points" && argc == 4) || (mode == "same" && argc == 4) ||
          boundsOk)) {
        std::fputs("usage: picture_check step FILE | points FILE CSV | same A B | changed A B X Y W H\n", stderr);
        return 2;
    }
    if (mode == "same")
        return Compare(argv[2], argv[3], std::nullopt);
    if (mode == "changed")
        return Compare(argv[2], argv[3], QRect(bounds[0], bounds[1], bounds[2], bounds[3]));
    const QImage image = Load(argv[2]);
    if (image.isNull())
        return Fail(QStringLiteral("%1 is not an image").arg(argv[2]));
    if (image.size() != QSize(Width, Height))
        return Fail(QStringLiteral("the picture is %1 x %2, not %3 x %4")
                        .arg(image.width()).arg(image.height()).arg(Width).arg(Height));
    return mode == "step" ? Step(image) : Points(image, QString::fromLocal8Bit(argv[3]));
}
