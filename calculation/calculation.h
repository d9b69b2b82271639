// The calculate command as one pipeline from the entry window's input to the results window: the
// checks, the rule sections, the division of the estate and the report.
#pragma once

#include <optional>
#include <string_view>

#include "core/case_state.h"
#include "core/division.h"
#include "report/number_format.h"
#include "report/report.h"
#include "report/results_view.h"

namespace nasibar {

// What one calculation leaves: the rule sections' record, the exact division and the report.
// Calculation{} is what a freshly started program holds.
struct Calculation {
    CaseInput input{};
    CaseState state{};
    Division division{};
    ComposedReport report{};
};

// Runs one calculation: the checks, then the stages below in their order. The message of the
// first check that fails is returned, in the language of `format`, and nothing else happens. The
// caller shows the results window when nothing is returned (and the message otherwise).
std::optional<std::string_view> runCalculation(const CaseInput& input, Calculation& calculation,
                                               ResultsView& view, const NumberFormat& format);

// The stages of a calculation whose checks have passed, one after the other:

// 1. The three boxes of the results window are emptied, so that nothing of an earlier case
//    carries into this one (the README's departures: every calculation starts afresh).
void startCase(ResultsView& view);

// 2. The derived case flags and the rule section of every present class in their fixed order.
CaseState decideShares(const CaseInput& input);

// 3. The division of the estate, exact, with the verdicts that it decides.
Division divideShares(CaseState& state, const CaseInput& input);

// 4. The notice, the report lines and the base box.
ComposedReport reportShares(const CaseState& state, const CaseInput& input,
                            const Division& division, ResultsView& view,
                            const NumberFormat& format);

// The stages 2 to 4 without a results window, for a case whose checks have passed.
Calculation calculate(const CaseInput& input, const NumberFormat& format);

}  // namespace nasibar
