#include "tools/case_output.h"

#include <nlohmann/json.hpp>

#include "core/calculation.h"

namespace nasibar::tools {

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order they are written

// The compact form of `json` in `buffer`, whose storage is kept from one case to the next.
std::string_view dumped(const Json& json, std::string& buffer) {
    buffer.clear();
    nlohmann::detail::serializer<Json> serializer(nlohmann::detail::output_adapter<char>(buffer),
                                                  ' ', Json::error_handler_t::replace);
    serializer.dump(json, false, false, 0);
    return buffer;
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

// One object per form, its keys written once in their order; a case only replaces the texts of
// the values, which keep their storage.
struct JsonWriter::Objects {
    Json calculated{{"message", nullptr},
                    {"report", ""},
                    {"base", ""},
                    {"awl", ""},
                    {"awlLabelsVisible", false}};
    Json failed{
        {"message", ""}, {"report", ""}, {"base", ""}, {"awl", ""}, {"awlLabelsVisible", false}};
    Json error{{"error", ""}};

    std::string& report = calculated["report"].get_ref<std::string&>();
    std::string& base = calculated["base"].get_ref<std::string&>();
    std::string& awl = calculated["awl"].get_ref<std::string&>();
    bool& awlLabelsVisible = calculated["awlLabelsVisible"].get_ref<bool&>();

    std::string& message = failed["message"].get_ref<std::string&>();
    std::string& failedReport = failed["report"].get_ref<std::string&>();
    std::string& failedBase = failed["base"].get_ref<std::string&>();
    std::string& failedAwl = failed["awl"].get_ref<std::string&>();
    bool& failedAwlLabelsVisible = failed["awlLabelsVisible"].get_ref<bool&>();

    std::string& errorMessage = error["error"].get_ref<std::string&>();

    std::string text;  // the last object written
};

JsonWriter::JsonWriter() : objects_(std::make_unique<Objects>()) {}

JsonWriter::~JsonWriter() = default;

std::string_view JsonWriter::outcome(const CaseOutcome& outcome) {
    Objects& o = *objects_;
    if (outcome.message) {
        o.message = *outcome.message;
        o.failedReport = outcome.results.report;
        o.failedBase = outcome.results.base;
        o.failedAwl = outcome.results.awl;
        o.failedAwlLabelsVisible = outcome.results.awlLabelsVisible;
        return dumped(o.failed, o.text);
    }
    o.report = outcome.results.report;
    o.base = outcome.results.base;
    o.awl = outcome.results.awl;
    o.awlLabelsVisible = outcome.results.awlLabelsVisible;
    return dumped(o.calculated, o.text);
}

std::string_view JsonWriter::error(std::string_view message) {
    objects_->errorMessage = message;
    return dumped(objects_->error, objects_->text);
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
