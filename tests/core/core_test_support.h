// Cases for the tests, written as the words a user would tick and type, and a helper that runs one
// calculation on a freshly started program.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation.h"
#include "core/case_state.h"
#include "core/heir_catalogue.h"
#include "report/number_format.h"
#include "report/results_record.h"

namespace nasibar::testing {

// The text of the report box holding these lines: "\r\n" before every line.
inline std::string reportBoxText(const std::vector<std::string_view>& lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text += "\r\n";
        text += line;
    }
    return text;
}

// One word per class:
//   "Husband"       the presence control on; a class with a count box gets the count "1";
//   "Son=2"         the presence control on and "2" typed into the count box;
//   "Son="          the presence control on and the count box left empty;
//   "count:Son=2"   "2" typed into the count box, the presence control left off.
inline CaseInput caseOf(std::initializer_list<std::string_view> words, std::string estate = "600") {
    CaseInput input;
    input.estate = std::move(estate);
    for (std::string_view word : words) {
        bool countOnly = false;
        if (word.starts_with("count:")) {
            countOnly = true;
            word.remove_prefix(6);
        }
        const auto equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        const auto kind = heirKindNamed(name);
        if (!kind) {
            throw std::invalid_argument("unknown class of heir: " + std::string(name));
        }
        if (equals != std::string_view::npos) {
            input.count[*kind] = std::string(word.substr(equals + 1));
        } else if (catalogueRow(*kind).hasCountBox()) {
            input.count[*kind] = "1";
        }
        if (!countOnly) {
            input.present[*kind] = true;
        }
    }
    return input;
}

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

// The report box as appendReportLine leaves it: a line break before every line.
inline std::string reportOf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text += "\r\n";
        text += line;
    }
    return text;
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
