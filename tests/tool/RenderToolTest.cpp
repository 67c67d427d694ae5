// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render as a user runs it: exit statuses, output, files.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "Atom.h"
#include "OrbitDrawing.h"
#include "ToolTestSupport.h"

using namespace zelbrin;

namespace {

// A run of the tool with its output as Qt's bytes, for the checks below.
struct Result {
    // Stands for a run that gave no status. RunTool below sets all three fields from the finished
    // run.
    int ExitCode = -1;
    QByteArray Out, Err;
};

// The tool in the given language; English (the C locale) unless told, so
// that the English texts are checked whatever the machine's language.
Result RunTool(const QStringList& args, const QString& workingDirectory = {}, const QString& lang = QStringLiteral("C"),
               const QString& language = {})
{
    // Arguments go through encodeName, so a path made by QTemporaryDir reaches the tool as the
    // same bytes the file system holds.
    std::vector<std::string> raw;
    for (const QString& arg : args)
        raw.push_back(QFile::encodeName(arg).toStdString());
    // LANG is set even when `lang` is empty, which gives "LANG=". LANGUAGE is added just when a
    // test names one, so the rows that leave it out test LANG alone.
    std::vector<std::string> env{"LANG=" + lang.toStdString()};
    if (!language.isEmpty())
        env.push_back("LANGUAGE=" + language.toStdString());
    const test::Run run = test::RunTool(raw, env, {}, QFile::encodeName(workingDirectory).toStdString());
    return {run.ExitCode, QByteArray::fromStdString(run.Out), QByteArray::fromStdString(run.Err)};
}

// Every name in the directory, hidden ones too.
QStringList Entries(const QString& dir)
{
    // The names keep the order test::Entries gives them. Tests compare whole lists, such as
    // {"locked", "taken"}, so a change of that order breaks them even when the directory holds the
    // right files.
    QStringList names;
    for (const std::string& name : test::Entries(QFile::encodeName(dir).toStdString()))
        names.append(QFile::decodeName(name.c_str()));
    return names;
}

// The three colours a picture is drawn with, by default those of the core. A Colour holds blue in
// its high byte and red in its low one, the reverse of the command line's #RRGGBB: "#123456" is
// 0x563412 here, and "#0000ff" is 0xFF0000.
struct Look {
    Colour Background = DefaultBackgroundColour;
    Colour Wave = DefaultWaveColour;
    Colour Circle = DefaultCircleColour;
};

// The surface after a full redraw and `steps` real animation steps.
Surface Animated(Real48 n, int steps, int32_t width, int32_t height, Look look = {})
{
    // The colours go into the state before FullRedraw, because that call paints the surface from
    // the state. Set later, they would miss the first painting. The same state, canvas and
    // DrawnWave then pass through the full redraw and the steps, so that every step goes on from
    // what the one before it left.
    OrbitViewState state = InitialState(n, width, height);
    state.BackgroundColour = look.Background;
    state.WaveColour = look.Wave;
    state.CircleColour = look.Circle;
    Surface surface(width, height);
    Canvas canvas(surface);
    DrawnWave drawn;
    FullRedraw(state, canvas, drawn);
    for (int k = 0; k < steps; ++k)
        AnimationStep(state, canvas, drawn);
    return surface;
}

// The picture `png` writes after `steps` steps with the given options.
QImage PngPicture(const QStringList& options, int64_t steps)
{
    // Starts the tool anew for each picture, so the result depends on the options and the step
    // count alone. The directory goes away on return, which is fine because the QImage has already
    // read the file into memory.
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.png");
    const Result run = RunTool(QStringList{"png", "-o", path, "--steps", QString::number(steps)} + options);
    // A failed run is just reported here. The image is then null and differs from any real frame,
    // so the caller's comparison fails, with the tool's own message in the log to explain it.
    if (run.ExitCode != 0)
        qWarning() << run.Err;
    // QImage's == also takes the format into account. Format_RGB32 is what DecodeGif builds and
    // what the strip is converted to, so equal pixels compare as equal whatever format the PNG was
    // read in.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A GIF as giflib reads it back.
struct DecodedGif {
    // Frames and Delays grow together, so index k means the same frame in both.
    QList<QImage> Frames;
    QList<int> Delays;  // hundredths of a second
    bool LoopsForever = false;
    // The number of entries in the file's global colour map, used or not. It stays 0 when the file
    // cannot be read or has no such map.
    int PaletteSize = 0;
};

// Reads the whole file with giflib and turns the palette indices of each frame into plain RGB
// images. A file that does not open, does not parse or has no global palette gives no frames,
// which the test's check for 20 frames catches before it looks at any of them.
DecodedGif DecodeGif(const QString& path)
{
    DecodedGif decoded;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif)
        return decoded;
    if (DGifSlurp(gif) == GIF_OK && gif->SColorMap) {
        const ColorMapObject* map = gif->SColorMap;
        decoded.PaletteSize = map->ColorCount;
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& frame = gif->SavedImages[i];
            QImage image(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
            for (int y = 0; y < gif->SHeight; ++y)
                for (int x = 0; x < gif->SWidth; ++x) {
                    // The index y * SWidth + x takes each frame to cover the whole screen, with
                    // rows as long as the screen is wide: on a 90x70 screen, pixel (5, 2) is byte
                    // 185. Colours come from the global palette, so a frame with a palette of its
                    // own would be read with the wrong one.
                    const GifColorType c = map->Colors[frame.RasterBits[y * gif->SWidth + x]];
                    image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
                }
            decoded.Frames.append(image);
            GraphicsControlBlock control;
            // A frame without a graphics control block gets -1, which no expected delay equals, so
            // a missing delay cannot pass for a short one.
            decoded.Delays.append(DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK ? control.DelayTime : -1);
        }
        // NETSCAPE2.0 with sub-block {1, count low, count high}; count 0 loops forever.
        const SavedImage& first = gif->SavedImages[0];
        // Looks at neighbouring pairs of blocks, since giflib keeps an application block and the
        // data that follows it as two entries. Stopping at b + 1 keeps the second of the pair
        // within the array. Other extensions may stand before or after the pair.
        for (int b = 0; b + 1 < first.ExtensionBlockCount; ++b) {
            const ExtensionBlock& app = first.ExtensionBlocks[b];
            const ExtensionBlock& data = first.ExtensionBlocks[b + 1];
            // The name fills exactly 11 bytes without a terminating zero, hence the length test
            // first and memcmp rather than a string comparison.
            if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
                std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.Function == CONTINUE_EXT_FUNC_CODE &&
                data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0)
                decoded.LoopsForever = true;
        }
    }
    // Closing frees the saved images and the colour map. The decoded frames hold their own pixels,
    // so they stay valid afterwards.
    DGifCloseFile(gif, &error);
    return decoded;
}

QSet<QRgb> ColoursOf(const QImage& image)
{
    // As a set, it drops repeated colours: an area painted in one colour gives a set of one, which
    // is how the strip's gaps are checked, and the size of a union over frames is the number of
    // palette entries they need.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// The table's rows under its header, which must be `header`; each row's
// fields, empty ones kept.
QList<QList<QByteArray>> CsvRows(const QByteArray& out, const QByteArray& header)
{
    // Splitting "h\na\n" gives "h", "a" and an empty entry after the last line's end. The
    // condition takes the header off as it checks it, then asks for that empty entry, so a table
    // whose last line is cut short is refused. A refused table comes back without rows, and the
    // callers' row counts then fail.
    QList<QByteArray> lines = out.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != header || !lines.endsWith(QByteArray()))
        return {};
    lines.removeLast();  // after the last line's end
    QList<QList<QByteArray>> rows;
    // Plain splitting at commas, with no notion of quoted fields. Two commas in a row give an
    // empty field, so a missing air wavelength or series name keeps the later columns in their
    // places.
    for (const QByteArray& line : lines)
        rows.append(line.split(','));
    return rows;
}

// A number of the table agrees with the core's to 1e-9 and shows at least 8
// significant digits.
bool Agrees(const QByteArray& field, double expected)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    int digits = 0;
    // Zeros before the first other digit are not significant: "0.052917725" has 8 digits, from the
    // 5 on. Zeros after it do count, and the sign and the point are passed over.
    bool leading = true;
    for (char ch : field) {
        if (ch >= '1' && ch <= '9')
            leading = false;
        if (ch >= '0' && ch <= '9' && !leading)
            ++digits;
    }
    // The tolerance is relative, so one rule serves nanometres and metres per second alike:
    // against 656 it allows about 6.6e-7. Taking fabs of the expected value keeps the tolerance
    // positive for negative numbers.
    const bool agrees = ok && digits >= 8 && std::fabs(value - expected) <= 1e-9 * std::fabs(expected);
    // QVERIFY would just say that Agrees was false, so the two numbers are logged here.
    if (!agrees)
        qWarning("%s against %.15g", field.constData(), expected);
    return agrees;
}

}  // namespace

// Lets Look be the type of a test column. The macro has to stand at global scope, outside the
// namespace above.
Q_DECLARE_METATYPE(Look)

class RenderToolTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a function named with _data first, then runs the test of the same name once
    // for each row. QFETCH finds a column by its name and type, so a column changed here must be
    // changed in the test too.
    void pointsMatchTheCore_data()
    {
        // Kept as text, because it goes to the tool as typed; the test turns it into a number for
        // the core itself.
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("size");
        QTest::newRow("defaults") << "4" << 0 << "294x281";
        QTest::newRow("n1 step 1") << "1" << 1 << "294x281";
        QTest::newRow("n10 after a reduction") << "10" << 45 << "294x281";
        QTest::newRow("large") << "7" << 3 << "8192x4000";
        QTest::newRow("n 2.5") << "2.5" << 2 << "294x281";
    }
    void pointsMatchTheCore()
    {
        QFETCH(QString, n);
        QFETCH(int, steps);
        QFETCH(QString, size);
        const Result run = RunTool({"points", "--quantum", n, "--steps", QString::number(steps), "--size", size});
        QCOMPARE(run.ExitCode, 0);
        const QList<QByteArray> lines = run.Out.trimmed().split('\n');
        // The header and the points P0 to P120. trimmed() removes the last line's end, which would
        // otherwise add an empty 123rd entry. A failed QCOMPARE leaves the test function, so the
        // indexing below is reached with all 122 lines present.
        QCOMPARE(lines.size(), 122);
        QCOMPARE(lines[0], QByteArray("i,x,y"));
        const QStringList wh = size.split('x');
        // The rows' n are exact in binary.
        const WavePoints expected =
            ComputeWavePoints(StateAfterSteps(Real48::Store(n.toDouble()), steps, wh[0].toInt(), wh[1].toInt()));
        // Row i stands in line i + 1, after the header. The rows are compared as text, so spaces,
        // signs or another way of writing the numbers fail as well as wrong values.
        for (int i = 0; i < WavePointCount; ++i)
            QCOMPARE(lines[i + 1], QByteArray::number(i) + ',' + QByteArray::number(expected[i].X) + ',' +
                                       QByteArray::number(expected[i].Y));
    }

    // Whole n closes the wave at angle 0 (P120 = P0); n = 2.5 meets it half a
    // wavelength out of step.
    void onlyWholeQuantumNumbersCloseTheWave()
    {
        // Takes one value that closes the wave and one that does not, so that the test fails both
        // for a tool that closes every wave and for one that closes none.
        for (const QString n : {"3", "2.5"}) {
            const QList<QByteArray> lines = RunTool({"points", "--quantum", n}).Out.trimmed().split('\n');
            QCOMPARE(lines.size(), 122);
            // Cuts off the point's index and keeps the rest from the first comma: "0,200,140"
            // becomes ",200,140". Without this, rows 0 and 120 would differ by their index alone.
            const QByteArray first = lines[1].mid(lines[1].indexOf(','));
            const QByteArray last = lines[121].mid(lines[121].indexOf(','));
            QCOMPARE(first == last, n == "3");
        }
    }

    void pngIsThePictureAfterTheSteps_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<Look>("look");
        // An empty Look{} expects the core's default colours from a tool that was given no colour
        // option, so these rows also check that the two sets of defaults agree.
        QTest::newRow("start") << "4" << 0 << DefaultPictureWidth << DefaultPictureHeight << QStringList{} << Look{};
        QTest::newRow("n3 step 5, on the circle") << "3" << 5 << DefaultPictureWidth << DefaultPictureHeight << QStringList{} << Look{};
        QTest::newRow("n9 after two reductions") << "9" << 47 << 120 << 300 << QStringList{} << Look{};
        QTest::newRow("1x1") << "1" << 2 << 1 << 1 << QStringList{} << Look{};
        QTest::newRow("n 7.25, own colours")
            << "7.25" << 3 << 400 << 250 << QStringList{"--background", "#FFFFFF", "--wave", "#0000ff", "--circle", "#808080"}
            << Look{clWhite, 0xFF0000, 0x808080};
        // Expects the same Look as the row above, reached through colour names, one of them
        // capitalised, and through the --option=value form.
        QTest::newRow("n 7.25, colours by name after '='")
            << "7.25" << 3 << 400 << 250 << QStringList{"--background=white", "--wave=Blue", "--circle=grey"}
            << Look{clWhite, 0xFF0000, 0x808080};
        // No --circle is given here, so clYellow is the default the tool is expected to use for
        // it.
        QTest::newRow("large, wave on background of the same colour")
            << "5" << 1 << 3000 << 2000 << QStringList{"--background", "#123456", "--wave", "#123456"}
            << Look{0x563412, 0x563412, clYellow};
    }
    void pngIsThePictureAfterTheSteps()
    {
        QFETCH(QString, n);
        QFETCH(int, steps);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, colours);
        QFETCH(Look, look);
        QTemporaryDir dir;
        const QString path = dir.filePath("wave.png");
        const Result run = RunTool(QStringList{"png", "-o", path, "--quantum", n, "--steps", QString::number(steps),
                                            "--size", QStringLiteral("%1x%2").arg(width).arg(height)} +
                                colours);
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Err.isEmpty());
        const QImage image(path);
        QCOMPARE(image.size(), QSize(width, height));
        // The expected picture comes from the core in this process, not from a second run of the
        // tool, so an error in how the tool passes on its options or writes the file shows up as a
        // difference.
        const Surface expected = Animated(Real48::Store(n.toDouble()), steps, width, height, look);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(image.pixel(x, y), expected.PixelAt(x, y));
        // Ties the corner to the colour asked for, independently of the drawing code that made
        // `expected`. In the 1x1 picture the corner is the whole image.
        QCOMPARE(image.pixel(0, 0), PixelFromColour(look.Background));
        // Entries lists hidden names too, so a temporary file left beside the picture fails here.
        QCOMPARE(Entries(dir.path()), QStringList{"wave.png"});
    }

    void gifIsOnePeriodOfPngPictures_data()
    {
        QTest::addColumn<QStringList>("options");
        // Held apart from `options`, because those also go to `png`, which refuses --period.
        QTest::addColumn<int>("period");
        QTest::newRow("defaults") << QStringList{} << 100;
        QTest::newRow("n 2.5, own colours, shortest period")
            << QStringList{"--quantum", "2.5", "--size", "90x70", "--background", "#102030", "--wave", "#00FF00",
                           "--circle", "#FFFFFF"}
            << 20;
        QTest::newRow("n 10, longest period") << QStringList{"--quantum", "10", "--size", "300x120"} << 1000;
        // A single pixel has a single colour, the smallest case for the palette: one colour still
        // needs a palette of two.
        QTest::newRow("1x1, one colour") << QStringList{"--size", "1x1"} << 330;
    }
    void gifIsOnePeriodOfPngPictures()
    {
        QFETCH(QStringList, options);
        QFETCH(int, period);
        QTemporaryDir dir;
        const QString path = dir.filePath("period.gif");
        const Result run = RunTool(QStringList{"gif", "-o", path, "--period", QString::number(period)} + options);
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Err.isEmpty());
        QCOMPARE(Entries(dir.path()),
                 QStringList{"period.gif"});

        const DecodedGif gif = DecodeGif(path);
        // The frames are steps 0 to 19. Step 20 is not among them, since the loop leads from frame
        // 19 back to frame 0.
        QCOMPARE(gif.Frames.size(), 20);
        QVERIFY(gif.LoopsForever);
        // Collected over all frames, because they share one global palette. Its size must be a
        // power of two and at least 2: three colours need 4 entries, five need 8, and one needs 2.
        QSet<QRgb> colours;
        for (int k = 0; k < 20; ++k) {
            // The option is in milliseconds and GIF counts hundredths of a second, so 100 becomes
            // 10 and the shortest, 20, becomes 2. It is the time of one frame: the default of 100
            // makes a loop of 20 frames last two seconds.
            QCOMPARE(gif.Delays[k], period / 10);
            // Frame k must equal the PNG after k steps, pixel for pixel. This runs the tool once
            // more for every frame, 20 times a row.
            QVERIFY2(gif.Frames[k] == PngPicture(options, k), qPrintable(QStringLiteral("frame %1").arg(k)));
            colours.unite(ColoursOf(gif.Frames[k]));
        }
        // The palette is as small as GIF allows for the colours the frames use.
        QCOMPARE(gif.PaletteSize, static_cast<int>(std::max<size_t>(2, std::bit_ceil<size_t>(colours.size()))));
    }

    void stripFramesArePngPictures_data()
    {
        QTest::addColumn<QStringList>("options");
        // Kept apart from `options`, which PngPicture passes on to `png` as well.
        QTest::addColumn<int>("frames");
        QTest::newRow("two, defaults") << QStringList{} << 2;
        QTest::newRow("three, n 3.5, own colours")
            << QStringList{"--quantum", "3.5", "--size", "80x60", "--background", "#FFFFFF", "--wave", "#000000"}
            << 3;
        QTest::newRow("twenty, small") << QStringList{"--size", "24x31"} << 20;
    }
    void stripFramesArePngPictures()
    {
        QFETCH(QStringList, options);
        QFETCH(int, frames);
        QTemporaryDir dir;
        const QString path = dir.filePath("strip.png");
        const Result run = RunTool(QStringList{"strip", "-o", path, "--frames", QString::number(frames)} + options);
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Err.isEmpty());
        const QImage strip = QImage(path).convertToFormat(QImage::Format_RGB32);
        // Gives the frame size as the tool itself sees it, so that a row without --size need not
        // repeat the default.
        const QImage first = PngPicture(options, 0);
        const int width = first.width(), gap = 6;
        // There is one gap fewer than there are frames: three frames of 80 columns take 3 * 80 + 2
        // * 6 = 252.
        QCOMPARE(strip.size(), QSize(frames * width + (frames - 1) * gap, first.height()));
        for (int j = 0; j < frames; ++j) {
            // Each frame starts one width and one gap after the one before it: at 0, 86 and 172
            // for a width of 80.
            const int left = j * (width + gap);
            // The frames are spread evenly over a period of 20 steps, rounded down: three frames
            // show steps 0, 6 and 13, two show 0 and 10, and twenty show every step. Multiplying
            // before dividing matters, as 20 / 3 * 2 would give 12 in place of 13.
            const int64_t steps = int64_t{20} * j / frames;
            QVERIFY2(strip.copy(left, 0, width, strip.height()) == PngPicture(options, steps),
                     qPrintable(QStringLiteral("frame %1 (step %2)").arg(j).arg(steps)));
            // No gap follows the last frame, so the check stops one short. The set of one colour
            // demands that the whole gap is this grey, without a pixel of a neighbouring frame in
            // it.
            if (j + 1 < frames)
                QCOMPARE(ColoursOf(strip.copy(left + width, 0, gap, strip.height())), QSet<QRgb>{qRgb(128, 128, 128)});
        }
    }

    void numbersAreTheCoresLevels_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("z");
        QTest::newRow("default hydrogen") << QStringList{"numbers"} << 1;
        QTest::newRow("z 1") << QStringList{"numbers", "--z", "1"} << 1;
        // Puts the option before the command and joins its value with '=', so both of these forms
        // are covered too.
        QTest::newRow("z 2") << QStringList{"--z=2", "numbers"} << 2;
        QTest::newRow("z 3") << QStringList{"numbers", "--z", "3"} << 3;
    }
    void numbersAreTheCoresLevels()
    {
        QFETCH(QStringList, args);
        QFETCH(int, z);
        const Result run = RunTool(args);
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Err.isEmpty());
        const auto rows =
            CsvRows(run.Out, "n,radius_nm,speed_m_per_s,wavelength_nm,angular_momentum_hbar,energy_eV");
        // CsvRows gives no rows for a wrong header or a cut table, so this check has to come
        // before rows[n - 1].
        QCOMPARE(rows.size(), 10);
        for (int n = 1; n <= 10; ++n) {
            const QList<QByteArray>& row = rows[n - 1];
            const atom::Level level = atom::LevelOf(z, n);
            QCOMPARE(row.size(), 6);
            QCOMPARE(row[0], QByteArray::number(n));
            // The core works in metres and the table in nanometres, hence the factor 1e9 here and
            // for the wavelength.
            QVERIFY(Agrees(row[1], level.RadiusM * 1e9));
            QVERIFY(Agrees(row[2], level.SpeedMPerS));
            QVERIFY(Agrees(row[3], level.WavelengthM * 1e9));
            // In units of hbar the angular momentum is n itself, so the exact text is compared.
            // Agrees would refuse it, since "3" has one significant digit and not eight.
            QCOMPARE(row[4], QByteArray::number(n));
            QVERIFY(Agrees(row[5], level.EnergyEv));
        }
    }

    void transitionsAreTheCoresLines_data()
    {
        QTest::addColumn<int>("z");
        QTest::newRow("hydrogen") << 1;
        QTest::newRow("He+") << 2;
        QTest::newRow("Li2+") << 3;
    }
    void transitionsAreTheCoresLines()
    {
        QFETCH(int, z);
        const Result run = RunTool({"transitions", "--z", QString::number(z)});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Err.isEmpty());
        const auto rows = CsvRows(run.Out, "upper,lower,energy_eV,vacuum_nm,air_nm,series,visible");
        // Ten levels give 10 * 9 / 2 = 45 pairs, which is also how often the loops below advance
        // `row`. With fewer rows the iterator would run past the end, so the count is checked
        // first.
        QCOMPARE(rows.size(), 45);
        // Grouped by the lower level, as the series are.
        auto row = rows.begin();
        // The order of the rows is part of what is tested: 2 to 1 up to 10 to 1, then 3 to 2, and
        // so on. `row` moves with the inner loop and is not reset when `lower` changes.
        for (int lower = 1; lower <= 9; ++lower)
            for (int upper = lower + 1; upper <= 10; ++upper, ++row) {
                const atom::Transition t = atom::TransitionOf(z, upper, lower);
                QCOMPARE(row->size(), 7);
                QCOMPARE((*row)[0], QByteArray::number(upper));
                QCOMPARE((*row)[1], QByteArray::number(lower));
                QVERIFY(Agrees((*row)[2], t.EnergyEv));
                QVERIFY(Agrees((*row)[3], t.VacuumWavelengthM * 1e9));
                // The air wavelength is given just above 200 nm in vacuum. At 200 nm or less the
                // field must be empty, not zero, and the check works both ways: a missing value
                // above the limit fails too.
                QCOMPARE((*row)[4].isEmpty(), t.VacuumWavelengthM <= 200e-9);
                if (!(*row)[4].isEmpty())
                    QVERIFY(Agrees((*row)[4], t.AirWavelengthM * 1e9));
                // The name is passed with its length, so nothing relies on a terminating zero. A
                // transition without a series name expects an empty field.
                QCOMPARE((*row)[5], QByteArray(t.Series.data(), qsizetype(t.Series.size())));
                QCOMPARE((*row)[6], QByteArray(t.Look.Region == atom::SpectralRegion::Visible ? "yes" : "no"));
            }
        // Fixed expectations for hydrogen, which would catch an error that the core and the tool
        // share. The nine transitions to level 1 fill rows 0 to 8, so row 9 is 3 to 2. mid(0, 2)
        // and mid(5) join the two levels with the series and the visibility, leaving out the
        // numbers.
        if (z == 1) {
            QCOMPARE(rows[9].mid(0, 2) + rows[9].mid(5), (QList<QByteArray>{"3", "2", "Balmer", "yes"}));
            QCOMPARE(rows[0][5], QByteArray("Lyman"));
            QCOMPARE(rows[44][5], QByteArray());  // 10 -> 9 has no name
        }
    }

    // transitions --gas: the reference lines of the bench's gases, worked
    // out from Rydberg's formula with the CODATA 2018 mass ratios (the
    // deuteron's 3670.48296788), and the series by the gas's names.
    void transitionsOfAGasByName_data()
    {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        // The mass of the nucleus in electron masses. It is what sets H and D apart, as both have
        // a charge of 1.
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("z");
        QTest::addColumn<QByteArray>("series");
        QTest::newRow("H 3 → 2") << "H" << 3 << 2 << 1836.15267343 << 1 << QByteArray("Balmer");
        QTest::newRow("D 3 → 2") << "D" << 3 << 2 << 3670.48296788 << 1 << QByteArray("Balmer");
        QTest::newRow("D 2 → 1") << "D" << 2 << 1 << 3670.48296788 << 1 << QByteArray("Lyman");
        QTest::newRow("He+ 4 → 3") << "He+" << 4 << 3 << 7294.29954142 << 2 << QByteArray("Fowler");
        QTest::newRow("He+ 6 → 4") << "He+" << 6 << 4 << 7294.29954142 << 2 << QByteArray("Pickering");
        QTest::newRow("He+ 3 → 2") << "He+" << 3 << 2 << 7294.29954142 << 2 << QByteArray();
    }
    void transitionsOfAGasByName()
    {
        QFETCH(QString, gas);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(double, ratio);
        QFETCH(int, z);
        QFETCH(QByteArray, series);
        const Result run = RunTool({"transitions", "--gas", gas});
        QCOMPARE(run.ExitCode, 0);
        const auto rows = CsvRows(run.Out, "upper,lower,energy_eV,vacuum_nm,air_nm,series,visible");
        QCOMPARE(rows.size(), 45);
        // Worked out here without the core. The constant is for an infinitely heavy nucleus, and
        // dividing by 1 + 1 / ratio corrects it for the real one. For H 3 to 2 the levels give 1/4
        // - 1/9 = 5/36 and the result is about 656.47 nm. The 1.0 keeps the divisions from being
        // done in integers, where 1 / 4 is 0.
        const double vacuumNm = 1e9 / (10973731.568160 / (1 + 1 / ratio) * z * z * (1.0 / (lower * lower) - 1.0 / (upper * upper)));
        // The loop skips rows that do not match, so without this flag a table lacking the
        // transition would pass unchecked.
        bool found = false;
        for (const auto& row : rows) {
            if (row[0] != QByteArray::number(upper) || row[1] != QByteArray::number(lower))
                continue;
            found = true;
            // H and D differ by about 2.7e-4 of the wavelength, far more than the 1e-9 allowed, so
            // mixing up the two gases cannot pass.
            QVERIFY2(std::fabs(row[3].toDouble() / vacuumNm - 1) < 1e-9, row[3]);
            QCOMPARE(row[5], series);
        }
        QVERIFY(found);
        // By --z the series of He+ stay unnamed, as before; --gas and --z together are refused.
        if (gas == QLatin1String("He+")) {
            const auto byCharge = CsvRows(RunTool({"transitions", "--z", "2"}).Out, "upper,lower,energy_eV,vacuum_nm,air_nm,series,visible");
            QVERIFY(std::all_of(byCharge.begin(), byCharge.end(), [](const auto& row) { return row[5].isEmpty(); }));
        }
        // The pair is refused even where the two agree, as with H and a charge of 1.
        const Result both = RunTool({"transitions", "--gas", gas, "--z", "1"});
        QCOMPARE(both.ExitCode, 2);
        QVERIFY(both.Err.contains("not both"));
    }

    // Spreadsheets read the tables alike everywhere: the numbers keep their
    // '.' and the header its English names whatever the language.
    void tablesAreTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("numbers") << QStringList{"numbers", "--z", "2"};
        QTest::newRow("transitions") << QStringList{"transitions"};
    }
    void tablesAreTheSameInEveryLanguage()
    {
        QFETCH(QStringList, args);
        const Result english = RunTool(args);
        QCOMPARE(english.ExitCode, 0);
        // Locales that write a decimal comma are among these. Such a comma would also split a
        // number into two CSV fields.
        for (const char* lang : {"de_DE.UTF-8", "fr_FR.UTF-8", "ar_EG.UTF-8", "pl_PL.UTF-8"}) {
            const Result translated = RunTool(args, {}, QString::fromLatin1(lang));
            QCOMPARE(translated.ExitCode, 0);
            QVERIFY2(translated.Out == english.Out, lang);
        }
    }

    // Each row breaks one rule, and several stand just outside a limit, such as 11 for the quantum
    // number, 8193 for a side and 21 for the frames. A row with a second mistake could pass for
    // the wrong reason.
    void refusalsExitTwoWithOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"points", "--fast"};
        QTest::newRow("quantum 11") << QStringList{"points", "--quantum", "11"};
        QTest::newRow("quantum 0.4") << QStringList{"png", "-o", "x.png", "--quantum", "0.4"};
        QTest::newRow("negative steps") << QStringList{"png", "-o", "x.png", "--steps", "-3"};
        QTest::newRow("size 0") << QStringList{"points", "--size", "0x281"};
        QTest::newRow("size malformed") << QStringList{"points", "--size", "294*281"};
        QTest::newRow("colour malformed") << QStringList{"png", "-o", "x.png", "--wave", "#red"};
        QTest::newRow("colour name unknown") << QStringList{"png", "-o", "x.png", "--wave", "reddish"};
        QTest::newRow("period 15") << QStringList{"gif", "-o", "x.gif", "--period", "15"};
        QTest::newRow("gif size 8193") << QStringList{"gif", "-o", "x.gif", "--size", "8193x10"};
        QTest::newRow("strip frames 21") << QStringList{"strip", "-o", "x.png", "--frames", "21"};
        // Each frame is within the limit on its own; it is the whole strip, 20 * 2000 + 19 * 6 =
        // 40114 columns, that is too wide.
        QTest::newRow("strip too wide") << QStringList{"strip", "-o", "x.png", "--frames", "20", "--size", "2000x10"};
        QTest::newRow("z 4") << QStringList{"numbers", "--z", "4"};
        QTest::newRow("z for points") << QStringList{"points", "--z", "2"};
        QTest::newRow("quantum for transitions") << QStringList{"transitions", "--quantum", "3"};
        QTest::newRow("output for numbers") << QStringList{"numbers", "-o", "x.csv"};
        QTest::newRow("nothing") << QStringList{};
    }
    void refusalsExitTwoWithOneLine()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        // Runs in the empty directory because the rows name relative files such as x.png. A file
        // made before the refusal would turn up there, and the last check finds it.
        const Result run = RunTool(args, dir.path());
        QCOMPARE(run.ExitCode, 2);
        QVERIFY(run.Out.isEmpty());
        QCOMPARE(run.Err.count('\n'), 1);
        QVERIFY(run.Err.startsWith("zelbrin-render: "));
        QVERIFY(Entries(dir.path()).isEmpty());
    }

    void unwritableOutputExitsOneAndLeavesNothing_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("png") << QStringList{"png"};
        QTest::newRow("gif") << QStringList{"gif"};
        QTest::newRow("strip") << QStringList{"strip", "--frames", "4"};
    }
    void unwritableOutputExitsOneAndLeavesNothing()
    {
        QFETCH(QStringList, command);
        QTemporaryDir dir;
        // "locked" will refuse new files, and "taken" occupies the name of an output. "missing" is
        // deliberately not made.
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        QVERIFY(QDir(dir.path()).mkdir("taken"));
        const QString lockedDir = dir.filePath("locked");
        QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // A target that is a directory cannot be replaced; one in a missing or
        // read-only directory cannot be made. Root may write the read-only one.
        QStringList paths{dir.filePath("missing/dir/out"), dir.filePath("taken")};
        // Tries whether the permissions really hold, rather than asking who runs the test. If the
        // probe can be made, as for root, that case is left out, since the tool would succeed
        // there too.
        if (!QFile(lockedDir + "/probe").open(QIODevice::WriteOnly))
            paths.append(lockedDir + "/out");
        // Removes the probe where it could be made, so that "locked" is empty for the last check;
        // otherwise there is nothing to remove.
        QFile::remove(lockedDir + "/probe");
        for (const QString& path : paths) {
            const Result run = RunTool(command + QStringList{"-o", path});
            QCOMPARE(run.ExitCode, 1);
            QCOMPARE(run.Err.count('\n'), 1);
            QVERIFY(run.Err.startsWith("zelbrin-render: cannot write '" + path.toUtf8() + "'"));
        }
        // Gives back the right to write, so that the temporary directory can be cleared even if
        // something was left in here.
        QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // "missing" must not appear either: the tool may not create the directories that lead to
        // its output.
        QCOMPARE(Entries(dir.path()),
                 (QStringList{"locked", "taken"}));
        QVERIFY(Entries(lockedDir).isEmpty());
        QVERIFY(Entries(dir.filePath("taken")).isEmpty());
    }

    void helpAndVersion()
    {
        // Asking for help or the version is a success, so the text belongs on standard output with
        // status 0, unlike the refusals, which leave standard output empty.
        const Result help = RunTool({"--help"});
        QCOMPARE(help.ExitCode, 0);
        QVERIFY(help.Out.contains("Usage: zelbrin-render"));
        const Result version = RunTool({"--version"});
        QCOMPARE(version.ExitCode, 0);
        QVERIFY(version.Out.startsWith("zelbrin-render "));
    }

    // The help and the messages follow the user's language; English ones
    // stay byte for byte the English texts.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("helpStart");
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<QByteArray>("writeError");  // the C library's reason stays English
        // These texts are compared byte for byte, so rewording a message or its translation means
        // changing it here as well.
        const QByteArray englishWriteError = "zelbrin-render: cannot write 'taken': Is a directory\n";
        const QByteArray germanWriteError = "zelbrin-render: 'taken' kann nicht geschrieben werden: Is a directory\n";
        const QByteArray englishHelp = "Usage: zelbrin-render COMMAND [OPTIONS]\n";
        const QByteArray englishRefusal =
            "zelbrin-render: --size must be WxH with each side from 1 to 8192, not '3' (try 'zelbrin-render --help')\n";
        const QByteArray germanHelp = "Aufruf: zelbrin-render BEFEHL [OPTIONEN]\n";
        const QByteArray germanRefusal =
            "zelbrin-render: --size muss BxH sein, jede Seite von 1 bis 8192, nicht '3' (siehe 'zelbrin-render --help')\n";
        QTest::newRow("C") << "C" << "" << englishHelp << englishRefusal << englishWriteError;
        QTest::newRow("unset") << "" << "" << englishHelp << englishRefusal << englishWriteError;
        QTest::newRow("en_GB") << "en_GB.UTF-8" << "" << englishHelp << englishRefusal << englishWriteError;
        QTest::newRow("LANG de_DE") << "de_DE.UTF-8" << "" << germanHelp << germanRefusal << germanWriteError;
        // The locale itself names no language here, so the German texts can come from LANGUAGE
        // alone.
        QTest::newRow("LANGUAGE de") << "C.UTF-8" << "de" << germanHelp << germanRefusal << germanWriteError;
        QTest::newRow("LANG fr_FR") << "fr_FR.UTF-8" << "" << QByteArray("Usage : zelbrin-render COMMANDE [OPTIONS]\n")
                                    << QByteArray("zelbrin-render: --size doit être LxH avec chaque côté de 1 à 8192, "
                                                  "pas '3' (voir 'zelbrin-render --help')\n")
                                    << QByteArray("zelbrin-render: impossible d’écrire 'taken' : Is a directory\n");
        QTest::newRow("LANG zh_CN") << "zh_CN.UTF-8" << "" << QByteArray("用法：zelbrin-render 命令 [选项]\n")
                                    << QByteArray("zelbrin-render: --size 必须为 宽x高，每边 1 到 8192，而不是 '3'"
                                                  "（请试 'zelbrin-render --help'）\n")
                                    << QByteArray("zelbrin-render: 无法写入 'taken'：Is a directory\n");
    }
    void textsFollowTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QByteArray, helpStart);
        QFETCH(QByteArray, refusal);
        QFETCH(QByteArray, writeError);
        const Result help = RunTool({"--help"}, {}, lang, language);
        QCOMPARE(help.ExitCode, 0);
        QVERIFY2(help.Out.startsWith(helpStart), help.Out.left(80).constData());
        const Result refused = RunTool({"points", "--size", "3"}, {}, lang, language);
        QCOMPARE(refused.ExitCode, 2);
        QCOMPARE(refused.Err, refusal);
        // The output is the relative name "taken", with the directory as working directory, so the
        // message does not contain the temporary path and can be compared whole.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
        const Result unwritable = RunTool({"png", "-o", "taken"}, dir.path(), lang, language);
        QCOMPARE(unwritable.ExitCode, 1);
        QCOMPARE(unwritable.Err, writeError);
    }

    // Every shipped language has the whole help and its own wording of each
    // refusal, and never splits a message over two lines.
    void everyLanguageTranslatesTheTool_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char* lang : {"de_DE", "fr_FR", "es_ES", "pt_BR", "it_IT", "pl_PL", "ar_EG", "zh_CN"})
            QTest::newRow(lang) << QString::fromLatin1(lang) + ".UTF-8";
    }
    void everyLanguageTranslatesTheTool()
    {
        QFETCH(QString, lang);
        // Serves as the measure for the structure below: a translation may differ in words and
        // line breaks, but not in its number of paragraphs.
        const Result englishHelp = RunTool({"--help"});
        const Result help = RunTool({"--help"}, {}, lang);
        QCOMPARE(help.ExitCode, 0);
        QVERIFY(help.Out != englishHelp.Out);
        // The same paragraphs and every option, however each language wraps its lines.
        QCOMPARE(help.Out.count("\n\n"), englishHelp.Out.count("\n\n"));
        for (const char* option : {"--quantum", "--steps", "--size", "--background", "--wave", "--circle", "--period",
                                   "--frames", "--output", "--help", "--version"})
            QVERIFY2(help.Out.contains(option), option);
        // Refusals of different kinds: an unknown option, a missing output, a strip too wide, a
        // value out of range, and options that do not belong to the command. Both runs get the
        // same arguments, so an equal message means that the translation was not used.
        for (const QStringList& args : {QStringList{"points", "--fast"}, QStringList{"png"},
                                        QStringList{"strip", "-o", "x.png", "--frames", "20", "--size", "2000x10"},
                                        QStringList{"numbers", "--z", "4"},
                                        QStringList{"png", "-o", "x.png", "--z", "2"},
                                        QStringList{"transitions", "--size", "3x3"}}) {
            QTemporaryDir dir;
            const Result english = RunTool(args, dir.path());
            const Result translated = RunTool(args, dir.path(), lang);
            QCOMPARE(translated.ExitCode, 2);
            QCOMPARE(translated.Err.count('\n'), 1);
            QVERIFY(translated.Err.startsWith("zelbrin-render: "));
            QVERIFY2(translated.Err != english.Err, translated.Err.constData());
        }
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
        const Result english = RunTool({"png", "-o", "taken"}, dir.path());
        const Result translated = RunTool({"png", "-o", "taken"}, dir.path(), lang);
        QCOMPARE(translated.ExitCode, 1);
        QCOMPARE(translated.Err.count('\n'), 1);
        // The reason from the C library is the same in both, so the difference has to come from
        // the tool's own part of the message.
        QVERIFY2(translated.Err != english.Err, translated.Err.constData());
    }

    // A language we ship only for another territory falls back to it: a
    // Portuguese user gets the Brazilian texts, not English.
    void languageFallsBackWithinItself_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        // A locale whose texts are shipped; its help must come out for the row's own settings,
        // byte for byte.
        QTest::addColumn<QString>("shipped");
        QTest::newRow("pt_PT") << "pt_PT.UTF-8" << "" << "pt_BR.UTF-8";
        QTest::newRow("bare pt") << "pt" << "" << "pt_BR.UTF-8";
        QTest::newRow("zh_TW") << "zh_TW.UTF-8" << "" << "zh_CN.UTF-8";
        QTest::newRow("ar_MA") << "ar_MA.UTF-8" << "" << "ar_EG.UTF-8";
        QTest::newRow("de_CH") << "de_CH.UTF-8" << "" << "de_DE.UTF-8";
        // LANGUAGE may list several languages in order of preference. Swedish is not among those
        // tested as shipped above, so the search has to go on to pt, and from there to the
        // Brazilian texts.
        QTest::newRow("LANGUAGE sv:pt") << "C.UTF-8" << "sv:pt" << "pt_BR.UTF-8";
    }
    void languageFallsBackWithinItself()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QString, shipped);
        const Result help = RunTool({"--help"}, {}, lang, language);
        QCOMPARE(help.ExitCode, 0);
        QCOMPARE(help.Out, RunTool({"--help"}, {}, shipped).Out);
        // Without this, the test would pass if both runs fell back to English.
        QVERIFY(help.Out != RunTool({"--help"}).Out);
    }
};

// Makes a main function with a QCoreApplication, so the tests need no display; QImage works
// without one. The .moc file has to be included because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(RenderToolTest)
#include "RenderToolTest.moc"
