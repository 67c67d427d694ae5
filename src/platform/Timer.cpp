// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include <QTimerEvent>

#include "Application.h"
#include "Desktop.h"

namespace zelbrin::platform {

TTimer::TTimer(QObject* owner) : QObject(owner) {}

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
        timerId_ = 0;
    }
    if (!enabled_ || interval_ <= 0)
        return;
    timerId_ = InjectedFaults().RefuseTimers ? 0 : startTimer(interval_, Qt::PreciseTimer);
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
