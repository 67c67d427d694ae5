// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render's ladder and scale as a user runs them: the painted
// pictures against the scenes they paint, and the refusals.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "AtomScenes.h"
#include "SpectrumScenes.h"
#include "ToolPictureSupport.h"

using namespace zelbrin;
using namespace zelbrin::scenes;

namespace {

using test::Near;
using Result = test::ToolResult;

Result RunTool(const QStringList& args, const std::string& lang = "C") { return test::RunToolIn(args, lang); }
QImage Picture(const QStringList& args, const std::string& lang = "C") { return test::ToolPicture(args, lang); }

QRgb Rgb(Colour c) { return PixelFromColour(c); }

// The pixel under a point given in the scene's pixel-centre coordinates.
QRgb At(const QImage& image, double x, double y)
{
    return image.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// Of 720 points round a circle, the share painted near a colour.
double CircleShare(const QImage& image, const Circle& circle, QRgb colour)
{
    int painted = 0;
    for (int k = 0; k < 720; ++k) {
        const double angle = 2 * M_PI * k / 720;
        painted += Near(At(image, circle.Centre.X + circle.Radius * std::cos(angle),
                           circle.Centre.Y + circle.Radius * std::sin(angle)),
                        colour, 60);
    }
    return painted / 720.0;
}

}  // namespace

class AtomPicturesToolTest : public QObject {
    Q_OBJECT

private slots:
    // The painter puts the ladder's parts where the scene says: the current
    // level in the wave's colour, the swatch in the line's colour or hatched,
    // the strip's colours along it.
    void ladderPicture_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("hatched");
        QTest::addColumn<QString>("background");
        QTest::newRow("Balmer alpha") << 1 << 3 << 2 << false << "black";
        QTest::newRow("Lyman alpha, projector") << 1 << 2 << 1 << true << "white";
        QTest::newRow("He+ 4 to 3") << 2 << 4 << 3 << false << "black";
        QTest::newRow("Li2+ 10 to 9, infrared") << 3 << 10 << 9 << true << "black";
    }
    void ladderPicture()
    {
        QFETCH(int, z);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, hatched);
        QFETCH(QString, background);
        const QImage image = Picture({"ladder", "--z", QString::number(z), "--from", QString::number(from), "--to",
                                      QString::number(to), "--quantum", "2", "--background", background});
        QCOMPARE(image.size(), QSize(800, 500));
        LadderSettings settings;
        settings.NuclearCharge = z;
        settings.Current = 2;
        settings.From = from;
        settings.To = to;
        settings.Look.Colours.Background = background == "white" ? clWhite : clBlack;
        const Scene scene = LadderScene(800, 500, settings);
        const QRgb back = Rgb(settings.Look.Colours.Background);
        QCOMPARE(image.pixel(0, 499), back);

        // The current level, left of the arrow.
        const Polyline current = ItemsOf<Polyline>(scene, Role::Highlight).at(0);
        const PointF left = current.Points.front();
        QVERIFY(Near(At(image, left.X + 10, left.Y), qRgb(255, 0, 0)));

        const FilledRect swatch = ItemsOf<FilledRect>(scene, Role::Swatch).at(0);
        QCOMPARE(swatch.Hatched, hatched);
        int ink = 0, plain = 0;
        for (int y = static_cast<int>(swatch.Top) + 3; y < swatch.Top + swatch.Height - 3; ++y)
            for (int x = static_cast<int>(swatch.Left) + 3; x < swatch.Left + swatch.Width - 3; ++x) {
                const QRgb p = image.pixel(x, y);
                if (hatched)
                    ink += !Near(p, back, 60), plain += Near(p, back, 20);
                else
                    ink += Near(p, Rgb(swatch.Colour), 8);
            }
        if (hatched)
            QVERIFY2(ink > 20 && plain > 20, qPrintable(QStringLiteral("%1 %2").arg(ink).arg(plain)));
        else
            QVERIFY2(ink > 100, qPrintable(QString::number(ink)));

        // Every band of the strip in its colour, but where the line's mark crosses it.
        const double mark = ItemsOf<Polyline>(scene, Role::LineMark).at(0).Points.at(0).X;
        for (const FilledRect& band : ItemsOf<FilledRect>(scene, Role::Spectrum))
            if (!band.Hatched)
                for (double x = band.Left + 0.5; x < band.Left + band.Width; ++x)
                    if (std::fabs(x - mark) > 2.5)
                        QVERIFY2(Near(At(image, x, band.Top + 4), Rgb(band.Colour), 2), qPrintable(QString::number(x)));
    }

    // Each orbit painted on its true radius: the current one in the wave's
    // colour, the others in the circle's.
    void scalePicture_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("n");
        QTest::newRow("H n = 4") << 1 << 4;
        QTest::newRow("He+ n = 3") << 2 << 3;
        QTest::newRow("Li2+ n = 10") << 3 << 10;
    }
    void scalePicture()
    {
        QFETCH(int, z);
        QFETCH(int, n);
        const QImage image = Picture({"scale", "--z", QString::number(z), "--quantum", QString::number(n), "--circle",
                                      "#0000FF", "--wave", "#FF0000"});
        QCOMPARE(image.size(), QSize(400, 400));
        ScaleSettings settings;
        settings.NuclearCharge = z;
        settings.QuantumNumber = n;
        const Scene scene = ScaleScene(400, 400, settings);
        const Circle current = ItemsOf<Circle>(scene, Role::Highlight).at(0);
        const double lit = CircleShare(image, current, qRgb(255, 0, 0));
        QVERIFY2(lit > 0.9, qPrintable(QString::number(lit)));
        for (const Circle& orbit : ItemsOf<Circle>(scene, Role::Orbit))
            if (orbit.Radius > 12) {
                const double share = CircleShare(image, orbit, qRgb(0, 0, 255));
                QVERIFY2(share > 0.6, qPrintable(QStringLiteral("r %1: %2").arg(orbit.Radius).arg(share)));
            }
    }

    // The spectrum bench's strip: the default is hydrogen in emission, 10 to
    // 2000 nm; Hα painted red where the scene puts it, and in absorption from
    // n = 2 dark on the colours.
    void spectrumPicture_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QRgb>("alpha");
        QTest::newRow("emission") << "emission" << qRgb(255, 0, 0);
        QTest::newRow("absorption") << "absorption" << qRgb(0, 0, 0);
    }
    void spectrumPicture()
    {
        QFETCH(QString, mode);
        QFETCH(QRgb, alpha);
        QCOMPARE(Picture({"spectrum"}).size(), QSize(900, 300));
        QStringList args{"spectrum", "--mode", mode, "--air", "--from", "600", "--to", "700"};
        if (mode == QLatin1String("absorption"))
            args << "--lower" << "2";
        const QImage image = Picture(args);
        SpectrumSettings settings;
        settings.Mode = mode == QLatin1String("absorption") ? SpectrumMode::Absorption : SpectrumMode::Emission;
        settings.Lower = 2;
        settings.Air = true;
        settings.FromNm = 600;
        settings.ToNm = 700;
        const SpectrumLayout l = SpectrumLayoutFor(900, 300, settings);
        const auto marks = ItemsOf<FilledRect>(SpectrumScene(900, 300, settings), Role::LineMark);
        QCOMPARE(marks.size(), size_t{1});
        const int x = static_cast<int>(std::lround(marks[0].Left + marks[0].Width / 2));
        const int y = static_cast<int>(std::lround((l.Top + l.Bottom) / 2));
        // The line is 1.5 pixels wide, antialiased: one of the columns it covers is its colour.
        bool painted = false;
        for (int dx = -1; dx <= 1; ++dx)
            painted = painted || Near(image.pixel(x + dx, y), alpha, 40);
        QVERIFY2(painted, qPrintable(QString::number(image.pixel(x, y), 16)));
        // Beside the line: dark for the hot gas, the colours' orange-red for the cool one.
        const QRgb beside = image.pixel(x + 30, y);
        QCOMPARE(qRed(beside) > 200, mode == QLatin1String("absorption"));
    }

    // A language whose letters no installed font has: the picture or the
    // worksheet is still written, and one line in the user's language says
    // its words are missing. Fontconfig is given the Latin faces alone, or
    // none at all (a bare server or container), from a configuration of the
    // test's own; its generic names (Sans Serif, ...) still stand then.
    void wordsWithoutAFontAreSaid_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fonts");  // "machine", "latin" or "none"
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("said");  // the line, or empty for none
        const QStringList ladder{"ladder", "--from", "3", "--to", "1"};
        const QStringList worksheet{"worksheet", "--lesson", "numbers"};
        const QByteArray picture = "zelbrin-render: no installed font has your language's letters, so the words are "
                                   "missing from the picture\n";
        const QByteArray sheet = "zelbrin-render: no installed font has your language's letters, so the words are "
                                 "missing from the worksheet\n";
        const QByteArray bild = "zelbrin-render: keine installierte Schrift hat die Buchstaben Ihrer Sprache, daher "
                                "fehlen die W\xc3\xb6rter im Bild\n";
        const QByteArray blatt = "zelbrin-render: keine installierte Schrift hat die Buchstaben Ihrer Sprache, daher "
                                 "fehlen die W\xc3\xb6rter im Arbeitsblatt\n";
        QTest::newRow("Chinese, Latin faces only") << "zh_CN" << "latin" << ladder << QByteArray("zh");
        QTest::newRow("Chinese, the machine's faces") << "zh_CN" << "machine" << ladder << QByteArray();
        QTest::newRow("German, Latin faces only") << "de" << "latin" << ladder << QByteArray();
        QTest::newRow("English, Latin faces only") << "C" << "latin" << ladder << QByteArray();
        QTest::newRow("English worksheet, Latin faces only") << "C" << "latin" << worksheet << QByteArray();
        QTest::newRow("English, no faces") << "C" << "none" << ladder << picture;
        QTest::newRow("German, no faces") << "de" << "none" << ladder << bild;
        QTest::newRow("English worksheet, no faces") << "C" << "none" << worksheet << sheet;
        QTest::newRow("German worksheet, no faces") << "de" << "none" << worksheet << blatt;
        QTest::newRow("Polish spectrum, no faces")
            << "pl" << "none" << QStringList{"spectrum"} << QByteArray("pl");
        QTest::newRow("Arabic waves, no faces") << "ar" << "none" << QStringList{"waves"} << QByteArray("ar");
    }
    void wordsWithoutAFontAreSaid()
    {
        QFETCH(QString, language);
        QFETCH(QString, fonts);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, said);
        QTemporaryDir dir;
        std::vector<std::string> env{"LANG=C.UTF-8", "LANGUAGE=" + language.toStdString()};
        if (fonts != QLatin1String("machine")) {
            QFile config(dir.filePath("fonts.conf"));
            QVERIFY(config.open(QIODevice::WriteOnly));
            const QByteArray faces =
                fonts == QLatin1String("latin") ? "  <dir>/usr/share/fonts/truetype/liberation</dir>\n" : "";
            config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n" +
                         faces + "  <cachedir>" + QFile::encodeName(dir.filePath("cache")) +
                         "</cachedir>\n</fontconfig>\n");
            config.close();
            env.push_back("FONTCONFIG_FILE=" + QFile::encodeName(config.fileName()).toStdString());
        }
        const bool sheet = args.first() == QLatin1String("worksheet");
        const QString path = dir.filePath(sheet ? "sheet.pdf" : "picture.png");
        std::vector<std::string> argv;
        for (const QString& a : args + QStringList{"-o", path})
            argv.push_back(QFile::encodeName(a).toStdString());
        const test::Run run = test::RunTool(argv, env);
        QCOMPARE(run.ExitCode, 0);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        if (sheet)
            QVERIFY(written.read(5) == "%PDF-");
        else
            QVERIFY(!QImage(path).isNull());
        const QByteArray err = QByteArray::fromStdString(run.Err);
        if (said.isEmpty()) {
            QVERIFY2(err.isEmpty(), err.constData());
        } else if (said.endsWith('\n')) {
            QCOMPARE(err, said);
        } else {
            // A language of its own: one line of ours, not the English one.
            QCOMPARE(err.count('\n'), 1);
            QVERIFY2(err.startsWith("zelbrin-render: "), err.constData());
            QVERIFY2(!err.contains("no installed font"), err.constData());
        }
    }

    // A refusal is one line, status 2, and leaves no file behind.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("from alone") << QStringList{"ladder", "--from", "3"} << "--from and --to go together";
        QTest::newRow("same levels") << QStringList{"ladder", "--from", "3", "--to", "3"} << "two different levels";
        QTest::newRow("level 11") << QStringList{"ladder", "--from", "11", "--to", "3"} << "--from must be a whole number from 1 to 10";
        QTest::newRow("non-whole n") << QStringList{"scale", "--quantum", "2.5"} << "--quantum must be a whole number from 1 to 10";
        QTest::newRow("z 4") << QStringList{"scale", "--z", "4"} << "--z must be a whole number from 1 to 3";
        QTest::newRow("steps") << QStringList{"scale", "--steps", "2"} << "--steps does not apply to scale";
        QTest::newRow("spectrum from alone") << QStringList{"spectrum", "--from", "380"} << "--from and --to go together: give both or neither";
        QTest::newRow("spectrum narrower than 1 nm") << QStringList{"spectrum", "--from", "656", "--to", "656.5"}
                                                     << "at least 1 nm above --from";
        QTest::newRow("spectrum beyond 50000 nm") << QStringList{"spectrum", "--from", "1", "--to", "60000"}
                                                  << "--to must be a decimal number from 1 to 50000";
        QTest::newRow("spectrum unknown gas") << QStringList{"spectrum", "--gas", "He"} << "--gas must be H, D, He+ or Li2+";
        QTest::newRow("spectrum lower 3") << QStringList{"spectrum", "--mode", "absorption", "--lower", "3"} << "--lower must be a whole number from 1 to 2";
        QTest::newRow("lower without absorption") << QStringList{"spectrum", "--lower", "2"} << "--mode absorption only";
        QTest::newRow("air for the ladder") << QStringList{"ladder", "--air"} << "--air does not apply to ladder";
        QTest::newRow("ladder from in nm") << QStringList{"ladder", "--from", "656.3", "--to", "2"} << "--from must be a whole number";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const Result run = RunTool(args + QStringList{"-o", dir.filePath("picture.png")});
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Err.contains(message.toUtf8()), run.Err);
        QCOMPARE(run.Err.count('\n'), 1);
        QCOMPARE(run.Out, QByteArray());
        QVERIFY(test::Entries(QFile::encodeName(dir.path()).toStdString()).empty());
    }
};

QTEST_GUILESS_MAIN(AtomPicturesToolTest)
#include "AtomPicturesToolTest.moc"
