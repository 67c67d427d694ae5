// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the Qt tests of the window and its platform layer: the test
// program's entry, stand-ins for the person at the desktop so that no modal
// dialog ever waits and every beep is counted, a system that refuses on
// demand, and the steps every window test takes (show, type a key).
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <optional>
#include <system_error>

#include "Application.h"
#include "Canvas.h"
#include "ColourChooser.h"
#include "Controls.h"
#include "Desktop.h"

// QVERIFY and QCOMPARE for a helper that returns whether it succeeded: a
// failure is recorded and the helper returns false, which its caller checks
// with QVERIFY so that the test stops there.
#define ZELBRIN_REQUIRE(condition) ZELBRIN_REQUIRE2(condition, "")
#define ZELBRIN_REQUIRE2(condition, message)                                                         \
    do {                                                                                             \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, message, __FILE__, __LINE__)) \
            return false;                                                                            \
    } while (false)
#define ZELBRIN_REQUIRE_COMPARE(actual, expected)                                         \
    do {                                                                                  \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__)) \
            return false;                                                                 \
    } while (false)

namespace zelbrin::test {

inline constexpr const char* TestTitle = "Zelbrin Atom";

// Outside a DialogStandIn every modal dialog is a fault of the test: it is
// counted and rejected at once instead of waiting.
inline int& UnexpectedDialogs()
{
    static int count = 0;
    return count;
}

inline void RejectUnexpectedDialogs()
{
    platform::SetModalRunner([](QDialog& dialog) {
        ++UnexpectedDialogs();
        qWarning("unexpected modal dialog: %s", qPrintable(dialog.windowTitle()));
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
}

// While it lives, answers every modal dialog at once and records what it saw:
// message boxes with OK; colour choosers with OK on Choice, or Cancel when
// Choice is empty.
class DialogStandIn {
public:
    struct Box {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons Buttons;
    };

    DialogStandIn()
    {
        platform::SetModalRunner([this](QDialog& dialog) { return Answer(dialog); });
    }
    ~DialogStandIn() { RejectUnexpectedDialogs(); }
    DialogStandIn(const DialogStandIn&) = delete;
    DialogStandIn& operator=(const DialogStandIn&) = delete;

    std::optional<QColor> Choice;
    std::function<void()> WhileOpen;  // runs while a dialog is up, before it is answered

    QList<Box> Boxes;
    QList<QColor> ChooserOpenedOn;

private:
    int Answer(QDialog& dialog)
    {
        if (WhileOpen)
            WhileOpen();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            Boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            return QMessageBox::Ok;
        }
        if (auto* chooser = qobject_cast<platform::TColorChooser*>(&dialog)) {
            ChooserOpenedOn.push_back(chooser->CurrentColor());
            if (Choice) {
                chooser->SetCurrentColor(*Choice);
                chooser->accept();
            } else {
                chooser->reject();
            }
            return chooser->result();
        }
        ++UnexpectedDialogs();
        dialog.reject();
        return QDialog::Rejected;
    }
};

// Counts the beeps given while it lives.
class BeepCounter {
public:
    BeepCounter()
    {
        platform::SetBeepSink([this] { ++Count; });
    }
    ~BeepCounter() { platform::SetBeepSink({}); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int Count = 0;
};

// Never lets a test hang: 10 s after it is made, unless it is gone by
// then, it bites once (closes the open dialog, ends the event loop).
class Watchdog {
public:
    explicit Watchdog(std::function<void()> bite)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this, bite = std::move(bite)] {
            bitten_ = true;
            bite();
        });
        timer_.start(10000);
    }
    bool Bitten() const { return bitten_; }

private:
    QTimer timer_;
    bool bitten_ = false;
};

// While it lives, modal dialogs run for real, in their own event loop: every
// 20 ms `act` is handed the active modal dialog, until it returns true (done);
// a watchdog closes any dialog still open after 10 s.
class RealModalDialogs {
public:
    explicit RealModalDialogs(std::function<bool(QWidget&)> act)
        : watchdog_([] {
              if (QWidget* modal = QApplication::activeModalWidget())
                  modal->close();
          })
    {
        platform::SetModalRunner({});
        QObject::connect(&poll_, &QTimer::timeout, [this, act = std::move(act)] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && act(*modal))
                poll_.stop();
        });
        poll_.start(20);
    }
    ~RealModalDialogs() { RejectUnexpectedDialogs(); }
    RealModalDialogs(const RealModalDialogs&) = delete;
    RealModalDialogs& operator=(const RealModalDialogs&) = delete;

    // Whether a dialog had to be closed because nobody answered it.
    bool TimedOut() const { return watchdog_.Bitten(); }

private:
    Watchdog watchdog_;
    QTimer poll_;
};

// The system calls of the desktop, each refused while its field says so.
class RefusingSystem : public platform::SystemCalls {
public:
    bool RefuseTimers = false;
    // The refusal's error code; 0 stands for one the system does not describe.
    std::optional<std::error_code> SurfaceCreation;
    bool NoDrawingContext = false;
    std::optional<std::error_code> ClipboardImage;

    // Refuses nothing from now on.
    void Allow() { *this = RefusingSystem(); }

    int StartTimer(QObject& owner, int milliseconds) override
    {
        return RefuseTimers ? 0 : SystemCalls::StartTimer(owner, milliseconds);
    }
    std::unique_ptr<Surface> MakeSurface(int width, int height) override
    {
        if (SurfaceCreation)
            throw platform::DesktopError(platform::SystemErrorText(*SurfaceCreation));
        return SystemCalls::MakeSurface(width, height);
    }
    bool DrawingAllowed() override { return !NoDrawingContext; }
    void SetClipboardImage(const QImage& image) override
    {
        if (ClipboardImage)
            throw platform::DesktopError(platform::SystemErrorText(*ClipboardImage));
        SystemCalls::SetClipboardImage(image);
    }
};

// Shows the window and waits until it is the active one.
[[nodiscard]] inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ZELBRIN_REQUIRE(QTest::qWaitForWindowActive(&window));
    return true;
}

// A key pressed and released on the window, as the desktop delivers it: to
// the control with the focus, through the window's shortcuts.
inline void Key(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// The surface as an image of its own (pixels 0xFFRRGGBB).
inline QImage ToImage(const Surface& surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            image.setPixel(x, y, surface.PixelAt(x, y));
    return image;
}

inline bool SamePixels(const QImage& image, const Surface& surface)
{
    return image.convertToFormat(QImage::Format_RGB32) == ToImage(surface);
}

// The centre of a spin edit's up or down arrow button.
inline QPoint ArrowCentre(const platform::TSpinEdit& spin, bool up)
{
    QStyleOptionSpinBox option;
    option.initFrom(&spin);
    option.buttonSymbols = spin.buttonSymbols();
    option.subControls = QStyle::SC_All;
    option.frame = spin.hasFrame();
    return spin.style()
        ->subControlRect(QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &spin)
        .center();
}

// The text field inside a spin edit.
inline QLineEdit* Field(const platform::TSpinEdit& spin) { return spin.findChild<QLineEdit*>(); }

}  // namespace zelbrin::test

namespace zelbrin::test {

template <class Group>
int RunGroup(int argc, char** argv)
{
    Group group;
    return QTest::qExec(&group, argc, argv);
}

using GroupRunner = int (*)(int, char**);

// Sets up our application object as the program does and runs each group of
// tests in turn; non-zero when any failed.
inline int RunWithApplication(int argc, char** argv, std::initializer_list<GroupRunner> groups)
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    platform::TApplication app(argc, argv);
    app.SetTitle(QString::fromUtf8(TestTitle));
    // English texts whatever the machine's language (the translations have tests of their own).
    app.LoadTranslations(QLocale::c());
    RejectUnexpectedDialogs();
    int status = 0;
    for (GroupRunner run : groups)
        status |= run(argc, argv);
    return status;
}

}  // namespace zelbrin::test
