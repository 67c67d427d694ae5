// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <new>

namespace zelbrin::platform {

namespace {
// Passes dialogs, beeps and refusable system calls on to Qt, and turns surface failures into
// DesktopError. These two hooks start empty; once set, they divert ExecModal and Beep.
ModalRunner modalRunner;
BeepSink beepSink;
}  // namespace

std::string SystemErrorText(const std::error_code& code)
{
    // The message for code 0 would describe success, which makes no sense in an error report.
    return code ? code.message() : std::string(OutOfResourcesText);
}

int SystemCalls::StartTimer(QObject& owner, int milliseconds)
{
    return owner.startTimer(milliseconds, Qt::PreciseTimer);
}

std::unique_ptr<Surface> SystemCalls::MakeSurface(int width, int height)
{
    try {
        // Callers need to catch only DesktopError; the two memory failures below carry no system
        // code, so they get the fixed text.
        return std::make_unique<Surface>(width, height);
    } catch (const std::system_error& e) {
        throw DesktopError(SystemErrorText(e.code()));
    } catch (const std::bad_alloc&) {
        throw DesktopError(OutOfResourcesText);
    } catch (const std::length_error&) {
        throw DesktopError(OutOfResourcesText);
    }
}

bool SystemCalls::DrawingAllowed() { return true; }

void SystemCalls::SetClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

SystemCalls& DesktopSystem()
{
    // Built on the first call, so static initialisers elsewhere can use it.
    static SystemCalls desktop;
    return desktop;
}

void SetModalRunner(ModalRunner runner) { modalRunner = std::move(runner); }

int ExecModal(QDialog& dialog)
{
    // Calling an empty std::function would throw bad_function_call.
    if (modalRunner)
        return modalRunner(dialog);
    return dialog.exec();
}

void SetBeepSink(BeepSink sink) { beepSink = std::move(sink); }

void Beep()
{
    if (beepSink)
        beepSink();
    else
        QApplication::beep();
}

}  // namespace zelbrin::platform
