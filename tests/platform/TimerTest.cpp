// SPDX-License-Identifier: GPL-3.0-or-later
// The message-loop timer: what a change of its settings does to the ticks.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "Desktop.h"
#include "TestSupport.h"
#include "Timer.h"

using namespace zelbrin;
using platform::TTimer;

namespace {

// Milliseconds from now to the timer's next tick; -1 if none came within `limit`.
qint64 MillisecondsToNextTick(TTimer& timer, int limit = 5000)
{
    QSignalSpy ticks(&timer, &TTimer::Tick);
    QElapsedTimer clock;
    clock.start();
    if (!ticks.wait(limit))
        return -1;
    return clock.elapsed();
}

}  // namespace

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void aRealChangeRestartsAFullPeriod_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("newPeriod");
        QTest::newRow("longer period") << "interval" << 500;
        QTest::newRow("shorter period") << "interval" << 250;
        QTest::newRow("off and on") << "enabled" << 300;
    }
    void aRealChangeRestartsAFullPeriod()
    {
        QFETCH(QString, change);
        QFETCH(int, newPeriod);
        TTimer timer(nullptr);
        timer.SetInterval(300);
        timer.SetEnabled(true);
        QTest::qWait(200);
        if (change == "interval") {
            timer.SetInterval(newPeriod);
        } else {
            timer.SetEnabled(false);
            timer.SetEnabled(true);
        }
        // Precise ticks never come early; the old schedule would tick 100 ms after the change.
        QCOMPARE_GE(MillisecondsToNextTick(timer), newPeriod - 2);
    }

    void settingTheCurrentValueKeepsTheSchedule()
    {
        TTimer timer(nullptr);
        timer.SetInterval(800);
        timer.SetEnabled(true);
        QTest::qWait(400);
        timer.SetInterval(800);
        timer.SetEnabled(true);
        const qint64 wait = MillisecondsToNextTick(timer);
        QVERIFY(wait >= 0);
        QCOMPARE_LT(wait, 700);  // a restart would have put it 800 ms away
    }

    void noTicksWhenDisabledOrWithoutAPeriod_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("disabled") << 50 << false;
        QTest::newRow("period 0") << 0 << true;
    }
    void noTicksWhenDisabledOrWithoutAPeriod()
    {
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        TTimer timer(nullptr);
        timer.SetEnabled(true);
        timer.SetInterval(interval);
        timer.SetEnabled(enabled);
        QVERIFY(!timer.Running());
        QCOMPARE(MillisecondsToNextTick(timer, 300), -1);
    }

    void aRefusalLeavesTheTimerStoppedWithItsNewSettings()
    {
        test::RefusingSystem system;
        TTimer timer(nullptr, system);
        timer.SetInterval(50);
        system.RefuseTimers = true;
        try {
            timer.SetEnabled(true);
            QFAIL("the refusal was not reported");
        } catch (const platform::DesktopError& e) {
            QCOMPARE(QString(e.what()), QString("Not enough timers available"));
        }
        QVERIFY(timer.Enabled());
        QVERIFY(!timer.Running());
        QVERIFY_THROWS_EXCEPTION(platform::DesktopError, timer.SetInterval(75));
        QCOMPARE(timer.Interval(), 75);

        system.RefuseTimers = false;
        timer.SetInterval(40);
        QVERIFY(timer.Running());
        QVERIFY(MillisecondsToNextTick(timer) >= 0);
    }

    // A handler that shows a modal box runs a message loop of its own, in
    // which further ticks fall due: they must not stack up handler on handler.
    void aTickIsNotRaisedWhileItsHandlerRuns()
    {
        TTimer timer(nullptr);
        timer.SetInterval(20);
        int depth = 0, deepest = 0, ticks = 0;
        connect(&timer, &TTimer::Tick, &timer, [&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            if (ticks == 1)
                QTest::qWait(200);  // a nested loop, as under a modal box
            --depth;
        });
        timer.SetEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);
        QCOMPARE(deepest, 1);
    }
};

int RunTimerTests(int argc, char** argv) { return zelbrin::test::RunGroup<TimerTest>(argc, argv); }

#include "TimerTest.moc"
