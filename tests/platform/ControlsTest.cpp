// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as the window's handlers rely on them: the spin edit's value
// and events, the push button's keys, the check box's click, the focus.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "Controls.h"
#include "TestSupport.h"

using namespace zelbrin;
using namespace zelbrin::platform;
using test::ArrowCentre;
using test::Field;

namespace {

// A shown, active window with a button before a spin edit.
struct SpinWindow {
    // Must stay the first member: the two pointers below are initialised with its address. It also
    // owns both controls as their Qt parent, so they are freed with it and must not be deleted by
    // hand.
    QWidget Window;
    TButton* Before = new TButton(&Window, "Before");
    TSpinEdit* Spin = new TSpinEdit(&Window);

    // The range goes in before the value because SetValue clamps to the range in force at that
    // moment. All of this happens before a test attaches a spy, so the setup's own changes are not
    // counted.
    SpinWindow(int minValue, int maxValue, int increment, int value)
    {
        Before->setGeometry(0, 0, 60, 22);
        Spin->setGeometry(70, 0, 60, 22);
        Spin->SetRange(minValue, maxValue);
        Spin->SetIncrement(increment);
        Spin->SetValue(value);
        Window.resize(140, 30);
    }
    // Call it inside QVERIFY before moving the focus or sending keys: hasFocus() holds only in an
    // active window, so a window that failed to activate would make the later checks fail for the
    // wrong reason.
    [[nodiscard]] bool Ready() { return test::ShowActive(Window); }
    // The key is addressed to the window, not to a control, so the focus decides who gets it. Set
    // the focus first.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { test::Key(Window, key, modifiers); }
};

// The spin edit's value, range and step are its own: Qt's members of the
// same meaning cannot be reached through it, so none is called by mistake.
template <class Spin>
concept QtValueMembersReachable =
    requires(Spin& spin) { spin.setValue(1); } || requires(Spin& spin) { spin.setRange(1, 2); } ||
    requires(Spin& spin) { spin.setMinimum(1); } || requires(Spin& spin) { spin.setMaximum(1); } ||
    requires(Spin& spin) { spin.setSingleStep(1); } || requires(const Spin& spin) { spin.value(); } ||
    requires(const Spin& spin) { spin.minimum(); } || requires(const Spin& spin) { spin.maximum(); } ||
    requires(const Spin& spin) { spin.singleStep(); };
// Guards the next assertion against passing for nothing. The concept turns an expression that does
// not compile into false, so a mistake in its wording could make it false for every type, QSpinBox
// included.
static_assert(QtValueMembersReachable<QSpinBox>, "the check itself sees Qt's members where they are public");
// The concept is a chain of alternatives, so it is false only when all of them are out of reach.
// Making a single one public again in TSpinEdit stops the build here.
static_assert(!QtValueMembersReachable<TSpinEdit>, "Qt's value members of TSpinEdit must stay hidden");

}  // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data is not a test:
// it runs first and fills a table, then the slot of the same name without the ending runs once for
// each row, and QFETCH reads the row's columns by name. The streamed values of a row must
// therefore match the addColumn calls in order and type.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // A caption is shown as written, whatever in it looks like markup.
    void aLabelShowsItsCaptionAsWritten_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("a tag") << "<b>n</b> = 4";
        QTest::newRow("an entity") << "a &amp; b";
        QTest::newRow("a line break") << "n<br>= 4";
    }
    void aLabelShowsItsCaptionAsWritten()
    {
        QFETCH(QString, caption);
        QWidget window;
        // Declared after the window so that it is destroyed first and leaves the window's list of
        // children. In the other order the window would try to delete an object that lives on the
        // stack.
        TLabel label(&window, caption);
        QCOMPARE(label.text(), caption);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // Every character takes its room on one line: markup would drop the
        // tags and entities, or break the line.
        const QFontMetrics metrics(label.font());
        // As markup "a &amp; b" would come out as "a & b" and need less room than the caption's
        // own nine characters.
        QCOMPARE_GE(label.sizeHint().width(), metrics.horizontalAdvance(caption));
        // Two font heights leave room for margins round one line, while "n<br>= 4" broken in two
        // would reach the limit.
        QCOMPARE_LT(label.sizeHint().height(), 2 * metrics.height());
    }

    void settingTheValueClampsAndReportsRealChanges_data()
    {
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("changes");
        QTest::newRow("within the range") << 25 << 1000 << 100 << 150 << 150 << 1;
        QTest::newRow("the same value") << 25 << 1000 << 100 << 100 << 100 << 0;
        QTest::newRow("above the maximum") << 25 << 1000 << 100 << 5000 << 1000 << 1;
        // The clamp comes before the comparison: 5000 becomes 1000, which is already shown, so
        // nothing is reported. Comparing the raw 5000 with 1000 would raise a false change.
        QTest::newRow("above, already at the maximum") << 25 << 1000 << 1000 << 5000 << 1000 << 0;
        QTest::newRow("below the minimum") << 1 << 10 << 4 << -3 << 1 << 1;
        // With the minimum equal to the maximum the range sets no limit: -7 is kept as it is and
        // counts as one change from 0.
        QTest::newRow("equal ends do not clamp") << 0 << 0 << 0 << -7 << -7 << 1;
    }
    void settingTheValueClampsAndReportsRealChanges()
    {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, start);
        QFETCH(int, set);
        QFETCH(int, shown);
        QFETCH(int, changes);
        TSpinEdit spin(nullptr);
        spin.SetRange(minValue, maxValue);
        // Set before the handler is connected, so that going to the start value is not taken for a
        // change under test.
        spin.SetValue(start);
        QStringList textAtChange;
        // Keeps the text at the moment of each event rather than just a count, which lets the test
        // prove the order: the field is updated first, the event follows.
        connect(&spin, &TSpinEdit::Change, &spin, [&] { textAtChange << spin.text(); });
        spin.SetValue(set);
        QCOMPARE(spin.Value(), shown);
        QCOMPARE(spin.text(), QString::number(shown));
        QCOMPARE(textAtChange.size(), changes);
        // The list is empty in the rows that expect no change, and front() must not be called on
        // an empty list.
        if (changes)
            QCOMPARE(textAtChange.front(), QString::number(shown));  // raised after the text is shown
    }

    void theValueIsReadFromTheShownText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("a number") << "150" << 150;
        // Only the setter clamps. Reading gives back the number in the field even when it lies
        // outside 25 to 1000.
        QTest::newRow("out of range, not clamped") << "5000" << 5000;
        // Text that is no number reads as the minimum. The row can tell this from the other
        // candidates, since the value before was 100 and a plain failed conversion would give 0.
        QTest::newRow("not a number") << "abc" << 25;
        QTest::newRow("empty") << "" << 25;
    }
    void theValueIsReadFromTheShownText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        TSpinEdit spin(nullptr);
        spin.SetRange(25, 1000);
        spin.SetValue(100);
        // Writes to the inner line edit directly, past SetValue and its clamp, which is the way to
        // get such texts into the field at all.
        Field(spin)->setText(text);
        QCOMPARE(spin.Value(), value);
    }

    // Locales whose digits are not 0-9 change neither what is shown nor the
    // value read back from it.
    void theValueHoldsInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Arabic, Egypt") << "ar_EG";
        QTest::newRow("Persian, Iran") << "fa_IR";
        QTest::newRow("Bangla, Bangladesh") << "bn_BD";
        QTest::newRow("German, thousands grouped") << "de_DE";
    }
    void theValueHoldsInEveryLocale()
    {
        QFETCH(QString, locale);
        const QLocale before;
        // The default locale is changed before the window is built, so that the spin edit is
        // created under the row's locale.
        QLocale::setDefault(QLocale(locale));
        // The default locale is shared by the whole process. A failed check returns from the slot
        // at once, and the guard puts the old locale back on that path too, so later tests do not
        // inherit it.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QVERIFY(QLocale().toString(1234) != QLatin1String("1234"));  // the row's locale is in effect
        // Starting at 975 with a step of 25 makes the Up key land on 1000, the first value with
        // four digits, where German grouping would show "1.000". The three digits of 975 alone
        // could not reveal grouping.
        SpinWindow w(25, 1000, 25, 975);
        QVERIFY(w.Ready());
        QCOMPARE(Field(*w.Spin)->text(), QString("975"));
        QCOMPARE(w.Spin->Value(), 975);
        w.Spin->setFocus();
        w.Key(Qt::Key_Up);
        QCOMPARE(Field(*w.Spin)->text(), QString("1000"));
        QCOMPARE(w.Spin->Value(), 1000);
        w.Key(Qt::Key_Down);
        QCOMPARE(w.Spin->Value(), 975);
    }

    void arrowsAndKeysStepThroughTheSetter_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("changes");
        QTest::newRow("Up key") << "Up key" << 100 << 125 << 1;
        QTest::newRow("Down key") << "Down key" << 100 << 75 << 1;
        QTest::newRow("up arrow") << "up arrow" << 100 << 125 << 1;
        QTest::newRow("down arrow") << "down arrow" << 100 << 75 << 1;
        // At either end of the range a step leaves the value alone, and since nothing changes no
        // event is raised.
        QTest::newRow("Up key at the maximum") << "Up key" << 1000 << 1000 << 0;
        QTest::newRow("up arrow at the maximum") << "up arrow" << 1000 << 1000 << 0;
        QTest::newRow("Down key at the minimum") << "Down key" << 25 << 25 << 0;
        QTest::newRow("down arrow at the minimum") << "down arrow" << 25 << 25 << 0;
        // 990 + 25 is 1015, which is clamped to 1000. The step is shortened, not refused, so it
        // still counts as one change.
        QTest::newRow("a step past the maximum stops at it") << "Up key" << 990 << 1000 << 1;
    }
    void arrowsAndKeysStepThroughTheSetter()
    {
        QFETCH(QString, input);
        QFETCH(int, start);
        QFETCH(int, expected);
        QFETCH(int, changes);
        SpinWindow w(25, 1000, 25, start);
        QVERIFY(w.Ready());
        // The focus starts on the other button, so the spin edit having it after an arrow is
        // pressed shows that the press moved it there.
        w.Before->setFocus();
        QSignalSpy changed(w.Spin, &TSpinEdit::Change);
        QSignalSpy clicked(w.Spin, &TSpinEdit::Click);
        // The ending of the input picks keyboard or mouse, and its first letters pick the
        // direction. The comparison minds case: the key rows start with "Up", the arrow rows with
        // "up".
        if (input.endsWith("key")) {
            w.Spin->setFocus();
            w.Key(input.startsWith("Up") ? Qt::Key_Up : Qt::Key_Down);
        } else {
            QTest::mouseClick(w.Spin, Qt::LeftButton, {}, ArrowCentre(*w.Spin, input.startsWith("up")));
            QVERIFY(w.Spin->hasFocus());  // pressing an arrow takes the focus to the field
        }
        QCOMPARE(w.Spin->Value(), expected);
        QCOMPARE(changed.count(), changes);
        // Stepping is reported through Change alone, also when it is done with the mouse.
        QCOMPARE(clicked.count(), 0);
        // Qt's own spin box normally selects its text after a step, so this has to be prevented
        // and can come back unnoticed.
        QVERIFY(!Field(*w.Spin)->hasSelectedText());
    }

    void typingIsDiscarded_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Plain keys that would edit the text or confirm it are refused with one beep, while the
        // Ctrl shortcuts are swallowed in silence.
        QTest::addColumn<int>("beeps");
        QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("digit") << int(Qt::Key_7) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        // The keypad modifier is part of the row because the keypad's Enter arrives with it, and a
        // test for "no modifiers" would miss that key.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("paste") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("cut") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("clear line") << int(Qt::Key_U) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("undo") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    }
    void typingIsDiscarded()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, beeps);
        SpinWindow w(25, 1000, 25, 100);
        QVERIFY(w.Ready());
        w.Spin->setFocus();
        // A paste that got through would replace the selected "100" with "7". The text differs
        // from the value shown, so it could not pass for an untouched field.
        QGuiApplication::clipboard()->setText("7");
        Field(*w.Spin)->selectAll();  // so that cut and paste would have something to act on
        // Created after the setup and just before the key, so that only beeps caused by this key
        // are counted.
        test::BeepCounter beep;
        QSignalSpy changed(w.Spin, &TSpinEdit::Change);
        w.Key(key, modifiers);
        QCOMPARE(w.Spin->text(), QString("100"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(beep.Count, beeps);
    }

    void onlyAClickOnTheTextIsAClick_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::newRow("click on the text") << "text" << 1;
        QTest::newRow("click on an arrow") << "arrow" << 0;
        // The press alone must not count as a click: it takes a release over the text to complete
        // it.
        QTest::newRow("press on the text, release outside") << "drag out" << 0;
    }
    void onlyAClickOnTheTextIsAClick()
    {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        SpinWindow w(25, 1000, 25, 100);
        QVERIFY(w.Ready());
        QSignalSpy clicked(w.Spin, &TSpinEdit::Click);
        QLineEdit* text = Field(*w.Spin);
        if (gesture == "text") {
            // The mouse goes to the inner line edit here but to the spin edit itself for an arrow,
            // since the text is a child widget that covers only its own part of the control.
            QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        } else if (gesture == "arrow") {
            QTest::mouseClick(w.Spin, Qt::LeftButton, {}, ArrowCentre(*w.Spin, true));
        } else {
            QTest::mousePress(text, Qt::LeftButton, {}, text->rect().center());
            // The point is in the field's own coordinates: a negative x is left of it, and y 40
            // lies below a window 30 high.
            QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(-40, 40));
        }
        QCOMPARE(clicked.count(), clicks);
    }

    void theTextIsNotSelectedOnEntry()
    {
        SpinWindow w(25, 1000, 25, 100);
        QVERIFY(w.Ready());
        w.Before->setFocus();
        // Tab from the button reaches the spin edit because it was created next. A line edit
        // entered by Tab normally selects all its text, which is the behaviour ruled out below.
        w.Key(Qt::Key_Tab);
        QVERIFY(w.Spin->hasFocus());
        QVERIFY(!Field(*w.Spin)->hasSelectedText());
    }

    void aHeldArrowRepeats()
    {
        // Starting at 0 with a step of 1 makes the value equal to the number of steps taken, so
        // the checks below can read it as a count.
        SpinWindow w(0, 1000, 1, 0);
        QVERIFY(w.Ready());
        QElapsedTimer held;
        // Started before the press, so the elapsed time can only overstate how long the arrow has
        // been held. A reading below 380 thus proves that the 400 ms are not over.
        held.start();
        QTest::mousePress(w.Spin, Qt::LeftButton, {}, ArrowCentre(*w.Spin, true));
        // The first step comes with the press itself, not with the release.
        QCOMPARE(w.Spin->Value(), 1);
        QTest::qWait(250);
        if (held.elapsed() < 380) {  // a loaded machine may oversleep past the first repeat
            QCOMPARE(w.Spin->Value(), 1);  // no repeat before 400 ms
        }
        // Four steps are the press and at least three repeats. The long limit allows for a slow
        // machine and costs nothing on a fast one, as the wait ends once the value is reached.
        QTRY_VERIFY_WITH_TIMEOUT(w.Spin->Value() >= 4, 3000);
        QTest::mouseRelease(w.Spin, Qt::LeftButton, {}, ArrowCentre(*w.Spin, true));
        // Read after the release, then compared after a further wait: a repeat timer left running
        // would move the value on.
        const int released = w.Spin->Value();
        QTest::qWait(300);
        QCOMPARE(w.Spin->Value(), released);
    }

    void keysOnAFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The number of extra presses sent as automatic repeats on top of the first one, so 2
        // stands for three presses in all.
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("keyPresses");
        QTest::addColumn<int>("clicks");
        const Qt::KeyboardModifiers none;
        // Enter clicks and is not passed on as a character, whereas Space does both and
        // Shift+Enter only gives its character.
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << 0 << "" << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << "" << 1;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << "\r" << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << 0 << " " << 1;
        QTest::newRow("letter") << int(Qt::Key_A) << none << 0 << "a" << 0;
        QTest::newRow("held letter") << int(Qt::Key_A) << none << 2 << "aaa" << 0;
        // Ctrl leaves the plain letter "a" as the character, not a control code. Alt, in the next
        // row, suppresses the character.
        QTest::newRow("Ctrl+letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << "a" << 0;
        QTest::newRow("Alt+letter, a command") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << "" << 0;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 0 << "" << 0;
        QTest::newRow("arrow") << int(Qt::Key_Right) << none << 0 << "" << 0;
    }
    void keysOnAFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, repeats);
        QFETCH(QString, keyPresses);
        QFETCH(int, clicks);
        QWidget window;
        auto* button = new TButton(&window, "Step");
        // Gives Tab and the arrow key another control to go to, so these rows test keys that have
        // a real use for moving the focus.
        auto* other = new TButton(&window, "Other");
        other->move(0, 30);
        QVERIFY(test::ShowActive(window));
        button->setFocus();
        QString typed;
        connect(button, &TButton::KeyPress, button, [&](QChar c) { typed += c; });
        QSignalSpy clicked(button, &QPushButton::clicked);
        const auto k = static_cast<Qt::Key>(key);
        // Sent through the window's handle, so the key passes Qt's normal route for shortcuts and
        // focus before it reaches the button.
        QTest::keyPress(window.windowHandle(), k, modifiers);
        for (int i = 0; i < repeats; ++i) {
            // A repeat is built by hand because its last argument, the automatic repeat mark, must
            // be true. keyToAscii gives 0 for a key without a character, and the text must then be
            // empty, not a string holding a null character.
            QKeyEvent repeat(QEvent::KeyPress, k, modifiers, QTest::keyToAscii(k) ? QString(QChar(QTest::keyToAscii(k))) : QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
        // The release is needed before counting, as a button pressed with Space clicks when the
        // key comes up.
        QTest::keyRelease(window.windowHandle(), k, modifiers);
        QCOMPARE(typed, keyPresses);
        QCOMPARE(clicked.count(), clicks);
    }

    // A held Space: a key press for each repeat, one click at the release.
    // An X server repeats with a release and a press at the same time, which
    // the toolkit does not always mark as repeats.
    void aHeldSpaceClicksOnceAtTheRelease_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("sameTime");
        QTest::addColumn<int>("clicks");
        // The two flags are separate: the first says whether Qt marks the event as a repeat, the
        // second whether a release and the press after it carry the same timestamp. Either sign is
        // enough to join the presses into one click.
        QTest::newRow("repeats marked by the toolkit") << true << true << 1;
        QTest::newRow("X server repeats, unmarked") << false << true << 1;
        QTest::newRow("three separate presses") << false << false << 3;
    }
    void aHeldSpaceClicksOnceAtTheRelease()
    {
        QFETCH(bool, marked);
        QFETCH(bool, sameTime);
        QFETCH(int, clicks);
        // Short, to keep the test quick, but well below the 60 ms waited further down, so that a
        // release followed by a real pause is settled before the next press.
        TButton::SetSpaceRepeatWait(20);
        // The wait is set on the class, not on one button, so it would carry over into other tests
        // if an early return skipped the reset.
        auto restore = qScopeGuard([] { TButton::SetSpaceRepeatWait(0); });
        QWidget window;
        auto* button = new TButton(&window, "Step");
        QVERIFY(test::ShowActive(window));
        button->setFocus();
        QString typed;
        connect(button, &TButton::KeyPress, button, [&](QChar c) { typed += c; });
        QSignalSpy clicked(button, &QPushButton::clicked);
        // Events are made by hand because the test has to choose both the timestamp and the repeat
        // mark of each one.
        auto send = [&](QEvent::Type type, quint64 time, bool repeat) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, " ", repeat);
            key.setTimestamp(time);
            QApplication::sendEvent(button, &key);
        };
        quint64 time = 1000;
        send(QEvent::KeyPress, time, false);
        // Two rounds give three presses. With equal times they are at 1000, 1040 and 1080, each
        // repeat at the very time of the release before it. In the separate row they are at 1000,
        // 1041 and 1082.
        for (int i = 0; i < 2; ++i) {
            time += 40;
            send(QEvent::KeyRelease, time, marked);
            if (!sameTime) {
                QTest::qWait(60);
                ++time;
            }
            send(QEvent::KeyPress, time, marked);
        }
        // The final release is never marked as a repeat: it is the one that stands for the finger
        // leaving the key.
        send(QEvent::KeyRelease, time + 40, false);
        QCOMPARE(typed, "   ");
        // The click may come only after the wait has run out, so it is polled for. The second look
        // after 60 ms catches a surplus click, which polling alone would miss because it stops at
        // the first match.
        QTRY_COMPARE(clicked.count(), clicks);
        QTest::qWait(60);
        QCOMPARE(clicked.count(), clicks);
    }

    void arrowsMoveTheFocusAmongSiblings_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Right to the next") << "a" << int(Qt::Key_Right) << "b";
        QTest::newRow("Down past a hidden one") << "b" << int(Qt::Key_Down) << "d";
        QTest::newRow("Right wraps round") << "d" << int(Qt::Key_Right) << "a";
        QTest::newRow("Left wraps round") << "a" << int(Qt::Key_Left) << "d";
        QTest::newRow("Up from the check box") << "b" << int(Qt::Key_Up) << "a";
    }
    void arrowsMoveTheFocusAmongSiblings()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QWidget window;
        // Sits in the window but not in the panel. Arrows go round among the children of one
        // parent, so this button must never get the focus.
        auto* outside = new TButton(&window, "outside");
        auto* panel = new TPanel(&window);
        panel->setGeometry(0, 30, 300, 40);
        // The order of creation is the order the arrows follow: a, b, hidden, d. The controls
        // stand in one row, so Up and Down clearly go by that order and not by position.
        QWidget* controls[] = {new TButton(panel, "a"), new TCheckBox(panel, "b"), new TButton(panel, "hidden"),
                               new TButton(panel, "d")};
        const char* names[] = {"a", "b", "hidden", "d"};
        for (int i = 0; i < 4; ++i) {
            controls[i]->setObjectName(names[i]);
            controls[i]->setGeometry(i * 70, 5, 65, 25);
        }
        // Hidden explicitly before the window is shown. Showing a parent does not bring back a
        // child that was hidden this way.
        controls[2]->setVisible(false);
        window.resize(300, 80);
        QVERIFY(test::ShowActive(window));
        panel->findChild<QWidget*>(from)->setFocus();
        test::Key(window, key);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QVERIFY(!outside->hasFocus());
    }

    void hidingTheFocusedControlLeavesNoFocus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("button") << "button";
        QTest::newRow("check box") << "check box";
        QTest::newRow("spin edit") << "spin edit";
    }
    void hidingTheFocusedControlLeavesNoFocus()
    {
        QFETCH(QString, kind);
        QWidget window;
        // Qt normally hands the focus of a hidden widget to the next one in line. This button
        // offers it such a target, without which the check for no focus would prove nothing.
        new TButton(&window, "next in line");
        // The casts give both branches of the conditional the same type, as pointers to two
        // unrelated control classes have no common one.
        QWidget* control = kind == "button"      ? static_cast<QWidget*>(new TButton(&window, "x"))
                           : kind == "check box" ? static_cast<QWidget*>(new TCheckBox(&window, "x"))
                                                 : static_cast<QWidget*>(new TSpinEdit(&window));
        control->move(0, 30);
        QVERIFY(test::ShowActive(window));
        control->setFocus();
        QVERIFY(control->hasFocus());
        control->setVisible(false);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        // Without this check, a window that had lost its activation would also show no focus
        // widget, and the test would pass for the wrong reason.
        QVERIFY(window.isActiveWindow());
    }

    void theCheckBoxSignalsEachChangeOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("checked");
        QTest::newRow("mouse click") << "mouse" << 1 << false;
        QTest::newRow("Space") << "space" << 1 << false;
        QTest::newRow("set from code to a new state") << "code new" << 1 << false;
        QTest::newRow("set from code to its state") << "code same" << 0 << true;
    }
    void theCheckBoxSignalsEachChangeOnce()
    {
        QFETCH(QString, action);
        QFETCH(int, changes);
        QFETCH(bool, checked);
        QWidget window;
        auto* box = new TCheckBox(&window, "Animate");
        // Every row starts from the checked state, set before the handler is connected. A real
        // change therefore ends unchecked with one event, and setting true again gives none.
        box->setChecked(true);
        QVERIFY(test::ShowActive(window));
        box->setFocus();
        QList<bool> seen;
        connect(box, &QCheckBox::toggled, box, [&] { seen << box->isChecked(); });
        // The click lands close to the left edge, on the box itself. Both rows that act from code
        // share the last branch: "code same" passes true, the state already held, and "code new"
        // passes false.
        if (action == "mouse")
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        else if (action == "space")
            test::Key(window, Qt::Key_Space);
        else
            box->setChecked(action == "code same");
        QCOMPARE(seen.size(), changes);
        QCOMPARE(box->isChecked(), checked);
        for (bool state : seen)
            QCOMPARE(state, checked);  // the new state is already shown when the event comes
    }

    // The notice is never seen nor focused; a screen reader finds it as a
    // notification carrying the text last said.
    void theNoticeIsANotificationNeverSeen()
    {
        QWidget window;
        window.resize(100, 100);
        // On the stack after its parent window, for the same order of destruction as the label
        // above.
        TNotice notice(&window);
        QVERIFY(test::ShowActive(window));
        notice.Say(QStringLiteral("Standing wave"));
        QVERIFY(notice.isHidden());
        QCOMPARE(notice.focusPolicy(), Qt::NoFocus);
        QCOMPARE(notice.Text(), QString("Standing wave"));
        // Queried after the text was said, since the interface must report the current text as its
        // name, not the one from creation.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&notice);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(face->text(QAccessible::Name), QString("Standing wave"));
        // A child widget starts at the top left corner, so this is where the notice would turn up
        // if it took part in the window's picture or mouse handling.
        QCOMPARE(window.childAt(0, 0), nullptr);
    }
};

// The class is private to this source file, so the runner is the way in from outside. The moc
// include must stay below the class, because the generated code needs its full definition.
int RunControlsTests(int argc, char** argv) { return zelbrin::test::RunGroup<ControlsTest>(argc, argv); }

#include "ControlsTest.moc"
