// Arbitrary bytes as the standard input of nasibar-report --batch: one or more case lines, read
// as words, computed and written as JSON on a fresh record each. Whatever the bytes, nothing may
// crash, leak or trip a sanitizer, and the batch's answers, short ways and all, must be exactly
// those of the plain way: every line split into its words and read by the parser, the case
// computed on a fresh record, the object written whole by the JSON library. The bytes are given
// to the batch twice: all waiting at once, as a file, and a few at a time, as a pipe.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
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

// A source with only a few characters waiting at a time, as a pipe that another program feeds:
// the lines reach the batch in pieces of 1 to 13 characters, and after each piece the batch finds
// its input dry.
class TrickleSource : public std::streambuf {
  public:
    explicit TrickleSource(std::string_view text) : text_(text) {}

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (next_ == text_.size()) {
            return traits_type::eof();
        }
        const std::size_t piece = std::min<std::size_t>(1 + next_ % 13, text_.size() - next_);
        char* start = text_.data() + next_;
        setg(start, start, start + piece);
        next_ += piece;
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string text_;
    std::size_t next_ = 0;
};

std::string batchAnswers(std::istream& in, const nasibar::NumberFormat& format) {
    std::ostringstream out;
    nasibar::tools::CaseWordsReader reader;
    nasibar::tools::runBatch(in, out, reader, format);
    return std::move(out).str();
}

void printText(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s (%zu bytes):\n%.*s\n", what, text.size(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const nasibar::NumberFormat format{"."};
    const std::string expected = plainAnswers(input, format);

    std::istringstream file{std::string(input)};
    TrickleSource pipeSource(input);
    std::istream pipe(&pipeSource);
    for (std::istream* in : {static_cast<std::istream*>(&file), &pipe}) {
        const std::string answers = batchAnswers(*in, format);
        if (answers != expected) {
            printText(in == &file ? "the batch answered the whole input"
                                  : "the batch answered the input in pieces",
                      answers);
            printText("the plain way answers", expected);
            std::abort();
        }
    }
    return 0;
}
