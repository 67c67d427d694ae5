// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktop.h"

#include <QApplication>
#include <QDialog>

namespace zelbrin::platform {

namespace {
ModalRunner modalRunner;
BeepSink beepSink;
Faults faults;
}  // namespace

void SetModalRunner(ModalRunner runner) { modalRunner = std::move(runner); }

int ExecModal(QDialog& dialog)
{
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

Faults& InjectedFaults() { return faults; }

}  // namespace zelbrin::platform
