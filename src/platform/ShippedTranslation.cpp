// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShippedTranslation.h"

#include <QDir>
#include <string>
#include <vector>

#include "Languages.h"

namespace zelbrin::platform {

QString ShippedTranslation(const QLocale& locale, const QString& base)
{
    std::vector<std::string> wanted;
    for (const QString& name : locale.uiLanguages())
        wanted.push_back(name.toStdString());
    const QString prefix = base + QLatin1Char('_');
    std::vector<std::string> shipped;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        shipped.push_back(file.mid(prefix.size()).chopped(3).toStdString());
    return QString::fromStdString(PickTranslation(wanted, shipped));
}

}  // namespace zelbrin::platform
