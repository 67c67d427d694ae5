// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a display scale other than 100 % (QT_SCALE_FACTOR set by the
// suite): the layout scales, and the picture is drawn natively at the scaled
// size, with 1-pixel lines, rather than magnified.
#include <QClipboard>
#include <QtTest>
#include <cmath>

#include "FormFixture.h"

using namespace zelbrin;
using namespace zelbrin::platform;
using test::WindowUnderTest;

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
            QSKIP("QT_SCALE_FACTOR is not set; the suite runs this at 1.25 and 2");
    }

    void thePictureIsDrawnAtTheScaledSize()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        const qreal ratio = w.Form->Image1->devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(w.Form->Image1->size(), QSize(294, 281));  // the layout is in scaled pixels
        const QSize device(qRound(294 * ratio), qRound(281 * ratio));
        const Surface& picture = w.Picture();
        QCOMPARE(QSize(picture.Width(), picture.Height()), device);
        // The same picture the drawing gives at that size: orbit fitted to
        // it, every line one pixel wide.
        Surface expected(device.width(), device.height());
        Canvas canvas(expected);
        const OrbitViewState state = StateAfterSteps(4, 0, device.width(), device.height());
        FullRedraw(state, canvas);
        QCOMPARE(picture, expected);
        QCOMPARE_GT(state.Radius, 105);  // larger than at 100 %
    }

    // Shown one to one: each screen pixel is one picture pixel.
    void theScreenShowsThePicturePixelForPixel()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        QImage shown = w.Form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        const QImage picture = test::ToImage(w.Picture());
        const int width = std::min(shown.width(), picture.width());
        const int height = std::min(shown.height(), picture.height());
        QCOMPARE_GE(width, picture.width() - 1);
        QCOMPARE_GE(height, picture.height() - 1);
        QCOMPARE(shown.copy(0, 0, width, height), picture.copy(0, 0, width, height));
    }

    void theCopyIsThePictureAtItsSize()
    {
        WindowUnderTest w;
        QVERIFY(w.Open());
        w.Key(Qt::Key_Return);
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(test::SamePixels(copied, w.Picture()));
    }

    void stepsDrawAtTheScaledSize()
    {
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        QVERIFY(w.Steps(3));
        const Surface& picture = w.Picture();
        Surface expected(picture.Width(), picture.Height());
        Canvas canvas(expected);
        FullRedraw(StateAfterSteps(4, 3, picture.Width(), picture.Height()), canvas);
        QCOMPARE(picture, expected);
    }
};

int main(int argc, char** argv)
{
    return zelbrin::test::RunWithApplication(argc, argv, {zelbrin::test::RunGroup<ScaleTest>});
}

#include "ScaleTest.moc"
