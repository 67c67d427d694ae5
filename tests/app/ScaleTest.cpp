// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a display scale other than 100 % (QT_SCALE_FACTOR set by the
// suite, from 0.5 to 4, settled as the program settles it): the layout
// scales, every control is drawn whole in the window, and the picture is
// drawn natively at the scaled size, with 1-pixel lines, rather than magnified.
#include <QClipboard>
#include <QPaintEvent>
#include <QtTest>
#include <cmath>
#include <cstdio>

#include "FormFixture.h"

using namespace zelbrin;
using namespace zelbrin::platform;
using test::WindowUnderTest;

namespace {

bool IsFlat(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// The region of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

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
        if (ratio > 1)
            QCOMPARE_GT(state.Radius, 105);  // larger than at 100 %
    }

    // Each control the window shows at start, where the window's own pixels
    // show it: inside the window and not one flat colour. (Qt paints widgets
    // at no less than 100 %, so below it the window was cropped and the top
    // row's controls fell on bare panel.)
    void everyControlIsShownWhole_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Panel2", "Panel4", "Label1", "SpinEdit1", "Panel3", "CheckBox1", "Panel1", "Image1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyControlIsShownWhole()
    {
        QFETCH(QString, name);
        WindowUnderTest w;
        QVERIFY(w.Open());
        const auto* control = w.Form->findChild<QWidget*>(name);
        QVERIFY(control);
        QVERIFY(control->isVisible());
        const QRect logical(control->mapTo(w.Form.get(), QPoint()), control->size());
        QVERIFY(w.Form->rect().contains(logical));
        const QImage window = w.Form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = window.devicePixelRatio();
        const QRect device(QPoint(qCeil(logical.x() * ratio), qCeil(logical.y() * ratio)),
                           QPoint(qFloor((logical.right() + 1) * ratio) - 1, qFloor((logical.bottom() + 1) * ratio) - 1));
        QVERIFY(QRect(QPoint(), window.size()).contains(device));
        const QImage shown = window.copy(device);
        QVERIFY2(!IsFlat(shown),
                 qPrintable(name + QStringLiteral(" shows as one flat colour")));
        if (control == w.Form->Image1) {
            // The picture itself, give or take a pixel of rounding at the edges.
            const QImage picture = test::ToImage(w.Picture());
            const QImage middle = picture.copy(picture.rect().adjusted(2, 2, -2, -2));
            bool found = false;
            for (int dy = 0; dy <= 4 && !found; ++dy)
                for (int dx = 0; dx <= 4 && !found; ++dx)
                    found = window.copy(device.topLeft().x() + dx, device.topLeft().y() + dy, middle.width(),
                                        middle.height()) == middle;
            QVERIFY2(found, "the window does not show the picture at its place");
        }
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

    // A step repaints only the box its drawing changed: at this scale the box
    // still covers every picture pixel the step changed.
    void aStepRepaintsEveryPixelItChanged()
    {
        WindowUnderTest w;
        QVERIFY(w.OpenStepping());
        QTest::qWait(100);  // the first paints are over
        const Surface before = w.Picture();
        PaintRecorder recorder(w.Form->Image1);
        QVERIFY(w.Steps(1));
        QTRY_VERIFY(!recorder.Painted.isEmpty());
        QVERIFY(recorder.Painted.boundingRect() != w.Form->Image1->rect());
        const Surface& after = w.Picture();
        const qreal ratio = w.Form->Image1->devicePixelRatioF();
        int changed = 0;
        for (int y = 0; y < after.Height(); ++y)
            for (int x = 0; x < after.Width(); ++x) {
                if (after.PixelAt(x, y) == before.PixelAt(x, y))
                    continue;
                ++changed;
                const QRect shown = QRectF(x / ratio, y / ratio, 1 / ratio, 1 / ratio).toAlignedRect();
                if (!(QRegion(shown) - recorder.Painted).isEmpty())
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed but was not repainted").arg(x).arg(y)));
            }
        QCOMPARE_GT(changed, 0);
    }
};

int main(int argc, char** argv)
{
    // As the program does before it makes its application object.
    if (SettleScaleFactor() == ScaleFactorSetting::Unusable) {
        std::fputs("scale_tests: QT_SCALE_FACTOR is not a scale the window can use\n", stderr);
        return 1;
    }
    return zelbrin::test::RunWithApplication(argc, argv, {zelbrin::test::RunGroup<ScaleTest>});
}

#include "ScaleTest.moc"
