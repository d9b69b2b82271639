// Renders the five windows, the entry and results windows of a husband and two full sisters with
// an estate of 600 and the window of its reasons and working, the results window of a wife, two
// daughters, the father and the mother (base 24, increased to 27), the results window of the
// mother and two daughters (the surplus returned), and the entry and results windows of a case of
// the Maliki school (a wife, the mother, the grandfather and two full brothers) with its reasons
// and their evidence, to PNG files in the folder named on the command line; the print preview of
// the first case with the toolkit's page-setup and print dialogs that its buttons open; and the
// printed documents of the first case and of the Maliki case as PDF files there. Runs without a
// display on the offscreen platform. It starts with the school that its settings remember, and
// leaves the Maliki school remembered: scripts/screenshots gives it settings of its own.
//
//   nasibar-screenshots FOLDER [SCALE [LANGUAGE]]
//
// SCALE, a number such as 2, renders the windows at that many device pixels to each of their
// pixels, as a high-resolution screen shows them (the toolkit's QT_SCALE_FACTOR). LANGUAGE (ar,
// en or fr; Arabic by default) is the language the windows and the documents are in.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "calculation/printed_case.h"
#include "document/case_document.h"
#include "report/number_format.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/message_sink.h"
#include "ui/program.h"

namespace {

// A message during the rendering means the case did not go through: say so and fail.
class FailingSink final : public nasibar::ui::MessageSink {
  public:
    void show(std::string_view message) override {
        std::fprintf(stderr, "unexpected message: %.*s\n", static_cast<int>(message.size()),
                     message.data());
        failed = true;
    }
    bool failed = false;
};

bool saveDocument(const nasibar::ui::EntryWindow& entry, const nasibar::NumberFormat& format,
                  const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    const nasibar::NumberFormat inLanguage = nasibar::ui::inWindowLanguage(format);
    const nasibar::PrintedCase printed = nasibar::printedCase(entry.readCaseInput(), inLanguage);
    if (!nasibar::document::writeCasePdf(printed, QDateTime::currentDateTime(), path,
                                         inLanguage.language)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool save(QWidget& window, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Opens the window of the reasons and the working of the results shown, with their evidence or
// without, renders it and closes it again.
bool openWhy(nasibar::ui::Program& program, const QDir& folder, const char* name, bool evidence) {
    nasibar::ui::WhyWindow* why = program.resultsWindow().openWhy();
    if (why == nullptr) {
        std::fprintf(stderr, "no reasons to show for %s\n", name);
        return false;
    }
    why->evidenceToggle()->setChecked(evidence);
    QApplication::processEvents();
    const bool saved = save(*why, folder, name);
    why->evidenceToggle()->setChecked(false);
    why->hide();
    return saved;
}

// Presses the button of the print preview that `action` stands for, which opens one of the
// toolkit's dialogs and waits for it; renders that dialog once `prepare` has been done to it, and
// closes it again.
bool saveDialogOf(QAction& action, const QDir& folder, const char* name,
                  const std::function<void(QDialog&)>& prepare = {}) {
    bool saved = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            std::fprintf(stderr, "no dialog for %s\n", name);
            return;
        }
        QApplication::processEvents();
        if (prepare) {
            prepare(*dialog);
            QApplication::processEvents();
        }
        saved = save(*dialog, folder, name);
        dialog->reject();
    });
    action.trigger();
    return saved;
}

// The print preview of the results shown, and the page-setup and print dialogs of its buttons,
// the print dialog also with its options unfolded.
bool savePrintDialogs(nasibar::ui::Program& program, const QDir& folder) {
    QPrintPreviewDialog* preview = program.resultsWindow().openPrintPreview();
    if (preview == nullptr) {
        return false;
    }
    QApplication::processEvents();
    bool ok = save(*preview, folder, "print-preview.png");
    QAction* pageSetup = nullptr;
    QAction* print = nullptr;
    for (QAction* action : preview->findChild<QToolBar*>()->actions()) {
        // The tool bar's last two buttons: page setup, then print.
        if (!action->isSeparator()) {
            pageSetup = print;
            print = action;
        }
    }
    if (pageSetup == nullptr || print == nullptr) {
        std::fprintf(stderr, "no page setup or print button on the preview\n");
        return false;
    }
    ok = saveDialogOf(*pageSetup, folder, "page-setup.png") && ok;
    ok = saveDialogOf(*print, folder, "print-dialog.png") && ok;
    ok = saveDialogOf(*print, folder, "print-dialog-options.png",
                      [](QDialog& dialog) {
                          // The button that unfolds the options is the one that ends in ">>".
                          for (auto* button : dialog.findChildren<QPushButton*>()) {
                              if (button->isVisible() && button->text().endsWith(u">>")) {
                                  button->click();
                              }
                          }
                      }) &&
         ok;
    preview->close();
    QApplication::processEvents();
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: nasibar-screenshots FOLDER [SCALE [LANGUAGE]]\n");
        return 2;
    }
    const double scale = argc >= 3 ? std::atof(argv[2]) : 0;
    std::optional<nasibar::Language> language = nasibar::Language::Arabic;
    if (argc == 4) {
        language = nasibar::languageNamed(argv[3]);
        if (!language) {
            std::fprintf(stderr, "not a language (ar, en or fr): %s\n", argv[3]);
            return 2;
        }
    }
    if (argc >= 3) {
        if (scale <= 0) {
            std::fprintf(stderr, "not a scale: %s\n", argv[2]);
            return 2;
        }
        // Read by the toolkit as it starts, so set before it does.
        qputenv("QT_SCALE_FACTOR", argv[2]);
    }
    QApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const nasibar::NumberFormat format{nasibar::systemDecimalSeparator()};
    nasibar::ui::prepareApplication();
    nasibar::ui::setWindowLanguage(*language);
    FailingSink sink;
    nasibar::ui::installMessageSink(&sink);

    using nasibar::HeirKind;
    nasibar::ui::Program program(format);
    program.setQuitAction([] {});
    program.start();
    QApplication::processEvents();
    if (scale > 0 && program.titleWindow().devicePixelRatioF() != scale) {
        std::fprintf(stderr, "the windows are drawn at %g device pixels a pixel, not %g\n",
                     program.titleWindow().devicePixelRatioF(), scale);
        return 1;
    }
    bool ok = save(program.titleWindow(), folder, "form5-title.png");

    program.enter();
    program.showInstructions();
    program.askExit();
    QApplication::processEvents();
    ok = save(program.entryWindow(), folder, "form1-entry.png") && ok;
    ok = save(program.instructionsWindow(), folder, "form4-instructions.png") && ok;
    ok = save(program.exitWindow(), folder, "form3-exit.png") && ok;
    ok = save(program.resultsWindow(), folder, "form2-results.png") && ok;
    program.cancelExit();
    program.backFromInstructions();

    // The typical case, entered as the user would.
    auto& entry = program.entryWindow();
    entry.presenceControl(HeirKind::Husband)->click();
    entry.presenceControl(HeirKind::FullSister)->click();
    entry.countBox(HeirKind::FullSister)->setText(QStringLiteral("2"));
    entry.estateBox()->setText(QStringLiteral("600"));
    ok = save(entry, folder, "form1-entry-typical-case.png") && ok;
    entry.button("Command1")->click();
    QApplication::processEvents();
    ok = save(program.resultsWindow(), folder, "form2-results-typical-case.png") && ok;
    // Its reasons and working, as the button «لماذا؟ وطريقة الحل» shows them.
    ok = openWhy(program, folder, "form6-why-typical-case.png", false) && ok;
    // Its print preview, and the toolkit's dialogs of printing.
    ok = savePrintDialogs(program, folder) && ok;

    // The document of the typical case, as the print button previews it; scripts/screenshots
    // turns its page into a picture.
    ok = saveDocument(entry, format, folder, "document-typical-case.pdf") && ok;

    // A case whose awl box stands beside a base of two digits: a wife, two daughters, the father
    // and the mother (base 24, increased to 27).
    program.backFromResults();
    entry.presenceControl(HeirKind::Wife)->click();
    entry.countBox(HeirKind::Wife)->setText(QStringLiteral("1"));
    entry.presenceControl(HeirKind::Daughter)->click();
    entry.countBox(HeirKind::Daughter)->setText(QStringLiteral("2"));
    entry.presenceControl(HeirKind::Father)->click();
    entry.presenceControl(HeirKind::Mother)->click();
    entry.estateBox()->setText(QStringLiteral("2700"));
    entry.button("Command1")->click();
    QApplication::processEvents();
    ok = save(program.resultsWindow(), folder, "form2-results-awl-case.png") && ok;

    // The surplus returned: the mother and two daughters (base 6, returned to 5).
    program.backFromResults();
    entry.presenceControl(HeirKind::Mother)->click();
    entry.presenceControl(HeirKind::Daughter)->click();
    entry.countBox(HeirKind::Daughter)->setText(QStringLiteral("2"));
    entry.estateBox()->setText(QStringLiteral("1000"));
    entry.button("Command1")->click();
    QApplication::processEvents();
    ok = save(program.resultsWindow(), folder, "form2-results-return-case.png") && ok;

    // The Maliki school: a wife, the mother, the grandfather and two full brothers, who share
    // with him what the wife and the mother leave.
    program.backFromResults();
    entry.schoolChoice()->setCurrentIndex(static_cast<int>(nasibar::School::Maliki));
    entry.presenceControl(HeirKind::Wife)->click();
    entry.countBox(HeirKind::Wife)->setText(QStringLiteral("1"));
    entry.presenceControl(HeirKind::Mother)->click();
    entry.presenceControl(HeirKind::Grandfather)->click();
    entry.presenceControl(HeirKind::FullBrother)->click();
    entry.countBox(HeirKind::FullBrother)->setText(QStringLiteral("2"));
    entry.estateBox()->setText(QStringLiteral("2400"));
    ok = save(entry, folder, "form1-entry-maliki-case.png") && ok;
    ok = saveDocument(entry, format, folder, "document-maliki-case.pdf") && ok;
    entry.button("Command1")->click();
    QApplication::processEvents();
    ok = save(program.resultsWindow(), folder, "form2-results-maliki-case.png") && ok;
    // Its reasons with their evidence, the grandfather's options among them.
    ok = openWhy(program, folder, "form6-why-maliki-case.png", true) && ok;

    nasibar::ui::installMessageSink(nullptr);
    return ok && !sink.failed ? 0 : 1;
}
