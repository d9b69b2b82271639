// What the tests of the windows share: a message recorder in place of the message box, the
// typing of a case into the entry window as the user would, and the windows named by letters.
// The cases themselves are written as the tests of the calculation write them.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "core/case_state.h"
#include "tests/support/cases.h"
#include "ui/entry_window.h"
#include "ui/message_sink.h"
#include "ui/program.h"

namespace nasibar::ui::testing {

// A case in the words of nasibar-report, and the report box's lines (tests/support/cases.h).
using nasibar::testing::caseOf;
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

// Ticks the classes of `input`, types their counts and the estate key by key.
inline void typeCase(EntryWindow& entry, const CaseInput& input) {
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

inline bool awlLabelsShown(const Form& results) {
    return !results.control<QLabel>("Label1")->isHidden() &&
           !results.control<QLabel>("Label2")->isHidden();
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
// X exit confirmation.
inline QString visibleWindows(Program& program) {
    QString shown;
    const std::pair<QWidget*, QChar> windows[] = {
        {&program.titleWindow(), u'T'},   {&program.entryWindow(), u'E'},
        {&program.resultsWindow(), u'R'}, {&program.instructionsWindow(), u'I'},
        {&program.exitWindow(), u'X'},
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
        default:
            return program.exitWindow();
    }
}

}  // namespace nasibar::ui::testing

Q_DECLARE_METATYPE(nasibar::CaseInput)
