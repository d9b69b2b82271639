// The printed document of a case: its data (calculation/printed_case.h) against the calculation
// itself, the reasons on the rows of their classes and the evidence quoted once, the PDF read back
// with poppler's tools (pdftotext, pdffonts, pdfinfo) with the reasons and the working in it, and
// the print button of the results window with its preview.
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "calculation/calculation.h"
#include "calculation/printed_case.h"
#include "document/case_document.h"
#include "document/division_chart.h"
#include "report/report.h"
#include "report/results_record.h"
#include "ui/application.h"
#include "ui/program.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

// The calculation of a case on a fresh record, as nasibar-report runs it: the results window's
// boxes, and the report's lines in their pieces.
struct Calculated {
    ResultsRecord record;
    ComposedReport report;
};

Calculated calculated(const CaseInput& input, const NumberFormat& format) {
    Calculated out;
    Calculation calculation;
    if (runCalculation(input, calculation, out.record, format)) {
        qFatal("the test case fails a check");
    }
    out.report = calculation.report;
    return out;
}

// How many persons a ticked class of a case is; the public treasury is one.
int personsOf(const CaseInput& input, std::optional<HeirKind> kind) {
    return kind && catalogueRow(*kind).hasCountBox() ? std::stoi(input.count[*kind]) : 1;
}

// A text as pdftotext gives it, made comparable with the document's own: the letters' contextual
// forms back to the letters (NFKC), without the marks of direction it adds, without the vowel
// marks (which it may set apart from their letter) and without blanks.
QString comparable(const QString& text) {
    QString out = text.normalized(QString::NormalizationForm_KC);
    static const QRegularExpression ignored(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{064B}-\\x{065F}\\x{0670}\\s]"));
    out.remove(ignored);
    return out;
}

QString comparable(const std::string& text) {
    return comparable(QString::fromStdString(text));
}

// The Arabic letters of a text alone, in their order: what pdftotext keeps of a sentence whose
// numbers, marks and punctuation it sets in the order they are seen rather than read.
QString lettersOf(const QString& text) {
    QString letters;
    for (const QChar c : comparable(text)) {
        if (c.unicode() >= 0x0621 && c.unicode() <= 0x064A) {
            letters += c;
        }
    }
    return letters;
}

QString lettersOf(const std::string& text) {
    return lettersOf(QString::fromStdString(text));
}

// What a program of poppler-utils writes on its standard output for `arguments`.
QString popplerOutput(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), run.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(run.readAllStandardOutput());
}

const QDateTime printedAt(QDate(2026, 3, 14), QTime(16, 5));

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    // The document's lines are the report's lines, in its order, with the report's own numbers;
    // the count and the amount for each person are those of the persons the line is for; the
    // totals, the notes and the school are the results window's.
    void documentOfTheCase_data() {
        QTest::addColumn<CaseInput>("input");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QList<int>>("persons");  // for each line with numbers
        QTest::newRow("husband and two full sisters, awl to 7")
            << caseOf({"Husband", "FullSister=2"}) << "." << QList<int>{1, 2};
        QTest::newRow("the same with a decimal comma")
            << caseOf({"Husband", "FullSister=2"}) << "," << QList<int>{1, 2};
        QTest::newRow("son and daughters exclude the brothers and the uncle")
            << caseOf({"Son=1", "Daughter=2", "FullBrother=2", "Mother", "PaternalUncle=1"}, "1200")
            << "." << QList<int>{1, 1, 2};
        QTest::newRow("wife, two daughters, father and mother: base 24, awl to 27")
            << caseOf({"Wife=1", "Daughter=2", "Father", "Mother"}, "2700") << "."
            << QList<int>{1, 1, 1, 2};
        QTest::newRow("the grandmothers' and the maternal siblings' shared thirds")
            << caseOf({"Husband", "PaternalGrandmother", "MaternalGrandmother", "MaternalBrother=2",
                       "MaternalSister=1"})
            << "." << QList<int>{1, 2, 3};
        QTest::newRow("the father alone") << caseOf({"Father"}, "900") << "." << QList<int>{};
        QTest::newRow("three sons alone") << caseOf({"Son=3"}, "5000") << "." << QList<int>{};
        QTest::newRow("full brother and sisters alone together")
            << caseOf({"FullBrother=1", "FullSister=2"}) << "." << QList<int>{};
        QTest::newRow("three wives and a son")
            << caseOf({"Wife=3", "Son=1"}, "2400") << "." << QList<int>{3, 1};
        QTest::newRow("wife, mother and two daughters: the return, corrected to 40")
            << caseOf({"Wife=1", "Mother", "Daughter=2"}, "1000") << "." << QList<int>{1, 1, 2};
        QTest::newRow("a wife alone and the public treasury")
            << caseOf({"Wife=2"}, "1000") << "." << QList<int>{2, 1};
        QTest::newRow("Maliki: the grandfather shares with two full brothers")
            << inSchool(caseOf({"Grandfather", "FullBrother=2"}, "900"), School::Maliki) << "."
            << QList<int>{1, 2};
        QTest::newRow("Shafii: the shared case, the full brother on the maternal third")
            << inSchool(caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}, "1800"),
                        School::Shafii)
            << "." << QList<int>{1, 1, 1, 2};
    }

    void documentOfTheCase() {
        QFETCH(CaseInput, input);
        QFETCH(QString, separator);
        QFETCH(QList<int>, persons);
        const NumberFormat format{separator.toStdString()};
        const PrintedCase printed = printedCase(input, format);
        const Calculated expected = calculated(input, format);
        QVERIFY(!printed.message);

        QCOMPARE(printed.lines.size(), expected.report.lines.size());
        // The report box's lines, "\r\n" before each.
        const QStringList shownLines = qs(expected.record.report).split("\r\n").mid(1);
        QCOMPARE(shownLines.size(), qsizetype(expected.report.lines.size()));
        Fils sum = 0;
        qsizetype numbered = 0;
        std::size_t parts = 0;
        for (std::size_t i = 0; i < printed.lines.size(); ++i) {
            const PrintedLine& line = printed.lines[i];
            const ReportLine& composed = expected.report.lines[i];
            QVERIFY(qsizetype(i) < shownLines.size());
            QVERIFY(shownLines[qsizetype(i)].startsWith(qs(composed.verdict)));
            QCOMPARE(line.kind, composed.kind);
            QCOMPARE(qs(line.verdict), qs(composed.verdict).simplified());
            QCOMPARE(line.withNumbers, composed.withNumbers);
            // The chart's part of a line names its classes as groups.
            std::string groups;
            int linePersons = 0;
            for (const HeirKind kind : line.classes) {
                groups += (groups.empty() ? "" : " و") + groupName(kind, personsOf(input, kind));
                linePersons += personsOf(input, kind);
            }
            if (!line.withNumbers) {
                // A verdict row still names its heir and count; a sole heir's has the whole
                // estate, and each person's part of it.
                QCOMPARE(line.count, std::to_string(linePersons));
                QVERIFY(!line.heir.empty() && line.shares.empty());
                if (line.amount.empty()) {
                    QVERIFY(line.percentage.empty() && line.amountPerPerson.empty());
                    continue;
                }
                const Fils estate = estateFils(input.estate);
                QCOMPARE(line.percentage, std::string("100"));
                QCOMPARE(line.amount, filsText(estate, format));
                QCOMPARE(line.amountPerPerson,
                         filsText(perPersonFils(estate, linePersons), format));
                sum += estate;
                QVERIFY(parts < printed.chart.size());
                QCOMPARE(printed.chart[parts].amount, line.amount);
                QCOMPARE(printed.chart[parts++].heir, groups);
                continue;
            }
            QVERIFY(numbered < persons.size());
            const int count = persons[numbered++];
            QCOMPARE(line.count, std::to_string(count));
            QCOMPARE(line.shares, composed.shares);
            QCOMPARE(line.percentage, composed.percentage);
            QCOMPARE(line.amount, composed.amount);
            if (!composed.amountValue) {
                QVERIFY(line.amountPerPerson.empty());
                continue;
            }
            QCOMPARE(line.amountPerPerson, filsText(perPersonFils(*composed.fils, count), format));
            sum += *composed.fils;
            QVERIFY(parts < printed.chart.size());
            QCOMPARE(printed.chart[parts].amount, composed.amount);
            QCOMPARE(printed.chart[parts++].heir, line.kind ? groups : line.heir);
        }
        QCOMPARE(numbered, persons.size());
        QCOMPARE(parts, printed.chart.size());
        QCOMPARE(printed.amountsSum, parts > 0 ? filsText(sum, format) : std::string());
        QCOMPARE(printed.estate, input.estate);
        QCOMPARE(printed.school, std::string(schoolRow(input.school).arabicName));
        QCOMPARE(printed.base, expected.record.base);
        QCOMPARE(qs(printed.awlNotice), qs(expected.record.awl).simplified());
        // The base's and the terms' notes, then the notice's as the results window explains it.
        QStringList printedNotes;
        for (const std::string& note : printed.notes) {
            printedNotes << qs(note);
        }
        QStringList shownNotes{qs(notes::base), qs(notes::terms)};
        if (const QString note = noticeNote(expected.record); !note.isEmpty()) {
            shownNotes << note;
        }
        QCOMPARE(printedNotes, shownNotes);
    }

    // The picture's key names a class by its persons: one by the caption, two by the dual, more
    // by the plural and their number; a line of two classes names both.
    void groupsAreNamedAsGroups_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("persons");
        QTest::addColumn<QString>("name");
        QTest::newRow("one full sister") << "FullSister" << 1 << "أخت شقيقة";
        QTest::newRow("two full sisters") << "FullSister" << 2 << "أختان شقيقتان";
        QTest::newRow("three full sisters") << "FullSister" << 3 << "الأخوات الشقيقات (3)";
        QTest::newRow("one daughter, the caption's blank tidied") << "Daughter" << 1 << "بنت";
        QTest::newRow("two sons' sons") << "SonsSon" << 2 << "ابنا الابن";
        QTest::newRow("four wives") << "Wife" << 4 << "الزوجات (4)";
        QTest::newRow("the father") << "Father" << 1 << "أب";
    }

    void groupsAreNamedAsGroups() {
        QFETCH(QString, kind);
        QFETCH(int, persons);
        QFETCH(QString, name);
        QCOMPARE(qs(groupName(*heirKindNamed(kind.toStdString()), persons)), name);
    }

    void chartKeyOfSharedLine() {
        const PrintedCase printed = printedCase(
            caseOf({"Husband", "MaternalBrother=2", "MaternalSister=1", "FullSister=2"}, "900"),
            NumberFormat{"."});
        QStringList heirs;
        for (const ChartPart& part : printed.chart) {
            heirs << qs(part.heir);
        }
        QCOMPARE(heirs, (QStringList{"زوج", "أختان شقيقتان", "أخوان لأم وأخت لأم"}));
    }

    // The picture measures the estate above its bar with a solid line as wide as the bar, its
    // ends ticked, and the estate written over it: no broken mark at the bar's edge.
    void estateMeasuredAboveTheBar() {
        const PrintedCase printed =
            printedCase(caseOf({"Husband", "FullSister=2"}, "600"), NumberFormat{"."});
        document::DivisionChart chart(printed, 600, 96, Language::Arabic);
        const QSizeF size = chart.intrinsicSize(nullptr, 0, QTextFormat());
        QImage image(size.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.drawObject(&painter, QRectF(QPointF(0, 0), size), nullptr, 0, QTextFormat());
        painter.end();
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
        // The bar: the first row whose right end has the first part's colour.
        int barTop = 0;
        while (barTop < image.height() && image.pixel(image.width() - 10, barTop) != 0xFF1D6B58) {
            ++barTop;
        }
        QVERIFY(barTop < image.height());
        int measure = -1;
        for (int y = 0; y < barTop && measure < 0; ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                run += dark(x, y) ? 1 : 0;
            }
            if (run >= image.width() - 2) {
                measure = y;
            }
        }
        QVERIFY2(measure > 0, "no solid measure above the bar");
        int written = 0;
        for (int y = 0; y < measure - 2; ++y) {
            for (int x = image.width() / 3; x < 2 * image.width() / 3; ++x) {
                written += dark(x, y) ? 1 : 0;
            }
        }
        QVERIFY(written > 20);
    }

    // Every ticked class is listed in the case and has exactly one row of the table, its own or
    // the one it shares, and its reason on that row; a row's count is the persons of its classes
    // (the public treasury's row, of none, counts one, and has one reason), and its amount for
    // each person times the count gives back its amount. Each evidence is quoted once, for the
    // classes whose reasons rest on it. Over random cases of the entry window under every school.
    void everyTickedClassHasItsRow() {
        std::mt19937 random(20260314);
        const NumberFormat format{"."};
        for (int n = 0; n < 4000; ++n) {
            CaseInput input;
            input.estate = std::to_string(100 + random() % 100000);
            input.school = schoolCatalogue[random() % schoolCount].school;
            for (const HeirKind kind : allHeirKinds) {
                if (random() % 4 != 0) {
                    continue;
                }
                if (kind == HeirKind::Husband && input.present[HeirKind::Wife]) {
                    continue;
                }
                input.present[kind] = true;
                if (catalogueRow(kind).hasCountBox()) {
                    input.count[kind] =
                        std::to_string(1 + random() % (kind == HeirKind::Wife ? 4 : 3));
                }
            }
            const PrintedCase printed = printedCase(input, format);
            if (printed.message) {
                continue;  // nothing ticked
            }
            QVERIFY(!printed.working.empty());
            PerHeir<int> rows{};
            for (const PrintedLine& line : printed.lines) {
                QCOMPARE(line.name == "Treasury", !line.kind);
                QCOMPARE(line.classes.empty(), !line.kind);
                int count = line.kind ? 0 : 1;
                for (const HeirKind kind : line.classes) {
                    ++rows[kind];
                    count += personsOf(input, kind);
                }
                QCOMPARE(line.reasons.size(), line.kind ? line.classes.size() : 1);
                for (std::size_t i = 0; i < line.reasons.size(); ++i) {
                    const PrintedReason& reason = line.reasons[i];
                    QCOMPARE(reason.kind, line.kind ? std::optional(line.classes[i])
                                                    : std::optional<HeirKind>());
                    QVERIFY(!reason.heir.empty() && !reason.text.empty());
                    if (reason.evidence.empty()) {
                        continue;
                    }
                    const auto quoted = std::count_if(
                        printed.evidence.begin(), printed.evidence.end(),
                        [&](const PrintedEvidence& e) { return e.text == reason.evidence; });
                    QCOMPARE(quoted, 1);
                    QVERIFY(std::any_of(printed.evidence.begin(), printed.evidence.end(),
                                        [&](const PrintedEvidence& e) {
                                            return e.text == reason.evidence &&
                                                   e.heirs.find(reason.heir) != std::string::npos;
                                        }));
                }
                QCOMPARE(line.count, std::to_string(count));
                if (line.amountValue) {
                    const double each = std::stod(line.amountPerPerson);
                    // Each person's amount is the line's to the nearest fils.
                    QVERIFY2(std::abs(each * count - *line.amountValue) <=
                                 0.0005 * count + 1e-9 * std::max(1.0, *line.amountValue),
                             line.amountPerPerson.c_str());
                }
            }
            PerHeir<int> listed{};
            for (const PrintedHeir& heir : printed.heirs) {
                ++listed[heir.kind];
                QCOMPARE(heir.count,
                         catalogueRow(heir.kind).hasCountBox() ? input.count[heir.kind] : "1");
            }
            for (const HeirKind kind : allHeirKinds) {
                const int expected = input.present[kind] ? 1 : 0;
                QVERIFY2(rows[kind] == expected && listed[kind] == expected,
                         catalogueRow(kind).name.data());
            }
        }
    }

    void failedCheck() {
        const CaseInput input = caseOf({"Son"}, "600");  // no count
        const PrintedCase printed = printedCase(input, NumberFormat{"."});
        Calculation calculation{};
        ResultsRecord record{};
        const auto message = runCalculation(input, calculation, record, NumberFormat{"."});
        QVERIFY(message);
        QCOMPARE(printed.message.value_or(""), std::string(*message));
        QVERIFY(printed.lines.empty() && printed.heirs.empty());
        QTemporaryDir folder;
        const std::string path = folder.filePath("failed.pdf").toStdString();
        QVERIFY(!document::writeCasePdf(input, NumberFormat{"."}, path));
        QVERIFY(!QFile::exists(QString::fromStdString(path)));
    }

    // The PDF read back: its text holds the heading, the school, the estate, every amount and
    // every amount for each person as the calculation writes them, and the notes, on its first
    // page; the reason of every row, the working's title and steps, and the evidence's title and
    // the classes it is quoted for; every font is embedded, the Arabic ones of the windows among
    // them; A4 pages.
    void pdfReadsBack_data() {
        QTest::addColumn<CaseInput>("input");
        QTest::newRow("husband and two full sisters, estate 600")
            << caseOf({"Husband", "FullSister=2"}, "600");
        QTest::newRow("son and daughters exclude the brothers and the uncle") << caseOf(
            {"Son=1", "Daughter=2", "FullBrother=2", "Mother", "PaternalUncle=1"}, "1200");
        QTest::newRow("Hanbali: the mother and two daughters, the surplus returned")
            << inSchool(caseOf({"Mother", "Daughter=2"}, "1000"), School::Hanbali);
        QTest::newRow("Maliki: a husband alone and the public treasury")
            << inSchool(caseOf({"Husband"}, "1000"), School::Maliki);
    }

    void pdfReadsBack() {
        QFETCH(CaseInput, input);
        const NumberFormat format{"."};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("case.pdf");
        QVERIFY(
            document::writeCasePdf(printedCase(input, format), printedAt, path, format.language));

        // The division itself on the first page; the working and the evidence may go on.
        const QString text = comparable(
            popplerOutput("pdftotext", {"-enc", "UTF-8", "-f", "1", "-l", "1", path, "-"}));
        const QString letters = lettersOf(popplerOutput("pdftotext", {"-enc", "UTF-8", path, "-"}));
        const PrintedCase printed = printedCase(input, format);
        const QLocale arabic(QLocale::Arabic);
        for (const QString& expected :
             {comparable(printed.programName), comparable(printed.subtitle),
              comparable(arabic.monthName(printedAt.date().month())),
              // The year in the figures' digits, as every number of the document.
              comparable(QString::number(printedAt.date().year())),
              comparable(printed.estate + " " + printed.unit),
              comparable(printed.schoolLabel + " " + printed.school)}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in " + text));
        }
        // One kind of digit throughout: the date's are the figures'.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{0660}-\\x{0669}]"))),
                 qPrintable(text));
        for (const std::string& note : printed.notes) {
            QVERIFY2(text.contains(comparable(note)), note.c_str());
        }
        const Calculated expected = calculated(input, format);
        int amounts = 0;
        for (const ReportLine& line : expected.report.lines) {
            if (!line.amountValue) {
                continue;
            }
            const QString amount = comparable(line.amount);
            // In the table and in the picture's key.
            QVERIFY2(text.count(amount) >= 2, qPrintable(amount));
            if (line.kind) {
                const QString each = comparable(
                    filsText(perPersonFils(*line.fils, personsOf(input, line.kind)), format));
                QVERIFY2(text.contains(each), qPrintable(each));
            }
            ++amounts;
        }
        QVERIFY(amounts >= 2);

        for (const PrintedLine& line : printed.lines) {
            for (const PrintedReason& reason : line.reasons) {
                QVERIFY2(letters.contains(lettersOf(reason.text)), reason.text.c_str());
            }
        }
        QVERIFY(letters.contains(lettersOf(printed.workingTitle)));
        QVERIFY(printed.working.size() >= 4);
        for (const std::string& step : printed.working) {
            QVERIFY2(letters.contains(lettersOf(step)), step.c_str());
        }
        QVERIFY(!printed.evidence.empty());
        QVERIFY(letters.contains(lettersOf(printed.evidenceTitle)));
        for (const PrintedEvidence& evidence : printed.evidence) {
            QVERIFY2(letters.contains(lettersOf(evidence.heirs)), evidence.heirs.c_str());
        }

        const QStringList fonts =
            popplerOutput("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        QStringList families;
        for (const QString& row : fonts) {
            const QStringList columns = row.split(' ', Qt::SkipEmptyParts);
            // name, type (two words), encoding, emb, sub, uni, object, generation
            QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == "yes",
                     qPrintable(row));
            families << columns.front();
        }
        for (const char* family : {"NotoSansArabicUI", "NotoNaskhArabicUI", "Cortoba"}) {
            QVERIFY2(!families.filter(family).isEmpty(), qPrintable(families.join(' ')));
        }

        const QString info = popplerOutput("pdfinfo", {path});
        QVERIFY2(info.contains("(A4)"), qPrintable(info));
    }

    // The document reads in the language it was gathered in: from right to left in Arabic, from
    // left to right in English and French (the table's columns, the bar's parts and the lines
    // from the start of the lines on that side), the Latin faces embedded beside the Arabic ones
    // for English and French only.
    void documentInItsLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Arabic") << Language::Arabic;
        QTest::newRow("English") << Language::English;
        QTest::newRow("French") << Language::French;
    }

    void documentInItsLanguage() {
        QFETCH(Language, language);
        const NumberFormat format{".", language};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("case.pdf");
        const PrintedCase printed = printedCase(caseOf({"Husband", "FullSister=2"}, "600"), format);
        QVERIFY(document::writeCasePdf(printed, printedAt, path, language));
        // Each word of the first page with where it stands, from the top.
        const QString words =
            popplerOutput("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">"
            "([^<]*)</word>"));
        struct Placed {
            double x, y;
        };
        std::multimap<QString, Placed> placed;
        for (const QRegularExpressionMatch& match : word.globalMatch(words)) {
            placed.insert(
                {match.captured(3), {match.captured(1).toDouble(), match.captured(2).toDouble()}});
        }
        const double pageWidth = QString(popplerOutput("pdfinfo", {path}))
                                     .section("Page size:", 1)
                                     .section("x", 0, 0)
                                     .toDouble();
        QVERIFY(pageWidth > 0);
        const bool fromRight = language == Language::Arabic;
        // The husband's row: its percentage, and its amount on the same line, after it in the
        // reading order.
        const auto percentage = placed.find("42.857%");
        QVERIFY(percentage != placed.end());
        std::optional<Placed> amount;
        std::optional<Placed> inTheBar;
        for (const auto& [text, at] : placed) {
            if (text == "257.143" && std::abs(at.y - percentage->second.y) < 1) {
                amount = at;
            }
            if (text == "257.143" && (!inTheBar || at.y < inTheBar->y)) {
                inTheBar = at;
            }
        }
        QVERIFY(amount && inTheBar);
        QCOMPARE(amount->x < percentage->second.x, fromRight);
        // The husband's part is the bar's first, at the start of the lines.
        QCOMPARE(inTheBar->x > pageWidth / 2, fromRight);
        // The estate's line of the case starts on that side too.
        const auto estate = placed.find("600");
        QVERIFY(estate != placed.end());
        QCOMPARE(estate->second.x > pageWidth / 2, fromRight);

        static const QRegularExpression latinFace(QStringLiteral("^[A-Z]+\\+Noto(Sans|Serif)-"));
        const QStringList fonts =
            popplerOutput("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
        const bool latin = std::any_of(fonts.begin(), fonts.end(), [](const QString& line) {
            return latinFace.match(line).hasMatch() || line.startsWith("NotoSans-") ||
                   line.startsWith("NotoSerif-");
        });
        QCOMPARE(latin, !fromRight);
    }

    // The print button opens the preview of the document, one page; closing it comes back to the
    // results window with nothing changed.
    void previewOpensAndCloses() {
        StartedProgram started;
        Program& program = started.program;
        program.enter();
        typeCase(program.entryWindow(), caseOf({"Husband", "FullSister=2"}, "600"));
        QTest::mouseClick(program.entryWindow().button("Command1"), Qt::LeftButton);
        ResultsWindow& results = program.resultsWindow();
        const std::string report = results.reportText();
        const QString base = results.baseBox()->text();
        const QString awl = results.awlBox()->text();

        QTest::mouseClick(results.control<QPushButton>("Command2"), Qt::LeftButton);
        auto* preview = results.findChild<QPrintPreviewDialog*>();
        QVERIFY(preview != nullptr);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->windowModality() != Qt::NonModal);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages != nullptr);
        QTRY_COMPARE(pages->pageCount(), 1);

        preview->reject();
        QTRY_VERIFY(results.findChild<QPrintPreviewDialog*>() == nullptr);
        QCOMPARE(visibleWindows(program), QString("R"));
        QCOMPARE(results.reportText(), report);
        QCOMPARE(results.baseBox()->text(), base);
        QCOMPARE(results.awlBox()->text(), awl);
        QVERIFY(started.messages.messages.empty());
    }

    // Before any calculation, and after the way back from the results (whose reset empties the
    // results window), there is nothing to print: the button says so, opens nothing and changes
    // nothing.
    void nothingToPrint() {
        StartedProgram started;
        Program& program = started.program;
        program.enter();
        ResultsWindow& results = program.resultsWindow();
        auto* print = results.control<QPushButton>("Command2");
        const std::vector<std::string> saidOnce{std::string(ui::nothingToPrint)};
        print->click();
        QVERIFY(results.findChild<QPrintPreviewDialog*>() == nullptr);
        QCOMPARE(visibleWindows(program), QString("E"));
        QCOMPARE(started.messages.messages, saidOnce);

        typeCase(program.entryWindow(), caseOf({"Husband", "FullSister=2"}, "600"));
        QVERIFY(program.entryWindow().calculate());
        program.backFromResults();
        started.messages.messages.clear();
        print->click();
        QVERIFY(results.findChild<QPrintPreviewDialog*>() == nullptr);
        QCOMPARE(visibleWindows(program), QString("E"));
        QVERIFY(results.reportText().empty());
        QCOMPARE(started.messages.messages, saidOnce);
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
