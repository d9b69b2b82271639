#include <QClipboard>
#include <QGuiApplication>
// A calculation typed into the entry window shows in the results window exactly what the
// headless program gives for the same case under the school chosen, and names the school; its
// button «لماذا؟ وطريقة الحل» shows the reasons and the working of that case and no other; and the
// fonts the windows name resolve to Arabic fonts that keep the report's digits as written.
#include <QCheckBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "calculation/calculation.h"
#include "report/results_record.h"
#include "ui/application.h"
#include "ui/program.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

ResultsRecord headless(const CaseInput& input, const NumberFormat& format) {
    ResultsRecord record;
    Calculation calculation;
    const auto message = runCalculation(input, calculation, record, format);
    if (message) {
        qFatal("the test case fails a check: %.*s", static_cast<int>(message->size()),
               message->data());
    }
    return record;
}

// The results window holds what the record holds, to the byte; the box shows each line of the
// report as a line of its own. The notice's labels explain the notice of the record, or `note`
// when an earlier case of the run left them shown.
void compareWithRecord(ResultsWindow& window, const ResultsRecord& record,
                       const QString& note = {}) {
    QCOMPARE(window.reportText(), record.report);
    const QString lines = qs(reportBoxLines(record.report));
    QCOMPARE(window.reportBox()->toPlainText(), lines);
    QCOMPARE(window.baseBox()->text(), qs(record.base));
    QCOMPARE(window.awlBox()->text(), qs(record.awl));
    QCOMPARE(noticeNote(window), note.isEmpty() ? noticeNote(record) : note);
}

QStringList itemsOf(const QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row) {
        items << list.item(row)->text();
    }
    return items;
}

// Calculates `input` in the program's entry window and presses the results window's button of
// the reasons and the working.
WhyWindow* reasonsOf(Program& program, const CaseInput& input) {
    typeCase(program.entryWindow(), input);
    if (!program.entryWindow().calculate()) {
        return nullptr;
    }
    QTest::mouseClick(program.resultsWindow().control<QPushButton>("Command3"), Qt::LeftButton);
    return &program.resultsWindow().whyWindow();
}

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void sameAsHeadless_data() {
        QTest::addColumn<CaseInput>("input");
        QTest::addColumn<QString>("separator");
        QTest::newRow("husband and two full sisters, awl to 7")
            << caseOf({"Husband", "FullSister=2"}, "600") << ".";
        QTest::newRow("the same with a decimal comma")
            << caseOf({"Husband", "FullSister=2"}, "600") << ",";
        QTest::newRow("wife and one son, estate 8000")
            << caseOf({"Wife=1", "Son=1"}, "8000") << ".";
        QTest::newRow("father alone takes everything") << caseOf({"Father"}, "900") << ".";
        QTest::newRow("husband and one full sister, no awl")
            << caseOf({"Husband", "FullSister=1"}, "1000") << ".";
        QTest::newRow("wife, mother, father and two daughters, awl to 27")
            << caseOf({"Wife=1", "Mother", "Father", "Daughter=2"}, "2700") << ".";
        QTest::newRow("husband, mother, two daughters, full brother and sister")
            << caseOf({"Husband", "Mother", "Daughter=2", "FullBrother=1", "FullSister=1"}, "1300")
            << ".";
        QTest::newRow("son excludes the brothers")
            << caseOf({"Son=2", "FullBrother=3", "PaternalUncle=1", "Mother"}, "12000") << ".";
        QTest::newRow("four wives and a son's son")
            << caseOf({"Wife=4", "SonsSon=1"}, "1500") << ".";
        QTest::newRow("mother and two daughters, the surplus returned: to 5")
            << caseOf({"Mother", "Daughter=2"}, "1000") << ".";
        QTest::newRow("wife, mother and two daughters, returned and corrected to 40")
            << caseOf({"Wife=1", "Mother", "Daughter=2"}, "1000") << ".";
        QTest::newRow("husband alone: his half and the treasury's line")
            << caseOf({"Husband"}, "1000") << ".";
        // Under each school a case where its position differs from the Hanafi school's (and,
        // for the Maliki and the Shafii schools, from each other's).
        QTest::newRow("Maliki: the grandfather shares with a full brother")
            << inSchool(caseOf({"Grandfather", "FullBrother=1"}, "1200"), School::Maliki) << ".";
        QTest::newRow("Maliki: the Malikiyya, the grandfather takes the remaining third")
            << inSchool(caseOf({"Husband", "Mother", "Grandfather", "MaternalBrother=2",
                                "PaternalBrother=1"},
                               "1800"),
                        School::Maliki)
            << ".";
        QTest::newRow("Shafii: the same case by Zayd's method")
            << inSchool(caseOf({"Husband", "Mother", "Grandfather", "MaternalBrother=2",
                                "PaternalBrother=1"},
                               "1800"),
                        School::Shafii)
            << ".";
        QTest::newRow("Shafii: the shared case, corrected to 18")
            << inSchool(caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}, "1800"),
                        School::Shafii)
            << ".";
        QTest::newRow("Hanbali: the father's mother beside the father")
            << inSchool(caseOf({"Father", "PaternalGrandmother", "Son=1"}, "2400"), School::Hanbali)
            << ".";
    }

    void sameAsHeadless() {
        QFETCH(CaseInput, input);
        QFETCH(QString, separator);
        const NumberFormat format{separator.toStdString()};
        MessageRecorder messages;
        Program program(format);
        program.setQuitAction([] {});
        program.start();
        program.enter();
        EntryWindow& entry = program.entryWindow();
        typeCase(entry, input);

        const CaseInput read = entry.readCaseInput();
        QVERIFY(read.present.items == input.present.items);
        QVERIFY(read.count.items == input.count.items);
        QCOMPARE(read.estate, input.estate);
        QCOMPARE(read.school, input.school);

        QTest::mouseClick(entry.button("Command1"), Qt::LeftButton);
        QVERIFY(messages.messages.empty());
        QVERIFY(program.resultsWindow().isVisible());
        const ResultsRecord expected = headless(input, format);
        QVERIFY(!expected.report.empty());
        compareWithRecord(program.resultsWindow(), expected);
        QCOMPARE(shownSchool(program.resultsWindow()), schoolCaption(input.school));
        // The case tells the schools apart: the Hanafi school's results are others.
        if (input.school != School::Hanafi) {
            QVERIFY(headless(inSchool(input, School::Hanafi), format).report != expected.report);
        }
    }

    // Later cases of the same run: after the way back from the results (with its reset) and
    // after the instructions window's way back (without it), each shows what a freshly started
    // program shows for it, except that the notice's labels, once shown, stay shown with the
    // note of the last notice; and the school named is each case's.
    void laterCasesOfOneRun() {
        const NumberFormat format{"."};
        MessageRecorder messages;
        Program program(format);
        program.setQuitAction([] {});
        program.start();
        program.enter();
        EntryWindow& entry = program.entryWindow();
        ResultsWindow& results = program.resultsWindow();

        const CaseInput awlCase = caseOf({"Husband", "FullSister=2"}, "600");
        typeCase(entry, awlCase);
        program.showInstructions();
        QVERIFY(entry.calculate());
        compareWithRecord(results, headless(awlCase, format));

        // Back through the instructions window: the input is still there; add a mother.
        program.backFromInstructions();
        clickPresence(entry, HeirKind::Mother);
        const CaseInput withMother = caseOf({"Husband", "FullSister=2", "Mother"}, "600");
        QVERIFY(entry.calculate());
        compareWithRecord(results, headless(withMother, format));

        // Back from the results, then a case without a notice: the labels stay shown.
        program.backFromResults();
        const CaseInput noNotice = caseOf({"Wife=1", "Son=1"}, "8000");
        typeCase(entry, noNotice);
        QVERIFY(entry.calculate());
        const ResultsRecord withoutNotice = headless(noNotice, format);
        QVERIFY(noticeNote(withoutNotice).isEmpty());
        compareWithRecord(results, withoutNotice, qs(notes::awl));

        // A return of the surplus under the Hanbali school: the labels explain the return now.
        program.backFromResults();
        const CaseInput returned =
            inSchool(caseOf({"Mother", "Daughter=2"}, "1000"), School::Hanbali);
        typeCase(entry, returned);
        QVERIFY(entry.calculate());
        compareWithRecord(results, headless(returned, format));
        QCOMPARE(noticeNote(results), qs(notes::radd));
        QCOMPARE(shownSchool(results), schoolCaption(School::Hanbali));

        // And after it a case without a notice under the Hanafi school.
        program.backFromResults();
        typeCase(entry, noNotice);
        QVERIFY(entry.calculate());
        compareWithRecord(results, withoutNotice, qs(notes::radd));
        QCOMPARE(shownSchool(results), schoolCaption(School::Hanafi));
        QVERIFY(messages.messages.empty());
    }

    // The reasons' list has one item for each class of each line, in the report's order (a line
    // that speaks for another class carries its reason too, and the public treasury's line why the
    // rest is its), each the class's name and its reason; an excluded class's names the heirs that
    // exclude it. The working's list holds the steps, and the window names the school.
    void reasonsOfTheCase_data() {
        QTest::addColumn<CaseInput>("input");
        QTest::addColumn<QStringList>("heirs");    // in the order of the items
        QTest::addColumn<QStringList>("reasons");  // items shown exactly so
        QTest::addColumn<QStringList>("steps");    // what some steps begin with
        QTest::newRow("the brothers excluded by the son and the father")
            << caseOf({"Father", "Son=1", "FullBrother=2"}, "1200")
            << QStringList{"الأب", "الابن", "الإخوة الأشقاء"}
            << QStringList{"الإخوة الأشقاء: محجوبون بالابن وبالأب"}
            << QStringList{"2. أصل المسألة 6"};
        QTest::newRow("mother, wife, four sons and a daughter: corrected to 216")
            << caseOf({"Wife=1", "Mother", "Son=4", "Daughter=1"}, "1000")
            << QStringList{"الزوجة", "الأم", "الأبناء", "البنت"}
            << QStringList{"البنت: عصبة بالغير مع إخوتها"}
            << QStringList{"4. التصحيح: 24 × 9 = 216", "لكل واحد من الأبناء 34 من 216"};
        QTest::newRow("the maternal sister on the maternal brother's line")
            << caseOf({"Husband", "Mother", "MaternalBrother=1", "MaternalSister=1"}, "1200")
            << QStringList{"الزوج", "الأم", "الأخ لأم", "الأخت لأم"} << QStringList{}
            << QStringList{"2. أصل المسألة 6"};
        QTest::newRow("a husband alone and the public treasury")
            << caseOf({"Husband"}, "1000") << QStringList{"الزوج", "بيت مال المسلمين"}
            << QStringList{"بيت مال المسلمين: ما بقي بعد فرض الزوج، إذ لا عاصب ولا يُرد على "
                           "الزوجين"}
            << QStringList{"لبيت مال المسلمين 1 من 2"};
        QTest::newRow("Maliki: the grandfather's options, decided by the school")
            << inSchool(caseOf({"Wife=1", "Mother", "Grandfather", "FullBrother=2"}, "2400"),
                        School::Maliki)
            << QStringList{"الزوجة", "الأم", "الجد", "الإخوة الأشقاء"}
            << QStringList{"الجد: خُيِّر الجد على مذهب زيد بين المقاسمة 7/36 وثلث الباقي 7/36 "
                           "والسدس 1/6، فأخذ المقاسمة — المذهب المالكي"}
            << QStringList{"4. التصحيح: 12 × 3 = 36"};
    }

    void reasonsOfTheCase() {
        QFETCH(CaseInput, input);
        QFETCH(QStringList, heirs);
        QFETCH(QStringList, reasons);
        QFETCH(QStringList, steps);
        StartedProgram started;
        started.program.enter();
        WhyWindow* why = reasonsOf(started.program, input);
        QVERIFY(why != nullptr);
        QCOMPARE(visibleWindows(started.program), QString("RW"));

        const QStringList items = itemsOf(*why->reasonsList());
        QCOMPARE(items.size(), heirs.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QVERIFY2(items[i].startsWith(heirs[i] + ": ") && items[i].size() > heirs[i].size() + 2,
                     qPrintable(items[i]));
        }
        for (const QString& reason : reasons) {
            QVERIFY2(items.contains(reason), qPrintable(items.join('\n')));
        }
        const QStringList working = itemsOf(*why->workingList());
        for (const QString& step : steps) {
            QVERIFY2(!working.filter(step).isEmpty(), qPrintable(working.join('\n')));
        }
        QCOMPARE(why->control<QLabel>("Label2")->text(), schoolCaption(input.school));
        QVERIFY(started.messages.messages.empty());
    }

    // The boxes of the results are read, not typed into: the base box, the awl box and the
    // report.
    void boxesAreReadOnly() {
        StartedProgram started;
        ResultsWindow& results = started.program.resultsWindow();
        QVERIFY(results.control<QLineEdit>("text1")->isReadOnly());
        QVERIFY(results.control<QLineEdit>("Text3")->isReadOnly());
        QVERIFY(results.control<QPlainTextEdit>("text2")->isReadOnly());
    }

    // «نسخ النتائج» and Ctrl+Shift+C put the case and its division on the clipboard as plain
    // text: the school, the estate, the heirs, each line with its numbers, the base and the
    // notice, and the sum of the amounts.
    void copyTheResults() {
        StartedProgram started;
        started.program.enter();
        QGuiApplication::clipboard()->clear();
        typeCase(started.program.entryWindow(),
                 nasibar::testing::caseOf({"--school", "maliki", "Wife=1", "Mother", "Daughter=2"},
                                          "1000"));
        QVERIFY(started.program.entryWindow().calculate());
        ResultsWindow& results = started.program.resultsWindow();
        QTest::mouseClick(results.control<QPushButton>("Command4"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        for (const char* piece :
             {"المذهب: المذهب المالكي", "مقدار التركة: 1000 دينار",
              "أم: للأم: السدس فرضاً ورداً — السهام 7، النسبة 17.5%، المقدار 175 دينار",
              "أصل المسألة: 24 ورُدّت فصحّت من 40", "مجموع المقادير: 1000 دينار"}) {
            QVERIFY2(copied.contains(QString::fromUtf8(piece)), qPrintable(copied));
        }
        QGuiApplication::clipboard()->clear();
        results.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&results));
        results.control<QPlainTextEdit>("text2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        // A button's shortcut clicks it as a click would be shown: a moment later.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
        QVERIFY(started.messages.messages.empty());
    }

    // The window shows the case of the results and no other: the way back from the results hides
    // and empties it, a later case replaces its reasons and working, and without a case there is
    // nothing to show. It goes with the results when the program ends.
    void reasonsFollowTheResults() {
        StartedProgram started;
        Program& program = started.program;
        program.enter();
        ResultsWindow& results = program.resultsWindow();
        WhyWindow& why = results.whyWindow();
        QVERIFY(results.openWhy() == nullptr);
        QVERIFY(!why.isVisible());

        QVERIFY(reasonsOf(program, caseOf({"Father", "Son=1", "FullBrother=2"}, "1200")));
        why.evidenceToggle()->setChecked(true);
        const QStringList first = itemsOf(*why.reasonsList());
        QVERIFY(!first.filter(QString::fromUtf8("\nالدليل: ")).isEmpty());
        program.backFromResults();
        QCOMPARE(visibleWindows(program), QString("E"));
        QCOMPARE(why.reasonsList()->count(), 0);
        QCOMPARE(why.workingList()->count(), 0);
        QVERIFY(results.openWhy() == nullptr);

        const CaseInput second = caseOf({"Husband", "FullSister=2"}, "600");
        QVERIFY(reasonsOf(program, second));
        QCOMPARE(visibleWindows(program), QString("RW"));
        const PrintedCase printed = printedCase(second, NumberFormat{"."});
        QStringList expected;
        for (const PrintedLine& line : printed.lines) {
            for (const PrintedReason& reason : line.reasons) {
                // The evidence stays shown, as the user left it.
                QVERIFY(!reason.evidence.empty());
                expected << qs(reason.heir + ": " + reason.text + "\n" + printed.evidenceLabel +
                               " " + reason.evidence);
            }
        }
        QCOMPARE(itemsOf(*why.reasonsList()), expected);
        QCOMPARE(why.workingList()->count(), qsizetype(printed.working.size()));

        program.confirmExit();
        QCOMPARE(visibleWindows(program), QString());
        QVERIFY(started.messages.messages.empty());
    }

    // The Windows fonts of the windows resolve to the Arabic fonts of this system.
    void fontSubstitutions_data() {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QStringList>("resolved");
        QTest::newRow("Traditional Arabic") << "Traditional Arabic" << QStringList{"Amiri"};
        QTest::newRow("Simplified Arabic")
            << "Simplified Arabic" << QStringList{"Noto Naskh Arabic UI"};
        QTest::newRow("MS Serif") << "MS Serif" << QStringList{"Noto Naskh Arabic UI"};
        QTest::newRow("Times New Roman")
            << "Times New Roman" << QStringList{"Noto Naskh Arabic UI"};
        QTest::newRow("Tahoma") << "Tahoma" << QStringList{"Noto Sans Arabic UI"};
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << QStringList{"Noto Sans Arabic UI"};
        QTest::newRow("Andalus") << "Andalus" << QStringList{"Cortoba", "Noto Kufi Arabic"};
    }

    void fontSubstitutions() {
        QFETCH(QString, named);
        QFETCH(QStringList, resolved);
        const QString family = QFontInfo(QFont(named)).family();
        QVERIFY2(resolved.contains(family), qPrintable(named + " resolves to " + family));
    }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
