#include "ui/toolkit_dialogs.h"

#include <QChildEvent>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QToolBar>

namespace nasibar::ui {

namespace {

// Makes a dialog at least as large as its layout asks: its size hint, which gives every child
// its own size hint, the translated captions' room included.
void growToHint(QDialog& dialog) {
    const QSize hint = dialog.sizeHint();
    if (!hint.isValid()) {
        return;
    }
    dialog.setMinimumSize(hint);
    if (dialog.width() < hint.width() || dialog.height() < hint.height()) {
        dialog.resize(dialog.size().expandedTo(hint));
    }
}

// The preview: as wide as its tool bar, whose buttons would otherwise fold away.
void fitPreview(QPrintPreviewDialog& preview) {
    const auto* bar = preview.findChild<QToolBar*>();
    if (bar == nullptr) {
        return;
    }
    int width = bar->sizeHint().width();
    if (const QLayout* layout = preview.layout()) {
        const QMargins margins = layout->contentsMargins();
        width += margins.left() + margins.right();
    }
    preview.setMinimumWidth(width);
    if (preview.width() < width) {
        preview.resize(width, preview.height());
    }
}

class DialogFitter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::LayoutRequest:
                if (auto* preview = qobject_cast<QPrintPreviewDialog*>(watched)) {
                    fitPreview(*preview);
                } else if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                    growToHint(*dialog);
                }
                break;
            case QEvent::ChildPolished:
                // The page-setup and print dialogs are made by the preview, as its children,
                // when their buttons are pressed.
                if (auto* dialog =
                        qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child())) {
                    fitToolkitDialog(*dialog);
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void fitToolkitDialog(QDialog& dialog) {
    const QString name = QStringLiteral("nasibar_dialog_fitter");
    if (dialog.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* fitter = new DialogFitter(&dialog);
    fitter->setObjectName(name);
    dialog.installEventFilter(fitter);
}

void fitToolkitDialogs(QPrintPreviewDialog& preview) {
    fitToolkitDialog(preview);
}

}  // namespace nasibar::ui
