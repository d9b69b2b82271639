// A results window without a window: the texts of its boxes and whether the awl labels show.
// ResultsRecord{} is the results window of a freshly started program.
#pragma once

#include <string>
#include <string_view>

#include "report/results_view.h"

namespace nasibar {

struct ResultsRecord final : ResultsView {
    std::string report;     // the report box, "\r\n" before every line
    std::string base;       // the base box
    std::string awl = " ";  // the awl box holds one blank until a calculation empties it
    bool awlLabelsVisible = false;
    bool returnLabelsVisible = false;

    ResultsRecord() { report.reserve(2048); }  // room for a whole report at once

    void appendReportLine(std::string_view line) override {
        report += "\r\n";
        report += line;
    }
    void clearReport() override { report.clear(); }
    void setBaseBox(std::string_view text) override { base = text; }
    void setAwlBox(std::string_view text) override { awl = text; }
    void showAwlLabels() override { awlLabelsVisible = true; }
    void showReturnLabels() override { returnLabelsVisible = true; }
};

}  // namespace nasibar
