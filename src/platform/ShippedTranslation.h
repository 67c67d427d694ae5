// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the translations built into a program serves its user: Qt Core
// only, so that the window and the render tool (which has no widgets) share it.
#include <QLocale>
#include <QString>

namespace zelbrin::platform {

// The suffix of the translation under :/i18n named BASE_suffix.qm that serves
// the locale's languages, falling back within a language (pt_PT to pt_BR);
// empty when the texts stay English.
QString ShippedTranslation(const QLocale& locale, const QString& base);

}  // namespace zelbrin::platform
