#include "tools/case_output.h"

#include <nlohmann/json.hpp>

#include "calculation/calculation.h"

namespace nasibar::tools {

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order they are written

std::string written(const Json& object) {
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format) {
    CaseState state{};
    CaseOutcome outcome;
    outcome.message = runCalculation(input, state, outcome.results, format);
    return outcome;
}

std::string outcomeJson(const CaseOutcome& outcome) {
    Json object;
    object["message"] = outcome.message ? Json(*outcome.message) : Json(nullptr);
    object["report"] = outcome.results.report;
    object["base"] = outcome.results.base;
    object["awl"] = outcome.results.awl;
    object["awlLabelsVisible"] = outcome.results.awlLabelsVisible;
    return written(object);
}

std::string errorJson(std::string_view message) {
    Json object;
    object["error"] = message;
    return written(object);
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
