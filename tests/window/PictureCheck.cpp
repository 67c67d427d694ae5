// Checks a picture that another program read from the window's clipboard.
//   picture_check step FILE         the least number of animation steps from the
//                                   start whose picture FILE is, pixel for pixel
//                                   (so 0 also after a whole cycle of 20)
//   picture_check points FILE CSV   294 × 281, black background, and a red or
//                                   green pixel at every point of the CSV (i,x,y)
// Exit status 0 when it holds, 1 with a one-line reason when not, 2 for misuse.
#include <QFile>
#include <QImage>
#include <cstdio>

#include "OrbitDrawing.h"

using namespace zelbrin;

namespace {

constexpr int Width = 294;
constexpr int Height = 281;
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
    OrbitViewState state = InitialState(4);
    Surface surface(Width, Height);
    Canvas canvas(surface);
    FullRedraw(state, canvas);
    for (int step = 0; step <= LongestRun; ++step) {
        if (Matches(image, surface)) {
            std::printf("%d\n", step);
            return 0;
        }
        AnimationStep(state, canvas);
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

}  // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString(argv[1]) : QString();
    if (!((mode == "step" && argc == 3) || (mode == "points" && argc == 4))) {
        std::fputs("usage: picture_check step FILE | picture_check points FILE CSV\n", stderr);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[2]));
    if (image.isNull())
        return Fail(QStringLiteral("%1 is not an image").arg(argv[2]));
    if (image.size() != QSize(Width, Height))
        return Fail(QStringLiteral("the picture is %1 x %2, not %3 x %4")
                        .arg(image.width()).arg(image.height()).arg(Width).arg(Height));
    image = image.convertToFormat(QImage::Format_RGB32);
    return mode == "step" ? Step(image) : Points(image, QString::fromLocal8Bit(argv[3]));
}
