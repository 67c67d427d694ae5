// SPDX-License-Identifier: GPL-3.0-or-later
// The image control, the clipboard copy, and what they report when the
// system refuses them.
#include <QClipboard>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QtTest>

#include "Clipboard.h"
#include "Desktop.h"
#include "Image.h"
#include "TestSupport.h"

using namespace zelbrin;
using namespace zelbrin::platform;

namespace {

// Counts the paint events a widget receives, and the region they painted.
class PaintCounter : public QObject {
public:
    // The counter does not own the widget. It only sees events from here on, so where it is
    // created in a test decides which paints are counted.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Count;
            // Regions are united over all paint events, so a stray repaint elsewhere stays visible
            // in the result even if a later one is correct.
            Painted += static_cast<QPaintEvent*>(event)->region();
        }
        // False lets the event go on to the widget. Returning true would stop it from painting.
        return false;
    }
};

// A checkerboard with single-pixel squares: any blending of neighbours shows.
void DrawCheckerboard(Canvas& canvas, int width, int height)
{
    canvas.Pen.Mode = PenMode::pmCopy;
    // Each row starts one pixel further along than the row before, at 0 for even and 1 for odd
    // rows, which makes the squares alternate in both directions.
    for (int y = 0; y < height; ++y)
        for (int x = y % 2; x < width; x += 2) {
            canvas.Pen.Color = 0x0000FF;
            canvas.MoveTo(x, y);
            canvas.LineTo(x + 1, y);
        }
}

}  // namespace

// The tests take the picture from its first request through drawing, repainting and scaling to the
// clipboard. Refusals are simulated by a RefusingSystem handed in as an argument, so the real
// system's state does not matter.
class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstCanvasMakesAWhitePictureAtTheControlsSize()
    {
        TImage image(nullptr);
        // The size must be set before the first request for a canvas, since that is when the
        // picture is made and takes the control's size.
        image.resize(37, 23);
        QVERIFY(!image.HasPicture());
        Canvas& canvas = image.PictureCanvas();
        QVERIFY(image.HasPicture());
        QCOMPARE(image.Picture(), Surface(37, 23));  // white
        canvas.Pen.Color = 0x123456;
        // A second request returns the same canvas, not a new one, so the pen set above is still
        // in place.
        QCOMPARE(&image.PictureCanvas(), &canvas);
        QCOMPARE(image.PictureCanvas().Pen.Color, Colour(0x123456));
    }

    // Any number of lines before the next paint cost one repaint, of the box
    // round all of them (the erase and the draw of a step, far apart) and
    // nothing outside it.
    void drawingSchedulesOneRepaintOfTheChangedBox_data()
    {
        QTest::addColumn<QList<QLine>>("lines");
        QTest::addColumn<QRect>("repainted");
        QList<QLine> crossing;
        // Taken modulo 60, i sweeps the width twice: the lines run from (0, 0) to (59, 39), then
        // (1, 0) to (58, 39) and so on. Together their ends span the full 60 by 40 pixels.
        for (int i = 0; i < 120; ++i)
            crossing.append(QLine(i % 60, 0, 59 - i % 60, 39));
        QTest::newRow("lines over the whole picture") << crossing << QRect(0, 0, 60, 40);
        // The smallest and largest coordinates of both lines give the box from (5, 4) to (41, 20).
        // A QRect made of two points includes both corners, so it is 37 wide and 17 high.
        QTest::newRow("two lines far apart") << QList<QLine>{QLine(5, 4, 12, 9), QLine(30, 20, 41, 17)}
                                             << QRect(QPoint(5, 4), QPoint(41, 20));
    }
    void drawingSchedulesOneRepaintOfTheChangedBox()
    {
        QFETCH(QList<QLine>, lines);
        QFETCH(QRect, repainted);
        QWidget window;
        auto* image = new TImage(&window);
        image->setGeometry(0, 0, 60, 40);
        window.resize(60, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Canvas& canvas = image->PictureCanvas();
        // Lets the paints caused by showing the window and creating the picture run out before the
        // counter is attached.
        QTest::qWait(50);
        PaintCounter paints(image);
        canvas.Pen.Color = 0xFF0000;
        for (const QLine& line : lines) {
            canvas.MoveTo(line.x1(), line.y1());
            canvas.LineTo(line.x2(), line.y2());
        }
        // The repaint is scheduled, not immediate, so it is waited for. The extra 50 ms then give
        // a second one the chance to show itself.
        QTRY_COMPARE(paints.Count, 1);
        QTest::qWait(50);
        QCOMPARE(paints.Count, 1);
        QCOMPARE(paints.Painted, QRegion(repainted));
        // Stays last because grab() paints the widget itself and would add to the count.
        QVERIFY(test::SamePixels(image->grab().toImage(), image->Picture()));
    }

    void onADenseScreenEachPixelStaysASharpSquare()
    {
        TImage image(nullptr);
        image.resize(16, 12);
        DrawCheckerboard(image.PictureCanvas(), 16, 12);
        QImage shown(32, 24, QImage::Format_RGB32);
        // At a ratio of 2 the 32 by 24 image stands for 16 by 12 units, the size of the control.
        // Each picture pixel then covers four image pixels: those at x 4 to 5 and y 2 to 3 must
        // all equal picture pixel (2, 1).
        shown.setDevicePixelRatio(2);
        image.render(&shown);
        const Surface& picture = image.Picture();
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(shown.pixel(x, y), picture.PixelAt(x / 2, y / 2));
    }

    void refusedPicturesAreReported_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no surface, described") << "surface ENOMEM" << "Cannot allocate memory";
        // A refusal with an error code of zero is still a refusal. It has no description to show,
        // so the general text is used.
        QTest::newRow("no surface, undescribed") << "surface" << "Out of system resources";
        QTest::newRow("no drawing context") << "drawing" << "Canvas does not allow drawing";
    }
    void refusedPicturesAreReported()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        test::RefusingSystem system;
        if (fault == "surface ENOMEM")
            system.SurfaceCreation = std::make_error_code(std::errc::not_enough_memory);
        else if (fault == "surface")
            system.SurfaceCreation = std::error_code();
        else
            system.NoDrawingContext = true;
        // Declared after the refusing system it is given, so the system outlives the image.
        TImage image(nullptr, system);
        image.resize(10, 10);
        try {
            image.PictureCanvas();
            QFAIL("the refusal was not reported");
        } catch (const DesktopError& e) {
            QCOMPARE(QString(e.what()), message);
        }
        // A refused request must not leave a half-made picture behind: with the refusal lifted,
        // the same image has to deliver a canvas of its full width.
        system.Allow();
        QCOMPARE(image.PictureCanvas().Target().Width(), 10);  // the next request tries again
    }

    void theCopyIsExactAndStaysAsCopied()
    {
        Surface picture(29, 17);
        Canvas canvas(picture);
        canvas.Pen.Color = 0x00FF00;
        canvas.MoveTo(0, 0);
        canvas.LineTo(28, 16);
        CopyToClipboard(picture);
        // A second copy of the picture as it was when it went to the clipboard, taken before the
        // next line changes the original.
        const Surface copied = picture;
        // Continues from the last point, (28, 16), and so alters the picture after the copy.
        // Clipboard data that still shared its pixels would change too.
        canvas.LineTo(0, 16);
        const QImage held = QGuiApplication::clipboard()->image();
        QCOMPARE(held.size(), QSize(29, 17));
        QVERIFY(test::SamePixels(held, copied));
        // Makes sure the extra line really changed the picture, without which the check above
        // could not tell a separate copy from a shared one.
        QVERIFY(!test::SamePixels(held, picture));
    }

    void aFailedCopyLeavesTheClipboardAsItWas_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("described") << int(std::errc::not_enough_memory) << "Cannot allocate memory";
        QTest::newRow("undescribed") << 0 << "Out of system resources";
    }
    void aFailedCopyLeavesTheClipboardAsItWas()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        // Put there first so the test can tell a clipboard left alone from one that was cleared
        // before the copy failed.
        QGuiApplication::clipboard()->setText("held before");
        test::RefusingSystem system;
        // The code 0 of the second row makes an error_code without an error in it, which must
        // still be reported as a failure, in the general words.
        system.ClipboardImage = std::error_code(code, std::generic_category());
        try {
            CopyToClipboard(Surface(5, 5), system);
            QFAIL("the failure was not reported");
        } catch (const DesktopError& e) {
            QCOMPARE(QString(e.what()), message);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("held before"));
    }
};

// Returns the group's result to the caller. As in any source file with a Q_OBJECT class, the moc
// include has to follow the class.
int RunPictureTests(int argc, char** argv) { return zelbrin::test::RunGroup<PictureTest>(argc, argv); }

#include "PictureTest.moc"
