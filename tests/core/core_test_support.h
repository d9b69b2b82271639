// What the tests of the calculation share beside the cases (tests/support/cases.h): one
// calculation run as a freshly started program runs it, the names of the rows of a table, and the
// exact parts a row expects.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation.h"
#include "core/case_state.h"
#include "core/division.h"
#include "core/fraction.h"
#include "core/heir_catalogue.h"
#include "report/number_format.h"
#include "report/results_record.h"
#include "tests/support/cases.h"

namespace nasibar::testing {

// What one calculation leaves behind: the failed check's message, the calculation (the case
// record, the division and the report) and the results window.
struct Outcome {
    std::optional<std::string> message;
    Calculation calculation;
    ResultsRecord view;

    const CaseState& state() const { return calculation.state; }
    const Division& division() const { return calculation.division; }
    const HeirResult& heir(HeirKind kind) const { return calculation.state.heir(kind); }
    const Fraction& part(HeirKind kind) const { return calculation.division.parts[kind]; }
};

inline void calculateInto(Outcome& outcome, const CaseInput& input,
                          const NumberFormat& format = NumberFormat{}) {
    const auto message = runCalculation(input, outcome.calculation, outcome.view, format);
    outcome.message = message ? std::optional<std::string>(std::string(*message)) : std::nullopt;
}

// One calculation exactly as a freshly started program makes it.
inline Outcome calculate(const CaseInput& input, const NumberFormat& format = NumberFormat{}) {
    Outcome outcome;
    calculateInto(outcome, input, format);
    return outcome;
}

// The case in the words of nasibar-report, for the messages of a failed expectation.
inline std::string describe(const CaseInput& input) {
    std::string text = "--school " + std::string(schoolRow(input.school).name) + " --estate '" +
                       input.estate + "'";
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

// A random case of one to six classes under a random school: mostly an everyday estate, now and
// then none at all or one of up to forty digits; counts mostly of one, sometimes of several.
inline CaseInput randomCase(std::mt19937& rng) {
    CaseInput input;
    // Mostly an everyday estate; now and then none at all, or one of up to forty digits, whose
    // fils no machine word holds.
    switch (rng() % 8) {
        case 0:
            input.estate = "0";
            break;
        case 1:
            input.estate = std::to_string(1 + rng() % 9);
            for (std::uint32_t digits = rng() % 40; digits > 0; --digits) {
                input.estate += static_cast<char>('0' + rng() % 10);
            }
            break;
        default:
            input.estate = std::to_string(1 + rng() % 100000);
    }
    input.school = static_cast<School>(rng() % schoolCount);
    const int classes = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < classes; ++i) {
        const auto kind = static_cast<HeirKind>(rng() % heirKindCount);
        if ((kind == HeirKind::Husband && input.isPresent(HeirKind::Wife)) ||
            (kind == HeirKind::Wife && input.isPresent(HeirKind::Husband))) {
            continue;
        }
        input.present[kind] = true;
        if (kind == HeirKind::Wife) {
            input.count[kind] = std::to_string(1 + rng() % 4);
        } else if (catalogueRow(kind).hasCountBox()) {
            static constexpr const char* counts[] = {"1", "1", "2", "3", "10"};
            input.count[kind] = counts[rng() % 5];
        }
    }
    return input;
}

// A test name from a row's description: letters and digits kept, everything else an underscore.
inline std::string testName(std::string_view description) {
    std::string name;
    for (const char c : description) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += alnum ? c : '_';
    }
    return name;
}

struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return testName(info.param.name);
    }
};

// A class's exact part of the whole estate, as the science writes it: `shares` of `total`.
struct Part {
    HeirKind kind;
    int shares;
    int total = 1;
};

// Every class's part is the one listed for it, and 0 for a class the list leaves out.
inline ::testing::AssertionResult hasParts(const Division& division,
                                           const std::vector<Part>& expected) {
    PerHeir<Fraction> want{};
    for (const Part& p : expected) {
        want[p.kind] = Fraction(p.shares, p.total);
    }
    std::string wrong;
    for (const HeirKind kind : allHeirKinds) {
        if (division.parts[kind] != want[kind]) {
            wrong += " " + std::string(catalogueRow(kind).name) + " " +
                     fractionText(division.parts[kind]) + " (expected " + fractionText(want[kind]) +
                     ")";
        }
    }
    if (wrong.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "parts:" << wrong;
}

}  // namespace nasibar::testing
