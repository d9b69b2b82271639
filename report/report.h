// The report: one line per heir class into the report box, then the base box.
#pragma once

#include "core/case_state.h"
#include "core/results_view.h"
#include "report/number_format.h"

namespace nasibar {

// Runs the 21 report blocks in their order, then writes the base box unless a block emptied it.
// Writes back into the case record only the three verdicts that the report replaces.
void writeReport(CaseState& state, const CaseInput& input, ResultsView& view,
                 const NumberFormat& format);

}  // namespace nasibar
