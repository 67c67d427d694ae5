// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render's explorer commands as a user runs them: the painted scene,
// the unrolled wave's points against the ring's, and the tone's file.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "ExplorerScenes.h"
#include "WavesScenes.h"
#include "OrbitDrawing.h"
#include "ToolPictureSupport.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

using test::Near;
using Result = test::ToolResult;

Result RunTool(const QStringList& args, const std::string& lang = "C") { return test::RunToolIn(args, lang); }
QImage Picture(const QStringList& args, const std::string& lang = "C") { return test::ToolPicture(args, lang); }

// Of 720 points round a circle, the share painted near a colour.
double CircleShare(const QImage& image, const Circle& circle, QRgb colour)
{
    int painted = 0;
    for (int k = 0; k < 720; ++k) {
        const double angle = 2 * M_PI * k / 720;
        const int x = static_cast<int>(std::lround(circle.Centre.X + circle.Radius * std::cos(angle)));
        const int y = static_cast<int>(std::lround(circle.Centre.Y + circle.Radius * std::sin(angle)));
        painted += Near(image.pixel(x, y), colour, 60);
    }
    return painted / 720.0;
}

// The scene the tool paints for n at the default size, in these colours.
Scene ExploreSceneFor(double n, Colour background)
{
    ExplorerSettings settings;
    settings.QuantumNumber = n;
    settings.Look.Colours = {background, DefaultWaveColour, ColourFromRgb(0x0000FF)};
    return ExploreScene(DefaultPictureWidth, DefaultPictureHeight, settings);
}

QPoint PixelAt(PointF p) { return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))}; }

}  // namespace

class ExplorerToolTest : public QObject {
    Q_OBJECT

private slots:
    // The painter draws the scene: a solid orbit and no bar for whole n, a
    // dashed orbit and a bright bar at the cut for any other, in the colours
    // asked for, with the texts.
    void explorePicture_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QRgb>("bar");
        QTest::newRow("n4") << "4" << "black" << true << qRgb(0, 255, 255);
        QTest::newRow("n3.5") << "3.5" << "black" << false << qRgb(0, 255, 255);
        QTest::newRow("n3.25") << "3.25" << "black" << false << qRgb(0, 255, 255);
        QTest::newRow("n0.5 projector") << "0.5" << "white" << false << qRgb(192, 0, 192);
        QTest::newRow("n10 projector") << "10" << "white" << true << qRgb(192, 0, 192);
    }
    void explorePicture()
    {
        QFETCH(QString, n);
        QFETCH(QString, background);
        QFETCH(bool, whole);
        QFETCH(QRgb, bar);
        const QRgb back = background == "white" ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        const QImage image = Picture({"explore", "--quantum", n, "--background", background, "--circle", "#0000FF"});
        QCOMPARE(image.size(), QSize(DefaultPictureWidth, DefaultPictureHeight));
        QCOMPARE(image.pixel(0, DefaultPictureHeight / 2), back);
        const Scene scene = ExploreSceneFor(n.toDouble(), background == "white" ? clWhite : clBlack);
        const Circle orbit = ItemsOf<Circle>(scene, Role::Orbit).at(0);
        const double share = CircleShare(image, orbit, qRgb(0, 0, 255));
        if (whole)
            QVERIFY2(share > 0.85, QByteArray::number(share));
        else
            QVERIFY2(share > 0.3 && share < 0.8, QByteArray::number(share));
        // The bar on the cut's ray, right of the centre, where the scene puts it;
        // for a whole n the cut's mark there instead.
        const auto bars = ItemsOf<Polyline>(scene, whole ? Role::CutMark : Role::JoinBar);
        QCOMPARE(bars.size(), size_t{1});
        const PointF middle{(bars[0].Points[0].X + bars[0].Points[1].X) / 2, (bars[0].Points[0].Y + bars[0].Points[1].Y) / 2};
        QVERIFY(Near(image.pixel(PixelAt(middle)), bar));
        // "allowed orbit" or "not an allowed orbit" in the top left corner.
        int ink = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                ink += !Near(image.pixel(x, y), back, 100);
        QVERIFY2(ink > 20, QByteArray::number(ink));
    }

    void unrolledPicture()
    {
        const QImage image = Picture({"unrolled", "--quantum", "4", "--size", "800x300", "--circle", "#0000FF"});
        QCOMPARE(image.size(), QSize(800, 300));
        ExplorerSettings settings;
        settings.QuantumNumber = 4;
        const Polyline baseline = ItemsOf<Polyline>(UnrolledScene(800, 300, settings), Role::Orbit).at(0);
        // The straight baseline where the scene puts it, solid for whole n,
        // but where the wave crosses it.
        const int y = PixelAt(baseline.Points.front()).y();
        const int left = PixelAt(baseline.Points.front()).x(), right = PixelAt(baseline.Points.back()).x();
        int painted = 0;
        for (int x = left; x < right; ++x)
            painted += Near(image.pixel(x, y), qRgb(0, 0, 255), 60);
        QVERIFY2(painted > 0.7 * (right - left), QByteArray::number(painted));
    }

    // The labels follow the user's language; nothing else changes.
    void picturesSpeakTheUsersLanguage()
    {
        for (const QString command : {"explore", "unrolled"}) {
            const QStringList args{command, "--quantum", "3.5"};
            const QImage english = Picture(args);
            const QImage german = Picture(args, "de_DE.UTF-8");
            QCOMPARE(german.size(), english.size());
            QVERIFY(german != english);
            // The wave lies where it lies in English: no label is laid out by its words.
            ExplorerSettings settings;
            settings.QuantumNumber = 3.5;
            const Scene scene = command == QLatin1String("explore") ? ExploreScene(english.width(), english.height(), settings)
                                                                    : UnrolledScene(english.width(), english.height(), settings);
            const Polyline wave = ItemsOf<Polyline>(scene, Role::Wave).at(0);
            for (size_t i = 0; i < wave.Points.size(); i += 8)
                QCOMPARE(german.pixel(PixelAt(wave.Points[i])), english.pixel(PixelAt(wave.Points[i])));
        }
    }

    // The unrolled offsets are the ring's radii less R: against the classic
    // points (whole pixels, 40-bit radii) to within the rounding of a pixel.
    void unrolledPointsAgreeWithTheRing_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("steps");
        QTest::newRow("n1") << "1" << 0;
        QTest::newRow("n2.5") << "2.5" << 0;
        QTest::newRow("n3.5 step 3") << "3.5" << 3;
        QTest::newRow("n4 step 7") << "4" << 7;
        QTest::newRow("n7.25") << "7.25" << 1;
        QTest::newRow("n10 step 23") << "10" << 23;
    }
    void unrolledPointsAgreeWithTheRing()
    {
        QFETCH(QString, n);
        QFETCH(int, steps);
        const QStringList common{"--quantum", n, "--steps", QString::number(steps)};
        const Result unrolled = RunTool(QStringList{"points", "--view", "unrolled"} + common);
        const Result ring = RunTool(QStringList{"points"} + common);
        QCOMPARE(unrolled.ExitCode, 0);
        QCOMPARE(ring.ExitCode, 0);
        const QList<QByteArray> rows = unrolled.Out.trimmed().split('\n');
        const QList<QByteArray> points = ring.Out.trimmed().split('\n');
        QCOMPARE(rows.size(), 122);
        QCOMPARE(points.size(), 122);
        QCOMPARE(rows[0], QByteArray("i,s,offset"));
        for (int i = 1; i < rows.size(); ++i) {
            const QList<QByteArray> row = rows[i].split(',');
            const QList<QByteArray> point = points[i].split(',');
            QCOMPARE(row.size(), 3);
            QCOMPARE(row[0], point[0]);
            QCOMPARE(row[1].toDouble(), std::round(2 * M_PI * 105 * (i - 1) / 120 * 1e4) / 1e4);
            const double radius = std::hypot(point[1].toDouble() - 147, point[2].toDouble() - 140);
            QVERIFY2(std::fabs(row[2].toDouble() - (radius - 105)) <= 0.75, rows[i] + " against " + points[i]);
        }
    }

    // points --view waves against the closed forms worked out here:
    // clockwise ½·cos(nθ − φ), anticlockwise ½·cos(nθ + φ), sum
    // cos(nθ)·cos φ, mean square ½·cos²(nθ), φ = 2πS/20, θ = i degrees.
    void wavesPointsAreTheClosedForms_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("steps");
        QTest::newRow("n4") << "4" << 0;
        QTest::newRow("n4 step 5, a quarter period") << "4" << 5;
        QTest::newRow("n1 step 3") << "1" << 3;
        QTest::newRow("n2.5 step 7") << "2.5" << 7;
        QTest::newRow("n0.5 step 19") << "0.5" << 19;
        QTest::newRow("n10 step 21") << "10" << 21;
    }
    void wavesPointsAreTheClosedForms()
    {
        QFETCH(QString, n);
        QFETCH(int, steps);
        const Result run = RunTool({"points", "--view", "waves", "--quantum", n, "--steps", QString::number(steps)});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        const QList<QByteArray> rows = run.Out.trimmed().split('\n');
        QCOMPARE(rows.size(), 362);
        QCOMPARE(rows[0], QByteArray("i,angle_deg,clockwise,anticlockwise,sum,mean_square"));
        const double q = n.toDouble(), phi = 2 * M_PI * (steps % 20) / 20;
        for (int i = 0; i <= 360; ++i) {
            const QList<QByteArray> row = rows[i + 1].split(',');
            QCOMPARE(row.size(), 6);
            QCOMPARE(row[0].toInt(), i);
            QCOMPARE(row[1].toInt(), i);
            const double theta = i * M_PI / 180;
            const double wanted[] = {0.5 * std::cos(q * theta - phi), 0.5 * std::cos(q * theta + phi),
                                     std::cos(q * theta) * std::cos(phi), 0.5 * std::pow(std::cos(q * theta), 2)};
            for (int k = 0; k < 4; ++k) {
                // 10 significant digits.
                QVERIFY2(std::fabs(row[k + 2].toDouble() - wanted[k]) <= 1e-9, rows[i + 1]);
                QVERIFY2(!row[k + 2].startsWith("-0.000000000") || row[k + 2] != "-0.000000000", rows[i + 1]);
            }
        }
    }

    // The lesson's ring as the tool paints it: the sum in the wave's colour,
    // the two travelling waves in theirs, and a different picture for each look.
    void wavesPicture()
    {
        const QImage displacement = Picture({"waves", "--quantum", "4", "--size", "640x640"});
        QCOMPARE(displacement.size(), QSize(640, 640));
        QCOMPARE(Picture({"waves", "--quantum", "4"}).size(), QSize(640, 640));
        WavesSettings settings;
        const Scene scene = WavesScene(640, 640, settings);
        const Polyline sum = ItemsOf<Polyline>(scene, Role::Wave).at(0);
        int onSum = 0;
        for (size_t i = 0; i < sum.Points.size(); i += 12)
            onSum += Near(displacement.pixel(PixelAt(sum.Points[i])), qRgb(255, 0, 0), 70);
        QVERIFY2(onSum > 0.6 * (sum.Points.size() / 12), QByteArray::number(onSum));
        const QImage brightness = Picture({"waves", "--quantum", "4", "--look", "brightness"});
        const QImage average = Picture({"waves", "--quantum", "4", "--look", "average"});
        QVERIFY(brightness != displacement && average != brightness);
        const QImage sumOnly = Picture({"waves", "--quantum", "4", "--show", "sum"});
        QVERIFY(sumOnly != displacement);
    }

    void listenWritesAWav_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("samples");
        QTest::newRow("default") << QString() << 88200;
        QTest::newRow("half a second") << "0.5" << 22050;
        QTest::newRow("shortest") << "0.1" << 4410;
    }
    void listenWritesAWav()
    {
        QFETCH(QString, seconds);
        QFETCH(int, samples);
        QTemporaryDir dir;
        const QString path = dir.filePath("tone.wav");
        QStringList args{"listen", "-o", path, "--quantum", "3.5"};
        if (!seconds.isEmpty())
            args << "--seconds" << seconds;
        const Result run = RunTool(args);
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        QCOMPARE(wav.size(), 44 + 2 * samples);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(wav.mid(24, 4), QByteArray("\x44\xAC\x00\x00", 4));  // 44100
    }
};

QTEST_GUILESS_MAIN(ExplorerToolTest)
#include "ExplorerToolTest.moc"
