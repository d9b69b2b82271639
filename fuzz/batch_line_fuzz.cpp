// Arbitrary bytes as the standard input of nasibar-report --batch: one or more case lines, read
// as words, computed and written as JSON on a fresh record each. Whatever the bytes, nothing may
// crash, leak or trip a sanitizer, and the batch's answers, short ways and all, must be exactly
// those of the plain way: every line split into its words and read by the parser, the case
// computed on a fresh record, the object written whole by the JSON library.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "report/number_format.h"
#include "tools/batch.h"
#include "tools/case_output.h"
#include "tools/case_words.h"

namespace {

using Json = nlohmann::ordered_json;

std::string written(const Json& object) {
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The answer to one line the plain way, "\n" included; empty for a line without words.
std::string plainAnswer(std::string_view line, nasibar::tools::CaseWordsReader& reader,
                        const nasibar::NumberFormat& format) {
    using namespace nasibar::tools;
    const QStringList words = batchLineWords(line);
    if (words.isEmpty()) {
        return {};
    }
    const auto read = reader.read(words);
    Json object;
    if (const auto* error = std::get_if<WordsError>(&read)) {
        object["error"] = error->message;
    } else if (const auto& request = std::get<CaseRequest>(read); request.batch) {
        object["error"] = "'--batch': not a word of a batch line";
    } else if (request.help) {
        object["error"] = "'--help': not a word of a batch line";
    } else {
        const CaseOutcome outcome = calculateFresh(
            request.input,
            request.decimalSeparator ? nasibar::NumberFormat{*request.decimalSeparator} : format);
        object["message"] = outcome.message ? Json(std::string(*outcome.message)) : Json(nullptr);
        object["report"] = outcome.results.report;
        object["base"] = outcome.results.base;
        object["awl"] = outcome.results.awl;
        object["awlLabelsVisible"] = outcome.results.awlLabelsVisible;
    }
    return written(object) + '\n';
}

// Every line of `input` answered the plain way: lines end at "\n", and one "\r" before it goes.
std::string plainAnswers(std::string_view input, const nasibar::NumberFormat& format) {
    nasibar::tools::CaseWordsReader reader;
    std::string answers;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        answers += plainAnswer(line, reader, format);
    }
    return answers;
}

void printText(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s (%zu bytes):\n%.*s\n", what, text.size(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const nasibar::NumberFormat format{"."};

    std::istringstream in{std::string(input)};
    std::ostringstream out;
    nasibar::tools::CaseWordsReader reader;
    nasibar::tools::runBatch(in, out, reader, format);

    const std::string expected = plainAnswers(input, format);
    if (out.view() != expected) {
        printText("the batch answered", out.view());
        printText("the plain way answers", expected);
        std::abort();
    }
    return 0;
}
