// What the results window shows. The calculation writes into this and nothing else, so the window
// itself, the headless tools and the tests can all stand behind it.
#pragma once

#include <string_view>

namespace nasibar {

// All texts are UTF-8.
class ResultsView {
  public:
    virtual ~ResultsView() = default;

    // The report box: its current text, then a carriage return and a line feed, then `line`.
    virtual void appendReportLine(std::string_view line) = 0;
    // Empties the report box.
    virtual void clearReport() = 0;
    // The box of the base of the problem.
    virtual void setBaseBox(std::string_view text) = 0;
    // The notice box (of the awl, or of the return), which lies over the base box.
    virtual void setAwlBox(std::string_view text) = 0;
    // Shows the two labels that explain the awl; nothing ever hides them again.
    virtual void showAwlLabels() = 0;
    // Shows the labels that explain the return of the surplus.
    virtual void showReturnLabels() = 0;
};

}  // namespace nasibar
