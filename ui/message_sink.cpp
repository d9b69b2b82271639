#include "ui/message_sink.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <memory>

#include "ui/form.h"

namespace nasibar::ui {

namespace {
MessageSink* installed = nullptr;
// What a title bar takes beside its title: the window's icon and its three buttons.
constexpr int titleBarButtonsRoom = 160;
}  // namespace

QMessageBox* makeMessageBox(const QString& text) {
    // No owner window: the box is modal to the whole program.
    auto* box = new QMessageBox(QMessageBox::NoIcon,
                                QCoreApplication::translate("MessageBox", applicationTitle.data()),
                                text, QMessageBox::Ok, nullptr);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // No icon on the OK button either, whatever the style puts on a dialog's buttons.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    // Flat, like every button of the windows.
    if (auto* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok))) {
        drawFlat(*ok);
    }
    // A box as narrow as its short sentences leaves the title bar no room for the title beside
    // the title bar's own buttons: keep the box wide enough for both.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int titleRoom =
            QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + titleBarButtonsRoom;
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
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
