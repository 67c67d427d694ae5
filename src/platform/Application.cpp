#include "Application.h"

#include <cstdio>

#include "Desktop.h"

namespace zelbrin::platform {

std::string SystemErrorText(const std::error_code& code)
{
    return code ? code.message() : std::string(OutOfResourcesText);
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TApplication::MessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, activeWindow());
    ExecModal(box);
}

void TApplication::ShowException(const std::exception& error)
{
    MessageBox(ErrorBoxText(QString::fromUtf8(error.what())), title_, QMessageBox::Critical);
}

void TApplication::HandleException(std::exception_ptr error)
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            ShowException(e);
        } catch (...) {
            ShowException(std::runtime_error("Unknown error"));
        }
    } catch (...) {
        // The report itself failed (no memory for the box): say it where we still can.
        std::fputs("zelbrinatom: an error could not be reported\n", stderr);
    }
}

void TApplication::Terminate() { quit(); }

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

TApplication* Application() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

}  // namespace zelbrin::platform
