// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the Qt tests of the window and its platform layer: the test
// program's entry, and stand-ins for the person at the desktop so that no
// modal dialog ever waits and every beep is counted.
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QList>
#include <QMessageBox>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <optional>

#include "Application.h"
#include "Controls.h"
#include "Canvas.h"
#include "Desktop.h"
#include "Dialogs.h"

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

// Ends a test's injected refusals with the test.
struct FaultsReset {
    ~FaultsReset() { platform::InjectedFaults() = {}; }
};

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
