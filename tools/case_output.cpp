#include "tools/case_output.h"

#include <nlohmann/json.hpp>

#include "core/calculation.h"

namespace nasibar::tools {

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order they are written

std::string dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format) {
    CaseOutcome outcome;
    CaseState state{};
    outcome.message = runCalculation(input, state, outcome.results, format);
    if (outcome.message) {
        // A failed check leaves the results window as the program started it.
        outcome.results = ResultsRecord{};
    }
    return outcome;
}

std::string jsonText(const CaseOutcome& outcome) {
    Json json;
    json["message"] = outcome.message ? Json(std::string(*outcome.message)) : Json(nullptr);
    json["report"] = outcome.results.report;
    json["base"] = outcome.results.base;
    json["awl"] = outcome.results.awl;
    json["awlLabelsVisible"] = outcome.results.awlLabelsVisible;
    return dumped(json);
}

std::string errorJsonText(std::string_view error) {
    Json json;
    json["error"] = std::string(error);
    return dumped(json);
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
