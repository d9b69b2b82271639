#include "core/calculation.h"

#include "core/apportionment.h"
#include "core/checks.h"
#include "core/rules.h"
#include "report/report.h"

namespace nasibar {

std::optional<std::string_view> runCalculation(const CaseInput& input, CaseState& state,
                                               ResultsView& view, const NumberFormat& format) {
    if (const auto message = checkCaseInput(input)) {
        return message;
    }

    // Every case starts from the record and the boxes that the reset leaves, also when the entry
    // window was shown again without one: nothing of an earlier case may carry into this one.
    resetCaseState(state);
    view.clearReport();
    view.setBaseBox("");
    view.setAwlBox("");

    startCalculation(state, input);
    deriveCaseFlags(state, input);
    runRuleSections(state, input);

    if (computeBase(state, input)) {
        convertToShares(state, input);
    }
    countShares(state);
    settleResidue(state, input);
    announceAwl(state, input, view);

    writeReport(state, input, view, format);
    return std::nullopt;
}

}  // namespace nasibar
