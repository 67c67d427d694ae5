// SPDX-License-Identifier: GPL-3.0-or-later
// The application's error report: what escapes a handler is shown in a stop
// box with the application's title, and the program goes on.
#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>
#include <stdexcept>

#include "Application.h"
#include "Desktop.h"
#include "TestSupport.h"

using namespace zelbrin;
using namespace zelbrin::platform;

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void aFullStopEndsTheTextWhenDue_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Out of system resources" << "Out of system resources.";
        QTest::newRow("full stop already") << "Done." << "Done.";
        // The rule compares the last character with the full stop by character code. "?" (63) and
        // "/" (47) are above "." (46) and get one added, while ")" (41) and "-" (45) are below and
        // do not.
        QTest::newRow("question mark sorts after") << "Why?" << "Why?.";
        QTest::newRow("slash sorts after") << "see a/" << "see a/.";
        QTest::newRow("closing parenthesis sorts before") << "failed (twice)" << "failed (twice)";
        QTest::newRow("hyphen sorts before") << "half-" << "half-";
        QTest::newRow("non-ASCII letter") << "Größe" << "Größe.";
        // There is no last character to compare, so an empty message stays empty.
        QTest::newRow("empty") << "" << "";
    }
    void aFullStopEndsTheTextWhenDue()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void anErrorEscapingAHandlerIsReportedAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("text");
        QTest::newRow("standard error") << "runtime" << "Disk on fire.";
        QTest::newRow("desktop refusal") << "desktop" << "Not enough timers available.";
        QTest::newRow("anything else") << "int" << "Unknown error.";
    }
    void anErrorEscapingAHandlerIsReportedAndTheProgramGoesOn()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, text);
        test::DialogStandIn person;
        // The error is caught at the handler's edge: the test goes on past it.
        RunHandler([&] {
            if (thrown == "runtime")
                throw std::runtime_error("Disk on fire");
            if (thrown == "desktop")
                throw DesktopError(NotEnoughTimersText);
            // An int carries no message and is no std::exception, so it must end in the general
            // text instead of passing through RunHandler.
            throw 42;
        });
        // Comes first because a failed comparison leaves the slot, which keeps the lines below
        // from indexing an empty list.
        QCOMPARE(person.Boxes.size(), 1);
        QCOMPARE(person.Boxes[0].Title, QString(test::TestTitle));
        QCOMPARE(person.Boxes[0].Text, text);
        QCOMPARE(person.Boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(person.Boxes[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The box the program really shows: modal, and OK ends it.
    void theRealBoxIsModalAndOkClosesIt()
    {
        QString seenTitle;
        bool wasModal = false;
        test::RealModalDialogs person([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            // Any other modal widget is declined with false. True is returned only once the
            // message box has been answered.
            if (!box)
                return false;
            // Title and modality are copied out before the click, as OK closes the box and it need
            // not exist after RunHandler returns.
            seenTitle = box->windowTitle();
            wasModal = box->isModal();
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        RunHandler([] { throw std::runtime_error("Shown for real"); });
        // Tells a box closed by its button from one that was never answered in time.
        QVERIFY(!person.TimedOut());
        QCOMPARE(seenTitle, QString(test::TestTitle));
        QVERIFY(wasModal);
    }
};

int RunErrorReportTests(int argc, char** argv) { return zelbrin::test::RunGroup<ErrorReportTest>(argc, argv); }

#include "ErrorReportTest.moc"
