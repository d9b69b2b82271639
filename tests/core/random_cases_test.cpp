// Properties that must hold for every case under every school, checked over many random cases:
// the parts and the treasury add up to exactly the estate; no part is negative; an excluded class,
// or one left nothing, has no part; the amounts on the report add up to the estate exactly, each
// within a fils of its line's exact part; the report has no empty or unprintable numbers; and a
// calculation on a record that an earlier case used gives exactly what a fresh program gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "calculation/calculation.h"
#include "report/amounts.h"
#include "report/results_record.h"
#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using testing::describe;
using testing::randomCase;

TEST(RandomCases, PartsAddUpAndTheReportIsWhole) {
    std::mt19937 rng(20261222);
    for (int i = 0; i < 30000; ++i) {
        const CaseInput input = randomCase(rng);
        Calculation calculation;
        ResultsRecord view;
        ASSERT_FALSE(runCalculation(input, calculation, view, NumberFormat{}).has_value())
            << describe(input);
        SCOPED_TRACE(describe(input));
        const Division& division = calculation.division;

        Fraction whole = division.treasury;
        EXPECT_GE(division.treasury, 0);
        for (const HeirKind kind : allHeirKinds) {
            const Fraction& part = division.parts[kind];
            const HeirResult& h = calculation.state.heir(kind);
            whole += part;
            EXPECT_GE(part, 0) << catalogueRow(kind).name;
            if (!input.isPresent(kind) || h.blocked || h.nothingLeft) {
                EXPECT_EQ(part, 0) << catalogueRow(kind).name;
            }
        }
        ASSERT_EQ(whole, 1) << "the parts and the treasury";

        // Each amount is its line's exact part of the estate in whole fils, less than a fils away;
        // the lines with numbers carry the whole estate, and their amounts add up to it exactly.
        const Fils estate = estateFils(input.estate);
        Fraction carried{0};
        Fils amounts = 0;
        bool numbers = false;
        for (const ReportLine& line : calculation.report.lines) {
            EXPECT_FALSE(line.verdict.empty()) << "a line without its sentence";
            EXPECT_EQ(line.fils.has_value(), line.withNumbers);
            if (!line.fils) {
                continue;
            }
            numbers = true;
            carried += line.part;
            amounts += *line.fils;
            const Fils exact = estate * Fils(line.part.numerator());
            const Fils denominator(line.part.denominator());
            EXPECT_LT((*line.fils - 1) * denominator, exact) << line.amount << " under its part";
            EXPECT_GT((*line.fils + 1) * denominator, exact) << line.amount << " over its part";
            EXPECT_EQ(line.amount, filsText(*line.fils, NumberFormat{}));
        }
        if (numbers) {
            EXPECT_EQ(carried, 1) << "the lines with numbers";
            EXPECT_EQ(amounts, estate) << "the sum of the amounts";
        }

        const std::string report = view.report.substr(2);
        EXPECT_FALSE(report.empty());
        EXPECT_EQ(report.find("\r\n\r\n"), std::string::npos) << "an empty report line";
        EXPECT_EQ(report.find("nan"), std::string::npos);
        EXPECT_EQ(report.find("inf"), std::string::npos);
        EXPECT_EQ(report.find("(-"), std::string::npos) << "a negative number of shares";
    }
}

TEST(RandomCases, AUsedRecordGivesWhatAFreshProgramGives) {
    std::mt19937 rng(7);
    Calculation used;
    ResultsRecord usedView;
    for (int i = 0; i < 20000; ++i) {
        const CaseInput input = randomCase(rng);
        Calculation fresh;
        ResultsRecord freshView;
        runCalculation(input, fresh, freshView, NumberFormat{});
        runCalculation(input, used, usedView, NumberFormat{});
        ASSERT_EQ(usedView.report, freshView.report) << describe(input);
        ASSERT_EQ(usedView.base, freshView.base) << describe(input);
        ASSERT_EQ(usedView.awl, freshView.awl) << describe(input);
        ASSERT_EQ(used.division.parts.items, fresh.division.parts.items) << describe(input);
    }
}

}  // namespace
}  // namespace nasibar
