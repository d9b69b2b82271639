#include "ui/message_sink.h"

#include <QMessageBox>
#include <memory>

#include "ui/form.h"

namespace nasibar::ui {

namespace {
MessageSink* installed = nullptr;
}

QMessageBox* makeMessageBox(const QString& text) {
    // No owner window: the box is modal to the whole program.
    auto* box = new QMessageBox(QMessageBox::NoIcon, qtext(applicationTitle), text, QMessageBox::Ok,
                                nullptr);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void MessageBoxSink::show(std::string_view message) {
    std::unique_ptr<QMessageBox> box(makeMessageBox(qtext(message)));
    box->exec();
}

MessageSink& messageSink() {
    static MessageBoxSink messageBox;
    return installed != nullptr ? *installed : messageBox;
}

MessageSink* installMessageSink(MessageSink* sink) {
    MessageSink* previous = installed;
    installed = sink;
    return previous;
}

}  // namespace nasibar::ui
