// The toolkit's own dialogs of printing: the print preview that the results window opens, and
// the page-setup and print dialogs that its buttons open.
#pragma once

class QDialog;
class QPrintPreviewDialog;

namespace nasibar::ui {

// Keeps every button and every text of `preview`, and of the page-setup and print dialogs it
// opens, whole, in either reading direction and in every language: the preview is made wide
// enough for its whole tool bar (else the tool bar hides its last buttons, print and page setup
// among them, behind its extension mark), and each dialog at least as large as its layout asks,
// also after its options are unfolded (else the longer words of the translations are cut).
void fitToolkitDialogs(QPrintPreviewDialog& preview);

// The same for one dialog: at least as large as its layout asks, each time its layout changes.
void fitToolkitDialog(QDialog& dialog);

}  // namespace nasibar::ui
