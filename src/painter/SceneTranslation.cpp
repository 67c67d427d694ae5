// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneTranslation.h"

#include <cmath>
#include <string>
#include <vector>

#include "ShippedTranslation.h"

namespace zelbrin::painter {

namespace {
// Puts a label into the user's language. The constructor settles the language, loads its catalogue
// and picks the number style; Text then looks up the label's pattern and fills in its numbers, or
// takes the English text when no translation is found.
const QString CatalogueBase = QStringLiteral("zelbrin-scenes");
}  // namespace

SceneTranslation::SceneTranslation(const QLocale& locale)
    : language_(platform::ShippedTranslation(locale, CatalogueBase))
{
    // Clearing the language when the load fails makes the number style below English too, so words
    // and numbers agree.
    if (!language_.isEmpty() && !translator_.load(CatalogueBase + QLatin1Char('_') + language_, QStringLiteral(":/i18n")))
        language_.clear();
    numbers_ = scenes::NumberStyleFor(language_.isEmpty() ? std::string_view("en") : language_.toStdString());
}

QString SceneTranslation::Text(const scenes::Label& label) const
{
    const std::string pattern(scenes::TextPattern(label.Text));
    const bool plural = scenes::IsPlural(label.Text) && !label.Args.empty();
    // -1 tells QTranslator that there is no count. A plural goes by its first argument, rounded:
    // 1.6 takes the form for 2.
    const int count = plural ? static_cast<int>(std::lround(label.Args.front().Value)) : -1;
    QString translated;
    if (!language_.isEmpty())
        translated = translator_.translate(scenes::TextContext, pattern.c_str(), nullptr, count);
    std::vector<std::string> args;
    for (const scenes::TextArg& arg : label.Args)
        args.push_back(scenes::FormatNumber(arg, numbers_));
    if (translated.isEmpty())
        return QString::fromStdString(scenes::EnglishText(label.Text, label.Args, numbers_));
    return QString::fromStdString(scenes::FillPattern(translated.toStdString(), args));
}

}  // namespace zelbrin::painter
