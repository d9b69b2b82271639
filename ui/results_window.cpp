#include "ui/results_window.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <array>

#include "document/case_document.h"
#include "ui/language.h"
#include "ui/message_sink.h"
#include "ui/toolkit_dialogs.h"

namespace nasibar::ui {

namespace {

using K = ControlKind;

constexpr FontStyle msSansSerif975{"MS Sans Serif", 9.75};
constexpr FontStyle tahoma825{"Tahoma", 8.25};
constexpr std::uint32_t paleCyan = 0x00FFFFC0;

// The school, at the left end of the base's line: the base and the notice are the school's.
constexpr std::string_view schoolLabel = QT_TRANSLATE_NOOP("Form2", "المذهب: %1");

// The base box's part that the awl box leaves in sight, in twips.
constexpr int baseInSight = 360;
constexpr int awlBoxWidth = 2535 - baseInSight;

constexpr WindowRow resultsForm{"Form2", QT_TRANSLATE_NOOP("Form2", "النتائج"), 10980, 7380,
                                0x00C0C000};
// The awl box comes after the base box so that it lies over it, leaving the base box's right end
// in sight: wide enough for a base of two digits and the box's margins, so that the two read as
// one phrase from the right, the base and then the awl notice.
const std::array resultsControls{
    ControlRow{"Label6",
               K::Label,
               QT_TRANSLATE_NOOP("Form2", "النتـــــــــــــــــــــــــــــــــائج"),
               5880,
               240,
               2775,
               615,
               {"Times New Roman", 15.75},
               0x00C0FFC0},
    ControlRow{"Label3", K::Label, QT_TRANSLATE_NOOP("Form2", "أصل المسألة"), 7680, 1440, 975, 375,
               msSansSerif975, paleCyan},
    ControlRow{"text1", K::ReadOnlyTextBox, "", 4320, 1440, 2535, 375, {"MS Serif", 8.25}},
    ControlRow{"Text3", K::ReadOnlyTextBox, " ", 4320, 1440, awlBoxWidth, 375},
    ControlRow{"Label4", K::Label, QT_TRANSLATE_NOOP("Form2", "الوارث ونسبته وعدد سهامه"), 6720,
               2280, 1935, 375, msSansSerif975, paleCyan},
    ControlRow{"text2", K::ReportBox, "", 1200, 2880, 7575, 2175},
    ControlRow{"Label9", K::Label, "*", 8640, 5280, 615, 255},
    ControlRow{"Label8", K::Label, notes::base, 2040, 5280, 6615, 375, tahoma825},
    ControlRow{"Label7", K::Label, "*", 8640, 5640, 255, 255},
    ControlRow{"Label5", K::Label, notes::terms, 3240, 5640, 5415, 375, tahoma825},
    ControlRow{"Label2", K::Label, "*", 8640, 6000, 375, 255},
    ControlRow{"Label1", K::Label, notes::awl, 2880, 6000, 5775, 255, tahoma825},
    ControlRow{"Command1", K::Button, QT_TRANSLATE_NOOP("Form2", "الرجوع للصفحة الرئيسية"), 1800,
               6480, 2655, 735},
    ControlRow{"Command2", K::Button, QT_TRANSLATE_NOOP("Form2", " طباعـــــــــــــــة"), 5280,
               6480, 2775, 735},
    // The reasons and the working: at the right end of the buttons' line, the first of them
    // that the Tab key reaches after the report.
    ControlRow{"Command3", K::Button, QT_TRANSLATE_NOOP("Form2", "لماذا؟ وطريقة الحل"), 8640, 6480,
               2100, 735},
    ControlRow{"Command4", K::Button, QT_TRANSLATE_NOOP("Form2", "نسخ النتائج"), 1200, 2280, 1935,
               375},
};

// The key that opens the reasons and the working, wherever the focus stands in the window.
const QKeySequence whyKey(Qt::Key_F1);
const QKeySequence copyKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// The boxes are read as the labels beside them; the awl box as what it announces.
constexpr std::array resultsBoxes{
    AccessibleRow{"text1", QT_TRANSLATE_NOOP("Form2", "أصل المسألة")},
    AccessibleRow{"Text3", QT_TRANSLATE_NOOP("Form2", "العول")},
    AccessibleRow{"text2", QT_TRANSLATE_NOOP("Form2", "الوارث ونسبته وعدد سهامه")},
    AccessibleRow{
        "Command4", QT_TRANSLATE_NOOP("Form2", "نسخ النتائج"),
        QT_TRANSLATE_NOOP("Form2", "ينسخ المسألة وقسمتها نصاً إلى الحافظة (Ctrl+Shift+C)")},
    AccessibleRow{
        "Command3", QT_TRANSLATE_NOOP("Form2", "لماذا؟ وطريقة الحل"),
        QT_TRANSLATE_NOOP(
            "Form2", "سبب نصيب كل وارث ودليله، وخطوات حل المسألة، في نافذة بجانب النتائج (F1)")},
};

}  // namespace

ResultsWindow::ResultsWindow() : Form(resultsForm, resultsControls) {
    reportBox_ = control<QPlainTextEdit>("text2");
    baseBox_ = control<QLineEdit>("text1");
    awlBox_ = control<QLineEdit>("Text3");
    awlBoxFont_ = awlBox_->font();
    awlLabel_ = control<QLabel>("Label1");
    awlAsterisk_ = control<QLabel>("Label2");
    // Named at first as on a first start; each calculation names its own.
    school_ = static_cast<QLabel*>(add(ControlRow{"Label10", K::Label, schoolLabel, 1200, 1440,
                                                  2895, 375, msSansSerif975, paleCyan}));
    awlLabel_->hide();
    awlAsterisk_->hide();
    describe(resultsBoxes);
    control<QLabel>("Label3")->setBuddy(baseBox_);
    control<QLabel>("Label4")->setBuddy(reportBox_);
    // Each time the results are shown, the focus is in the report.
    focusOnShow = reportBox_;
    control<QPushButton>("Command3")->setShortcut(whyKey);
    control<QPushButton>("Command4")->setShortcut(copyKey);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this,
            [this] { copyResults(); });
    why_ = std::make_unique<WhyWindow>();
    why_->onEscape = [this] { closeWhy(); };
    why_->onClose = [this] { closeWhy(); };
    connect(why_->control<QPushButton>("Command1"), &QPushButton::clicked, this,
            [this] { closeWhy(); });
    onRetranslate([this] { retranslateResults(); });
}

QString ResultsWindow::schoolCaption(School school) const {
    return translatedText(schoolLabel).arg(engineText(schoolRow(school).arabicName));
}

// The notes under the report are the calculation's texts; the school's label is fitted to every
// school's name.
void ResultsWindow::retranslateResults() {
    awlBoxFont_ = awlBox_->font();
    fitAwlBox();
    setControlText(*control<QLabel>("Label8"), engineText(notes::base));
    setControlText(*control<QLabel>("Label5"), engineText(notes::terms));
    setControlText(*awlLabel_, engineText(returnNote_ ? notes::radd : notes::awl),
                   {engineText(notes::awl), engineText(notes::radd)});
    QStringList schools;
    for (const SchoolRow& row : schoolCatalogue) {
        schools << schoolCaption(row.school);
    }
    setControlText(*school_, schoolCaption(shownSchool_), schools);
    school_->setAccessibleName(spokenText(school_->text()));
}

void ResultsWindow::copyResults() {
    if (printed_) {
        QGuiApplication::clipboard()->setText(qtext(resultsSummary(*printed_)));
    }
}

void ResultsWindow::appendReportLine(std::string_view line) {
    report_ += "\r\n";
    report_ += line;
    showReport();
}

void ResultsWindow::clearReport() {
    report_.clear();
    showReport();
}

void ResultsWindow::setBaseBox(std::string_view text) {
    baseBox_->setText(qtext(text));
}

void ResultsWindow::setAwlBox(std::string_view text) {
    awlBox_->setText(qtext(text));
    fitAwlBox();
}

// A notice longer than its box (in a language of longer words) is set in a smaller size, and its
// tooltip says it whole; the box shows its end, where the total stands, when it still runs over.
void ResultsWindow::fitAwlBox() {
    QStyleOptionFrame option;
    option.initFrom(awlBox_);
    const QRect room =
        awlBox_->style()->subElementRect(QStyle::SE_LineEditContents, &option, awlBox_);
    awlBox_->setFont(fontFittedTo(awlBoxFont_, awlBox_->text(), room.size() - QSize(4, 0)));
    awlBox_->setToolTip(awlBox_->text().trimmed());
    awlBox_->end(false);
}

// The awl's note and the return's take the same place: the last notice shown explains itself.
void ResultsWindow::showAwlLabels() {
    returnNote_ = false;
    setCaption(*awlLabel_, engineText(notes::awl));
    awlLabel_->show();
    awlAsterisk_->show();
}

void ResultsWindow::showReturnLabels() {
    returnNote_ = true;
    setCaption(*awlLabel_, engineText(notes::radd));
    awlLabel_->show();
    awlAsterisk_->show();
}

void ResultsWindow::showSchool(School school) {
    shownSchool_ = school;
    setCaption(*school_, schoolCaption(school));
    school_->setAccessibleName(spokenText(school_->text()));
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::emptyBoxes() {
    clearReport();
    awlBox_->setText(QString());
    baseBox_->setText(QString());
    printed_.reset();
    why_->hide();
    why_->clear();
}

void ResultsWindow::setPrintedCase(PrintedCase printed, Language language) {
    printed_ = std::move(printed);
    printedLanguage_ = language;
    why_->showCase(*printed_);
}

WhyWindow* ResultsWindow::openWhy() {
    if (!printed_) {
        return nullptr;
    }
    why_->showBeside(*this);
    return why_.get();
}

void ResultsWindow::closeWhy() {
    why_->hide();
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void ResultsWindow::hideEvent(QHideEvent* event) {
    Form::hideEvent(event);
    // Shown beside the results, and gone with them; not when the window system minimises them.
    if (!event->spontaneous()) {
        why_->hide();
    }
}

QPrintPreviewDialog* ResultsWindow::openPrintPreview() {
    if (!printed_) {
        showMessage(translatedText(nothingToPrint).toStdString());
        return nullptr;
    }
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageLayout(document::documentPageLayout());
    }
    printer_->setDocName(qtext(printed_->programName));
    auto* preview = new QPrintPreviewDialog(printer_.get(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qtext(printed_->programName));
    // The time of printing is the time each page is painted: the preview shows when it was
    // opened, the paper when it was printed.
    const PrintedCase printed = *printed_;
    const Language language = printedLanguage_;
    connect(preview, &QPrintPreviewDialog::paintRequested, preview,
            [printed, language](QPrinter* printer) {
                document::paintCaseDocument(*printer, printed, QDateTime::currentDateTime(),
                                            language);
            });
    fitToolkitDialogs(*preview);
    preview->open();
    return preview;
}

void ResultsWindow::showReport() {
    // One paragraph of the box per line of the report.
    QString shown = QString::fromStdString(report_);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    reportBox_->setPlainText(shown);
}

}  // namespace nasibar::ui
