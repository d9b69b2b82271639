#include "tools/case_output.h"

#include <QByteArrayView>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "core/calculation.h"

namespace nasibar::tools {

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order they are written
using Serializer = nlohmann::detail::serializer<Json>;

// A serializer writing compact JSON into `buffer`, which it appends to.
Serializer serializerInto(std::string& buffer) {
    return Serializer(nlohmann::detail::output_adapter<char>(buffer), ' ',
                      Json::error_handler_t::replace);
}

// The texts put in the places of the boxes' texts when the forms are cut into their pieces: plain
// ASCII, which the library writes as it is, and found nowhere else in the objects.
constexpr std::array<std::string_view, 4> placeMarks{"@place0@", "@place1@", "@place2@",
                                                     "@place3@"};

// `text` cut at each of the first `places` marks, in their order.
std::vector<std::string> cutAtMarks(std::string_view text, std::size_t places) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < places; ++i) {
        const auto at = text.find(placeMarks[i]);
        if (at == std::string_view::npos) {
            throw std::logic_error("a place of the JSON forms was not written as it is");
        }
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + placeMarks[i].size());
    }
    pieces.emplace_back(text);
    return pieces;
}

// The characters JSON escapes in a text: the control characters, the quote and the backslash.
constexpr bool escapedInJson(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
}

// Whether the library writes `text` as it is: valid UTF-8 (the library replaces invalid bytes) and
// no character that JSON escapes.
bool writtenAsItIs(std::string_view text) {
    for (const char c : text) {
        if (escapedInJson(c)) {
            return false;
        }
    }
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

}  // namespace

void calculateFresh(const CaseInput& input, const NumberFormat& format, CaseOutcome& outcome) {
    // The boxes of a freshly started program's results window (as ResultsRecord{} has them).
    const auto freshBoxes = [](ResultsRecord& results) {
        results.report.clear();
        results.base.clear();
        results.awl = " ";
        results.awlLabelsVisible = false;
    };
    freshBoxes(outcome.results);
    CaseState state{};
    outcome.message = runCalculation(input, state, outcome.results, format);
    if (outcome.message) {
        // A failed check leaves the results window as the program started it.
        freshBoxes(outcome.results);
    }
}

CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format) {
    CaseOutcome outcome;
    calculateFresh(input, format, outcome);
    return outcome;
}

// One object per form, its keys written once in their order; a case only replaces the texts of
// the values, which keep their storage. Beside them, the pieces of each form around the texts of
// the boxes, as the library writes them.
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

    std::string text;  // the last object the library wrote, or the last one returned
    Serializer serializer = serializerInto(text);

    // Indexed by awlLabelsVisible: the pieces around report, base and awl of a calculated case,
    // and around message, report, base and awl after a failed check.
    std::array<std::vector<std::string>, 2> calculatedPieces;
    std::array<std::vector<std::string>, 2> failedPieces;
    std::string lineBreak;  // the report's "\r\n" as the library escapes it

    Objects() {
        for (const bool visible : {false, true}) {
            awlLabelsVisible = visible;
            report = placeMarks[0];
            base = placeMarks[1];
            awl = placeMarks[2];
            calculatedPieces[visible] = cutAtMarks(written(calculated), 3);

            failedAwlLabelsVisible = visible;
            message = placeMarks[0];
            failedReport = placeMarks[1];
            failedBase = placeMarks[2];
            failedAwl = placeMarks[3];
            failedPieces[visible] = cutAtMarks(written(failed), 4);
        }
        // A JSON string is the text between two quotes.
        const std::string_view quoted = written(Json("\r\n"));
        lineBreak = quoted.substr(1, quoted.size() - 2);
    }

    // `json` as the library writes it, valid until the next call.
    std::string_view written(const Json& json) {
        text.clear();
        serializer.dump(json, false, false, 0);
        return text;
    }

    // The report box's text as the library writes it inside its quotes: the line breaks in the
    // library's escaped form, the lines as they are. False when something else needs the library.
    bool appendReport(std::string& out, std::string_view text) const {
        if (!QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8()) {
            return false;
        }
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!escapedInJson(text[i])) {
                continue;
            }
            if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
                return false;
            }
            out.append(text, lineStart, i - lineStart);
            out += lineBreak;
            ++i;
            lineStart = i + 1;
        }
        out.append(text, lineStart);
        return true;
    }

    // The object of `outcome` from the pieces; false, with `out` as it was, when a text of a box
    // needs the library's escaping.
    bool appendFromPieces(std::string& out, const CaseOutcome& outcome) const {
        const std::size_t start = out.size();
        const ResultsRecord& results = outcome.results;
        const auto& pieces = outcome.message ? failedPieces[results.awlLabelsVisible]
                                             : calculatedPieces[results.awlLabelsVisible];
        std::size_t piece = 0;
        out += pieces[piece++];
        if (outcome.message) {
            if (!writtenAsItIs(*outcome.message)) {
                out.resize(start);
                return false;
            }
            out += *outcome.message;
            out += pieces[piece++];
        }
        if (!appendReport(out, results.report) || !writtenAsItIs(results.base) ||
            !writtenAsItIs(results.awl)) {
            out.resize(start);
            return false;
        }
        out += pieces[piece++];
        out += results.base;
        out += pieces[piece++];
        out += results.awl;
        out += pieces[piece];
        return true;
    }

    std::string_view library(const CaseOutcome& outcome) {
        if (outcome.message) {
            message = *outcome.message;
            failedReport = outcome.results.report;
            failedBase = outcome.results.base;
            failedAwl = outcome.results.awl;
            failedAwlLabelsVisible = outcome.results.awlLabelsVisible;
            return written(failed);
        }
        report = outcome.results.report;
        base = outcome.results.base;
        awl = outcome.results.awl;
        awlLabelsVisible = outcome.results.awlLabelsVisible;
        return written(calculated);
    }
};

JsonWriter::JsonWriter() : objects_(std::make_unique<Objects>()) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::appendOutcome(std::string& out, const CaseOutcome& outcome) {
    if (!objects_->appendFromPieces(out, outcome)) {
        out += objects_->library(outcome);
    }
}

void JsonWriter::appendError(std::string& out, std::string_view message) {
    objects_->errorMessage = message;
    out += objects_->written(objects_->error);
}

std::string_view JsonWriter::outcome(const CaseOutcome& outcome) {
    std::string& text = objects_->text;
    text.clear();
    if (!objects_->appendFromPieces(text, outcome)) {
        return objects_->library(outcome);
    }
    return text;
}

std::string_view JsonWriter::error(std::string_view message) {
    objects_->errorMessage = message;
    return objects_->written(objects_->error);
}

std::string_view JsonWriter::libraryOutcome(const CaseOutcome& outcome) {
    return objects_->library(outcome);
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
