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
    const QLatin1String suffix(".qm");
    std::vector<std::string> shipped;
    // Matched by hand: a name filter would bring in the regular expression
    // engine (about half a megabyte of the window's resident memory) for
    // nothing more than a prefix and a suffix.
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
            shipped.push_back(file.mid(prefix.size()).chopped(suffix.size()).toStdString());
    }
    return QString::fromStdString(PickTranslation(wanted, shipped));
}

}  // namespace zelbrin::platform
