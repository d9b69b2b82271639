// A calculation typed into the entry window shows in the results window exactly what the
// headless program gives for the same case; and the fonts the windows name resolve to Arabic
// fonts that keep the report's digits as written.
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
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
    CaseState state;
    const auto message = runCalculation(input, state, record, format);
    if (message) {
        qFatal("the test case fails a check: %.*s", static_cast<int>(message->size()),
               message->data());
    }
    return record;
}

// The results window holds what the record holds, to the byte; the box shows each line of the
// report as a line of its own.
void compareWithRecord(ResultsWindow& window, const ResultsRecord& record) {
    QCOMPARE(window.reportText(), record.report);
    const QString lines = qs(reportBoxLines(record.report));
    QCOMPARE(window.reportBox()->toPlainText(), lines);
    QCOMPARE(window.baseBox()->text(), qs(record.base));
    QCOMPARE(window.awlBox()->text(), qs(record.awl));
    QCOMPARE(awlLabelsShown(window), record.awlLabelsVisible);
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

        QTest::mouseClick(entry.button("Command1"), Qt::LeftButton);
        QVERIFY(messages.messages.empty());
        QVERIFY(program.resultsWindow().isVisible());
        const ResultsRecord expected = headless(input, format);
        QVERIFY(!expected.report.empty());
        compareWithRecord(program.resultsWindow(), expected);
    }

    // Later cases of the same run: after the way back from the results (with its reset) and
    // after the instructions window's way back (without it), each shows what a freshly started
    // program shows for it, except that the awl labels, once shown, stay shown.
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

        // Back from the results, then a case without awl: the labels stay shown.
        program.backFromResults();
        const CaseInput noAwl = caseOf({"Wife=1", "Son=1"}, "8000");
        typeCase(entry, noAwl);
        QVERIFY(entry.calculate());
        ResultsRecord expected = headless(noAwl, format);
        QVERIFY(!expected.awlLabelsVisible);
        expected.awlLabelsVisible = true;
        compareWithRecord(results, expected);
        QVERIFY(messages.messages.empty());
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
