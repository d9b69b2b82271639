// The report: the awl notice, then one line per heir class into the report box, then the base box.
#pragma once

#include "core/case_state.h"
#include "report/number_format.h"
#include "report/results_view.h"

namespace nasibar {

// When the problem has increased, the awl box gets " وعالت إلى  " and the total of the shares, and
// the two labels that explain the awl are shown; otherwise nothing is written.
void announceAwl(const CaseState& state, ResultsView& view);

// Runs the 21 report blocks in their order, then writes the base box unless a block emptied it.
// Writes back into the case record only the three verdicts that the report replaces.
void writeReport(CaseState& state, const CaseInput& input, ResultsView& view,
                 const NumberFormat& format);

}  // namespace nasibar
