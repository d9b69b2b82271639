// The results window Form2: the report box, the base box, the awl notice and its two labels, and
// the school. The calculation writes into it as into any ResultsView. Its button «لماذا؟ وطريقة
// الحل» (and the F1 key) opens the window of the reasons and the working of the case shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "calculation/printed_case.h"
#include "core/school.h"
#include "report/results_view.h"
#include "ui/form.h"
#include "ui/why_window.h"

class QLineEdit;
class QPlainTextEdit;
class QLabel;
class QPrinter;
class QPrintPreviewDialog;

namespace nasibar::ui {

// What the print button says when there is no case to print (in Arabic; shown in the windows'
// language).
inline constexpr std::string_view nothingToPrint = QT_TRANSLATE_NOOP(
    "Form2", "لا توجد مسألة للطباعة بعد: أدخل الورثة ومقدار التركة واحسب المسألة أولاً");

class ResultsWindow final : public Form, public ResultsView {
  public:
    // Puts the case and its division on the clipboard as plain text (the button «نسخ النتائج»,
    // Ctrl+Shift+C); nothing before there is a case.
    void copyResults();
    ResultsWindow();
    ~ResultsWindow() override;

    void appendReportLine(std::string_view line) override;
    void clearReport() override;
    void setBaseBox(std::string_view text) override;
    void setAwlBox(std::string_view text) override;
    void showAwlLabels() override;
    void showReturnLabels() override;

    // Names the school whose positions decided the results shown: set by the calculate command.
    void showSchool(School school);

    // The reset empties the report box, the awl box and the base box; the labels stay as they are.
    // Nothing is left to print then.
    void emptyBoxes();

    // The document of the case whose results the window shows, for the print button, with the
    // language its texts are in: set by the calculate command once the results are written.
    void setPrintedCase(PrintedCase printed, Language language);

    // Whether the window shows a calculated case (that the print button would print).
    bool hasCase() const { return printed_.has_value(); }

    // The print button: opens the print preview of the document of the case shown, from which
    // the toolkit's own dialogs print it or write it to a PDF file; closing the preview comes
    // back to this window as it was. Without a case shown (before any calculation, or after the
    // reset) there is no document to print: it says so (nothingToPrint, through the program's
    // messages) instead of a blank page, and returns nullptr.
    QPrintPreviewDialog* openPrintPreview();

    // The button «لماذا؟ وطريقة الحل»: shows the reasons and the working of the case shown in
    // their window, beside this one, and returns it. Escape, its way back and its title bar's
    // close hide it and come back here. Without a case shown it does nothing and returns nullptr.
    // The window is hidden with this one and emptied by the reset.
    WhyWindow* openWhy();
    WhyWindow& whyWindow() { return *why_; }

    // The report box's text exactly: a carriage return and a line feed before every line.
    const std::string& reportText() const { return report_; }

    QPlainTextEdit* reportBox() const { return reportBox_; }  // text2
    QLineEdit* baseBox() const { return baseBox_; }           // text1
    QLineEdit* awlBox() const { return awlBox_; }             // Text3

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void showReport();
    void closeWhy();
    void retranslateResults();
    void fitAwlBox();
    QString schoolCaption(School school) const;

    std::string report_;
    std::optional<PrintedCase> printed_;
    Language printedLanguage_ = Language::Arabic;
    School shownSchool_ = School::Hanafi;
    bool returnNote_ = false;  // the awl's note explains the notice, or the return's
    std::unique_ptr<QPrinter>
        printer_;  // kept, with the user's choices, from one print to the next
    std::unique_ptr<WhyWindow> why_;
    QPlainTextEdit* reportBox_;
    QLineEdit* baseBox_;
    QLineEdit* awlBox_;
    QFont awlBoxFont_;  // the awl box's font as its row gives it, before any fitting
    QLabel* awlLabel_;     // Label1
    QLabel* awlAsterisk_;  // Label2
    QLabel* school_;       // Label10
};

}  // namespace nasibar::ui
