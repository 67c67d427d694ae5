// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include <QTimerEvent>

namespace zelbrin::platform {

// Keeps at most one system timer in step with the interval and the enabled flag: each setter
// stores a real change, then Restart replaces the timer, whose events become Tick.
TTimer::TTimer(QObject* owner, SystemCalls& system) : QObject(owner), system_(system) {}

void TTimer::SetInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart()
{
    if (timerId_ != 0) {
        killTimer(timerId_);
        // Cleared before the new start, so Running() is false when disabled, when the period is 0
        // and after a refusal.
        timerId_ = 0;
    }
    if (!enabled_ || interval_ <= 0)
        return;
    timerId_ = system_.StartTimer(*this, interval_);
    if (timerId_ == 0)
        throw DesktopError(NotEnoughTimersText);
}

void TTimer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_) {
        QObject::timerEvent(event);
        return;
    }
    emit Tick();
}

}  // namespace zelbrin::platform
