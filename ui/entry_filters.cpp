#include "ui/entry_filters.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "core/checks.h"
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

std::optional<std::string_view> keyRejection(KeyFilter filter, char16_t character) {
    constexpr char16_t backspace = 8;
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

bool changeRejected(const QString& text) {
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
    if (keyFilter_ != KeyFilter::None) {
        if (const auto character = keyCharacter(*event)) {
            if (const auto message = keyRejection(keyFilter_, *character)) {
                showMessage(*message);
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
            showMessage(*message);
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
    showMessage(messages::enterAWholeNumber);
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
