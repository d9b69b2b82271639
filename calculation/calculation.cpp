#include "calculation/calculation.h"

#include "core/checks.h"
#include "core/rules.h"
#include "report/results_record.h"

namespace nasibar {

std::optional<std::string_view> runCalculation(const CaseInput& input, Calculation& calculation,
                                               ResultsView& view, const NumberFormat& format) {
    if (const auto message = checkCaseInput(input)) {
        return message;
    }
    startCase(view);
    calculation.input = input;
    calculation.state = decideShares(input);
    calculation.division = divideShares(calculation.state, input);
    calculation.report = reportShares(calculation.state, input, calculation.division, view, format);
    return std::nullopt;
}

void startCase(ResultsView& view) {
    view.clearReport();
    view.setBaseBox("");
    view.setAwlBox("");
}

CaseState decideShares(const CaseInput& input) {
    CaseState state{};
    deriveCaseFlags(state, input);
    runRuleSections(state, input);
    return state;
}

Division divideShares(CaseState& state, const CaseInput& input) {
    return divideEstate(state, input);
}

ComposedReport reportShares(const CaseState& state, const CaseInput& input,
                            const Division& division, ResultsView& view,
                            const NumberFormat& format) {
    announceNotice(division, view);
    ComposedReport report = composeReport(state, input, division, format);
    writeReport(report, view);
    return report;
}

Calculation calculate(const CaseInput& input, const NumberFormat& format) {
    Calculation calculation;
    ResultsRecord view;
    calculation.input = input;
    calculation.state = decideShares(input);
    calculation.division = divideShares(calculation.state, input);
    calculation.report = reportShares(calculation.state, input, calculation.division, view, format);
    return calculation;
}

}  // namespace nasibar
