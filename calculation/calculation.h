// The calculate command as one pipeline from the entry window's input to the results window: the
// checks, the rule sections, the apportionment and the report.
#pragma once

#include <optional>
#include <string_view>

#include "core/case_state.h"
#include "report/number_format.h"
#include "report/results_view.h"

namespace nasibar {

// Runs one calculation: the checks, then the stages below in their order. The first check that
// fails is returned and nothing else happens. The caller shows the results window when nothing is
// returned (and the message otherwise).
std::optional<std::string_view> runCalculation(const CaseInput& input, CaseState& state,
                                               ResultsView& view, const NumberFormat& format);

// The stages of a calculation whose checks have passed, one after the other:

// 1. The case record is brought to its values after the reset and the three boxes of the results
//    window are emptied, so that nothing of an earlier case carries into this one (the README's
//    departures: every calculation starts afresh); then the start of the calculation and the
//    derived case flags.
void startCase(const CaseInput& input, CaseState& state, ResultsView& view);

// 2. The rule section of every present class in their fixed order, the base, the conversion of
//    the fractions into shares, and the first count of the shares (state.totalShares).
void decideShares(const CaseInput& input, CaseState& state);

// 3. The residue and its splits, the recount, the awl notice and the remainder of a lone residuary.
void settleShares(const CaseInput& input, CaseState& state, ResultsView& view);

// 4. The report lines and the base box.
void reportShares(const CaseInput& input, CaseState& state, ResultsView& view,
                  const NumberFormat& format);

}  // namespace nasibar
