#include "ui/entry_filters.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "core/checks.h"
#include "ui/language.h"
#include "ui/message_sink.h"

namespace nasibar::ui {

std::optional<char16_t> keyCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        // Some platforms give these a text ("\t", "\x7f"), but they yield no character.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const char16_t first = text.at(0).unicode();
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        if ((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')) {
            return static_cast<char16_t>(first & 0x1F);
        }
    }
    return first;
}

namespace {

// The Western digit of a Western, Arabic-Indic (U+0660..U+0669) or Eastern (U+06F0..U+06F9)
// digit, as the calculation takes them; the character itself otherwise.
char16_t westernDigit(char16_t character) {
    if (character >= u'\u0660' && character <= u'\u0669') {
        return static_cast<char16_t>(u'0' + (character - u'\u0660'));
    }
    if (character >= u'\u06F0' && character <= u'\u06F9') {
        return static_cast<char16_t>(u'0' + (character - u'\u06F0'));
    }
    return character;
}

}  // namespace

std::optional<std::string_view> keyRejection(KeyFilter filter, char16_t typed) {
    constexpr char16_t backspace = 8;
    const char16_t character = westernDigit(typed);
    switch (filter) {
        case KeyFilter::None:
            return std::nullopt;
        case KeyFilter::Digits:
            if (character == backspace || (character >= u'0' && character <= u'9')) {
                return std::nullopt;
            }
            return messages::enterAWholeNumber;
        case KeyFilter::Wives:
            if (character == backspace || (character >= u'1' && character <= u'4')) {
                return std::nullopt;
            }
            return atMostFourMessage;
    }
    return std::nullopt;
}

bool changeRejected(const QString& typed) {
    QString text = typed;
    for (QChar& character : text) {
        character = QChar(westernDigit(character.unicode()));
    }
    if (text.isEmpty() || text >= QStringLiteral("10")) {
        return false;
    }
    return text < QStringLiteral("1");
}

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { changed(text); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { remember(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { remember(); });
}

void EntryBox::remember() {
    // Signals of the cursor and the selection that follow a rejected change come after the text
    // is back; those of the change itself come after textChanged, when the text is already kept.
    if (text() != kept_) {
        return;
    }
    keptCursor_ = cursorPosition();
    keptSelectionStart_ = selectionStart();
    keptSelectionLength_ = selectedText().size();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // The editing commands every box understands are no typing: they pass the keystroke filter
    // without a message (a cut that leaves a refused text still meets the change filter).
    // Pasting keeps its rule: the keystroke filter takes its key as it always has.
    const bool editingCommand =
        event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo);
    if (keyFilter_ != KeyFilter::None && !editingCommand) {
        if (const auto character = keyCharacter(*event)) {
            if (const auto message = keyRejection(keyFilter_, *character)) {
                showMessage(engineString(*message));
                event->accept();  // discarded: nothing reaches the box
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    if (keyFilter_ == KeyFilter::None || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Each committed character goes through the filter as if typed on its own.
    QString passed;
    for (const QChar character : event->commitString()) {
        if (const auto message = keyRejection(keyFilter_, character.unicode())) {
            showMessage(engineString(*message));
        } else {
            passed += character;
        }
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(passed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void EntryBox::changed(const QString& text) {
    if (!changeFilter_ || !changeRejected(text)) {
        kept_ = text;
        return;
    }
    showMessage(engineString(messages::enterAWholeNumber));
    const int cursor = keptCursor_;
    const int selectionStart = keptSelectionStart_;
    const int selectionLength = keptSelectionLength_;
    setText(kept_);
    if (selectionStart >= 0 && selectionLength > 0) {
        // The cursor stands at the end of the selection it was at.
        if (cursor == selectionStart) {
            setSelection(selectionStart + selectionLength, -selectionLength);
        } else {
            setSelection(selectionStart, selectionLength);
        }
    } else {
        setCursorPosition(cursor);
    }
}

}  // namespace nasibar::ui
