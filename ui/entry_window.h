// The entry window Form1: the estate box, the choice of the school, the 21 presence controls and
// 15 count boxes made from the heir catalogue, the four buttons and the choice of the language. It
// owns the program's one case record.
#pragma once

#include "calculation/calculation.h"
#include "core/case_state.h"
#include "report/number_format.h"
#include "ui/entry_filters.h"
#include "ui/form.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QPushButton;

namespace nasibar::ui {

class ResultsWindow;

class EntryWindow final : public Form {
  public:
    EntryWindow(ResultsWindow& results, NumberFormat format);

    // The window's input as one calculation sees it.
    CaseInput readCaseInput() const;

    // The calculate command: when the checks pass, the results window is shown in this window's
    // place with the results (and the document of the case for its print button) and this window
    // hidden; otherwise the failed check's message is shown and nothing changes. True when the
    // results were shown.
    bool calculate();

    // The reset command: empties every box, unticks every class, clears both option buttons,
    // empties the results window's three boxes and resets the case record. The school stays as
    // chosen: it is the user's, not the case's.
    void resetEntry();

    // The school whose positions decide every calculation: the one last chosen, in this run or an
    // earlier one (the program's settings remember it), the Hanafi school on a first start.
    School school() const;

    // The language list's choice: remembered in the settings at once, and made the windows'
    // language (ui/language.h): every window reads and is laid out in it from then on, the results
    // shown, if any, written again in it.
    void chooseLanguage(Language language);

    QAbstractButton* presenceControl(HeirKind kind) const { return presence_[kind]; }
    EntryBox* countBox(HeirKind kind) const { return countBoxes_[kind]; }  // nullptr without one
    EntryBox* estateBox() const { return estateBox_; }                     // Text1
    QComboBox* schoolChoice() const { return schoolChoice_; }              // Combo1
    QComboBox* languageChoice() const { return languageChoice_; }          // Combo2
    QPushButton* button(std::string_view name) const;

    // The last calculation: its case record and division.
    const Calculation& calculation() const { return calculation_; }

  private:
    void addHeirControls();
    void addSchoolChoice();
    void addLanguageChoice();
    void retranslateEntry();
    // Runs the calculation of `input` in the windows' language into the results window, or shows
    // the message of the check that failed; true when the results were written.
    bool writeResults(const CaseInput& input);

    ResultsWindow& results_;
    NumberFormat format_;
    Calculation calculation_{};
    PerHeir<QAbstractButton*> presence_{};
    PerHeir<EntryBox*> countBoxes_{};
    EntryBox* estateBox_ = nullptr;
    QComboBox* schoolChoice_ = nullptr;
    QComboBox* languageChoice_ = nullptr;
    QButtonGroup* spouses_ = nullptr;
};

}  // namespace nasibar::ui
