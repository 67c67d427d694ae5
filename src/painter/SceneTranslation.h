// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenes' texts in the user's language, from the catalogue built into the
// program as :/i18n/zelbrin-scenes_<lang>.qm and chosen as the program's own
// texts are (falling back within a language); English where none serves.
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "Scene.h"

namespace zelbrin::painter {

class SceneTranslation {
public:
    explicit SceneTranslation(const QLocale& locale = QLocale::system());
    SceneTranslation(const SceneTranslation&) = delete;
    SceneTranslation& operator=(const SceneTranslation&) = delete;

    // The label's text: its pattern translated (a counting text in the form
    // its count takes), its numbers written with the digits 0-9, the
    // language's decimal mark and the real minus sign.
    QString Text(const scenes::Label& label) const;
    // The language that serves ("de", "pt_BR"); empty for English.
    const QString& Language() const { return language_; }

private:
    QTranslator translator_;
    QString language_;
    scenes::NumberStyle numbers_;
};

}  // namespace zelbrin::painter
