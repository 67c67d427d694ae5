// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Desktop.h"

namespace zelbrin::platform {

namespace {
// In English; the error report shows it translated, as it does the desktop's refusals.
constexpr const char* UnknownErrorText = QT_TRANSLATE_NOOP("zelbrin::platform::TApplication", "Unknown error");
}  // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

ScaleFactorSetting SettleScaleFactor()
{
    const QByteArray setting = qgetenv("QT_SCALE_FACTOR");
    if (setting.isEmpty())
        return ScaleFactorSetting::Usable;
    bool number = false;
    const double factor = setting.toDouble(&number);
    if (!number || !std::isfinite(factor) || factor < 0.5 || factor > 4)
        return ScaleFactorSetting::Unusable;
    if (factor >= 1)
        return ScaleFactorSetting::Usable;
    qputenv("QT_SCALE_FACTOR", "1");
    return ScaleFactorSetting::BelowOne;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TApplication::LoadTranslations(const QLocale& locale)
{
    const QString language = ShippedTranslation(locale, QStringLiteral("zelbrinatom"));
    auto* own = new QTranslator(this);
    // The English file holds only the plural forms of the English texts.
    if (own->load(QStringLiteral("zelbrinatom_") + (language.isEmpty() ? QStringLiteral("en") : language),
                  QStringLiteral(":/i18n")))
        installTranslator(own);
    // Qt's own texts in the user's exact language if Qt has it, else in the
    // one our texts fell back to, so that the buttons match the window.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* qt = new QTranslator(this);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtDir) ||
        (!language.isEmpty() && qt->load(QStringLiteral("qtbase_") + language, qtDir)))
        installTranslator(qt);
    FollowLanguageDirection();
}

void TApplication::FollowLanguageDirection()
{
    // Qt's own translations carry the direction under this key.
    const bool rightToLeft = translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void TApplication::MessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, activeWindow());
    ExecModal(box);
}

void TApplication::ShowException(const std::exception& error)
{
    // Our own refusals come translated; any other text is shown as it is.
    MessageBox(ErrorBoxText(tr(error.what())), title_, QMessageBox::Critical);
}

void TApplication::HandleException(std::exception_ptr error)
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            ShowException(e);
        } catch (...) {
            ShowException(std::runtime_error(UnknownErrorText));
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
