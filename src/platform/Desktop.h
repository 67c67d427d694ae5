// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the desktop that block, make noise or fail only on their own
// terms: modal dialogs, the beep, and system refusals. The program uses them
// as they are; a test puts stand-ins in their place so that nothing waits for
// a person and every failure path can be reached.
#include <functional>
#include <optional>
#include <system_error>

class QDialog;

namespace zelbrin::platform {

// Runs a dialog modally and returns its result. Empty means QDialog::exec.
// A stand-in must act on the dialog (accept, reject) and return at once.
using ModalRunner = std::function<int(QDialog&)>;
void SetModalRunner(ModalRunner runner);
int ExecModal(QDialog& dialog);

// The system's default beep. Empty means the desktop's own.
using BeepSink = std::function<void()>;
void SetBeepSink(BeepSink sink);
void Beep();

// Refusals the system may give that cannot be provoked on demand. All off in
// the program. An error code of 0 stands for a refusal the system does not
// describe.
struct Faults {
    bool RefuseTimers = false;
    std::optional<std::error_code> SurfaceCreation;
    bool NoDrawingContext = false;
    std::optional<std::error_code> ClipboardBitmap;
};
Faults& InjectedFaults();

}  // namespace zelbrin::platform
