#include "calculation/calculation.h"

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
    startCase(input, state, view);
    decideShares(input, state);
    settleShares(input, state, view);
    reportShares(input, state, view, format);
    return std::nullopt;
}

void startCase(const CaseInput& input, CaseState& state, ResultsView& view) {
    resetCaseState(state);
    view.clearReport();
    view.setBaseBox("");
    view.setAwlBox("");
    startCalculation(state, input);
    deriveCaseFlags(state, input);
}

void decideShares(const CaseInput& input, CaseState& state) {
    runRuleSections(state, input);
    if (computeBase(state, input)) {
        convertToShares(state, input);
    }
    countShares(state);
}

void settleShares(const CaseInput& input, CaseState& state, ResultsView& view) {
    settleResidue(state, input);
    announceAwl(state, view);
    giveLoneRemainder(state, input);
}

void reportShares(const CaseInput& input, CaseState& state, ResultsView& view,
                  const NumberFormat& format) {
    writeReport(state, input, view, format);
}

}  // namespace nasibar
