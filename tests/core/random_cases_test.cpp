// Properties that must hold for every case, checked over many random cases: the estate is never
// handed out more than once outside an awl, a remainder is never lost while a residuary takes it,
// the report has no empty or unprintable numbers, and a calculation on a record that an earlier
// case used gives exactly what a fresh program gives.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calculation/calculation.h"
#include "report/results_record.h"

namespace nasibar {
namespace {

CaseInput randomCase(std::mt19937& rng) {
    CaseInput input;
    input.estate = std::to_string(1 + rng() % 100000);
    const int classes = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < classes; ++i) {
        const auto kind = static_cast<HeirKind>(rng() % heirKindCount);
        if ((kind == HeirKind::Husband && input.isPresent(HeirKind::Wife)) ||
            (kind == HeirKind::Wife && input.isPresent(HeirKind::Husband))) {
            continue;
        }
        input.present[kind] = true;
        if (catalogueRow(kind).hasCountBox()) {
            static constexpr const char* counts[] = {"1", "1", "2", "3", "10"};
            input.count[kind] = counts[rng() % 5];
        }
    }
    return input;
}

std::string describe(const CaseInput& input) {
    std::string text = "estate " + input.estate + ":";
    for (const auto& row : heirCatalogue) {
        if (input.isPresent(row.kind)) {
            text += " " + std::string(row.name);
            if (!input.count[row.kind].empty()) {
                text += "=" + input.count[row.kind];
            }
        }
    }
    return text;
}

TEST(RandomCases, SharesAddUpAndTheReportIsWhole) {
    std::mt19937 rng(20261222);
    for (int i = 0; i < 30000; ++i) {
        const CaseInput input = randomCase(rng);
        CaseState state;
        ResultsRecord view;
        ASSERT_FALSE(runCalculation(input, state, view, NumberFormat{}).has_value())
            << describe(input);
        SCOPED_TRACE(describe(input));

        const std::string lines = view.report.substr(2);
        EXPECT_FALSE(lines.empty());
        EXPECT_EQ(lines.find("\r\n\r\n"), std::string::npos) << "an empty report line";
        EXPECT_EQ(lines.find("nan"), std::string::npos);
        EXPECT_EQ(lines.find("inf"), std::string::npos);
        EXPECT_EQ(lines.find("(-"), std::string::npos) << "a negative number of shares";

        if (state.soleHeirCase || view.awlLabelsVisible) {
            continue;
        }
        double shares = 0.0;
        bool someoneTakesTheRest =
            state.fullSisterWithDaughters || state.paternalSisterWithDaughters;
        for (const HeirResult& h : state.heirs) {
            shares += h.share.toDouble();
            someoneTakesTheRest = someoneTakesTheRest || h.fixedAndResiduary ||
                                  (h.residuary && !h.blocked && !h.nothingLeft);
        }
        const double base = state.base.toDouble();
        EXPECT_LE(shares, base + 1e-6) << "more shares handed out than the base holds";
        if (someoneTakesTheRest) {
            EXPECT_GE(shares, base - 1e-6) << "a remainder lost while a residuary takes it";
        }
    }
}

TEST(RandomCases, AUsedRecordGivesWhatAFreshProgramGives) {
    std::mt19937 rng(7);
    CaseState used;
    ResultsRecord usedView;
    for (int i = 0; i < 20000; ++i) {
        const CaseInput input = randomCase(rng);
        CaseState fresh;
        ResultsRecord freshView;
        runCalculation(input, fresh, freshView, NumberFormat{});
        runCalculation(input, used, usedView, NumberFormat{});
        ASSERT_EQ(usedView.report, freshView.report) << describe(input);
        ASSERT_EQ(usedView.base, freshView.base) << describe(input);
        ASSERT_EQ(usedView.awl, freshView.awl) << describe(input);
    }
}

}  // namespace
}  // namespace nasibar
