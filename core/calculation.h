// The calculate command as one pipeline from the entry window's input to the results window.
#pragma once

#include <optional>
#include <string_view>

#include "core/case_state.h"
#include "core/results_view.h"
#include "report/number_format.h"

namespace nasibar {

// Runs one calculation:
//  1. the checks; the first that fails is returned and nothing else happens;
//  2. the case record is brought to its values after the reset and the three boxes of the
//     results window are emptied, so that nothing of an earlier case carries into this one;
//  3. the start of the calculation and the derived case flags;
//  4. the rule section of every present class, in their fixed order;
//  5. the base, the shares, the residue and its splits, the awl notice;
//  6. the report lines and the base box.
// The caller shows the results window when nothing is returned (and the message otherwise).
std::optional<std::string_view> runCalculation(const CaseInput& input, CaseState& state,
                                               ResultsView& view, const NumberFormat& format);

}  // namespace nasibar
