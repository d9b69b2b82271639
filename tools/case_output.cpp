#include "tools/case_output.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "calculation/calculation.h"

namespace nasibar::tools {

CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format) {
    CaseOutcome outcome;
    outcome.school = input.school;
    outcome.message = runCalculation(input, outcome.calculation, outcome.results, format);
    if (outcome.message) {
        outcome.calculation = Calculation{};
    }
    return outcome;
}

// A JSON object keeps its keys in the order they are put in. Its storage comes from a buffer of the
// function's own (the library's monotonic resource), which a whole report fits in.
std::string outcomeJson(const CaseOutcome& outcome) {
    unsigned char storage[8192];
    boost::json::monotonic_resource resource(storage, sizeof storage);
    boost::json::object object(10, &resource);
    if (outcome.message) {
        object["message"] = *outcome.message;
    } else {
        object["message"] = nullptr;
    }
    const Division& division = outcome.calculation.division;
    object["report"] = outcome.results.report;
    object["base"] = outcome.results.base;
    object["awl"] = !outcome.message && division.awl();
    object["awlLabelsVisible"] = outcome.results.awlLabelsVisible;
    object["notice"] = outcome.results.awl;
    object["school"] = schoolRow(outcome.school).name;
    boost::json::object& shares = object["shares"].emplace_object();
    if (!outcome.message) {
        for (const HeirKind kind : allHeirKinds) {
            if (outcome.calculation.input.isPresent(kind)) {
                shares[catalogueRow(kind).name] = fractionText(division.parts[kind]);
            }
        }
    }
    object["treasury"] = fractionText(division.treasury);
    object["radd"] = !outcome.message && division.radd();
    return boost::json::serialize(object);
}

std::string errorJson(std::string_view message) {
    boost::json::object object;
    object["error"] = message;
    return boost::json::serialize(object);
}

std::string readableText(const CaseOutcome& outcome) {
    std::string text;
    if (outcome.message) {
        text += "message: ";
        text += *outcome.message;
        text += '\n';
        return text;
    }
    constexpr std::string_view lineBreak = "\r\n";
    std::string_view report = outcome.results.report;
    if (report.starts_with(lineBreak)) {
        report.remove_prefix(lineBreak.size());
        for (;;) {
            const auto end = report.find(lineBreak);
            text += report.substr(0, end);
            text += '\n';
            if (end == std::string_view::npos) {
                break;
            }
            report.remove_prefix(end + lineBreak.size());
        }
    } else if (!report.empty()) {
        text += report;
        text += '\n';
    }
    text += "base: " + outcome.results.base + '\n';
    text += "awl: " + outcome.results.awl + '\n';
    text += outcome.results.awlLabelsVisible ? "awl labels: shown\n" : "awl labels: hidden\n";
    return text;
}

}  // namespace nasibar::tools
