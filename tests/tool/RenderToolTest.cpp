// zelbrin-render as a user runs it: exit statuses, output, files.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "OrbitDrawing.h"
#include "Render.h"

using namespace zelbrin;

namespace {

struct Run {
    int ExitCode = -1;
    QByteArray Out, Err;
};

Run RunTool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(ZELBRIN_RENDER), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// The surface after a full redraw and `steps` real animation steps.
Surface Animated(int32_t n, int steps, int32_t width, int32_t height)
{
    OrbitViewState state = InitialState(n);
    Surface surface(width, height);
    Canvas canvas(surface);
    FullRedraw(state, canvas);
    for (int k = 0; k < steps; ++k)
        AnimationStep(state, canvas);
    return surface;
}

}  // namespace

class RenderToolTest : public QObject {
    Q_OBJECT

private slots:
    void pointsMatchTheCore_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("size");
        QTest::newRow("defaults") << 4 << 0 << "294x281";
        QTest::newRow("n1 step 1") << 1 << 1 << "294x281";
        QTest::newRow("n10 after a reduction") << 10 << 45 << "294x281";
        QTest::newRow("large") << 7 << 3 << "8192x4000";
    }
    void pointsMatchTheCore()
    {
        QFETCH(int, n);
        QFETCH(int, steps);
        QFETCH(QString, size);
        const Run run = RunTool({"points", "--quantum", QString::number(n), "--steps", QString::number(steps), "--size", size});
        QCOMPARE(run.ExitCode, 0);
        const QList<QByteArray> lines = run.Out.trimmed().split('\n');
        QCOMPARE(lines.size(), 122);
        QCOMPARE(lines[0], QByteArray("i,x,y"));
        const QStringList wh = size.split('x');
        const WavePoints expected = ComputeWavePoints(tool::StateAfterSteps(n, steps, wh[0].toInt(), wh[1].toInt()));
        for (int i = 0; i < WavePointCount; ++i)
            QCOMPARE(lines[i + 1], QByteArray::number(i) + ',' + QByteArray::number(expected[i].X) + ',' +
                                       QByteArray::number(expected[i].Y));
    }

    void pngIsThePictureAfterTheSteps_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("start") << 4 << 0 << 294 << 281;
        QTest::newRow("n3 step 5, on the circle") << 3 << 5 << 294 << 281;
        QTest::newRow("n9 after two reductions") << 9 << 47 << 120 << 300;
        QTest::newRow("1x1") << 1 << 2 << 1 << 1;
    }
    void pngIsThePictureAfterTheSteps()
    {
        QFETCH(int, n);
        QFETCH(int, steps);
        QFETCH(int, width);
        QFETCH(int, height);
        QTemporaryDir dir;
        const QString path = dir.filePath("wave.png");
        const Run run = RunTool({"png", "-o", path, "--quantum", QString::number(n), "--steps", QString::number(steps),
                                 "--size", QStringLiteral("%1x%2").arg(width).arg(height)});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Err.isEmpty());
        const QImage image(path);
        QCOMPARE(image.size(), QSize(width, height));
        const Surface expected = Animated(n, steps, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(image.pixel(x, y), expected.PixelAt(x, y));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"wave.png"});
    }

    void refusalsExitTwoWithOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"points", "--fast"};
        QTest::newRow("quantum 11") << QStringList{"points", "--quantum", "11"};
        QTest::newRow("negative steps") << QStringList{"png", "-o", "x.png", "--steps", "-3"};
        QTest::newRow("size 0") << QStringList{"points", "--size", "0x281"};
        QTest::newRow("size malformed") << QStringList{"points", "--size", "294*281"};
        QTest::newRow("nothing") << QStringList{};
    }
    void refusalsExitTwoWithOneLine()
    {
        QFETCH(QStringList, args);
        const Run run = RunTool(args);
        QCOMPARE(run.ExitCode, 2);
        QVERIFY(run.Out.isEmpty());
        QCOMPARE(run.Err.count('\n'), 1);
        QVERIFY(run.Err.startsWith("zelbrin-render: "));
    }

    void unwritableOutputExitsOneAndLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        const QString lockedDir = dir.filePath("locked");
        QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        for (const QString& path : {dir.filePath("missing/dir/wave.png"), lockedDir + "/wave.png", dir.path()}) {
            const Run run = RunTool({"png", "-o", path});
            if (path == lockedDir + "/wave.png" && run.ExitCode == 0)
                QSKIP("running as a user who may write anywhere");
            QCOMPARE(run.ExitCode, 1);
            QCOMPARE(run.Err.count('\n'), 1);
            QVERIFY(run.Err.contains("cannot write"));
        }
        QVERIFY(QDir(lockedDir).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void failedWriteKeepsTheOldFile()
    {
        // A target that is a directory cannot be replaced; nothing is left beside it.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("wave.png"));
        const Run run = RunTool({"png", "-o", dir.filePath("wave.png")});
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"wave.png"});
    }

    void helpAndVersion()
    {
        const Run help = RunTool({"--help"});
        QCOMPARE(help.ExitCode, 0);
        QVERIFY(help.Out.contains("Usage: zelbrin-render"));
        const Run version = RunTool({"--version"});
        QCOMPARE(version.ExitCode, 0);
        QVERIFY(version.Out.startsWith("zelbrin-render "));
    }
};

QTEST_GUILESS_MAIN(RenderToolTest)
#include "RenderToolTest.moc"
