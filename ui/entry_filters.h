// The keystroke and change filters of the entry window's boxes.
#pragma once

#include <QLineEdit>
#include <optional>
#include <string_view>

#include "core/checks.h"

class QInputMethodEvent;
class QKeyEvent;

namespace nasibar::ui {

// The message of the wives' keystroke filter; the digits' filter shows the checks'
// messages::enterAWholeNumber.
inline constexpr std::string_view atMostFourMessage = messages::atMostFour;

// The character code that a key press yields, as a character-level hook sees it: the first
// character of its text, and for Ctrl with a letter the control character it stands for (Ctrl+V is
// 22 whether the platform reports "v" or "\x16"). Keys that yield no character (arrows, Home,
// End, Delete, Tab, function keys, modifiers alone) give nothing.
std::optional<char16_t> keyCharacter(const QKeyEvent& event);

enum class KeyFilter {
    None,
    Digits,  // backspace and 0 to 9, else "أدخل رقماً صحيحاً"
    Wives,   // backspace and 1 to 4, else "أدخل رقماً لا يتجاوز الأربعة"
};

// The message a filter shows for a character it discards, or nothing when the key passes.
std::optional<std::string_view> keyRejection(KeyFilter filter, char16_t character);

// The change filter's verdict on a box's new text: true when the text is to be rejected (the
// message shown and the change undone). Texts compare by code units: exactly the non-empty texts
// that sort before "1" are rejected.
bool changeRejected(const QString& text);

// A one-line text box with its filters. Typed characters pass the keystroke filter; every change
// of the text, typed, pasted, dropped or set by the program, passes the change filter, which
// answers a rejected text by giving the box back the text it held before the change, with the
// cursor and the selection where they were (deleting the leading "1" of "1000" leaves "1000").
class EntryBox : public QLineEdit {
  public:
    explicit EntryBox(QWidget* parent);

    void setKeyFilter(KeyFilter filter) { keyFilter_ = filter; }
    void setChangeFilter(bool on) { changeFilter_ = on; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Characters that an input method commits are typed characters too.
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    void changed(const QString& text);
    void remember();

    KeyFilter keyFilter_ = KeyFilter::None;
    bool changeFilter_ = false;

    // The text the box last held, with its cursor and selection: what a rejected change returns
    // to. The toolkit tells of a change of the text before it tells of the cursor's move.
    QString kept_;
    int keptCursor_ = 0;
    int keptSelectionStart_ = -1;
    int keptSelectionLength_ = 0;
};

}  // namespace nasibar::ui
