// What the tests of the windows share: a message recorder in place of the message box, the
// typing of a case into the entry window as the user would, and the windows named by letters.
// The cases themselves are written as the tests of the calculation write them.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/printed_case.h"
#include "core/case_state.h"
#include "report/results_record.h"
#include "tests/support/cases.h"
#include "ui/entry_window.h"
#include "ui/message_sink.h"
#include "ui/program.h"

namespace nasibar::ui::testing {

// A case in the words of nasibar-report, the same case under another school, and the report box's
// lines (tests/support/cases.h).
using nasibar::testing::caseOf;
using nasibar::testing::inSchool;
using nasibar::testing::reportBoxLines;

// Records every message instead of showing it, for as long as it lives.
class MessageRecorder final : public MessageSink {
  public:
    MessageRecorder() : previous_(installMessageSink(this)) {}
    ~MessageRecorder() override { installMessageSink(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void show(std::string_view message) override { messages.emplace_back(message); }

    std::vector<std::string> messages;

  private:
    MessageSink* previous_;
};

inline QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Clicks a presence control on its box, which stands at its right end.
inline void clickPresence(EntryWindow& entry, HeirKind kind) {
    QAbstractButton* control = entry.presenceControl(kind);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier,
                      QPoint(control->width() - 8, control->height() / 2));
}

// Chooses `school` from the keyboard, as a user would: the focus on the school's choice, Home to
// its first school, then Down to the one wanted.
inline void chooseSchool(EntryWindow& entry, School school) {
    QComboBox* choice = entry.schoolChoice();
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Home);
    for (int row = 0; row < static_cast<int>(school); ++row) {
        QTest::keyClick(choice, Qt::Key_Down);
    }
}

// Chooses the school of `input`, ticks its classes, types their counts and the estate key by key.
inline void typeCase(EntryWindow& entry, const CaseInput& input) {
    chooseSchool(entry, input.school);
    for (const HeirKind kind : allHeirKinds) {
        if (input.present[kind]) {
            clickPresence(entry, kind);
        }
        if (!input.count[kind].empty()) {
            QTest::keyClicks(entry.countBox(kind), qs(input.count[kind]));
        }
    }
    QTest::keyClicks(entry.estateBox(), qs(input.estate));
}

// The labels under the report that explain the notice of the awl box: shown once a case has a
// notice, and never hidden again.
inline bool awlLabelsShown(const Form& results) {
    return !results.control<QLabel>("Label1")->isHidden() &&
           !results.control<QLabel>("Label2")->isHidden();
}

// What they explain while they are shown (the awl, or the return of the surplus: the last case
// that had either), or nothing.
inline QString noticeNote(const Form& results) {
    return awlLabelsShown(results) ? results.control<QLabel>("Label1")->text() : QString();
}

// The note that a freshly started program shows after the one calculation that `record` holds.
inline QString noticeNote(const ResultsRecord& record) {
    if (record.awlLabelsVisible) {
        return qs(notes::awl);
    }
    return record.returnLabelsVisible ? qs(notes::radd) : QString();
}

// How the results window names the school: "المذهب: المذهب المالكي".
inline QString shownSchool(const Form& results) {
    return results.control<QLabel>("Label10")->text();
}

inline QString schoolCaption(School school) {
    return QString::fromUtf8("المذهب: ") + qs(schoolRow(school).arabicName);
}

// A started program, as the window tests begin each test: its messages recorded instead of shown
// and its ending counted instead of leaving the event loop.
struct StartedProgram {
    StartedProgram() {
        program.setQuitAction([this] { ++quits; });
        program.start();
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    MessageRecorder messages;
    Program program{NumberFormat{"."}};
    int quits = 0;
};

// The visible windows, named by their letters: T title, E entry, R results, I instructions,
// X exit confirmation, W the reasons and the working.
inline QString visibleWindows(Program& program) {
    QString shown;
    const std::pair<QWidget*, QChar> windows[] = {
        {&program.titleWindow(), u'T'},   {&program.entryWindow(), u'E'},
        {&program.resultsWindow(), u'R'}, {&program.instructionsWindow(), u'I'},
        {&program.exitWindow(), u'X'},    {&program.resultsWindow().whyWindow(), u'W'},
    };
    for (const auto& [window, letter] : windows) {
        if (window->isVisible()) {
            shown += letter;
        }
    }
    return shown;
}

// The window of a letter of visibleWindows.
inline Form& windowOf(Program& program, QChar letter) {
    switch (letter.unicode()) {
        case u'T':
            return program.titleWindow();
        case u'E':
            return program.entryWindow();
        case u'R':
            return program.resultsWindow();
        case u'I':
            return program.instructionsWindow();
        case u'W':
            return program.resultsWindow().whyWindow();
        default:
            return program.exitWindow();
    }
}

}  // namespace nasibar::ui::testing

Q_DECLARE_METATYPE(nasibar::CaseInput)
Q_DECLARE_METATYPE(nasibar::Language)
