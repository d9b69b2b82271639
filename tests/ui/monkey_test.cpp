// A monkey on the whole program: a few thousand random key presses, pastes, ticks, choices of the
// school and button presses (the reasons and the working opened and closed again among them),
// each followed by a check that the program shows one of the states of its window flow, that every
// box holds only what its filters let in by the way the text came, that ticks and unticks leave the
// boxes alone, that the school chosen stays chosen (also in the next program started), and that a
// calculation shows what the headless calculation gives for the same input under that school.
//
// The run is seeded and prints its seed. NASIBAR_MONKEY_SEED replays a run and
// NASIBAR_MONKEY_STEPS sets how many steps it takes (a failure names the step it failed at).
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "calculation/calculation.h"
#include "report/results_record.h"
#include "ui/application.h"
#include "ui/program.h"
#include "ui_test_support.h"

using namespace nasibar;
using namespace nasibar::ui;
using namespace nasibar::ui::testing;

namespace {

constexpr int defaultSteps = 20000;

// The offscreen platform cannot raise a window and says so each time the program brings one to
// the front; everything else goes to the test log.
QtMessageHandler testLog = nullptr;

void withoutRaiseNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support raise()")) {
        return;
    }
    testLog(type, context, text);
}

// The sentences of the keystroke and change filters.
const std::string wholeNumberMessage = "أدخل رقماً صحيحاً";
const std::string atMostFourMessage = "أدخل رقماً لا يتجاوز الأربعة";

// ---------------------------------------------------------------------------------------------
// What the filters let in, written from the rules of the entry window.

enum class Typing { Digits, Wives };

struct BoxRule {
    Typing typing;
    bool changeFilter;
    int maxLength;  // characters
};

constexpr int noLimit = std::numeric_limits<int>::max();
constexpr BoxRule estateRule{Typing::Digits, true, noLimit};
constexpr BoxRule countRule{Typing::Digits, true, 2};
constexpr BoxRule wivesRule{Typing::Wives, false, 1};

constexpr char16_t backspace = 8;

// The Arabic-Indic and the Eastern digits are the digits they are.
char16_t western(char16_t character) {
    if (character >= u'\u0660' && character <= u'\u0669') {
        return static_cast<char16_t>(u'0' + (character - u'\u0660'));
    }
    if (character >= u'\u06F0' && character <= u'\u06F9') {
        return static_cast<char16_t>(u'0' + (character - u'\u06F0'));
    }
    return character;
}

// The keystroke filter: backspace and the digits 0 to 9, or for the wives 1 to 4, in any of the
// three kinds of digit.
bool keyPasses(Typing typing, char16_t typed) {
    const char16_t character = western(typed);
    if (character == backspace) {
        return true;
    }
    return typing == Typing::Digits ? character >= u'0' && character <= u'9'
                                    : character >= u'1' && character <= u'4';
}

const std::string& keyMessage(Typing typing) {
    return typing == Typing::Digits ? wholeNumberMessage : atMostFourMessage;
}

std::u16string_view units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The change filter rejects exactly the non-empty texts that sort before "1" by code units.
bool changeRejects(const QString& typed) {
    std::u16string text(units(typed));
    for (char16_t& character : text) {
        character = western(character);
    }
    return !text.empty() && std::u16string_view(text) < std::u16string_view(u"1");
}

// Where a box's text came from since it was last empty: the characters that pastes brought in
// (none when only keys were typed).
struct Provenance {
    QSet<QChar> pastedCharacters;
};

// Why `text` cannot be in a box of `rule` that got its text the way `provenance` says, or
// nothing when it can.
std::optional<QString> disallowed(const BoxRule& rule, const QString& text,
                                  const Provenance& provenance) {
    if (text.size() > rule.maxLength) {
        return QStringLiteral("longer than %1 characters").arg(rule.maxLength);
    }
    if (rule.changeFilter && changeRejects(text)) {
        return QStringLiteral("a text the change filter rejects");
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Typed keys only ever add the characters the keystroke filter lets through; anything else
    // came in with a paste.
    for (const QChar character : text) {
        if (character.unicode() != backspace && keyPasses(rule.typing, character.unicode())) {
            continue;
        }
        if (!provenance.pastedCharacters.contains(character)) {
            return QStringLiteral("character U+%1, which no key lets in and nothing pasted")
                .arg(character.unicode(), 4, 16, QChar(u'0'));
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Editing, as a one-line box edits its text.

struct EditState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;  // -1: nothing selected
    int selectionLength = 0;
};

EditState editState(const QLineEdit& box) {
    EditState state{box.text(), box.cursorPosition()};
    if (box.hasSelectedText()) {
        state.selectionStart = box.selectionStart();
        state.selectionLength = static_cast<int>(box.selectedText().size());
    }
    return state;
}

bool hasSelection(const EditState& state) {
    return state.selectionLength > 0;
}

QString withoutSelection(const EditState& state, int* at) {
    QString text = state.text;
    *at = state.cursor;
    if (hasSelection(state)) {
        text.remove(state.selectionStart, state.selectionLength);
        *at = state.selectionStart;
    }
    return text;
}

// The selection replaced by `incoming`, as much of it as the length limit leaves room for.
QString inserted(const EditState& state, const QString& incoming, int maxLength, QString* kept) {
    int at = 0;
    QString text = withoutSelection(state, &at);
    const qsizetype room = maxLength - text.size();
    *kept = incoming.left(std::max<qsizetype>(room, 0));
    text.insert(at, *kept);
    return text;
}

QString backspaced(const EditState& state) {
    if (hasSelection(state)) {
        int at = 0;
        return withoutSelection(state, &at);
    }
    QString text = state.text;
    if (state.cursor > 0) {
        text.remove(state.cursor - 1, 1);
    }
    return text;
}

QString deleted(const EditState& state) {
    if (hasSelection(state)) {
        int at = 0;
        return withoutSelection(state, &at);
    }
    QString text = state.text;
    if (state.cursor < text.size()) {
        text.remove(state.cursor, 1);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Keys.

struct TypedKey {
    QString name;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // What a character-level hook sees: the character the key yields, none for keys that yield
    // no character.
    std::optional<char16_t> character;
};

// A small, portable source of random numbers: the same seed gives the same run with any standard
// library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

  private:
    std::mt19937_64 engine_;
};

TypedKey characterKey(Qt::Key key, QChar character, Qt::KeyboardModifiers modifiers = {}) {
    return {QStringLiteral("'%1'").arg(character), key, QString(character), modifiers,
            character.unicode()};
}

TypedKey randomKey(Random& random) {
    const int kind = random.below(100);
    if (kind < 40) {  // a digit
        const int d = random.below(10);
        return characterKey(static_cast<Qt::Key>(Qt::Key_0 + d), QChar(u'0' + d));
    }
    if (kind < 46) {  // an Arabic-Indic or an extended Arabic-Indic digit: it arrives as Key_0..9
        const int d = random.below(10);
        const char16_t first = random.chance(50) ? u'\u0660' : u'\u06F0';
        return characterKey(static_cast<Qt::Key>(Qt::Key_0 + d), QChar(first + d));
    }
    if (kind < 52) {  // a Latin letter, small or capital
        const int l = random.below(26);
        const bool capital = random.chance(30);
        return characterKey(static_cast<Qt::Key>(Qt::Key_A + l), QChar((capital ? u'A' : u'a') + l),
                            capital ? Qt::ShiftModifier : Qt::NoModifier);
    }
    if (kind < 55) {  // an Arabic letter, from the key that bears it
        static const QString letters = QString::fromUtf8("شسيبلاتنمكطئءؤرىةوزظدجحخهعغفقثصض");
        const int l = random.below(static_cast<int>(letters.size()));
        return characterKey(static_cast<Qt::Key>(Qt::Key_A + l % 26), letters.at(l));
    }
    if (kind < 59) {  // blanks and signs
        static const std::vector<std::pair<Qt::Key, char16_t>> signs{
            {Qt::Key_Space, u' '}, {Qt::Key_Minus, u'-'}, {Qt::Key_Period, u'.'},
            {Qt::Key_Comma, u','}, {Qt::Key_Plus, u'+'},  {Qt::Key_Slash, u'/'}};
        const auto& [key, sign] = random.pick(signs);
        return characterKey(key, QChar(sign));
    }
    if (kind < 67) {
        return {"Backspace", Qt::Key_Backspace, "\b", {}, backspace};
    }
    if (kind < 70) {
        static const std::vector<TypedKey> enters{
            {"Enter", Qt::Key_Return, "\r", {}, u'\r'},
            {"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, u'\r'},
            {"Escape", Qt::Key_Escape, "\x1b", {}, u'\x1b'},
        };
        return random.pick(enters);
    }
    if (kind < 75) {  // Delete, with the text some platforms give it or none
        return {"Delete", Qt::Key_Delete, random.chance(50) ? "\x7f" : "", {}, std::nullopt};
    }
    if (kind < 86) {  // moves, some with Shift to select
        static const std::vector<std::pair<Qt::Key, const char*>> moves{
            {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"},
            {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"},   {Qt::Key_End, "End"}};
        const auto& [key, name] = random.pick(moves);
        const bool shift = random.chance(40);
        return {QString(shift ? "Shift+" : "") + name, key, "",
                shift ? Qt::ShiftModifier : Qt::NoModifier, std::nullopt};
    }
    if (kind < 89) {
        return random.chance(70)
                   ? TypedKey{"Tab", Qt::Key_Tab, "\t", {}, std::nullopt}
                   : TypedKey{"Shift+Tab", Qt::Key_Backtab, "", Qt::ShiftModifier, std::nullopt};
    }
    if (kind < 95) {
        // Ctrl with a letter yields its control character, whether the platform reports the
        // letter ("v" under the test driver) or the control character itself ("\x16" under X11);
        // but select all, copy and cut are editing commands that every box understands, and
        // yield no typing.
        static const QString letters = "avcxh";
        const QChar letter = letters.at(random.below(static_cast<int>(letters.size())));
        const auto code = static_cast<char16_t>(letter.unicode() & 0x1F);
        const bool editing = letter == u'a' || letter == u'c' || letter == u'x';
        return {QStringLiteral("Ctrl+%1").arg(letter.toUpper()),
                static_cast<Qt::Key>(letter.toUpper().unicode()),
                random.chance(50) ? QString(letter) : QString(QChar(code)), Qt::ControlModifier,
                editing ? std::nullopt : std::optional<char16_t>(code)};
    }
    // The keyboard's other ways to paste, copy and cut (a paste twice as often), and keys that do
    // nothing in a box.
    static const std::vector<TypedKey> others{
        {"Shift+Insert", Qt::Key_Insert, "", Qt::ShiftModifier, std::nullopt},
        {"Shift+Insert", Qt::Key_Insert, "", Qt::ShiftModifier, std::nullopt},
        {"Ctrl+Insert", Qt::Key_Insert, "", Qt::ControlModifier, std::nullopt},
        {"Shift+Delete", Qt::Key_Delete, "", Qt::ShiftModifier, std::nullopt},
        {"F2", Qt::Key_F2, "", {}, std::nullopt},
        {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier, std::nullopt},
    };
    return random.pick(others);
}

// Clipboard texts: digits, digits with a leading 0, long digits and junk.
QString randomClipboardText(Random& random) {
    static const std::vector<QString> pieces{
        "0",  "00", "05", "1",   "7",   "12",   "42",  "99",  "100", "1500",   "0123",
        "-5", "+3", " 7", "1.5", "1,5", "1e3",  "abc", "x",   "\t4", "5\n6",   "",
        "٣",  "١٠", "٠",  "۴",   "شس",  "زوجة", "/",   "9 9", "AZ",  "\u00a0", "½"};
    QString text;
    const int count = 1 + random.below(3);
    for (int i = 0; i < count; ++i) {
        if (random.chance(4)) {
            text += QString(10 + random.below(400), QChar(u'1' + random.below(9)));
        } else {
            text += random.pick(pieces);
        }
    }
    return text;
}

// A text for the list of steps and the faults, its control characters written out; cut short
// beyond `limit` characters (none: whole).
QString shown(const QString& text, qsizetype limit = 24) {
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    if (limit >= 0 && out.size() > limit) {
        out = out.left(limit - 4) + QStringLiteral("…(%1)").arg(text.size());
    }
    return '"' + out + '"';
}

QString shown(const std::vector<std::string>& messages) {
    QStringList list;
    for (const auto& m : messages) {
        list << qs(m);
    }
    return '[' + list.join(", ") + ']';
}

// ---------------------------------------------------------------------------------------------
// What the program should show.

enum Window { Title, Entry, Results, Instructions, Exit, windowCount };
const std::array<const char*, windowCount> windowNames{"title", "entry", "results", "instructions",
                                                       "exit confirmation"};

struct ResultsContent {
    std::string report;
    QString base;
    QString awl;
    QString note;    // what the notice's labels explain; empty while they are hidden
    QString school;  // how the window names the school
};

struct Expected {
    std::array<bool, windowCount> visible{};
    bool ended = false;
    std::vector<QString> boxes;  // the estate box, then the count boxes
    PerHeir<bool> present{};
    School school = School::Hanafi;
    ResultsContent results;
    std::vector<std::string> messages;
    std::optional<QString> clipboard;
};

// The state of the window flow that a set of visible windows is in, or nothing when it is in
// none of them. The instructions and exit windows are opened from the entry window and stay open
// beside whatever the state shows, so they may be seen in every state but the title.
std::optional<QString> flowState(const std::array<bool, windowCount>& visible) {
    const bool others = visible[Instructions] || visible[Exit];
    if (visible[Title]) {
        if (visible[Entry] || visible[Results] || others) {
            return std::nullopt;
        }
        return QStringLiteral("title");
    }
    if (visible[Entry] && visible[Results]) {
        return QStringLiteral("results and entry");
    }
    if (visible[Entry]) {
        return QStringLiteral("entry");
    }
    if (visible[Results]) {
        return QStringLiteral("results");
    }
    return std::nullopt;  // no window of the flow: only the ended state, checked on its own
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

  private:
    struct Slot {
        QString name;
        EntryBox* box;
        BoxRule rule;
        std::optional<HeirKind> kind;  // nothing for the estate box
    };

    std::unique_ptr<MessageRecorder> messages_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<Random> random_;
    std::vector<Slot> slots_;
    std::vector<Provenance> provenance_;
    Expected model_;
    int quits_ = 0;
    std::vector<QString> trace_;  // the steps of the current program
    std::vector<std::function<void()>> plan_;
    const NumberFormat format_{"."};

    // Figures for the closing line.
    int programs_ = 0;
    std::map<QString, int> statesSeen_;
    int calculationsPassed_ = 0;
    std::map<std::string, int> checksFailed_;
    int keysRejected_ = 0, changesRejected_ = 0, pastes_ = 0;

    EntryWindow& entry() { return program_->entryWindow(); }
    ResultsWindow& results() { return program_->resultsWindow(); }

    std::array<QWidget*, windowCount> windows() {
        return {&program_->titleWindow(), &program_->entryWindow(), &program_->resultsWindow(),
                &program_->instructionsWindow(), &program_->exitWindow()};
    }
    Form& form(Window window) { return *static_cast<Form*>(windows()[window]); }

    void note(const QString& step) { trace_.push_back(step); }

    // Makes `window` the active window, as the window system does when the user turns to it to
    // click or type there; the offscreen platform does not always tell the widgets of it.
    void turnTo(Window window) {
        QWidget* widget = windows()[window];
        if (QApplication::activeWindow() != widget) {
            widget->activateWindow();
            QApplication::setActiveWindow(widget);
        }
    }

    void startProgram() {
        program_.reset();
        program_ = std::make_unique<Program>(format_);
        quits_ = 0;
        program_->setQuitAction([this] { ++quits_; });
        program_->start();
        ++programs_;
        trace_.clear();
        plan_.clear();

        slots_.clear();
        slots_.push_back({"Text1", entry().estateBox(), estateRule, std::nullopt});
        for (const HeirKind kind : allHeirKinds) {
            if (EntryBox* box = entry().countBox(kind)) {
                slots_.push_back({qs(catalogueRow(kind).countBox), box,
                                  kind == HeirKind::Wife ? wivesRule : countRule, kind});
            }
        }
        provenance_.assign(slots_.size(), Provenance{});

        // A fresh program: the title window alone, every box empty, nothing ticked, the school
        // the last program left chosen, the results window as a results record that no
        // calculation has written into, naming the first school.
        const School remembered = model_.school;
        model_ = Expected{};
        model_.visible[Title] = true;
        model_.boxes.assign(slots_.size(), QString());
        model_.school = remembered;
        const ResultsRecord fresh;
        model_.results = {fresh.report, qs(fresh.base), qs(fresh.awl), noticeNote(fresh),
                          schoolCaption(School::Hanafi)};
    }

    // ---- the steps ----

    QPoint randomPoint(const QWidget* widget) {
        return {1 + random_->below(std::max(1, widget->width() - 2)),
                1 + random_->below(std::max(1, widget->height() - 2))};
    }

    void pressButton(Window window, const char* name, const std::function<void()>& expect) {
        QPushButton* button = form(window).control<QPushButton>(name);
        turnTo(window);
        expect();
        if (random_->chance(30) && (button->focusPolicy() & Qt::TabFocus)) {
            // From the keyboard: the focus on the button, then Space, Enter or the keypad's Enter.
            static const std::vector<std::tuple<Qt::Key, Qt::KeyboardModifiers, const char*>> keys{
                {Qt::Key_Space, Qt::NoModifier, "Space"},
                {Qt::Key_Return, Qt::NoModifier, "Enter"},
                {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};
            const auto& [key, modifiers, keyName] = random_->pick(keys);
            note(QStringLiteral("%1: %2 on %3 \"%4\"")
                     .arg(windowNames[window], keyName, name, button->text()));
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key, modifiers);
        } else {
            note(QStringLiteral("%1: click %2 \"%3\"")
                     .arg(windowNames[window], name, button->text()));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    void closeWindow(Window window, const std::function<void()>& expect) {
        note(QStringLiteral("%1: close from the title bar").arg(windowNames[window]));
        expect();
        windows()[window]->close();
    }

    void expectEnded() {
        model_.visible.fill(false);
        model_.ended = true;
    }

    void expectReset() {
        std::fill(model_.boxes.begin(), model_.boxes.end(), QString());
        model_.present = {};
        model_.results.report.clear();
        model_.results.base.clear();
        model_.results.awl.clear();
        // The awl labels stay as they are.
    }

    void expectBackFromResults() {
        model_.visible[Results] = false;
        expectReset();
        model_.visible[Entry] = true;
    }

    void expectBackFromInstructions() {
        model_.visible[Instructions] = false;
        model_.visible[Entry] = true;
    }

    CaseInput inputOnScreen() {
        CaseInput input;
        input.school = model_.school;
        for (const HeirKind kind : allHeirKinds) {
            input.present[kind] = entry().presenceControl(kind)->isChecked();
        }
        for (const Slot& slot : slots_) {
            const std::string text = slot.box->text().toStdString();
            if (slot.kind) {
                input.count[*slot.kind] = text;
            } else {
                input.estate = text;
            }
        }
        return input;
    }

    void expectCalculation() {
        ResultsRecord record;
        Calculation fresh;
        if (const auto message = runCalculation(inputOnScreen(), fresh, record, format_)) {
            model_.messages.emplace_back(*message);
            ++checksFailed_[std::string(*message)];
            return;
        }
        ++calculationsPassed_;
        model_.visible[Entry] = false;
        model_.visible[Results] = true;
        const QString note = noticeNote(record);
        model_.results = {record.report, qs(record.base), qs(record.awl),
                          note.isEmpty() ? model_.results.note : note,
                          schoolCaption(model_.school)};
    }

    void calculate() {
        pressButton(Entry, "Command1", [this] { expectCalculation(); });
    }

    // The box's text after an edit that left `edited`: the change filter gives it back the text
    // it held before when it rejects the new text.
    void expectEdit(std::size_t slot, const QString& before, const QString& edited) {
        const Slot& s = slots_[slot];
        if (edited != before && s.rule.changeFilter && changeRejects(edited)) {
            model_.messages.push_back(wholeNumberMessage);
            model_.boxes[slot] = before;
            ++changesRejected_;
        } else {
            model_.boxes[slot] = edited;
        }
    }

    // Brings the focus to a box as a user would: a click into it, which also places the cursor.
    void focusBox(std::size_t slot) {
        turnTo(Entry);
        EntryBox* box = slots_[slot].box;
        if (entry().focusWidget() == box) {
            return;
        }
        const QPoint at = randomPoint(box);
        note(QStringLiteral("entry: click into %1 at %2,%3")
                 .arg(slots_[slot].name)
                 .arg(at.x())
                 .arg(at.y()));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
    }

    void typeKey(std::size_t slot, const TypedKey& key) {
        focusBox(slot);
        edited_ = slot;
        const Slot& s = slots_[slot];
        const EditState state = editState(*s.box);
        note(QStringLiteral("entry: key %1 into %2 (text %3, cursor %4, selection %5+%6)")
                 .arg(key.name, s.name, shown(state.text))
                 .arg(state.cursor)
                 .arg(state.selectionStart)
                 .arg(state.selectionLength));
        if (key.character) {
            if (!keyPasses(s.rule.typing, *key.character)) {
                model_.messages.push_back(keyMessage(s.rule.typing));
                ++keysRejected_;
            } else if (*key.character == backspace) {
                if (key.key != Qt::Key_Backspace) {
                    // Ctrl+H yields the backspace character too: it passes the filter, and the box
                    // may take it as a backspace or as no edit at all.
                    const Expected unedited = model_;
                    const int rejected = changesRejected_;
                    expectEdit(slot, state.text, backspaced(state));
                    alternative_ = model_;
                    model_ = unedited;
                    changesRejected_ = rejected;
                } else {
                    expectEdit(slot, state.text, backspaced(state));
                }
            } else {
                QString kept;
                expectEdit(
                    slot, state.text,
                    inserted(state, QString(QChar(*key.character)), s.rule.maxLength, &kept));
            }
        } else {
            // A key that yields no character reaches the box untouched and does what the box does
            // with it on this platform.
            const QKeyEvent probe(QEvent::KeyPress, key.key, key.modifiers, key.text);
            const QString clip = QGuiApplication::clipboard()->text();
            if (probe.matches(QKeySequence::Paste)) {
                QString kept;
                expectEdit(slot, state.text, inserted(state, clip, s.rule.maxLength, &kept));
                pendingPaste_ = {slot, kept};
                ++pastes_;
            } else if (probe.matches(QKeySequence::Cut)) {
                if (hasSelection(state)) {
                    model_.clipboard = state.text.mid(state.selectionStart, state.selectionLength);
                    expectEdit(slot, state.text, deleted(state));
                }
            } else if (probe.matches(QKeySequence::Copy)) {
                if (hasSelection(state)) {
                    model_.clipboard = state.text.mid(state.selectionStart, state.selectionLength);
                }
            } else if (key.key == Qt::Key_Delete && key.modifiers == Qt::NoModifier) {
                expectEdit(slot, state.text, deleted(state));
            }
        }
        QTest::sendKeyEvent(QTest::Press, s.box, key.key, key.text, key.modifiers);
        QTest::sendKeyEvent(QTest::Release, s.box, key.key, key.text, key.modifiers);
    }

    // Characters that an input method commits at once: each passes the keystroke filter as if
    // typed on its own, and those that pass go in together, as one change.
    void commitText(std::size_t slot) {
        focusBox(slot);
        edited_ = slot;
        const Slot& s = slots_[slot];
        const EditState state = editState(*s.box);
        static const std::vector<QString> commits{"5",  "12", "0",  "٣4a", "٠١", "ab",
                                                  "7x", "3٣", "۴۴", "1 2", "ش9", "40"};
        const QString text = random_->pick(commits);
        note(QStringLiteral("entry: input method commits %1 into %2 (text %3, cursor %4, "
                            "selection %5+%6)")
                 .arg(shown(text), s.name, shown(state.text))
                 .arg(state.cursor)
                 .arg(state.selectionStart)
                 .arg(state.selectionLength));
        QString passed;
        for (const QChar c : text) {
            if (keyPasses(s.rule.typing, c.unicode())) {
                passed += c;
            } else {
                model_.messages.push_back(keyMessage(s.rule.typing));
                ++keysRejected_;
            }
        }
        if (!passed.isEmpty()) {
            QString kept;
            expectEdit(slot, state.text, inserted(state, passed, s.rule.maxLength, &kept));
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(s.box, &commit);
    }

    // Pasted through the box's context menu: the keystroke filter never sees it.
    void paste(std::size_t slot) {
        turnTo(Entry);
        edited_ = slot;
        const Slot& s = slots_[slot];
        const EditState state = editState(*s.box);
        const QString clip = QGuiApplication::clipboard()->text();
        note(QStringLiteral("entry: paste %1 into %2 (text %3, cursor %4, selection %5+%6)")
                 .arg(shown(clip), s.name, shown(state.text))
                 .arg(state.cursor)
                 .arg(state.selectionStart)
                 .arg(state.selectionLength));
        QString kept;
        if (!clip.isEmpty() || hasSelection(state)) {
            expectEdit(slot, state.text, inserted(state, clip, s.rule.maxLength, &kept));
        }
        pendingPaste_ = {slot, kept};
        ++pastes_;
        s.box->paste();
    }

    // Text dragged from elsewhere and dropped into a box: it goes in where it is dropped, and only
    // the change filter sees it.
    void drop(std::size_t slot) {
        turnTo(Entry);
        edited_ = slot;
        const Slot& s = slots_[slot];
        const QString text = randomClipboardText(*random_);
        const QPoint at = randomPoint(s.box);
        EditState state = editState(*s.box);
        state.cursor = s.box->cursorPositionAt(at);
        state.selectionStart = -1;
        state.selectionLength = 0;
        note(QStringLiteral("entry: drop %1 into %2 at %3,%4 (text %5, position %6)")
                 .arg(shown(text), s.name)
                 .arg(at.x())
                 .arg(at.y())
                 .arg(shown(state.text))
                 .arg(state.cursor));
        QString kept;
        if (!text.isEmpty()) {
            expectEdit(slot, state.text, inserted(state, text, s.rule.maxLength, &kept));
        }
        pendingPaste_ = {slot, kept};
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.box, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.box, &dropped);
    }

    void tick(HeirKind kind, bool byKeyboard) {
        turnTo(Entry);
        QAbstractButton* control = entry().presenceControl(kind);
        const bool option = qobject_cast<QRadioButton*>(control) != nullptr;
        if (option) {
            model_.present[kind] = true;
            model_.present[kind == HeirKind::Husband ? HeirKind::Wife : HeirKind::Husband] = false;
        } else {
            model_.present[kind] = !model_.present[kind];
        }
        if (byKeyboard && (control->focusPolicy() & Qt::TabFocus)) {
            note(QStringLiteral("entry: Space on %1 \"%2\"")
                     .arg(qs(catalogueRow(kind).presenceControl), control->text()));
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Space);
        } else {
            const QPoint at = randomPoint(control);
            note(QStringLiteral("entry: click %1 \"%2\" at %3,%4")
                     .arg(qs(catalogueRow(kind).presenceControl), control->text())
                     .arg(at.x())
                     .arg(at.y()));
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
        }
    }

    // An arrow key on a presence control that has the focus: it moves the focus, and on an option
    // button it may select the other spouse, as arrows do between option buttons that exclude
    // each other. Nothing else changes.
    void arrowOnPresence(HeirKind kind) {
        turnTo(Entry);
        QAbstractButton* control = entry().presenceControl(kind);
        if (!(control->focusPolicy() & Qt::TabFocus)) {
            return tick(kind, false);
        }
        static const std::vector<std::pair<Qt::Key, const char*>> arrows{{Qt::Key_Left, "Left"},
                                                                         {Qt::Key_Right, "Right"},
                                                                         {Qt::Key_Up, "Up"},
                                                                         {Qt::Key_Down, "Down"}};
        const auto& [key, name] = random_->pick(arrows);
        note(QStringLiteral("entry: %1 on %2 \"%3\"")
                 .arg(name, qs(catalogueRow(kind).presenceControl), control->text()));
        if (qobject_cast<QRadioButton*>(control) != nullptr) {
            const Expected unmoved = model_;
            const HeirKind other = kind == HeirKind::Husband ? HeirKind::Wife : HeirKind::Husband;
            model_.present[other] = true;
            model_.present[kind] = false;
            alternative_ = model_;
            model_ = unmoved;
        }
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, key);
    }

    // The school chosen from the keyboard: the focus on its choice and a key that moves among the
    // schools.
    void chooseSchool() {
        turnTo(Entry);
        QComboBox* choice = entry().schoolChoice();
        static const std::vector<std::pair<Qt::Key, const char*>> keys{
            {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
            {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
            {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"}};
        const auto& [key, name] = random_->pick(keys);
        note(QStringLiteral("entry: %1 on the school's choice").arg(name));
        const int last = static_cast<int>(schoolCount) - 1;
        int row = static_cast<int>(model_.school);
        switch (key) {
            case Qt::Key_Up:
            case Qt::Key_PageUp:
                row = std::max(0, row - 1);
                break;
            case Qt::Key_Down:
            case Qt::Key_PageDown:
                row = std::min(last, row + 1);
                break;
            case Qt::Key_Home:
                row = 0;
                break;
            default:
                row = last;
                break;
        }
        model_.school = schoolCatalogue[static_cast<std::size_t>(row)].school;
        choice->setFocus(Qt::TabFocusReason);
        QTest::keyClick(choice, key);
    }

    // A whole case typed in as a user would, each action a step of its own, so that the results
    // window is reached often: sometimes after the reset, always ending with the calculate button.
    void planCase() {
        std::vector<std::function<void()>> plan;
        if (random_->chance(60)) {
            plan.push_back([this] { reset(); });
        }
        if (random_->chance(20)) {
            plan.push_back([this] { chooseSchool(); });
        }
        std::vector<HeirKind> kinds(allHeirKinds.begin(), allHeirKinds.end());
        const int classes = 1 + random_->below(4);
        for (int i = 0; i < classes; ++i) {
            const HeirKind kind = random_->pick(kinds);
            plan.push_back([this, kind] {
                if (!entry().presenceControl(kind)->isChecked()) {
                    tick(kind, random_->chance(30));
                } else {
                    note(QStringLiteral("entry: %1 is ticked already")
                             .arg(qs(catalogueRow(kind).presenceControl)));
                }
            });
            for (std::size_t slot = 1; slot < slots_.size(); ++slot) {
                if (slots_[slot].kind != kind) {
                    continue;
                }
                const int count = kind == HeirKind::Wife
                                      ? 1 + random_->below(4)
                                      : 1 + random_->below(random_->chance(70) ? 3 : 99);
                for (const QChar digit : QString::number(count)) {
                    plan.push_back([this, slot, digit] {
                        typeKey(slot, characterKey(static_cast<Qt::Key>(digit.unicode()), digit));
                    });
                }
            }
        }
        const QString estate =
            QString::number(1 + random_->below(random_->chance(80) ? 100000 : 1000000000));
        for (const QChar digit : estate) {
            plan.push_back([this, digit] {
                typeKey(0, characterKey(static_cast<Qt::Key>(digit.unicode()), digit));
            });
        }
        plan.push_back([this] { calculate(); });
        plan_.assign(plan.rbegin(), plan.rend());  // taken from the back
    }

    // ---- the steps a user can take, by the window that offers them ----

    void enterProgram() {
        pressButton(Title, "Command1", [this] {
            model_.visible[Entry] = true;
            model_.visible[Title] = false;
        });
    }
    void closeTitle() {
        closeWindow(Title, [this] { expectEnded(); });
    }
    void typeRandomKey() {
        const std::size_t slot = pickSlot();
        typeKey(slot, randomKey(*random_));
    }
    void pasteIntoRandomBox() { paste(pickSlot()); }
    void commitIntoRandomBox() { commitText(pickSlot()); }
    void dropIntoRandomBox() { drop(pickSlot()); }
    void clickIntoRandomBox() {
        const std::size_t slot = pickSlot();
        turnTo(Entry);
        EntryBox* box = slots_[slot].box;
        const QPoint at = randomPoint(box);
        const bool twice = random_->chance(40);
        note(QStringLiteral("entry: %1 %2 at %3,%4")
                 .arg(twice ? "double-click" : "click", slots_[slot].name)
                 .arg(at.x())
                 .arg(at.y()));
        if (twice) {
            QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
        }
    }
    void arrowOnRandomClass() {
        arrowOnPresence(allHeirKinds[static_cast<std::size_t>(random_->below(heirKindCount))]);
    }
    void tickRandomClass() {
        tick(allHeirKinds[static_cast<std::size_t>(random_->below(heirKindCount))],
             random_->chance(35));
    }
    void reset() {
        pressButton(Entry, "Command2", [this] { expectReset(); });
    }
    void askExit() {
        pressButton(Entry, "Command3", [this] { model_.visible[Exit] = true; });
    }
    void showInstructions() {
        pressButton(Entry, "Command4", [this] { model_.visible[Instructions] = true; });
    }
    void closeEntry() {
        closeWindow(Entry, [this] { model_.visible[Exit] = true; });
    }
    void typeWholeCase() {
        planCase();
        randomStep();
    }
    void backFromResults() {
        pressButton(Results, "Command1", [this] { expectBackFromResults(); });
    }
    // With results shown the print button opens the preview of their document, closed again at
    // once; after a reset has emptied the results window there is nothing to print, and the
    // button says so.
    void print() {
        const bool expected = !model_.results.report.empty();
        pressButton(Results, "Command2", [this, expected] {
            if (!expected) {
                model_.messages.emplace_back(ui::nothingToPrint);
            }
        });
        auto* preview = results().findChild<QPrintPreviewDialog*>();
        if ((preview != nullptr) != expected) {
            resultsFault_ = expected
                                ? QStringLiteral("the print preview did not open")
                                : QStringLiteral("a print preview opened with nothing to print");
        }
        if (preview != nullptr) {
            note(QStringLiteral("results: the print preview, closed"));
            preview->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // With results shown the button of the reasons and the working opens their window beside
    // the results, with something in both its lists; closed again at once by Escape, by its way
    // back or from its title bar. After a reset there is nothing to show.
    void reasons() {
        const bool expected = !model_.results.report.empty();
        WhyWindow& why = results().whyWindow();
        pressButton(Results, "Command3", [] {});
        if (why.isVisible() != expected) {
            resultsFault_ = expected ? QStringLiteral("the reasons did not open")
                                     : QStringLiteral("the reasons opened with nothing to show");
        }
        if (!why.isVisible()) {
            return;
        }
        if (why.reasonsList()->count() == 0 || why.workingList()->count() == 0) {
            resultsFault_ = QStringLiteral("the reasons opened empty");
        }
        switch (random_->below(3)) {
            case 0:
                note(QStringLiteral("reasons: Escape"));
                QTest::keyClick(why.focusWidget() != nullptr ? why.focusWidget() : &why,
                                Qt::Key_Escape);
                break;
            case 1:
                note(QStringLiteral("reasons: the way back"));
                QTest::mouseClick(why.control<QPushButton>("Command1"), Qt::LeftButton);
                break;
            default:
                note(QStringLiteral("reasons: closed from the title bar"));
                why.close();
                break;
        }
        if (why.isVisible()) {
            resultsFault_ = QStringLiteral("the reasons did not close");
        }
    }
    void closeResults() {
        closeWindow(Results, [this] { expectBackFromResults(); });
    }
    void backFromInstructions() {
        pressButton(Instructions, "Command1", [this] { expectBackFromInstructions(); });
    }
    void closeInstructions() {
        closeWindow(Instructions, [this] { expectBackFromInstructions(); });
    }
    void confirmExit() {
        pressButton(Exit, "Command1", [this] { expectEnded(); });
    }
    void cancelExit() {
        pressButton(Exit, "Command2", [this] { model_.visible[Exit] = false; });
    }
    void escapeExit() {
        // Escape answers the exit confirmation with "لا", wherever its focus stands.
        turnTo(Exit);
        QWidget* window = windows()[Exit];
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        note(QStringLiteral("exit confirmation: Escape"));
        model_.visible[Exit] = false;
        QTest::keyClick(target, Qt::Key_Escape);
    }
    void closeExit() {
        closeWindow(Exit, [this] { model_.visible[Exit] = false; });
    }
    void newClipboardText() {
        const QString text = randomClipboardText(*random_);
        note(QStringLiteral("clipboard: %1").arg(shown(text)));
        QGuiApplication::clipboard()->setText(text);
    }

    using Step = void (MonkeyTest::*)();
    struct Option {
        int weight;
        Step step;
    };

    // One random step among what the visible windows offer (a user copying text elsewhere
    // whatever is shown), or the next step of a case being typed in.
    void randomStep() {
        if (!plan_.empty() && model_.visible[Entry]) {
            auto next = std::move(plan_.back());
            plan_.pop_back();
            next();
            return;
        }
        plan_.clear();
        static const std::array<std::vector<Option>, windowCount> offered{{
            {{10, &MonkeyTest::enterProgram}, {1, &MonkeyTest::closeTitle}},
            {{50, &MonkeyTest::typeRandomKey},
             {6, &MonkeyTest::pasteIntoRandomBox},
             {2, &MonkeyTest::commitIntoRandomBox},
             {2, &MonkeyTest::dropIntoRandomBox},
             {3, &MonkeyTest::clickIntoRandomBox},
             {12, &MonkeyTest::tickRandomClass},
             {2, &MonkeyTest::arrowOnRandomClass},
             {2, &MonkeyTest::chooseSchool},
             {4, &MonkeyTest::calculate},
             {2, &MonkeyTest::reset},
             {1, &MonkeyTest::askExit},
             {2, &MonkeyTest::showInstructions},
             {1, &MonkeyTest::closeEntry},
             {2, &MonkeyTest::typeWholeCase}},
            {{6, &MonkeyTest::backFromResults},
             {1, &MonkeyTest::print},
             {1, &MonkeyTest::reasons},
             {1, &MonkeyTest::closeResults}},
            {{3, &MonkeyTest::backFromInstructions}, {1, &MonkeyTest::closeInstructions}},
            {{1, &MonkeyTest::confirmExit},
             {2, &MonkeyTest::cancelExit},
             {1, &MonkeyTest::escapeExit},
             {1, &MonkeyTest::closeExit}},
        }};
        std::vector<Option> options{{3, &MonkeyTest::newClipboardText}};
        for (int w = 0; w < windowCount; ++w) {
            if (model_.visible[w]) {
                options.insert(options.end(), offered[w].begin(), offered[w].end());
            }
        }
        int total = 0;
        for (const Option& option : options) {
            total += option.weight;
        }
        int chosen = random_->below(total);
        for (const Option& option : options) {
            if (chosen < option.weight) {
                (this->*option.step)();
                return;
            }
            chosen -= option.weight;
        }
    }

    // Mostly the box that has the focus; otherwise the estate box, a ticked class's box or any.
    std::size_t pickSlot() {
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            if (entry().focusWidget() == slots_[slot].box && random_->chance(75)) {
                return slot;
            }
        }
        if (random_->chance(35)) {
            return 0;
        }
        std::vector<std::size_t> ticked;
        for (std::size_t slot = 1; slot < slots_.size(); ++slot) {
            if (entry().presenceControl(*slots_[slot].kind)->isChecked()) {
                ticked.push_back(slot);
            }
        }
        if (!ticked.empty() && random_->chance(70)) {
            return random_->pick(ticked);
        }
        return 1 + static_cast<std::size_t>(random_->below(static_cast<int>(slots_.size()) - 1));
    }

    std::optional<std::pair<std::size_t, QString>> pendingPaste_;
    std::optional<Expected> alternative_;  // the other outcome a step may have
    std::optional<std::size_t> edited_;    // the box a key or a paste went to
    std::optional<QString> resultsFault_;  // what a button of the results window did wrong

    // ---- the checks after every step ----

    QStringList faults() {
        if (alternative_) {
            Expected expected = model_;
            QStringList found = faultsAgainst();
            if (found.isEmpty()) {
                return found;
            }
            model_ = *alternative_;
            if (faultsAgainst().isEmpty()) {
                return {};
            }
            model_ = expected;
            return found;
        }
        return faultsAgainst();
    }

    QStringList faultsAgainst() {
        QStringList found;
        const auto all = windows();
        std::array<bool, windowCount> visible{};
        for (int w = 0; w < windowCount; ++w) {
            visible[w] = all[w]->isVisible();
        }
        if (model_.ended) {
            for (int w = 0; w < windowCount; ++w) {
                if (visible[w]) {
                    found << QStringLiteral("ended, but the %1 window is visible")
                                 .arg(windowNames[w]);
                }
            }
            if (quits_ != 1) {
                found << QStringLiteral("ended with %1 calls to end the program").arg(quits_);
            }
        } else {
            const auto state = flowState(visible);
            if (!state) {
                found << QStringLiteral("the visible windows are in no state of the window flow");
            }
            for (int w = 0; w < windowCount; ++w) {
                if (visible[w] != model_.visible[w]) {
                    found << QStringLiteral("the %1 window is %2, expected %3")
                                 .arg(windowNames[w], visible[w] ? "visible" : "hidden",
                                      model_.visible[w] ? "visible" : "hidden");
                }
            }
            if (quits_ != 0) {
                found << QStringLiteral("the program was ended");
            }
        }

        if (resultsFault_) {
            found << *resultsFault_;
        }
        // No real message box, and nothing modal.
        if (QApplication::activeModalWidget() != nullptr) {
            found << QStringLiteral("a modal window is open");
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) {
                found << QStringLiteral("a real message box is shown");
            }
        }
        if (messages_->messages != model_.messages) {
            found << QStringLiteral("messages %1, expected %2")
                         .arg(shown(messages_->messages), shown(model_.messages));
        }

        // The boxes: what this step should have left, and what their filters let in at all.
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            const Slot& s = slots_[slot];
            const QString text = s.box->text();
            if (text != model_.boxes[slot]) {
                found << QStringLiteral("%1 holds %2, expected %3")
                             .arg(s.name, shown(text), shown(model_.boxes[slot]));
            }
            if (const auto why = disallowed(s.rule, text, provenanceAfter(slot))) {
                found << QStringLiteral("%1 holds %2: %3").arg(s.name, shown(text), *why);
            }
        }

        // The presence controls: ticks change only their own control (and an option button its
        // partner); the reset clears them all.
        for (const HeirKind kind : allHeirKinds) {
            const bool on = entry().presenceControl(kind)->isChecked();
            if (on != model_.present[kind]) {
                found << QStringLiteral("%1 is %2, expected %3")
                             .arg(qs(catalogueRow(kind).presenceControl), on ? "on" : "off",
                                  model_.present[kind] ? "on" : "off");
            }
        }

        // The results window: what the headless calculation gave, until the reset empties it.
        const ResultsContent& r = model_.results;
        if (results().reportText() != r.report) {
            found << QStringLiteral("the report box holds %1, expected %2")
                         .arg(shown(qs(results().reportText()), -1), shown(qs(r.report), -1));
        }
        const QString lines = qs(reportBoxLines(r.report));
        if (results().reportBox()->toPlainText() != lines) {
            found << QStringLiteral("the report box shows other lines than its text");
        }
        if (results().baseBox()->text() != r.base) {
            found << QStringLiteral("the base box holds %1, expected %2")
                         .arg(shown(results().baseBox()->text()), shown(r.base));
        }
        if (results().awlBox()->text() != r.awl) {
            found << QStringLiteral("the awl box holds %1, expected %2")
                         .arg(shown(results().awlBox()->text()), shown(r.awl));
        }
        if (noticeNote(results()) != r.note) {
            found << QStringLiteral("the notice's labels explain %1, expected %2")
                         .arg(shown(noticeNote(results())), shown(r.note));
        }
        if (shownSchool(results()) != r.school) {
            found << QStringLiteral("the results name %1, expected %2")
                         .arg(shown(shownSchool(results())), shown(r.school));
        }
        if (entry().school() != model_.school ||
            entry().schoolChoice()->currentText() != qs(schoolRow(model_.school).arabicName)) {
            found << QStringLiteral("the school chosen is %1, expected %2")
                         .arg(entry().schoolChoice()->currentText(),
                              qs(schoolRow(model_.school).arabicName));
        }
        if (model_.clipboard && QGuiApplication::clipboard()->text() != *model_.clipboard) {
            found << QStringLiteral("the clipboard holds %1, expected %2")
                         .arg(shown(QGuiApplication::clipboard()->text()),
                              shown(*model_.clipboard));
        }
        return found;
    }

    // Where a box's text has come from after this step: a paste adds the characters it brought
    // in, an empty box starts afresh.
    Provenance provenanceAfter(std::size_t slot) {
        Provenance after = provenance_[slot];
        const QString text = slots_[slot].box->text();
        if (text.isEmpty()) {
            return {};
        }
        if (pendingPaste_ && pendingPaste_->first == slot) {
            for (const QChar c : pendingPaste_->second) {
                after.pastedCharacters.insert(c);
            }
        }
        return after;
    }

    // Once a step has passed its checks: the provenance of its boxes and the figures.
    void afterStep() {
        if (edited_ && !trace_.empty()) {
            trace_.back() += QStringLiteral(" -> %1").arg(shown(slots_[*edited_].box->text()));
        }
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            provenance_[slot] = provenanceAfter(slot);
        }
        if (model_.ended) {
            ++statesSeen_[QStringLiteral("ended")];
        } else if (const auto state = flowState(model_.visible)) {
            ++statesSeen_[*state];
        }
    }

    QString replay(std::uint64_t seed, int step, const QStringList& found) {
        QString text = QStringLiteral(
                           "step %1 of program %2 (replay: NASIBAR_MONKEY_SEED=%3 "
                           "NASIBAR_MONKEY_STEPS=%4):\n  ")
                           .arg(step)
                           .arg(programs_)
                           .arg(seed)
                           .arg(step);
        text += found.join("\n  ");
        text += QStringLiteral("\nthe steps of this program since it started (last 60):");
        const std::size_t first = trace_.size() > 60 ? trace_.size() - 60 : 0;
        for (std::size_t i = first; i < trace_.size(); ++i) {
            text += QStringLiteral("\n  %1").arg(trace_[i]);
        }
        return text;
    }

  private slots:
    void initTestCase() {
        prepareApplication();
        testLog = qInstallMessageHandler(withoutRaiseNotes);
    }

    void cleanupTestCase() { qInstallMessageHandler(testLog); }

    void randomWalk() {
        std::uint64_t seed = 0;
        if (const char* given = std::getenv("NASIBAR_MONKEY_SEED"); given != nullptr && *given) {
            seed = std::strtoull(given, nullptr, 10);
        } else {
            seed = static_cast<std::uint64_t>(
                std::chrono::system_clock::now().time_since_epoch().count());
        }
        int steps = defaultSteps;
        if (const char* given = std::getenv("NASIBAR_MONKEY_STEPS"); given != nullptr && *given) {
            steps = std::atoi(given);
        }
        qInfo("monkey: seed %llu, %d steps (NASIBAR_MONKEY_SEED and NASIBAR_MONKEY_STEPS replay)",
              static_cast<unsigned long long>(seed), steps);
        random_ = std::make_unique<Random>(seed);
        messages_ = std::make_unique<MessageRecorder>();
        QSettings().clear();  // a first start: the Hanafi school
        model_.school = School::Hanafi;
        QGuiApplication::clipboard()->setText("12");

        QElapsedTimer timer;
        timer.start();
        startProgram();
        if (const QStringList found = faults(); !found.isEmpty()) {
            QFAIL(qPrintable(replay(seed, 0, found)));
        }
        for (int step = 1; step <= steps; ++step) {
            messages_->messages.clear();
            model_.messages.clear();
            model_.clipboard.reset();
            pendingPaste_.reset();
            alternative_.reset();
            edited_.reset();
            randomStep();
            if (const QStringList found = faults(); !found.isEmpty()) {
                QFAIL(qPrintable(replay(seed, step, found)));
            }
            afterStep();
            if (model_.ended) {
                startProgram();
            }
        }
        QStringList states;
        for (const auto& [state, count] : statesSeen_) {
            states << QStringLiteral("%1 %2").arg(state).arg(count);
        }
        QStringList failed;
        for (const auto& [message, count] : checksFailed_) {
            failed << QStringLiteral("\"%1\" %2").arg(qs(message)).arg(count);
        }
        qInfo(
            "monkey: %d steps in %lld ms over %d programs; states after a step: %s; "
            "calculations shown %d, refused %s; keys refused %d, changes undone %d, pastes %d",
            steps, static_cast<long long>(timer.elapsed()), programs_,
            qPrintable(states.join(", ")), calculationsPassed_, qPrintable(failed.join(", ")),
            keysRejected_, changesRejected_, pastes_);
        program_.reset();
        messages_.reset();
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
