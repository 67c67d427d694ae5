// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: its title, its message boxes, the error report
// that catches what escapes an event handler, and the end of the program.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QString>
#include <exception>

#include "ShippedTranslation.h"

namespace zelbrin::platform {

// The text of an error box: the message, with a full stop added when its
// last character sorts after ".".
QString ErrorBoxText(const QString& message);

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Installs the program's texts and Qt's own (standard buttons) for the
    // user's language; English when there is none for it.
    void LoadTranslations(const QLocale& locale = QLocale());
    // Right to left when the installed translations say so (Arabic), else
    // left to right; the window reads it when it lays itself out.
    static void FollowLanguageDirection();

    // Caption of error boxes. Deliberately not the display name, which the
    // desktop would append to every window title.
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // A modal box over the active window with one OK button.
    static void MessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon = QMessageBox::NoIcon);

    // The error report: a modal stop box with the title as caption.
    void ShowException(const std::exception& error);
    void HandleException(std::exception_ptr error);

    // Ends the message loop with exit code 0 (does nothing outside it).
    static void Terminate();

    // Last resort for an exception thrown straight from an event handler of
    // a widget: report it rather than let it unwind through the toolkit.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString title_;
};

// QT_SCALE_FACTOR as the window can use it, settled before the application
// object is made. Qt opens no window at all at 0, NaN or a factor in the
// millions, and its widgets paint no smaller than 100 %, so below 1 they would
// be cropped to the shrunken window. Text that is no number is refused too,
// where Qt would ignore it unsaid.
enum class ScaleFactorSetting {
    Usable,    // unset, empty, or a number from 1 to 4: left as it is
    BelowOne,  // from 0.5 to below 1: now set to 1
    Unusable,  // anything else: left as it is, for the caller to refuse
};
ScaleFactorSetting SettleScaleFactor();

// The running application object, or null when there is none of our kind.
TApplication* Application();

// Runs an event handler; an error escaping it goes to the error report and
// never unwinds into the toolkit's event loop.
template <class Handler>
void RunHandler(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        if (TApplication* app = Application())
            app->HandleException(std::current_exception());
    }
}

}  // namespace zelbrin::platform
