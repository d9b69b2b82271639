// The entry window: its keystroke and change filters, the reset, the checks' messages, the
// school chosen and remembered between runs, and the program's real message box.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDropEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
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

// One key press as a test types it: a Qt key, the text it yields and its modifiers.
struct Key {
    // The key code and the text are kept apart because they can disagree: Ctrl+V arrives with the
    // text "v" in one environment and with character 22 in another, and the rows need to state
    // both.
    Qt::Key key;
    QString text;
    // The default lets a row with an unmodified key leave this out, as in {Qt::Key_Return, "\r"}.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

// Delivers the press and the release straight to the box, so no shortcut handling or window
// activation in between decides where they go. sendEvent() is synchronous: when this returns, the
// filters have run and any message has been recorded, and the caller can compare at once.
void send(QWidget* box, const Key& key) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QApplication::sendEvent(box, &release);
}

// Builds the key for a printable Latin-1 character. Qt's codes for letter keys are those of the
// capitals, so 'a' becomes Qt::Key_A (0x41) with the text "a"; digits and the space have no
// capital and keep their own code. Control keys need a Key written out in full.
Key ch(char c) {
    return {static_cast<Qt::Key>(QChar(c).toUpper().unicode()), QString(QChar(c))};
}

// Held as std::string so that std::vector{wholeNumber} deduces a vector of strings, the type the
// recorded messages are compared with.
const std::string wholeNumber(messages::enterAWholeNumber);
const std::string atMostFour(atMostFourMessage);

}  // namespace

// Needed for a Key to travel through the test table: addColumn() and QFETCH store values by their
// meta type. The macro has to stand outside the namespaces, after the complete type.
Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(nasibar::School)

class EntryTest : public QObject {
    Q_OBJECT

  private:
    // Both objects are rebuilt by init() for each table row, so no text, message or choice held in
    // them passes from one row to the next.
    std::unique_ptr<Program> program_;
    std::unique_ptr<MessageRecorder> messages_;

    // Looked up through program_ on each call, because some tests replace the program halfway. A
    // reference kept across cleanup() and init() would dangle; calling entry() again does not.
    EntryWindow& entry() { return program_->entryWindow(); }

    // Lets the tables name a box by its control name. The estate box is reached through its own
    // accessor, the others through the lookup by name.
    EntryBox* boxNamed(const QString& name) {
        if (name == "Text1") {
            return entry().estateBox();
        }
        return entry().control<EntryBox>(name.toStdString());
    }

  private slots:
    // Qt Test runs this once, before the first init(), so the application is prepared before a
    // Program is constructed.
    void initTestCase() { prepareApplication(); }

    // Qt Test calls this before each row of each test, and two tests call it themselves to start a
    // second run. The recorder comes first, so it is in place while the program is constructed and
    // started.
    void init() {
        messages_ = std::make_unique<MessageRecorder>();
        program_ = std::make_unique<Program>(NumberFormat{"."});
        // Set before start(), so that a request to quit runs this empty action.
        program_->setQuitAction([] {});
        program_->start();
        // Moves on to the entry window, where the tests begin.
        program_->enter();
    }

    // Takes things down in the reverse order of init(), so the recorder is still there while the
    // program is destroyed. Resetting an empty pointer does nothing, so it may run again after a
    // test has called it or has dropped the recorder itself.
    void cleanup() {
        program_.reset();
        messages_.reset();
    }

    // The character a key press yields, whatever the platform puts in its text.
    void keyCharacters_data() {
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("character");  // -1: none
        // With Ctrl held, a letter counts as its control character: V is the 22nd letter, so 22 is
        // expected although the text says "v". The next row gets the same answer from a text that
        // already holds character 22 (0x16).
        QTest::newRow("Ctrl+V under the test driver")
            << Key{Qt::Key_V, "v", Qt::ControlModifier} << 22;
        QTest::newRow("Ctrl+V under X11") << Key{Qt::Key_V, "\x16", Qt::ControlModifier} << 22;
        // Shift does not alter the control character: C is the third letter, so 3.
        QTest::newRow("Ctrl+Shift+C")
            << Key{Qt::Key_C, "C", Qt::ControlModifier | Qt::ShiftModifier} << 3;
        // The digit keeps its own code, 0x0663; it is not turned into an ASCII '3', even though
        // the key code is Key_3.
        QTest::newRow("Arabic-Indic three") << Key{Qt::Key_3, QString::fromUtf8("٣")} << 0x0663;
        QTest::newRow("backspace") << Key{Qt::Key_Backspace, "\b"} << 8;
        QTest::newRow("Enter") << Key{Qt::Key_Return, "\r"} << 13;
        // Delete and Tab yield nothing even when the platform gives them a text. The key decides
        // here, not the text; otherwise the keystroke filter would refuse them as characters that
        // are not digits.
        QTest::newRow("Delete with a text") << Key{Qt::Key_Delete, "\x7f"} << -1;
        QTest::newRow("Tab with a text") << Key{Qt::Key_Tab, "\t"} << -1;
        QTest::newRow("arrow") << Key{Qt::Key_Right, ""} << -1;
        QTest::newRow("Shift alone") << Key{Qt::Key_Shift, "", Qt::ShiftModifier} << -1;
    }

    // Calls keyCharacter() directly, with no box involved. The optional result is folded into one
    // int so that a single comparison covers both outcomes; -1 cannot be mistaken for a character
    // code.
    void keyCharacters() {
        QFETCH(Key, key);
        QFETCH(int, character);
        const QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.text);
        const auto yielded = keyCharacter(event);
        QCOMPARE(yielded ? static_cast<int>(*yielded) : -1, character);
    }

    // Keys typed into a box: the text it ends with and the messages shown on the way.
    void typedKeys_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("text");
        // The messages in the order they appear, one entry for each; a repeated message must be
        // listed twice.
        QTest::addColumn<std::vector<std::string>>("shown");
        const std::vector<std::string> none;
        const Keys digits{ch('1'), ch('5'), ch('0'), ch('0')};
        QTest::newRow("estate of 1500") << "Text1" << digits << "1500" << none;
        // The refused letter costs one message and leaves the 2 typed before it untouched.
        QTest::newRow("letter into a count")
            << "Text7" << Keys{ch('2'), ch('a')} << "2" << std::vector{wholeNumber};
        QTest::newRow("space into a count")
            << "Text10" << Keys{ch(' ')} << "" << std::vector{wholeNumber};
        // Enter yields character 13, which is no digit, so it is refused with a message like a
        // letter would be.
        QTest::newRow("Enter in the estate")
            << "Text1" << Keys{ch('7'), {Qt::Key_Return, "\r"}} << "7" << std::vector{wholeNumber};
        // The text stays in the script it was typed in; nothing converts it to ASCII digits.
        QTest::newRow("an Arabic-Indic three is a digit")
            << "Text1" << Keys{{Qt::Key_3, QString::fromUtf8("٣")}} << QString::fromUtf8("٣")
            << std::vector<std::string>{};
        // These digits come from another Unicode range (U+06F0 to U+06F9) than the Arabic-Indic
        // three above (U+0660 to U+0669), so both ranges have to be recognised.
        QTest::newRow("an Eastern four and seven are digits")
            << "Text5"
            << Keys{{Qt::Key_4, QString::fromUtf8("۴")}, {Qt::Key_7, QString::fromUtf8("۷")}}
            << QString::fromUtf8("۴۷") << std::vector<std::string>{};
        // Ctrl+A and Ctrl+C yield characters 1 and 3, which are no digits, yet they must pass
        // without a message. Ctrl+V, further down, is refused.
        QTest::newRow("select all and copy: editing commands, no typing")
            << "Text1"
            << Keys{ch('1'),
                    ch('2'),
                    {Qt::Key_A, "\x01", Qt::ControlModifier},
                    {Qt::Key_C, "\x03", Qt::ControlModifier}}
            << "12" << none;
        // Cutting everything is a change to an empty text, which the change filter has to accept;
        // otherwise a box could not be cleared by hand.
        QTest::newRow("select all and cut empty the box without a message")
            << "Text5"
            << Keys{ch('2'),
                    {Qt::Key_A, "\x01", Qt::ControlModifier},
                    {Qt::Key_X, "\x18", Qt::ControlModifier}}
            << "" << none;
        QTest::newRow("an Arabic-Indic zero first is refused like 0")
            << "Text5" << Keys{{Qt::Key_0, QString::fromUtf8("٠")}} << ""
            << std::vector{wholeNumber};
        QTest::newRow("0 into an empty count is emptied at once")
            << "Text5" << Keys{ch('0')} << "" << std::vector{wholeNumber};
        // The 0 is gone, with its one message, before the 5 arrives. The box therefore ends with
        // 5, not 05, and the second key brings no message.
        QTest::newRow("estate beginning with 0 is emptied")
            << "Text1" << Keys{ch('0'), ch('5')} << "5" << std::vector{wholeNumber};
        // A zero is refused only where it would lead the number.
        QTest::newRow("1 then 0 gives ten") << "Text12" << Keys{ch('1'), ch('0')} << "10" << none;
        // The third digit is dropped by the length limit, which is silent, unlike the filters.
        QTest::newRow("two characters at most")
            << "Text13" << Keys{ch('1'), ch('2'), ch('3')} << "12" << none;
        QTest::newRow("backspace passes")
            << "Text1" << Keys{ch('1'), ch('2'), {Qt::Key_Backspace, "\b"}} << "1" << none;
        // Traced: 12 is typed, Home puts the cursor before the 1, Delete removes it and leaves 2;
        // Left and F2 change no text. Delete carries character 127 here and must still work.
        QTest::newRow("keys without a character reach the box, also with a text")
            << "Text1" << Keys{ch('1'),
                               ch('2'),
                               {Qt::Key_Home, ""},
                               {Qt::Key_Delete, "\x7f"},
                               {Qt::Key_Left, ""},
                               {Qt::Key_F2, ""}}
            << "2" << none;
        QTest::newRow("Ctrl+V is character 22")
            << "Text1" << Keys{{Qt::Key_V, "v", Qt::ControlModifier}} << ""
            << std::vector{wholeNumber};
        QTest::newRow("Ctrl+V as X11 reports it")
            << "Text7" << Keys{{Qt::Key_V, "\x16", Qt::ControlModifier}} << ""
            << std::vector{wholeNumber};
        QTest::newRow("wives: 3") << "Text3" << Keys{ch('3')} << "3" << none;
        // The 5 is above four and the 0 below one. Each is refused on its own, so the same message
        // is expected twice and the box stays empty.
        QTest::newRow("wives: 5 and 0 exceed or fall short")
            << "Text3" << Keys{ch('5'), ch('0')} << "" << std::vector{atMostFour, atMostFour};
        // The 2 would be a valid number of wives by itself. It is the one-character limit that
        // stops it, so no message appears.
        QTest::newRow("wives: one digit at most")
            << "Text3" << Keys{ch('4'), ch('2')} << "4" << none;
        // This box answers a letter with its own message, not with the one for whole numbers that
        // the other boxes give.
        QTest::newRow("wives: letter") << "Text3" << Keys{ch('x')} << "" << std::vector{atMostFour};
    }

    // Plays the keys of a row in order, then compares only the final text and the whole list of
    // messages.
    void typedKeys() {
        QFETCH(QString, box);
        QFETCH(Keys, keys);
        QFETCH(QString, text);
        QFETCH(std::vector<std::string>, shown);
        // The clipboard holds a number the boxes would accept. An empty box after Ctrl+V thus
        // shows that the key was refused, not that there was nothing to paste.
        QGuiApplication::clipboard()->setText("12");
        EntryBox* target = boxNamed(box);
        for (const Key& key : keys) {
            send(target, key);
        }
        QCOMPARE(target->text(), text);
        QCOMPARE(messages_->messages, shown);
    }

    // A change the change filter rejects gives the box back the text it held, with the cursor,
    // and the selection, where they were before the key; the message says why. Typing 0 into an
    // empty box leaves it empty. The text is typed and edited with real key presses; the cursor
    // and the selection are placed by the test.
    void rejectedChangeKeepsTheText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // The cursor position before the key, counted in characters from the start of the text.
        // The selection ends there: cursor 1 with one character selected covers the leading
        // character.
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");  // characters selected before the cursor
        QTest::addColumn<Key>("key");
        const Key backspace{Qt::Key_Backspace, "\b"};
        const Key del{Qt::Key_Delete, "\x7f"};
        // Removing the 1 would leave 000, a text with a leading zero, so the change is rejected
        // and 1000 comes back with the cursor after the 1.
        QTest::newRow("Backspace on the leading 1 of an estate of 1000")
            << "Text1"
            << "1000" << 1 << 0 << backspace;
        QTest::newRow("Delete on the leading 1 of an estate of 1000") << "Text1"
                                                                      << "1000" << 0 << 0 << del;
        // The 0 would replace the selected 1 and give 0000. Here the selection has to be restored
        // too, not just the text and the cursor.
        QTest::newRow("0 typed over the selected leading 1") << "Text1"
                                                             << "1000" << 1 << 1 << ch('0');
        QTest::newRow("Backspace on the 1 of a count of 10") << "Text12"
                                                             << "10" << 1 << 0 << backspace;
        // The digit itself is harmless at another place: it is the result, 05, that is rejected.
        QTest::newRow("0 typed before a count of 5") << "Text10"
                                                     << "5" << 0 << 0 << ch('0');
        QTest::newRow("0 into an empty estate box") << "Text1"
                                                    << "" << 0 << 0 << ch('0');
        QTest::newRow("0 into an empty count box") << "Text5"
                                                   << "" << 0 << 0 << ch('0');
    }

    // Types the text, places the cursor or the selection, sends the one key to be rejected, and
    // checks that text, cursor and selection are as before. A further key then shows that the
    // restored state is the one the box really edits.
    void rejectedChangeKeepsTheText() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(Key, key);
        EntryBox* target = boxNamed(box);
        target->setFocus(Qt::OtherFocusReason);
        for (const QChar c : typed) {
            send(target, ch(c.toLatin1()));
        }
        QCOMPARE(target->text(), typed);
        // setSelection() takes a start and a length and leaves the cursor at the end of the
        // selection: cursor 1 with one selected gives (0, 1) and the cursor at 1. Placing the
        // cursor separately afterwards would drop the selection.
        if (selected > 0) {
            target->setSelection(cursor - selected, selected);
        } else {
            target->setCursorPosition(cursor);
        }
        // The preparation must be silent, so that the single message expected below can only come
        // from the key under test.
        QVERIFY(messages_->messages.empty());

        send(target, key);

        QCOMPARE(target->text(), typed);
        QCOMPARE(target->cursorPosition(), cursor);
        // With nothing selected, mid() takes zero characters and yields an empty string, so this
        // line also checks that no selection has appeared.
        QCOMPARE(target->selectedText(), typed.mid(cursor - selected, selected));
        QCOMPARE(messages_->messages, std::vector{wholeNumber});
        // The box goes on from there: the next key edits the text it got back.
        const QString next = QString(typed).replace(cursor - selected, selected, "7");
        // With the 1 of 1000 selected, the 7 replaces it and gives 7000; with the cursor after
        // that 1 and no selection it gives 17000. Where the result would exceed maxLength(), as
        // 170 does in a box of two characters, the key must change nothing.
        send(target, ch('7'));
        QCOMPARE(target->text(), next.size() <= target->maxLength() ? next : typed);
    }

    // Characters committed by an input method pass the keystroke filter one by one.
    void inputMethodCommit() {
        // An input method delivers several characters in one event without a key press. The two
        // digits stay, in their own scripts, and only the letter is refused, with one message.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("٣4a"));
        QApplication::sendEvent(entry().estateBox(), &commit);
        QCOMPARE(entry().estateBox()->text(), QString::fromUtf8("٣4"));
        QCOMPARE(messages_->messages, (std::vector{wholeNumber}));
        QInputMethodEvent wives;
        wives.setCommitString("7");
        QApplication::sendEvent(entry().countBox(HeirKind::Wife), &wives);
        QVERIFY(entry().countBox(HeirKind::Wife)->text().isEmpty());
        // The recorder still holds the message from the first commit, hence only the last one is
        // compared here.
        QCOMPARE(messages_->messages.back(), atMostFour);
    }

    // Text that arrives without keys (pasted from the context menu, dropped, set by the program)
    // meets only the change filter; the number of wives has none.
    void textWithoutKeys_data() {
        // The column "how" picks the way in: "paste", "drop", or anything else for setText().
        // "rejected" states whether one whole-number message is expected.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rejected");
        // The letters pass without a message; only the length limit cuts abc to ab. Such a text
        // stays in the box until the calculation checks it, which checkMessages() covers.
        QTest::newRow("pasted letters pass") << "Text7"
                                             << "paste"
                                             << "abc"
                                             << "ab" << false;
        // The incoming text is rejected as a whole: the box ends empty, not with the 5.
        QTest::newRow("pasted minus five") << "Text7"
                                           << "paste"
                                           << "-5"
                                           << "" << true;
        QTest::newRow("pasted leading zero estate") << "Text1"
                                                    << "paste"
                                                    << "0123"
                                                    << "" << true;
        QTest::newRow("pasted decimal estate passes") << "Text1"
                                                      << "paste"
                                                      << "1.5"
                                                      << "1.5" << false;
        QTest::newRow("dropped zero") << "Text10"
                                      << "drop"
                                      << "0"
                                      << "" << true;
        QTest::newRow("dropped 42") << "Text10"
                                    << "drop"
                                    << "42"
                                    << "42" << false;
        // The change filter does not tell who made the change: a text set by code is treated like
        // a pasted one.
        QTest::newRow("program sets 05") << "Text16"
                                         << "set"
                                         << "05"
                                         << "" << true;
        QTest::newRow("program sets 1") << "Text16"
                                        << "set"
                                        << "1"
                                        << "1" << false;
        // Typed, the 7 would be refused. With no change filter on this box, a pasted one stays and
        // brings no message.
        QTest::newRow("wives: pasted 7 stays") << "Text3"
                                               << "paste"
                                               << "7"
                                               << "7" << false;
        QTest::newRow("wives: pasted 0 stays") << "Text3"
                                               << "paste"
                                               << "0"
                                               << "0" << false;
    }

    void textWithoutKeys() {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, text);
        QFETCH(bool, rejected);
        EntryBox* target = boxNamed(box);
        if (how == "paste") {
            QGuiApplication::clipboard()->setText(incoming);
            target->paste();  // what the context menu's paste does
        } else if (how == "drop") {
            // The mime data lives on the stack; that is enough because both events are delivered
            // before sendEvent() returns. The enter event goes first, as in a real drag, to give
            // the box the chance to accept it before the drop.
            QMimeData data;
            data.setText(incoming);
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        } else {
            target->setText(incoming);
        }
        QCOMPARE(target->text(), text);
        QCOMPARE(messages_->messages,
                 rejected ? std::vector{wholeNumber} : std::vector<std::string>{});
    }

    // A presence control answers a click anywhere on its band: on its box, on its caption, and
    // on the blank part left of the caption.
    void presenceClickAnywhere_data() {
        QTest::addColumn<QString>("kind");
        // A fraction and not a pixel position, so the rows hold for controls of different widths.
        // The controls are laid out from right to left: the box is near 1, the caption beside it,
        // the blank part near 0.
        QTest::addColumn<double>("across");  // from the left end (0) to the right end (1)
        QTest::newRow("check box on its box") << "Mother" << 0.95;
        QTest::newRow("check box on its caption") << "Mother" << 0.75;
        QTest::newRow("check box on its blank left end") << "Mother" << 0.05;
        QTest::newRow("long caption on its blank left end") << "FullBrothersSon" << 0.05;
        QTest::newRow("option button on its blank left end") << "Wife" << 0.05;
    }

    void presenceClickAnywhere() {
        QFETCH(QString, kind);
        QFETCH(double, across);
        QAbstractButton* control = entry().presenceControl(*heirKindNamed(kind.toStdString()));
        // For a control 200 pixels wide, 0.05 gives x = 10. The fractions stay below 1, so the
        // point lies inside the control.
        const QPoint at(static_cast<int>(control->width() * across), control->height() / 2);
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(control->isChecked());
        if (qobject_cast<QRadioButton*>(control) != nullptr) {
            return;  // an option button stays selected
        }
        // The same spot must also untick a check box, so the whole band works in both directions.
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!control->isChecked());
    }

    // The reset after a calculation: every box empty, nothing ticked, neither option button
    // selected, the results window's boxes empty, the case record reset; the awl labels and the
    // school stay.
    void resetEmptiesEverything_data() {
        // The two spouses exclude each other, so each needs a row of its own to be selected when
        // the reset comes. The wife carries a count, the husband has none.
        QTest::addColumn<QString>("spouse");
        QTest::newRow("with the husband selected") << "Husband";
        QTest::newRow("with the wife selected") << "Wife=2";
    }

    void resetEmptiesEverything() {
        QFETCH(QString, spouse);
        const std::string spouseWord = spouse.toStdString();
        CaseInput input = caseOf({spouseWord, "FullSister=2", "Mother"}, "600");
        input.school = School::Maliki;
        typeCase(entry(), input);
        // Calculated with the instructions open, whose way back shows the entry window again
        // without the reset.
        program_->showInstructions();
        // The case has to be calculated successfully first, or there would be no record for the
        // reset to clear. The report check below confirms that one exists.
        QVERIFY(entry().calculate());
        program_->backFromInstructions();
        QVERIFY(!entry().calculation().report.lines.empty());
        // Taken before the reset, to compare with afterwards: the reset must leave these labels as
        // the calculation set them, whichever way that was.
        const bool awlShown = awlLabelsShown(program_->resultsWindow());
        // Fill every box and tick every check box, as far as the filters let text in.
        for (const HeirKind kind : allHeirKinds) {
            // Only check boxes are ticked here. The option buttons would push each other out; the
            // spouse of this row is selected through typeCase() below.
            if (catalogueRow(kind).controlKind == PresenceControl::CheckBox) {
                entry().presenceControl(kind)->setChecked(true);
            }
            // Not every kind of heir has a count box, so the pointer may be null. The value 3 is
            // acceptable in all of them, the wives' box included.
            if (EntryBox* box = entry().countBox(kind)) {
                box->setText("3");
            }
        }
        entry().estateBox()->setText("999");
        CaseInput spouseOnly = caseOf({spouseWord}, "");
        // A CaseInput carries a school as well, so it is set again here; the test expects the
        // Maliki school to survive to the end.
        spouseOnly.school = School::Maliki;
        typeCase(entry(), spouseOnly);
        entry().setFocus();
        ResultsWindow& results = program_->resultsWindow();
        // The results window is filled by hand, so that finding it empty afterwards must be the
        // work of the reset.
        results.appendReportLine("x");
        results.setBaseBox("6");
        results.setAwlBox("7");

        // Goes through the button and not through resetEntry(), so the connection between the two
        // is tested as well.
        QTest::mouseClick(entry().button("Command2"), Qt::LeftButton);

        QVERIFY(entry().estateBox()->text().isEmpty());
        for (const HeirKind kind : allHeirKinds) {
            QVERIFY2(!entry().presenceControl(kind)->isChecked(), catalogueRow(kind).name.data());
            if (EntryBox* box = entry().countBox(kind)) {
                QVERIFY2(box->text().isEmpty(), catalogueRow(kind).countBox.data());
            }
        }
        QVERIFY(results.reportText().empty());
        // The report text and the box that displays it are checked separately, since clearing one
        // need not clear the other.
        QVERIFY(results.reportBox()->toPlainText().isEmpty());
        QVERIFY(results.baseBox()->text().isEmpty());
        QVERIFY(results.awlBox()->text().isEmpty());
        QCOMPARE(awlLabelsShown(results), awlShown);
        QVERIFY(messages_->messages.empty());
        QVERIFY(entry().isVisible());
        QCOMPARE(entry().school(), School::Maliki);

        // The record of a freshly started program: no verdict, share or part left of the case.
        const Calculation& record = entry().calculation();
        // Looks at each kind of heir, not just those of the case, and names the one that failed. A
        // verdict, share or part left over would otherwise belong to a case no longer on the
        // screen.
        for (const HeirKind kind : allHeirKinds) {
            const HeirResult& heir = record.state.heir(kind);
            QVERIFY2(heir.verdict.empty() && heir.fixedShare == 0 && !heir.blocked &&
                         record.division.parts[kind] == 0 && !record.input.present[kind],
                     catalogueRow(kind).name.data());
        }
        QVERIFY(record.report.lines.empty() && record.input.estate.empty());
        QVERIFY(!record.state.hasDescendant && !record.state.twoOrMoreSiblings &&
                !record.state.soleHeirCase);

        // The option buttons still exclude each other after the reset.
        clickPresence(entry(), HeirKind::Husband);
        clickPresence(entry(), HeirKind::Wife);
        QVERIFY(entry().presenceControl(HeirKind::Wife)->isChecked());
        QVERIFY(!entry().presenceControl(HeirKind::Husband)->isChecked());
    }

    // The school a program starts with: the one its settings remember (by the name nasibar-report
    // spells it with), the Hanafi school on a first start or for a name it does not know.
    void schoolAtStart_data() {
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<School>("school");
        QTest::newRow("first start") << "" << School::Hanafi;
        // One row for each school of the catalogue, so a school added there is tested without a
        // change here.
        for (const SchoolRow& row : schoolCatalogue) {
            QTest::addRow("%s remembered", row.name.data()) << qs(row.name) << row.school;
        }
        QTest::newRow("an unknown school") << "zahiri" << School::Hanafi;
        // The stored name is compared with its capitals: "Maliki" does not match, and the start
        // falls back to the Hanafi school.
        QTest::newRow("a known name in capitals") << "Maliki" << School::Hanafi;
    }

    // Init() has already started a program with the settings as they were. That one is ended
    // first, then the settings are prepared, and only then does a second start read them.
    void schoolAtStart() {
        QFETCH(QString, stored);
        QFETCH(School, school);
        cleanup();
        QSettings settings;
        // Removes what earlier tests or rows have stored; the first-start row depends on finding
        // nothing.
        settings.clear();
        if (!stored.isEmpty()) {
            settings.setValue("school", stored);
        }
        // Writes the change out now, so that it does not wait for this object to be destroyed
        // after the next program has started.
        settings.sync();
        init();
        QCOMPARE(entry().school(), school);
        // The school must agree in three places: the window's own answer, the entry shown in the
        // list, and the case handed to the calculation.
        QCOMPARE(entry().schoolChoice()->currentText(), qs(schoolRow(school).arabicName));
        QCOMPARE(entry().readCaseInput().school, school);
    }

    // The school chosen in one run is the one the next run starts with; a reset keeps it.
    void schoolRememberedBetweenRuns() {
        QStringList offered;
        for (int item = 0; item < entry().schoolChoice()->count(); ++item) {
            offered << entry().schoolChoice()->itemText(item);
        }
        // The captions are written out, not taken from the catalogue, so this also pins their
        // wording and order on the screen.
        QCOMPARE(offered, (QStringList{"المذهب الحنفي", "المذهب المالكي", "المذهب الشافعي",
                                       "المذهب الحنبلي"}));
        // Each school differs from the one before it. The Hanafi school comes second on purpose of
        // the check: it has to replace a remembered Shafii, and cannot pass merely as the default.
        for (const School school :
             {School::Shafii, School::Hanafi, School::Hanbali, School::Maliki}) {
            chooseSchool(entry(), school);
            entry().resetEntry();
            QCOMPARE(entry().school(), school);
            cleanup();
            // Read between the two runs, with no program alive: what is stored is the catalogue's
            // name, not the Arabic caption.
            QCOMPARE(QSettings().value("school").toString(), qs(schoolRow(school).name));
            init();
            QCOMPARE(entry().school(), school);
        }
        QVERIFY(messages_->messages.empty());
    }

    // Each check's message through the program's message seam; a failed check changes nothing.
    void checkMessages_data() {
        QTest::addColumn<CaseInput>("typed");
        // Texts the keystroke filter would refuse. They are pasted after the rest has been typed,
        // so that they reach the boxes and the calculation's own checks.
        QTest::addColumn<CaseInput>("pasted");
        QTest::addColumn<QString>("message");
        const CaseInput empty;
        QTest::newRow("nothing at all") << empty << empty << qs(messages::nothingChosen);
        QTest::newRow("only the estate")
            << caseOf({}, "600") << empty << qs(messages::nothingChosen);
        CaseInput sonsCountOnly;
        // Only the count is set, not the presence, so the box gets a number while its kind stays
        // unticked.
        sonsCountOnly.count[HeirKind::Son] = "2";
        QTest::newRow("a count with no box ticked")
            << sonsCountOnly << empty << qs(messages::tickTheBox);
        CaseInput husbandWithWives = caseOf({"Husband"}, "600");
        husbandWithWives.count[HeirKind::Wife] = "2";
        QTest::newRow("wives counted beside the husband")
            << husbandWithWives << empty << qs(messages::tickTheBox);
        // This case has two faults: the son is ticked without a count, and the daughter has a
        // count without a tick. The expected message fixes which check comes first.
        CaseInput sonAndDaughter = caseOf({"Son"}, "600");
        sonAndDaughter.count[HeirKind::Daughter] = "1";
        QTest::newRow("unticked count comes before an empty count")
            << sonAndDaughter << empty << qs(messages::tickTheBox);
        QTest::newRow("wife without a count")
            << caseOf({"Wife"}, "600") << empty << qs(messages::enterANumber);
        QTest::newRow("father without an estate")
            << caseOf({"Father"}, "") << empty << qs(messages::enterTheEstate);
        CaseInput letters;
        letters.count[HeirKind::FullSister] = "ab";
        QTest::newRow("pasted letters for a count") << caseOf({"Husband", "FullSister"}, "600")
                                                    << letters << qs(messages::enterAWholeNumber);
        // The typed case leaves the estate empty, so the pasted text is all the box holds.
        CaseInput decimalEstate;
        decimalEstate.estate = "1.5";
        QTest::newRow("pasted decimal estate")
            << caseOf({"Husband"}, "") << decimalEstate << qs(messages::enterAWholeNumber);
        CaseInput hugeEstate;
        // Nothing but digits and no leading zero, so the change filter lets it in; only the
        // calculation finds it too large.
        hugeEstate.estate = std::string(400, '9');
        QTest::newRow("400-digit estate")
            << caseOf({"Husband"}, "") << hugeEstate << qs(messages::estateTooLarge);
    }

    // Fills the window, presses the calculate button, and checks that exactly one message appears
    // and that entry and results are as they were before.
    void checkMessages() {
        QFETCH(CaseInput, typed);
        QFETCH(CaseInput, pasted);
        QFETCH(QString, message);
        typeCase(entry(), typed);
        for (const HeirKind kind : allHeirKinds) {
            if (!pasted.count[kind].empty()) {
                QGuiApplication::clipboard()->setText(qs(pasted.count[kind]));
                entry().countBox(kind)->paste();
            }
        }
        if (!pasted.estate.empty()) {
            QGuiApplication::clipboard()->setText(qs(pasted.estate));
            entry().estateBox()->paste();
        }
        // The filters must have stayed silent. Otherwise a message found below might come from the
        // filling and not from the button.
        QVERIFY(messages_->messages.empty());
        const CaseInput before = entry().readCaseInput();
        const std::string reportBefore = program_->resultsWindow().reportText();

        QTest::mouseClick(entry().button("Command1"), Qt::LeftButton);

        // Comparing the whole list, not just its last entry, also shows that a failed check ends
        // the calculation: no second message follows.
        QCOMPARE(messages_->messages, std::vector{message.toStdString()});
        QVERIFY(entry().isVisible());
        QVERIFY(!program_->resultsWindow().isVisible());
        const CaseInput after = entry().readCaseInput();
        QVERIFY(after.present.items == before.present.items);
        QVERIFY(after.count.items == before.count.items);
        QCOMPARE(after.estate, before.estate);
        QCOMPARE(program_->resultsWindow().reportText(), reportBefore);
        // A single space is what this box holds here before a calculation. The reset would leave
        // it empty, so the space shows that neither has touched it.
        QCOMPARE(program_->resultsWindow().awlBox()->text(), QString(" "));
    }

    // The real message box, once: the sentence as its only text, the program's title with room
    // to show it, no icon and one OK button; the key that caused it is discarded.
    void realMessageBox() {
        messages_.reset();  // back to the program's own message box
        QString text, title;
        // The starting values differ from the expected ones (no icon, an OK button, modal). If the
        // timer finds no message box, the comparisons at the end fail instead of passing by
        // chance.
        QMessageBox::Icon icon = QMessageBox::Information;
        QList<QAbstractButton*> buttons;
        QMessageBox::StandardButton okButton = QMessageBox::NoButton;
        bool modal = false;
        bool wideForTitle = false;
        // Scheduled before the key is sent, because the modal box holds up keyClick() until it is
        // closed. The timer fires inside the box's own event loop. The captured locals are still
        // alive then, as this function is waiting in keyClick().
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->buttons();
            okButton = box->standardButton(buttons.value(0));
            // Room for the title beside the title bar's icon and buttons.
            wideForTitle = box->width() >= QFontMetrics(box->font()).horizontalAdvance(title) + 150;
            modal = box->isModal();
            // Closes the box, which lets keyClick() return; everything to be compared has been
            // copied out before.
            buttons.value(0)->click();
        });
        QTest::keyClick(entry().countBox(HeirKind::Daughter), Qt::Key_A);
        QCOMPARE(text, qs(messages::enterAWholeNumber));
        QCOMPARE(title, QString::fromUtf8("نصيبار"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(okButton, QMessageBox::Ok);
        QVERIFY(wideForTitle);
        QVERIFY(modal);
        // Once the box is closed, the refused letter must not turn up in the count after all.
        QVERIFY(entry().countBox(HeirKind::Daughter)->text().isEmpty());
    }
};

// Supplies main(), which creates the application object and runs the test slots. The moc include
// after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(EntryTest)
#include "entry_test.moc"
