// The window of the reasons and the working, opened from the results window: the class of every
// report line with the reason of what it gets (and, on request, the evidence the share rests on),
// the working of the division step by step, and the school; from the same data as the printed
// document of the case.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "calculation/printed_case.h"
#include "ui/form.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace nasibar::ui {

// Where a window of `size` stands beside the results window, whose inside is `results` and whose
// frame with the window system's title bar and borders is `frame`, on a screen whose available
// area is `area`: after the results in the reading `direction` (at their left from right to left,
// at their right from left to right) where the area has room for it, on their other side
// otherwise, both with their tops level; and where it has room for neither, centred over the
// results and within the area. Its frame is taken to be as wide as the results window's.
QRect placeBeside(const QRect& area, const QRect& results, const QRect& frame, QSize size,
                  Qt::LayoutDirection direction = Qt::RightToLeft);

class WhyWindow final : public Form {
  public:
    WhyWindow();

    // Shows the reasons and the working of `printed`, a calculated case; the first reason is the
    // current item of its list.
    void showCase(const PrintedCase& printed);

    // Empties both lists: no case is shown.
    void clear();

    // Makes the window visible beside `results` (after it in the reading direction, or else on
    // its other side) where the screen has room for both, or else over it; or brings it to the
    // front when it is visible.
    void showBeside(const QWidget& results);

    QListWidget* reasonsList() const { return reasons_; }      // List1
    QListWidget* workingList() const { return working_; }      // List2
    QCheckBox* evidenceToggle() const { return evidenceOn_; }  // Check1

  private:
    void fillReasons();
    void showSchool(const std::optional<QString>& school);

    std::vector<PrintedReason> shown_;
    std::string evidenceLabel_;
    std::optional<QString> shownSchool_;  // the school of the case shown, as its document names it
    QListWidget* reasons_;
    QListWidget* working_;
    QCheckBox* evidenceOn_;
    QLabel* school_;
};

}  // namespace nasibar::ui
