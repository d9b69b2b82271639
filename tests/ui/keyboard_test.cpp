// The windows from the keyboard: the Tab key in reading order, every button pressed by Space and
// by Enter, the presence controls ticked by Space, where the focus stands as each window is shown,
// Escape's ways back, the reasons and the working opened by F1 and closed again, and the entry
// boxes' filters still taking Enter as a character.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/checks.h"
#include "ui/application.h"
#include "ui/program.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

// Makes `window` the active window, as the window system does when the user turns to it. The
// offscreen platform does not always tell the widgets of an activation, so it is done here.
bool activate(QWidget& window) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QApplication::activeWindow() == &window;
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString("(none)") : focus->objectName();
}

// Presses `key` on whatever has the focus.
void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The controls that Tab visits from the window's focus until it comes round again, starting from
// `first`.
QStringList tabCycle(QWidget& window, const QString& first, Qt::KeyboardModifiers modifiers) {
    QStringList visited{focusName()};
    for (int step = 0; step < 100; ++step) {
        pressOnFocus(Qt::Key_Tab, modifiers);
        if (focusName() == visited.front() || !window.isAncestorOf(QApplication::focusWidget())) {
            break;
        }
        visited << focusName();
    }
    const auto start = visited.indexOf(first);
    if (start < 0) {
        return visited;
    }
    return visited.mid(start) + visited.mid(0, start);
}

const QStringList entryOrder{
    "Text1",  "Combo1", "Option1",  "Option2",  "Text3",    "c1",       "c2",     "c8",    "c9",
    "c15",    "c10",    "Text10",   "c3",       "Text5",    "c11",      "Text11", "c4",    "Text6",
    "c13",    "Text12", "c5",       "Text7",    "c12",      "Text4",    "c6",     "Text8", "c14",
    "Text13", "c7",     "Text9",    "c16",      "Text2",    "c17",      "Text15", "c18",   "Text16",
    "c19",    "Text17", "Command1", "Command2", "Command4", "Command3", "Combo2"};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<StartedProgram> started_;

    Program& program() { return started_->program; }
    EntryWindow& entry() { return program().entryWindow(); }

    // Opens the window of `letter` the way a user reaches it, and makes it the active one.
    void reach(QChar letter) {
        if (letter != u'T') {
            program().enter();
        }
        if (letter == u'I') {
            program().showInstructions();
        } else if (letter == u'X') {
            program().askExit();
        } else if (letter == u'R' || letter == u'W') {
            typeCase(entry(), caseOf({"Husband", "FullSister=2"}, "600"));
            QVERIFY(entry().calculate());
        }
        if (letter == u'W') {
            QVERIFY(program().resultsWindow().openWhy() != nullptr);
        }
        QVERIFY(activate(windowOf(program(), letter)));
    }

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() { started_ = std::make_unique<StartedProgram>(); }
    void cleanup() { started_.reset(); }

    // Tab visits every control that takes the focus in reading order, right to left and top to
    // bottom, and comes round to the first; Shift+Tab goes the same way back. Tab passes through
    // the boxes without their filters seeing it.
    void tabFollowsTheReadingOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("title window") << "T" << QStringList{"Command1"};
        QTest::newRow("entry window") << "E" << entryOrder;
        QTest::newRow("results window")
            << "R" << QStringList{"text1",    "Text3",    "Command4", "text2",
                                  "Command3", "Command2", "Command1"};
        QTest::newRow("reasons and working")
            << "W" << QStringList{"List1", "List2", "Command1", "Check1"};
        QTest::newRow("instructions window") << "I" << QStringList{"Command1"};
        QTest::newRow("exit confirmation") << "X" << QStringList{"Command1", "Command2"};
    }

    void tabFollowsTheReadingOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        reach(window.at(0));
        Form& form = windowOf(program(), window.at(0));
        QVERIFY(form.isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(tabCycle(form, order.front(), Qt::NoModifier), order);
        QStringList backwards(order.rbegin(), order.rend());
        backwards.prepend(backwards.takeLast());
        QCOMPARE(tabCycle(form, order.front(), Qt::ShiftModifier), backwards);
        QVERIFY(started_->messages.messages.empty());
    }

    // Every button is pressed from the keyboard while it has the focus, by Space and by Enter,
    // and does what a click does.
    void buttonsFromTheKeyboard_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("visibleAfter");
        const int space = Qt::Key_Space;
        const int enter = Qt::Key_Return;
        const int keypadEnter = Qt::Key_Enter;
        QTest::newRow("enter the program by Space") << "T"
                                                    << "Command1" << space << "E";
        QTest::newRow("enter the program by Enter") << "T"
                                                    << "Command1" << enter << "E";
        QTest::newRow("calculate by Space") << "E"
                                            << "Command1" << space << "R";
        QTest::newRow("calculate by Enter") << "E"
                                            << "Command1" << enter << "R";
        QTest::newRow("reset by Space") << "E"
                                        << "Command2" << space << "E";
        QTest::newRow("reset by Enter") << "E"
                                        << "Command2" << enter << "E";
        QTest::newRow("exit by Space") << "E"
                                       << "Command3" << space << "EX";
        QTest::newRow("exit by the keypad's Enter") << "E"
                                                    << "Command3" << keypadEnter << "EX";
        QTest::newRow("instructions by Space") << "E"
                                               << "Command4" << space << "EI";
        QTest::newRow("instructions by Enter") << "E"
                                               << "Command4" << enter << "EI";
        QTest::newRow("back from the results by Space") << "R"
                                                        << "Command1" << space << "E";
        QTest::newRow("back from the results by Enter") << "R"
                                                        << "Command1" << enter << "E";
        QTest::newRow("print by Enter opens the preview") << "R"
                                                          << "Command2" << enter << "R";
        QTest::newRow("the reasons and the working by Space") << "R"
                                                              << "Command3" << space << "RW";
        QTest::newRow("the reasons and the working by Enter") << "R"
                                                              << "Command3" << enter << "RW";
        QTest::newRow("back from the reasons by Space") << "W"
                                                        << "Command1" << space << "R";
        QTest::newRow("back from the reasons by Enter") << "W"
                                                        << "Command1" << enter << "R";
        QTest::newRow("back from the instructions by Space") << "I"
                                                             << "Command1" << space << "E";
        QTest::newRow("back from the instructions by Enter") << "I"
                                                             << "Command1" << enter << "E";
        QTest::newRow("yes by Space ends the program") << "X"
                                                       << "Command1" << space << "";
        QTest::newRow("yes by Enter ends the program") << "X"
                                                       << "Command1" << enter << "";
        QTest::newRow("no by Space") << "X"
                                     << "Command2" << space << "E";
        QTest::newRow("no by Enter") << "X"
                                     << "Command2" << enter << "E";
    }

    void buttonsFromTheKeyboard() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, visibleAfter);
        reach(window.at(0));
        if (window == "E") {
            typeCase(entry(), caseOf({"Husband", "FullSister=2"}, "600"));
        }
        Form& form = windowOf(program(), window.at(0));
        auto* target = form.control<QPushButton>(button.toStdString());
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), button);

        pressOnFocus(static_cast<Qt::Key>(key),
                     key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(visibleWindows(program()), visibleAfter);
        QCOMPARE(started_->quits, visibleAfter.isEmpty() ? 1 : 0);
        QVERIFY(started_->messages.messages.empty());
        if (window == "E" && button == "Command2") {
            QVERIFY(entry().estateBox()->text().isEmpty());
            QVERIFY(!entry().presenceControl(HeirKind::Husband)->isChecked());
            QVERIFY(!entry().presenceControl(HeirKind::FullSister)->isChecked());
        }
        if (window == "E" && button == "Command1") {
            QVERIFY(!program().resultsWindow().reportText().empty());
        }
        if (window == "R" && button == "Command2") {
            auto* preview = program().resultsWindow().findChild<QPrintPreviewDialog*>();
            QVERIFY(preview != nullptr && preview->isVisible());
            preview->reject();
        }
    }

    // Space ticks and unticks a check box that has the focus, and selects an option button, which
    // still excludes the other.
    void presenceControlsBySpace() {
        reach(u'E');
        QAbstractButton* sister = entry().presenceControl(HeirKind::FullSister);
        sister->setFocus(Qt::TabFocusReason);
        pressOnFocus(Qt::Key_Space);
        QVERIFY(sister->isChecked());
        pressOnFocus(Qt::Key_Space);
        QVERIFY(!sister->isChecked());

        QAbstractButton* husband = entry().presenceControl(HeirKind::Husband);
        QAbstractButton* wife = entry().presenceControl(HeirKind::Wife);
        husband->setFocus(Qt::TabFocusReason);
        pressOnFocus(Qt::Key_Space);
        QVERIFY(husband->isChecked());
        pressOnFocus(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Option2"));
        pressOnFocus(Qt::Key_Space);
        QVERIFY(wife->isChecked());
        QVERIFY(!husband->isChecked());
        QVERIFY(started_->messages.messages.empty());
    }

    // The school is chosen from the keyboard: Tab comes to it from the estate box, the arrows and
    // Home and End move among the schools, and Tab goes on to the husband.
    void schoolByTheKeyboard() {
        reach(u'E');
        QCOMPARE(focusName(), QString("Text1"));
        pressOnFocus(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Combo1"));
        const std::pair<Qt::Key, School> keys[] = {{Qt::Key_Home, School::Hanafi},
                                                   {Qt::Key_Down, School::Maliki},
                                                   {Qt::Key_End, School::Hanbali},
                                                   {Qt::Key_Up, School::Shafii}};
        for (const auto& [key, school] : keys) {
            pressOnFocus(key);
            QCOMPARE(entry().school(), school);
        }
        pressOnFocus(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Option1"));
        QCOMPARE(entry().readCaseInput().school, School::Shafii);
        QVERIFY(started_->messages.messages.empty());
    }

    // Where the focus stands each time a window is shown: the estate box of the entry window
    // whenever it comes back from hiding (also after the instructions' way back when the results
    // had hidden it), the report in the results window, "لا" in the exit confirmation. A window
    // that stayed visible keeps its focus.
    void focusAsTheWindowsAreShown() {
        program().enter();
        QVERIFY(activate(entry()));
        QCOMPARE(focusName(), QString("Text1"));

        // The instructions opened and closed beside the visible entry window.
        entry().countBox(HeirKind::FullSister)->setFocus(Qt::TabFocusReason);
        program().showInstructions();
        program().backFromInstructions();
        QVERIFY(activate(entry()));
        QCOMPARE(focusName(), QString("Text7"));

        // The results, and the way back from them.
        typeCase(entry(), caseOf({"Husband", "FullSister=2"}, "600"));
        entry().button("Command1")->setFocus(Qt::TabFocusReason);
        pressOnFocus(Qt::Key_Space);
        QVERIFY(activate(program().resultsWindow()));
        QCOMPARE(focusName(), QString("text2"));
        pressOnFocus(Qt::Key_Tab);  // the report box gives Tab up, it takes no tab character
        QCOMPARE(focusName(), QString("Command3"));
        program().backFromResults();
        QVERIFY(activate(entry()));
        QCOMPARE(focusName(), QString("Text1"));

        // A calculation with the instructions left open hides the entry window; their way back
        // shows it again.
        program().showInstructions();
        typeCase(entry(), caseOf({"Husband", "FullSister=2"}, "600"));
        entry().countBox(HeirKind::FullSister)->setFocus(Qt::TabFocusReason);
        QVERIFY(entry().calculate());
        program().backFromInstructions();
        QVERIFY(activate(entry()));
        QCOMPARE(focusName(), QString("Text1"));

        // The exit confirmation, twice: its focus goes back to "لا" even after Tab moved it.
        for (int time = 0; time < 2; ++time) {
            program().askExit();
            QVERIFY(activate(program().exitWindow()));
            QCOMPARE(focusName(), QString("Command2"));
            pressOnFocus(Qt::Key_Tab);
            QCOMPARE(focusName(), QString("Command1"));
            program().cancelExit();
        }
        QVERIFY(started_->messages.messages.empty());
    }

    // Escape answers the exit confirmation with "لا", and takes the way back from the results
    // (with its reset) and from the instructions, as their title-bar close does; whichever
    // control has the focus.
    void escapeTakesTheWayBack_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("exit confirmation, on yes") << "X"
                                                   << "Command1";
        QTest::newRow("exit confirmation, on no") << "X"
                                                  << "Command2";
        for (const char* control :
             {"text1", "Text3", "text2", "Command3", "Command2", "Command1"}) {
            QTest::addRow("results, on %s", control) << "R" << control;
        }
        QTest::newRow("instructions") << "I"
                                      << "Command1";
    }

    void escapeTakesTheWayBack() {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        reach(window.at(0));
        Form& form = windowOf(program(), window.at(0));
        form.control<QWidget>(focus.toStdString())->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), focus);
        pressOnFocus(Qt::Key_Escape);
        QCOMPARE(visibleWindows(program()), QString("E"));
        QCOMPARE(started_->quits, 0);
        if (window == "R") {
            QVERIFY(entry().estateBox()->text().isEmpty());
            QVERIFY(program().resultsWindow().reportText().empty());
        }
        QVERIFY(started_->messages.messages.empty());
    }

    // F1 opens the reasons and the working from wherever the focus stands in the results, with
    // the focus on the first reason; Space on «الدليل» shows the evidence under each reason and
    // hides it again; Escape, whichever control has the focus, and the title bar's close come
    // back to the results with their focus where it was.
    void reasonsByTheKeyboard_data() {
        QTest::addColumn<QString>("focus");    // in the results window
        QTest::addColumn<QString>("closeOn");  // the control Escape is pressed on; empty: the
                                               // title bar's close
        QTest::newRow("from the report, Escape on the reasons") << "text2"
                                                                << "List1";
        QTest::newRow("from the base box, Escape on the working") << "text1"
                                                                  << "List2";
        QTest::newRow("from the way back, Escape on the evidence's toggle") << "Command1"
                                                                            << "Check1";
        QTest::newRow("from the print button, Escape on the way back") << "Command2"
                                                                       << "Command1";
        QTest::newRow("from its button, closed from the title bar") << "Command3"
                                                                    << "";
    }

    void reasonsByTheKeyboard() {
        QFETCH(QString, focus);
        QFETCH(QString, closeOn);
        reach(u'R');
        ResultsWindow& results = program().resultsWindow();
        results.control<QWidget>(focus.toStdString())->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), focus);

        pressOnFocus(Qt::Key_F1);
        // The shortcut presses the button as a click shows it, down and then up.
        QTRY_COMPARE(visibleWindows(program()), QString("RW"));
        WhyWindow& why = results.whyWindow();
        QVERIFY(activate(why));
        QCOMPARE(focusName(), QString("List1"));
        QListWidget* reasons = why.reasonsList();
        QVERIFY(reasons->count() >= 2);
        QCOMPARE(reasons->currentRow(), 0);
        const QString first = reasons->item(0)->text();
        QVERIFY(!first.contains(QString::fromUtf8("الدليل")));

        why.evidenceToggle()->setFocus(Qt::TabFocusReason);
        pressOnFocus(Qt::Key_Space);
        QVERIFY(why.evidenceToggle()->isChecked());
        QVERIFY2(reasons->item(0)->text().startsWith(first + QString::fromUtf8("\nالدليل: ")),
                 qPrintable(reasons->item(0)->text()));
        pressOnFocus(Qt::Key_Space);
        QCOMPARE(reasons->item(0)->text(), first);

        if (closeOn.isEmpty()) {
            why.close();
        } else {
            why.control<QWidget>(closeOn.toStdString())->setFocus(Qt::TabFocusReason);
            QCOMPARE(focusName(), closeOn);
            pressOnFocus(Qt::Key_Escape);
        }
        QCOMPARE(visibleWindows(program()), QString("R"));
        QVERIFY(!results.reportText().empty());
        QVERIFY(activate(results));
        QCOMPARE(focusName(), focus);
        QVERIFY(started_->messages.messages.empty());
    }

    // In a box, Enter and Space are characters for its keystroke filter, which shows its message
    // and discards them: they press no button and tick nothing.
    void keysInABoxStayTheFilters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        const QString wholeNumber = qs(messages::enterAWholeNumber);
        QTest::newRow("Enter in the estate box") << "Text1" << int(Qt::Key_Return) << wholeNumber;
        QTest::newRow("keypad Enter in the estate box")
            << "Text1" << int(Qt::Key_Enter) << wholeNumber;
        QTest::newRow("Enter in a count box") << "Text7" << int(Qt::Key_Return) << wholeNumber;
        QTest::newRow("Space in a count box") << "Text5" << int(Qt::Key_Space) << wholeNumber;
        QTest::newRow("Enter in the number of wives")
            << "Text3" << int(Qt::Key_Return) << qs(atMostFourMessage);
    }

    void keysInABoxStayTheFilters() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, message);
        reach(u'E');
        typeCase(entry(), caseOf({"Husband", "FullSister=2"}, "600"));
        QWidget* target = entry().control<EntryBox>(box.toStdString());
        target->setFocus(Qt::TabFocusReason);
        const CaseInput before = entry().readCaseInput();

        pressOnFocus(static_cast<Qt::Key>(key),
                     key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(started_->messages.messages, std::vector<std::string>{message.toStdString()});
        QCOMPARE(visibleWindows(program()), QString("E"));
        QCOMPARE(focusName(), box);
        const CaseInput after = entry().readCaseInput();
        QVERIFY(after.present.items == before.present.items);
        QVERIFY(after.count.items == before.count.items);
        QCOMPARE(after.estate, before.estate);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
