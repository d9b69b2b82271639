/*
 * Takes a case as typed to its finished report: runCalculation brings the digits to western form,
 * checks the input, empties the boxes and runs the stages, while calculate runs the same stages on
 * a results record of its own. The stages hand one CaseState along, and the division may still
 * change it, so the report has to come after the division.
 */
#include "calculation/calculation.h"

#include "core/checks.h"
#include "core/digits.h"
#include "core/rules.h"
#include "report/results_record.h"
#include "report/texts.h"

namespace nasibar {

namespace {

bool anyArabicDigits(const CaseInput& input) {
    if (hasArabicDigits(input.estate)) {
        return true;
    }
    for (const std::string& count : input.count) {
        if (hasArabicDigits(count)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string_view> runCalculation(const CaseInput& typed, Calculation& calculation,
                                               ResultsView& view, const NumberFormat& format) {
    // The digits that Arabic keyboards type are the digits they are, in every box.
    const bool arabic = anyArabicDigits(typed);
    // Held in a named local because `input` is a reference that binds either to this copy or to
    // `typed`.
    const CaseInput western = arabic ? withWesternDigits(typed) : CaseInput{};
    const CaseInput& input = arabic ? western : typed;
    // Returning before startCase leaves the boxes and the caller's earlier calculation untouched
    // when a check fails.
    if (const auto message = checkCaseInput(input)) {
        return translated(*message, format.language);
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
    announceNotice(division, view, format.language);
    ComposedReport report = composeReport(state, input, division, format);
    writeReport(report, view, format.language);
    return report;
}

Calculation calculate(const CaseInput& input, const NumberFormat& format) {
    Calculation calculation;
    // The record takes what the report writes and is dropped on return; the caller keeps the
    // ComposedReport. Digits are not converted here, so the input must already have western ones.
    ResultsRecord view;
    calculation.input = input;
    calculation.state = decideShares(input);
    calculation.division = divideShares(calculation.state, input);
    calculation.report = reportShares(calculation.state, input, calculation.division, view, format);
    return calculation;
}

}  // namespace nasibar
