// The results window Form2: the report box, the base box, the awl notice and its two labels. The
// calculation writes into it as into any ResultsView.
#pragma once

#include <string>

#include "report/results_view.h"
#include "ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QLabel;

namespace nasibar::ui {

class ResultsWindow final : public Form, public ResultsView {
  public:
    ResultsWindow();

    void appendReportLine(std::string_view line) override;
    void clearReport() override;
    void setBaseBox(std::string_view text) override;
    void setAwlBox(std::string_view text) override;
    void showAwlLabels() override;

    // The reset empties the report box, the awl box and the base box; the labels stay as they are.
    void emptyBoxes();

    // The report box's text exactly: a carriage return and a line feed before every line.
    const std::string& reportText() const { return report_; }

    QPlainTextEdit* reportBox() const { return reportBox_; }  // text2
    QLineEdit* baseBox() const { return baseBox_; }           // text1
    QLineEdit* awlBox() const { return awlBox_; }             // Text3

  private:
    void showReport();

    std::string report_;
    QPlainTextEdit* reportBox_;
    QLineEdit* baseBox_;
    QLineEdit* awlBox_;
    QLabel* awlLabel_;     // Label1
    QLabel* awlAsterisk_;  // Label2
};

}  // namespace nasibar::ui
