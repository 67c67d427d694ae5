// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message-loop timer. Ticks come through the event loop of the thread
// that owns it, on a precise system timer, so that a period of 100 ms really
// gives ten ticks a second.
#include <QObject>

#include "Desktop.h"

namespace zelbrin::platform {

class TTimer : public QObject {
    Q_OBJECT
public:
    // Disabled, period 1000 ms; its system timer comes from `system`.
    explicit TTimer(QObject* owner, SystemCalls& system = DesktopSystem());

    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    // Setting the current value does nothing. A real change stops the timer
    // and, when enabled with a period above 0, starts it again, so the next
    // tick is one full period later. Throws DesktopError when the system
    // refuses a timer; the timer then stays stopped with the new settings.
    void SetInterval(int milliseconds);
    void SetEnabled(bool enabled);

    // Whether ticks are coming.
    bool Running() const { return timerId_ != 0; }

signals:
    // Not raised again while a handler of the previous tick still runs (say
    // it shows a modal box): Qt does not re-enter a timer's event, and the
    // ticks that fall due meanwhile are dropped.
    void Tick();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Restart();

    SystemCalls& system_;
    int interval_ = 1000;
    bool enabled_ = false;
    int timerId_ = 0;
};

}  // namespace zelbrin::platform
