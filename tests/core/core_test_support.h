// What the tests of the calculation share beside the cases (tests/support/cases.h): one
// calculation run as a freshly started program runs it, the names of the rows of a table, and
// numbers expected with their kind.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculation.h"
#include "core/case_state.h"
#include "core/heir_catalogue.h"
#include "report/number_format.h"
#include "report/results_record.h"
#include "tests/support/cases.h"

namespace nasibar::testing {

// What one calculation leaves behind: the failed check's message, the case record and the
// results window.
struct Outcome {
    std::optional<std::string> message;
    CaseState state;
    ResultsRecord view;

    const HeirResult& heir(HeirKind kind) const { return state.heir(kind); }
};

inline void calculateInto(Outcome& outcome, const CaseInput& input,
                          const NumberFormat& format = NumberFormat{}) {
    const auto message = runCalculation(input, outcome.state, outcome.view, format);
    outcome.message = message ? std::optional<std::string>(std::string(*message)) : std::nullopt;
}

// One calculation exactly as a freshly started program makes it.
inline Outcome calculate(const CaseInput& input, const NumberFormat& format = NumberFormat{}) {
    Outcome outcome;
    calculateInto(outcome, input, format);
    return outcome;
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

inline const char* kindName(CaseValue::Kind kind) {
    switch (kind) {
        case CaseValue::Kind::Unset:
            return "unset";
        case CaseValue::Kind::Integer:
            return "integer";
        case CaseValue::Kind::Single:
            return "single";
        case CaseValue::Kind::Double:
            return "double";
    }
    return "?";
}

// A number expected with its kind.
struct Number {
    CaseValue::Kind kind;
    double value;
    bool kindMatters = true;
};

inline Number integerNumber(double value) {
    return {CaseValue::Kind::Integer, value};
}
inline Number doubleNumber(double value) {
    return {CaseValue::Kind::Double, value};
}
// A number whose kind nothing fixes; only its value is checked.
inline Number anyKind(double value) {
    return {CaseValue::Kind::Double, value, false};
}

inline ::testing::AssertionResult sameNumber(const CaseValue& actual, const Number& expected) {
    if ((!expected.kindMatters || actual.kind() == expected.kind) &&
        actual.toDouble() == expected.value) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got the " << kindName(actual.kind()) << " "
           << ::testing::PrintToString(actual.toDouble()) << ", expected "
           << (expected.kindMatters ? kindName(expected.kind) : "any kind") << " "
           << ::testing::PrintToString(expected.value);
}

}  // namespace nasibar::testing
