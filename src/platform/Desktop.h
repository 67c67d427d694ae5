// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the desktop that block, make noise or fail only on their own
// terms: modal dialogs, the beep, and the system calls that may be refused.
// The program uses them as they are; a test puts stand-ins in their place so
// that nothing waits for a person and every failure path can be reached.
#include <QtGlobal>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Canvas.h"

class QDialog;
class QImage;
class QObject;

namespace zelbrin::platform {

// A refusal by the desktop (no timer, no surface, no drawing context), with
// the text the error report shows.
class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// In English; the error report shows them translated (context zelbrin::platform::TApplication).
inline constexpr const char* NotEnoughTimersText =
    QT_TRANSLATE_NOOP("zelbrin::platform::TApplication", "Not enough timers available");
inline constexpr const char* OutOfResourcesText =
    QT_TRANSLATE_NOOP("zelbrin::platform::TApplication", "Out of system resources");
inline constexpr const char* NoDrawingText =
    QT_TRANSLATE_NOOP("zelbrin::platform::TApplication", "Canvas does not allow drawing");

// The system's description of a failure, or OutOfResourcesText when it
// gives none (code 0).
std::string SystemErrorText(const std::error_code& code);

// The system calls the controls make that the system may refuse, and that
// cannot be made to fail on demand. Each control is handed the one it uses:
// the desktop's unless a test hands it one that refuses.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    // Starts a precise timer for `owner`; 0 when the system refuses one.
    virtual int StartTimer(QObject& owner, int milliseconds);
    // A white surface; throws DesktopError when the system cannot make it.
    virtual std::unique_ptr<Surface> MakeSurface(int width, int height);
    // Whether the system lets a picture be drawn on now; false means no drawing context.
    virtual bool DrawingAllowed();
    // Puts `image` on the clipboard in place of what it held; throws
    // DesktopError, leaving the clipboard as it was, when the system refuses.
    virtual void SetClipboardImage(const QImage& image);
};

// The desktop's own system calls, which the program uses throughout.
SystemCalls& DesktopSystem();

// Runs a dialog modally and returns its result. Empty means QDialog::exec.
// A stand-in must act on the dialog (accept, reject) and return at once.
using ModalRunner = std::function<int(QDialog&)>;
void SetModalRunner(ModalRunner runner);
int ExecModal(QDialog& dialog);

// The system's default beep. Empty means the desktop's own.
using BeepSink = std::function<void()>;
void SetBeepSink(BeepSink sink);
void Beep();

}  // namespace zelbrin::platform
