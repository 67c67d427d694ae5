// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-render worksheet as a teacher runs it, read back with poppler's
// tools: the page size asked for, the lesson's questions in the user's
// language, the pictures as vector paths (no raster image in the file, yet
// the orbit's dark blue on the page), and the answer sheet with the worked
// answers where the question sheet leaves room.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>

#include "ToolPictureSupport.h"

namespace {

using Result = zelbrin::test::ToolResult;

// A word on a page and its box, in points from the top left, as pdftotext -bbox gives it.
struct Word {
    QString Text;
    double Left, Top, Right, Bottom;
};

// A poppler tool's standard output, ligatures such as "ﬁ" as their letters.
QByteArray Poppler(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << program << args << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).toUtf8();
}

// The words of a PDF's first page.
QList<Word> WordsOf(const QString& path)
{
    QList<Word> words;
    static const QRegularExpression pattern(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QString page = QString::fromUtf8(Poppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"}));
    for (auto match = pattern.globalMatch(page); match.hasNext();) {
        const auto m = match.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return words;
}

// The first word that is exactly `text`, or one with no text.
Word Find(const QList<Word>& words, const QString& text, double below = -1)
{
    for (const Word& word : words)
        if (word.Text == text && word.Top > below)
            return word;
    return {};
}

}  // namespace

class WorksheetToolTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString Sheet(const QStringList& args, const std::string& lang = "C")
    {
        static int count = 0;
        const QString path = dir_.filePath(QStringLiteral("sheet-%1.pdf").arg(++count));
        const Result run = zelbrin::test::RunToolIn(QStringList{"worksheet", "-o", path} + args, lang);
        if (run.ExitCode != 0 || !run.Err.isEmpty())
            qWarning() << run.ExitCode << run.Err;
        return path;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    }

    void pagesAndQuestions_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("question");
        QTest::newRow("why-whole, A4") << "why-whole" << "" << "595 x 842 pts (A4)" << "How many nodes does the wave have at n = 7?";
        QTest::newRow("numbers, letter") << "numbers" << "letter" << "612 x 792 pts (letter)" << "radius of hydrogen's orbit n = 3";
        QTest::newRow("two-waves, a4") << "two-waves" << "a4" << "595 x 842 pts (A4)" << "mean square of one travelling wave";
        QTest::newRow("spectrum, letter") << "spectrum" << "letter" << "612 x 792 pts (letter)" << "486.1 nm in air";
    }
    void pagesAndQuestions()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, paper);
        QFETCH(QString, size);
        QFETCH(QString, question);
        QStringList args{"--lesson", lesson};
        if (!paper.isEmpty())
            args << "--paper" << paper;
        const QString path = Sheet(args);
        const QByteArray info = Poppler("pdfinfo", {path});
        QVERIFY2(info.contains(("Page size:       " + size).toUtf8()), info);
        QVERIFY2(info.contains("Title:           Worksheet: "), info);
        const QByteArray text = Poppler("pdftotext", {"-layout", path, "-"});
        QVERIFY2(text.simplified().contains(question.toUtf8()), text);
        QVERIFY(text.contains("Predict first, then check in the program."));
        // Vectors: no image in the file, yet the pictures are on the page.
        const QList<QByteArray> images = Poppler("pdfimages", {"-list", path}).trimmed().split('\n');
        QCOMPARE(images.size(), 2);  // the header's two lines, no image
        Poppler("pdftoppm", {"-r", "40", "-png", "-f", "1", "-l", "1", path, dir_.filePath(lesson)});
        const QImage page(QDir(dir_.path()).entryInfoList({lesson + "*.png"}).value(0).filePath());
        QVERIFY(!page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height() / 2; ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    }

    // Under LANGUAGE=de (here LANG) the sheet is German, its numbers with a comma.
    void speaksTheUsersLanguage()
    {
        const QByteArray text = Poppler("pdftotext", {Sheet({"--lesson", "numbers"}, "de_DE.UTF-8"), "-"});
        QVERIFY2(text.contains("Arbeitsblatt: Die Zahlen des Atoms"), text);
        QVERIFY2(text.contains("Wie groß ist der Radius der Wasserstoffbahn n = 3, in nm?"), text);
    }

    void answersFillTheRoom()
    {
        const QByteArray questions = Poppler("pdftotext", {Sheet({"--lesson", "why-whole"}), "-"});
        const QByteArray answers = Poppler("pdftotext", {Sheet({"--lesson", "why-whole", "--answers"}), "-"});
        QVERIFY(questions != answers);
        QVERIFY2(answers.contains("14 nodes: two for each wavelength, 2n."), answers);
        QVERIFY(!questions.contains("14 nodes"));
        QVERIFY(answers.contains("Answers"));
    }

    // What the sheet prints is what its captions say: a hot gas's strip on
    // white paper is not "bright lines on dark"; the numbers sheet's two
    // figures at one n (orbits 1 to 3 to scale, the ladder's jump down from
    // level 3), and no "the ring is not to scale" where there is no ring.
    void captionsTrueToThePrintedPictures()
    {
        const QByteArray spectrum = Poppler("pdftotext", {Sheet({"--lesson", "spectrum"}), "-"}).simplified();
        QVERIFY2(spectrum.contains("a hot gas: light only at its lines"), spectrum);
        QVERIFY2(!spectrum.contains("bright lines on dark"), spectrum);
        const QByteArray numbers = Poppler("pdftotext", {Sheet({"--lesson", "numbers"}), "-"}).simplified();
        QVERIFY2(numbers.contains("orbits n = 1 to 3 at their true sizes"), numbers);
        QVERIFY2(numbers.contains("n = 3: r = 0.4763 nm"), numbers);
        QVERIFY2(numbers.contains("n = 3 → 2: gives off a photon"), numbers);
        QVERIFY2(!numbers.contains("the ring is not to scale"), numbers);
    }

    // Every text of the pictures at least 8 pt: the words above "Predict
    // first" stand at least 8 pt × 1.16 high (DejaVu Sans' ascent and
    // descent, the boxes pdftotext gives), on every sheet.
    void figureTextsAtLeastEightPoints_data()
    {
        QTest::addColumn<QString>("lesson");
        for (const char* lesson : {"why-whole", "numbers", "two-waves", "spectrum"})
            QTest::newRow(lesson) << lesson;
    }
    void figureTextsAtLeastEightPoints()
    {
        QFETCH(QString, lesson);
        const QList<Word> words = WordsOf(Sheet({"--lesson", lesson}));
        const Word name = Find(words, "Name:"), predict = Find(words, "Predict");
        QVERIFY(name.Bottom > 0 && predict.Top > name.Bottom);
        int seen = 0;
        for (const Word& word : words)
            if (word.Top > name.Bottom && word.Bottom < predict.Top) {
                ++seen;
                QVERIFY2(word.Bottom - word.Top >= 8 * 1.16, qPrintable(word.Text + " " + QString::number(word.Bottom - word.Top)));
            }
        QVERIFY(seen > 10);
    }

    // Room to work: more than two rules under each question (three), its
    // choices apart in columns, and in the answers both right signs of L,
    // each with its own working.
    void roomForWorkingChoicesApartAndBothSigns()
    {
        const QString path = Sheet({"--lesson", "why-whole"});
        Poppler("pdftoppm", {"-r", "72", "-gray", "-png", "-f", "1", "-l", "1", path, dir_.filePath("rules")});
        const QImage page(QDir(dir_.path()).entryInfoList({"rules*.png"}).value(0).filePath());
        QVERIFY(!page.isNull());
        // A rule: a row of the rules' grey across most of the text's width.
        int rules = 0;
        bool inRule = false;
        for (int y = 0; y < page.height(); ++y) {
            int grey = 0;
            for (int x = 0; x < page.width(); ++x)
                grey += std::abs(qGray(page.pixel(x, y)) - 0x90) < 0x30;
            const bool rule = grey > page.width() / 2;
            rules += rule && !inRule;
            inRule = rule;
        }
        QCOMPARE(rules, 4 * 3);
        const QList<Word> words = WordsOf(path);
        const Word a = Find(words, "a)"), b = Find(words, "b)"), c = Find(words, "c)");
        QVERIFY(a.Right > 0 && b.Left > a.Right + 80 && c.Left > b.Right + 80);
        QCOMPARE(b.Top, a.Top);
        const QByteArray answers = Poppler("pdftotext", {Sheet({"--lesson", "two-waves", "--answers"}), "-"}).simplified();
        QVERIFY2(answers.contains("L = −4ħ: seen from the front"), answers);
        QVERIFY2(answers.contains("+4ħ is right too with the axis into the screen"), answers);
    }

    // In Arabic the sheet is set right to left: its title, questions and
    // answers end at the right margin, and the first choice stands rightmost.
    void arabicRightToLeft()
    {
        const QString path = Sheet({"--lesson", "spectrum"}, "ar_EG.UTF-8");
        const QByteArray layout = Poppler("pdftotext", {"-bbox-layout", "-f", "1", "-l", "1", path, "-"});
        static const QRegularExpression line(QStringLiteral("<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\""));
        const double right = 595 - 50;
        int atTheRight = 0, atTheLeft = 0;
        for (auto match = line.globalMatch(QString::fromUtf8(layout)); match.hasNext();) {
            const auto m = match.next();
            if (m.captured(2).toDouble() < 300)
                continue;  // the title and the pictures; the questions are below
            atTheRight += std::fabs(m.captured(3).toDouble() - right) < 1.5;
            atTheLeft += std::fabs(m.captured(1).toDouble() - 50) < 1.5;
        }
        QVERIFY2(atTheRight >= 5 && atTheLeft == 0, qPrintable(QStringLiteral("%1 %2").arg(atTheRight).arg(atTheLeft)));
        const QList<Word> words = WordsOf(path);
        const Word a = Find(words, "a)"), b = Find(words, "b)");
        QVERIFY2(a.Left > b.Right, qPrintable(QStringLiteral("a) at %1, b) at %2").arg(a.Left).arg(b.Left)));
    }

    // Each sheet on one page, on A4 and Letter, with and without answers.
    void onePage_data()
    {
        QTest::addColumn<QStringList>("args");
        for (const char* lesson : {"why-whole", "numbers", "two-waves", "spectrum"})
            for (const char* paper : {"a4", "letter"})
                for (const bool answers : {false, true}) {
                    QStringList args{"--lesson", lesson, "--paper", paper};
                    if (answers)
                        args << "--answers";
                    QTest::newRow(qPrintable(args.join(' '))) << args;
                }
    }
    void onePage()
    {
        QFETCH(QStringList, args);
        const QByteArray info = Poppler("pdfinfo", {Sheet(args)});
        QVERIFY2(info.contains("Pages:           1\n"), info);
    }

    void refusals()
    {
        for (const auto& [args, message] : {std::pair{QStringList{"worksheet", "-o", "w.pdf"}, "worksheet needs --lesson"},
                                            std::pair{QStringList{"worksheet", "-o", "w.pdf", "--lesson", "optics"}, "--lesson must be"},
                                            std::pair{QStringList{"worksheet", "-o", "w.pdf", "--lesson", "spectrum", "--paper", "a3"}, "--paper must be a4 or letter"},
                                            std::pair{QStringList{"explore", "-o", "e.png", "--answers"}, "--answers applies to worksheet only"}}) {
            const Result run = zelbrin::test::RunToolIn(args);
            QCOMPARE(run.ExitCode, 2);
            QVERIFY2(run.Err.contains(message), run.Err);
        }
    }
};

QTEST_GUILESS_MAIN(WorksheetToolTest)
#include "WorksheetToolTest.moc"
