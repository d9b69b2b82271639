// The window flow: which windows each button and each title-bar close leaves visible.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/checks.h"
#include "ui/application.h"
#include "ui/program.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

// The same button name means something else in each window, so the form decides what is pressed:
// "Command1" enters from the title window, calculates in the entry window, goes back from the
// results and says yes in the exit confirmation.
void press(Form& form, std::string_view button) {
    QTest::mouseClick(form.control<QPushButton>(button), Qt::LeftButton);
}

}  // namespace

// Each test clicks through real windows and then compares the string of visibleWindows. That
// string follows the fixed order T, E, R, I, X, W and not the order of opening, so an expected
// value must be written "ER" even when the results were there first.
class WindowFlowTest : public QObject {
    Q_OBJECT

  private:
    // Held by pointer so that every test, and every row of a data-driven test, gets a new program,
    // and so that a test can drop it early.
    std::unique_ptr<StartedProgram> started_;

    // Valid only while started_ holds a program, so it must not be called after a reset.
    Program& program() { return started_->program; }

    // The typical case, typed into the entry window and calculated.
    void calculateTypicalCase() {
        // The husband's half and the two sisters' two thirds are 3 and 4 parts of 6, so the case
        // also goes through the awl, from 6 to 7.
        typeCase(program().entryWindow(), caseOf({"Husband", "FullSister=2"}, "600"));
        press(program().entryWindow(), "Command1");
    }

  private slots:
    void initTestCase() { prepareApplication(); }

    // By now cleanup has destroyed the previous program. That order matters, because each
    // MessageRecorder puts back the sink it found: two overlapping ones released oldest first
    // would leave the wrong sink installed.
    void init() { started_ = std::make_unique<StartedProgram>(); }
    void cleanup() { started_.reset(); }

    // With the program's own way to end: answering yes to the exit confirmation, while the
    // results, their reasons and the print preview are open, leaves the event loop at once with
    // status 0 and no window of the program left on the screen.
    void theProgramEndsWhenItsWindowsClose() {
        // The shared program goes first, for two reasons: its recorder must give back the sink
        // before the local one takes it, and its title window would otherwise be found among the
        // visible windows below. The local program gets no quit action, so its own ending is what
        // runs.
        started_.reset();
        MessageRecorder messages;
        Program real{NumberFormat{"."}};
        real.start();
        real.enter();
        typeCase(real.entryWindow(), caseOf({"Husband", "FullSister=2"}, "600"));
        QVERIFY(real.entryWindow().calculate());
        QVERIFY(real.resultsWindow().openWhy() != nullptr);
        QVERIFY(real.resultsWindow().openPrintPreview() != nullptr);
        // Runs only once exec() has started the event loop, since leaving a loop that is not yet
        // running has no effect. The references it captures stay valid because exec() returns
        // before this function does.
        QTimer::singleShot(0, [&] {
            real.askExit();
            press(real.exitWindow(), "Command1");
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the program does not end by itself, the loop is left after five seconds with status
        // 1, so the comparison with 0 fails instead of the test hanging.
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QStringList visible;
        // Looks at all top-level widgets of the application and not only at those visibleWindows
        // knows, so the print preview is covered too. A window left open is named in the failure
        // message.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                visible << window->objectName() + " " + window->metaObject()->className();
            }
        }
        QVERIFY2(visible.isEmpty(), qPrintable(visible.join(", ")));
        // Qt's default is true, so this shows that the program has not left the setting switched
        // off.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QVERIFY(messages.messages.empty());
    }

    // No click is needed here, because the constructor of StartedProgram has already called
    // start().
    void startShowsOnlyTheTitleWindow() { QCOMPARE(visibleWindows(program()), QString("T")); }

    void enterShowsTheEntryWindowAndHidesTheTitle() {
        press(program().titleWindow(), "Command1");
        QCOMPARE(visibleWindows(program()), QString("E"));
    }

    void instructionsAndExitOpenBesideTheEntryWindow() {
        press(program().titleWindow(), "Command1");
        press(program().entryWindow(), "Command4");
        QCOMPARE(visibleWindows(program()), QString("EI"));
        press(program().entryWindow(), "Command3");
        QCOMPARE(visibleWindows(program()), QString("EIX"));
        // Pressing them again only brings the open windows to the front.
        press(program().entryWindow(), "Command4");
        press(program().entryWindow(), "Command3");
        QCOMPARE(visibleWindows(program()), QString("EIX"));
        QVERIFY(program().entryWindow().isEnabled());
    }

    // The instructions stay open too, and the quit action has not run.
    void noHidesOnlyTheExitConfirmation() {
        press(program().titleWindow(), "Command1");
        press(program().entryWindow(), "Command4");
        press(program().entryWindow(), "Command3");
        press(program().exitWindow(), "Command2");
        QCOMPARE(visibleWindows(program()), QString("EI"));
        QCOMPARE(started_->quits, 0);
    }

    void yesEndsTheProgram_data() {
        QTest::addColumn<bool>("afterCalculation");
        QTest::addColumn<bool>("instructionsOpen");
        QTest::newRow("from the entry window") << false << false;
        QTest::newRow("with the instructions open") << false << true;
        QTest::newRow("with the results shown and the entry window hidden") << true << true;
    }

    // The exit confirmation is opened before the calculation, because the calculation hides the
    // entry window that holds its button. The confirmation stays open meanwhile and is answered
    // last.
    void yesEndsTheProgram() {
        QFETCH(bool, afterCalculation);
        QFETCH(bool, instructionsOpen);
        press(program().titleWindow(), "Command1");
        if (instructionsOpen) {
            press(program().entryWindow(), "Command4");
        }
        press(program().entryWindow(), "Command3");
        if (afterCalculation) {
            calculateTypicalCase();
            QVERIFY(visibleWindows(program()).contains(u'R'));
        }
        press(program().exitWindow(), "Command1");
        QCOMPARE(visibleWindows(program()), QString());
        // Exactly one: the quit action must not run again while the windows are being closed.
        QCOMPARE(started_->quits, 1);
    }

    void calculationShowsTheResultsAndBackBringsAnEmptyEntryWindow() {
        press(program().titleWindow(), "Command1");
        calculateTypicalCase();
        QCOMPARE(visibleWindows(program()), QString("R"));
        QVERIFY(started_->messages.messages.empty());
        QVERIFY(!program().resultsWindow().reportText().empty());

        // Going back clears both sides: the input of the entry window, and the report text and
        // boxes of the results window, although that window is now hidden.
        press(program().resultsWindow(), "Command1");
        QCOMPARE(visibleWindows(program()), QString("E"));
        EntryWindow& entry = program().entryWindow();
        QVERIFY(entry.estateBox()->text().isEmpty());
        QVERIFY(!entry.presenceControl(HeirKind::Husband)->isChecked());
        QVERIFY(!entry.presenceControl(HeirKind::FullSister)->isChecked());
        QVERIFY(entry.countBox(HeirKind::FullSister)->text().isEmpty());
        ResultsWindow& results = program().resultsWindow();
        QVERIFY(results.reportText().empty());
        QVERIFY(results.reportBox()->toPlainText().isEmpty());
        QVERIFY(results.baseBox()->text().isEmpty());
        QVERIFY(results.awlBox()->text().isEmpty());
    }

    void failedCheckKeepsTheEntryWindow() {
        press(program().titleWindow(), "Command1");
        clickPresence(program().entryWindow(), HeirKind::Father);
        press(program().entryWindow(), "Command1");
        QCOMPARE(visibleWindows(program()), QString("E"));
        // Comparing the whole list also proves that the message came once and that no other came
        // with it.
        QCOMPARE(started_->messages.messages,
                 std::vector<std::string>{std::string(messages::enterTheEstate)});
        QVERIFY(program().entryWindow().presenceControl(HeirKind::Father)->isChecked());
    }

    // The instructions window left open while a calculation runs stays open; its way back shows the
    // entry window with its input and no reset, beside the results; a calculation from there
    // leads to the results alone again.
    void instructionsLeftOpenDuringACalculation() {
        press(program().titleWindow(), "Command1");
        press(program().entryWindow(), "Command4");
        calculateTypicalCase();
        QCOMPARE(visibleWindows(program()), QString("RI"));

        press(program().instructionsWindow(), "Command1");
        QCOMPARE(visibleWindows(program()), QString("ER"));
        EntryWindow& entry = program().entryWindow();
        QCOMPARE(entry.estateBox()->text(), QString("600"));
        QCOMPARE(entry.countBox(HeirKind::FullSister)->text(), QString("2"));
        QVERIFY(entry.presenceControl(HeirKind::Husband)->isChecked());
        QVERIFY(!program().resultsWindow().reportText().empty());

        // Nothing is typed again: the input checked above is still in the window and is calculated
        // as it stands.
        press(entry, "Command1");
        QCOMPARE(visibleWindows(program()), QString("R"));
        press(program().resultsWindow(), "Command1");
        QCOMPARE(visibleWindows(program()), QString("E"));
    }

    // The exit confirmation has an empty title bar: an empty title would make the toolkit show
    // the program's name there instead.
    void exitConfirmationTitleBarIsEmpty() {
        const QString title = program().exitWindow().windowTitle();
        // Both checks are needed: a title of one space passes, "" fails here, and a visible name
        // fails the next one.
        QVERIFY(!title.isEmpty());
        QVERIFY(title.trimmed().isEmpty());
    }

    // Closing a window from its title bar: what is visible afterwards, starting from the entry
    // window with the instructions and the exit confirmation open, or from the results.
    void titleBarClose_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fromResults");
        QTest::addColumn<QString>("visibleAfter");
        QTest::addColumn<int>("quits");
        QTest::newRow("title window ends the program") << "T" << false << "" << 1;
        // The setup has already opened the confirmation, so what this row shows is that the entry
        // window stays visible after its own close.
        QTest::newRow("entry window asks for the exit") << "E" << false << "EIX" << 0;
        QTest::newRow("instructions window goes back") << "I" << false << "EX" << 0;
        QTest::newRow("exit confirmation says no") << "X" << false << "EI" << 0;
        QTest::newRow("results window goes back") << "R" << true << "E" << 0;
    }

    void titleBarClose() {
        QFETCH(QString, window);
        QFETCH(bool, fromResults);
        QFETCH(QString, visibleAfter);
        QFETCH(int, quits);
        // The title window is closed straight after the start, because pressing its button would
        // hide it first.
        if (window != "T") {
            press(program().titleWindow(), "Command1");
            if (fromResults) {
                calculateTypicalCase();
            } else {
                press(program().entryWindow(), "Command4");
                press(program().entryWindow(), "Command3");
            }
        }
        QWidget* target = nullptr;
        switch (window.at(0).unicode()) {
            case u'T':
                target = &program().titleWindow();
                break;
            case u'E':
                target = &program().entryWindow();
                break;
            case u'R':
                target = &program().resultsWindow();
                break;
            case u'I':
                target = &program().instructionsWindow();
                break;
            default:
                target = &program().exitWindow();
                break;
        }
        // close() sends the same close event as the title bar. A window may refuse it, so the
        // result is judged by what is visible and not by the return value.
        target->close();
        QCOMPARE(visibleWindows(program()), visibleAfter);
        QCOMPARE(started_->quits, quits);
        if (fromResults) {
            // As its way back: the entry window comes back empty.
            QVERIFY(program().entryWindow().estateBox()->text().isEmpty());
            QVERIFY(program().resultsWindow().reportText().empty());
        }
    }
};

QTEST_MAIN(WindowFlowTest)
#include "window_flow_test.moc"
