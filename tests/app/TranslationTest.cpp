// SPDX-License-Identifier: GPL-3.0-or-later
// The window in every shipped language: each text translated, each caption
// fitting its control of the fixed layout unsqueezed, the menu bar on one
// line, numbers in the digits the window has always shown, and Arabic laid
// out right to left.
#include <QAbstractButton>
#include <QLibraryInfo>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "FormFixture.h"
#include "ShippedTranslation.h"

using namespace zelbrin;
using namespace zelbrin::platform;
using test::WindowUnderTest;

namespace {

// Width the text of a check box or push button has inside the control.
int TextRoom(QAbstractButton* button)
{
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    QStyleOptionButton option;
    option.initFrom(button);
    // The bevel and the focus frame on either side.
    return button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (auto& t : translators_)
            QCoreApplication::removeTranslator(t.get());
        translators_.clear();
        QLocale::setDefault(QLocale::c());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void everyLanguageFitsTheLayout_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es", "pt_BR", "it", "pl", "ar", "zh_CN"})
            QTest::newRow(language) << language;
    }
    void everyLanguageFitsTheLayout()
    {
        QFETCH(QString, language);
        QVERIFY(Use(language));
        WindowUnderTest w;
        QVERIFY(w.Open());
        TForm1& f = *w.Form;

        // Translated: the caption, the label, the menus.
        QVERIFY(f.windowTitle() != "The Zelbrin Atom");
        QVERIFY(f.Label1->text() != "Quantum Number =");
        QVERIFY(f.Colours1->title() != "Colours");
        QVERIFY(!f.SpinEdit1->accessibleName().isEmpty() && f.SpinEdit1->accessibleName() != "Quantum number");

        // The screen reader's texts too: the summary, the period's caption
        // and unit, the chooser's titles and colour names.
        QVERIFY(!f.Button2->accessibleDescription().startsWith("Standing wave"));
        QVERIFY(!f.Notice1->Text().startsWith("Standing wave"));
        QVERIFY(f.Label2->text() != "Animation period");
        for (const char* title : {"Background colour", "Wavefunction colour", "Circle colour"})
            QVERIFY(QCoreApplication::translate("zelbrin::TForm1", title) != QString(title));
        // Every colour name has its translation (some are spelt as in English).
        const QTranslator& ours = *translators_.front();
        for (const char* name : TColorChooser::BasicColourNames)
            QVERIFY2(!ours.translate("zelbrin::platform::TColorChooser", name).isEmpty(), name);
        for (const char* text : {"empty slot", "%1, %2"})
            QVERIFY2(!ours.translate("zelbrin::platform::TColorChooser", text).isEmpty(), text);

        // Each caption fits its control in the window's own face, unsqueezed.
        const QFontMetrics label(f.Label1->font());
        QCOMPARE_LE(label.horizontalAdvance(f.Label1->text()), f.Label1->contentsRect().width());
        QCOMPARE_LE(label.height(), f.Label1->height() + 1);
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(f.CheckBox1), static_cast<QAbstractButton*>(f.Button1)}) {
            const int needed = QFontMetrics(button->font()).horizontalAdvance(Plain(button->text()));
            QVERIFY2(needed <= TextRoom(button),
                     qPrintable(QString("%1 needs %2 of %3 pixels").arg(button->text()).arg(needed).arg(TextRoom(button))));
        }
        // The menu bar keeps one line, so the client area keeps its place.
        QMenuBar* bar = f.MainMenu1;
        const int top = bar->actionGeometry(f.File1->menuAction()).top();
        for (QMenu* menu : {f.File1, f.Colours1, f.Help1}) {
            const QRect item = bar->actionGeometry(menu->menuAction());
            QCOMPARE(item.top(), top);
            QVERIFY(bar->rect().contains(item));
        }
        QCOMPARE(f.ClientArea()->size(), QSize(298, 329));

        // The numbers keep their digits.
        QCOMPARE(f.SpinEdit1->text(), QString("4"));
        QCOMPARE(f.SpinEdit1->Value(), 4);
        f.SpinEdit1->stepBy(1);
        QCOMPARE(f.SpinEdit1->text(), QString("5"));
        QVERIFY(f.Image1->accessibleDescription().contains("5"));

        // Right to left in Arabic, the layout mirrored; left to right elsewhere.
        const bool rightToLeft = language == "ar";
        QCOMPARE(QGuiApplication::layoutDirection() == Qt::RightToLeft, rightToLeft);
        QCOMPARE(f.Panel4->x(), rightToLeft ? 298 - 2 - 153 : 2);
    }

    // Qt's own texts follow the language: the OK button of a message box.
    void standardButtonsFollowTheLanguage()
    {
        QVERIFY(Use("de"));
        QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("OK"));
        QMessageBox question(QMessageBox::NoIcon, "t", "x", QMessageBox::Cancel);
        QCOMPARE(Plain(question.button(QMessageBox::Cancel)->text()), QString("Abbrechen"));
    }

    // The catalogue picked from those built into the program, for a user's
    // locale: the names under :/i18n read as BASE_language.qm.
    void shippedTranslationServesTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("picked");
        QTest::newRow("German of Austria") << "de_AT" << "zelbrinatom" << "de";
        QTest::newRow("Portuguese of Portugal") << "pt_PT" << "zelbrinatom" << "pt_BR";
        QTest::newRow("Chinese of Taiwan") << "zh_TW" << "zelbrinatom" << "zh_CN";
        QTest::newRow("Arabic of Egypt") << "ar_EG" << "zelbrinatom" << "ar";
        QTest::newRow("English, which has its plurals") << "en_GB" << "zelbrinatom" << "en";
        QTest::newRow("a language not shipped") << "sv_SE" << "zelbrinatom" << "";
        QTest::newRow("a catalogue the window does not carry") << "de_DE" << "zelbrin-render" << "";
    }
    void shippedTranslationServesTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, base);
        QFETCH(QString, picked);
        QCOMPARE(ShippedTranslation(QLocale(locale), base), picked);
    }

private:
    // Installs the program's and Qt's translations for `language`, as the
    // program does for a user of that language; false when one is missing.
    [[nodiscard]] bool Use(const QString& language)
    {
        QLocale::setDefault(QLocale(language));
        for (const auto& [name, dir] : {std::pair{QString("zelbrinatom"), QString(":/i18n")},
                                       std::pair{QString("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}}) {
            auto t = std::make_unique<QTranslator>();
            ZELBRIN_REQUIRE2(t->load(name + "_" + language, dir), qPrintable(name + "_" + language + " is missing"));
            QCoreApplication::installTranslator(t.get());
            translators_.push_back(std::move(t));
        }
        TApplication::FollowLanguageDirection();
        return true;
    }

    std::vector<std::unique_ptr<QTranslator>> translators_;
};

int main(int argc, char** argv)
{
    return zelbrin::test::RunWithApplication(argc, argv, {zelbrin::test::RunGroup<TranslationTest>});
}

#include "TranslationTest.moc"
