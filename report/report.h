// The report: the notice, then one line per heir class into the report box, then the base box.
// Everything is written from the exact division.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/case_state.h"
#include "core/division.h"
#include "report/amounts.h"
#include "report/number_format.h"
#include "report/results_view.h"

namespace nasibar {

// The notice in the awl box, in `language`: " وعالت إلى  " and the increased total when the problem
// increased, " ورُدّت إلى  " and the total when the surplus returned, " ورُدّت فصحّت من  " and the
// corrected total when it returned beside a spouse; empty without any.
std::string noticeText(const Division& division, Language language);

// Writes the notice into the awl box and shows the labels that explain it.
void announceNotice(const Division& division, ResultsView& view, Language language);

// One line of the report, for those who show the report otherwise than as the report box's text
// (the printed document).
struct ReportLine {
    std::optional<HeirKind> kind{};  // the class whose block wrote the line; none for the
                                     // public treasury's line
    std::string_view verdict{};      // the verdict sentence that begins it, in the language of
                                     // the report
    bool withNumbers = false;        // a verdict line has none of the numbers below
    Fraction part{0};                // the line's part of the estate
    std::string shares{};            // the numbers as the line writes them
    std::string percentage{};
    std::string amount{};
    std::optional<double> amountValue{};  // the amount as a number; none on a verdict line
    std::optional<Fils> fils{};           // the amount exactly; none on a verdict line
};

// The public treasury's line.
inline constexpr std::string_view treasuryVerdict = "لبيت مال المسلمين: باقي التركة";

// The whole line, as the report box holds it, appended to `out`; the verdict is already in
// `language` (composeReport wrote it so), the pieces around the numbers are put in it here.
void appendLineText(std::string& out, const ReportLine& line, Language language);

// The report of one calculation: its lines in their order, and what the base box then holds (the
// base, or nothing when a sole heir takes the estate or the full siblings are alone).
struct ComposedReport {
    std::vector<ReportLine> lines;
    std::string baseBox;
};

// The classes whose line also speaks for `kind` in this case, when `kind` has no line of its own:
// the maternal brothers' line for the maternal sisters, the paternal grandmother's for the
// maternal one, the full brothers' verdict for the full sisters when they are alone together.
std::optional<HeirKind> lineThatSpeaksFor(const CaseState& state, const CaseInput& input,
                                          HeirKind kind);

ComposedReport composeReport(const CaseState& state, const CaseInput& input,
                             const Division& division, const NumberFormat& format);

// The composed report into the results window: every line appended to the report box, then the
// base box.
void writeReport(const ComposedReport& report, ResultsView& view, Language language);

}  // namespace nasibar
