// Every message the program shows the user goes through this one seam.
#pragma once

#include <QtGlobal>
#include <string_view>

class QMessageBox;
class QString;

namespace nasibar::ui {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Shows one sentence (UTF-8), already in the windows' language, and returns when the user has
    // closed it.
    virtual void show(std::string_view message) = 0;
};

// The program's own sink: a modal message box with the sentence as its only text, one OK button,
// no icon and the program's title.
class MessageBoxSink final : public MessageSink {
  public:
    void show(std::string_view message) override;
};

// The message box that MessageBoxSink shows, not yet shown; the caller owns it.
QMessageBox* makeMessageBox(const QString& text);

// The title of the program's message boxes (in Arabic; shown in the windows' language).
inline constexpr std::string_view applicationTitle = QT_TRANSLATE_NOOP("MessageBox", "نصيبار");

// The sink in use, a MessageBoxSink unless one was installed.
MessageSink& messageSink();
// Installs `sink` (nullptr: back to the message box) and returns the one it replaces.
MessageSink* installMessageSink(MessageSink* sink);

inline void showMessage(std::string_view message) {
    messageSink().show(message);
}

}  // namespace nasibar::ui
