// The report: the awl notice, then one line per heir class into the report box, then the base box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/case_state.h"
#include "report/number_format.h"
#include "report/results_view.h"

namespace nasibar {

// When the problem has increased, the awl box gets " وعالت إلى  " and the total of the shares, and
// the two labels that explain the awl are shown; otherwise nothing is written.
void announceAwl(const CaseState& state, ResultsView& view);

// One line of the report as the report puts it together, for those who show the report otherwise
// than as the report box's text (the printed document).
struct ReportLine {
    HeirKind kind = HeirKind::Father;  // the class whose block wrote the line
    std::string_view verdict{};        // the verdict sentence that begins it
    bool withNumbers = false;          // a verdict line has none of the numbers below
    std::string shares{};              // the numbers as the line writes them
    std::string percentage{};
    std::string amount{};
    CaseValue amountValue{};  // the amount as a number; unset on a verdict line
};

// The whole line, as the report box holds it, appended to `out`.
void appendLineText(std::string& out, const ReportLine& line);

// The report of one calculation: its lines in their order, and what the base box then holds (the
// base, or nothing when a block emptied the box).
struct ComposedReport {
    std::vector<ReportLine> lines;
    std::string baseBox;
};

// Runs the 21 report blocks in their order. Writes back into the case record only the three
// verdicts that the report replaces.
ComposedReport composeReport(CaseState& state, const CaseInput& input, const NumberFormat& format);

// The composed report into the results window: every line appended to the report box, then the
// base box.
void writeReport(CaseState& state, const CaseInput& input, ResultsView& view,
                 const NumberFormat& format);

}  // namespace nasibar
