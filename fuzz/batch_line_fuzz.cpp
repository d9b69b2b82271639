// Arbitrary bytes as the standard input of nasibar-report --batch --school SCHOOL: one or more
// case lines, split into words, read, computed and written as JSON on a fresh record each. Whatever
// the bytes, nothing may crash, leak or trip a sanitizer, and the batch's answers must be exactly
// those of single commands: every line's words, split by the batch line's splitter, put after
// "--school SCHOOL" (so that the line's own --school wins, as the last value of an option does),
// read as a command line by the same reader, and the case computed and written as
// nasibar-report --json writes it (a line that cannot be split or read answers with the error,
// and --batch, --help and --pdf are refused). The batch's school is one of the four, taken from
// the input's length, so that every input is fuzzed under one school and always the same one.
// The bytes are given to the batch twice: all waiting at once, as a file, and a few at a time, as
// a pipe. Each line's words, quoted again, must also split back into the same words.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/school.h"
#include "report/number_format.h"
#include "tools/batch.h"
#include "tools/case_output.h"
#include "tools/case_words.h"

namespace {

using namespace nasibar;
using namespace nasibar::tools;

void printText(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s (%zu bytes):\n%.*s\n", what, text.size(),
                 static_cast<int>(text.size()), text.data());
}

// The words in single quotes, a quote inside them written '\'' as a shell script writes it.
std::string quotedAgain(const std::vector<std::string>& words) {
    std::string line;
    for (const auto& word : words) {
        line += " '";
        for (const char c : word) {
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        line += '\'';
    }
    return line;
}

// What nasibar-report answers for `words` on its command line with --json, in the batch's form:
// the object without its line end, a malformed word's message as {"error": ...}.
std::string commandAnswer(const std::vector<std::string>& words, const NumberFormat& format) {
    const auto read = readCaseWords(words);
    if (const auto* error = std::get_if<WordsError>(&read)) {
        return errorJson(error->message);
    }
    const CaseRequest& request = std::get<CaseRequest>(read);
    if (request.batch) {
        return errorJson("'--batch': not a word of a batch line");
    }
    if (request.help) {
        return errorJson("'--help': not a word of a batch line");
    }
    if (request.pdf) {
        return errorJson("'--pdf': not a word of a batch line");
    }
    const NumberFormat own{request.decimalSeparator.value_or(format.decimalSeparator),
                           request.language.value_or(format.language)};
    return outcomeJson(calculateFresh(request.input, own));
}

// The answer to one line, "\n" included; empty for a line without words.
std::string singleAnswer(std::string_view line, const NumberFormat& format, School school) {
    const auto split = batchLineWords(textOfBytes(line));
    if (const auto* error = std::get_if<WordsError>(&split)) {
        return errorJson(error->message) + '\n';
    }
    const auto& words = std::get<std::vector<std::string>>(split);
    if (words.empty()) {
        return {};
    }
    const auto again = batchLineWords(quotedAgain(words));
    if (!std::holds_alternative<std::vector<std::string>>(again) ||
        std::get<std::vector<std::string>>(again) != words) {
        printText("the line", line);
        printText("quoted again", quotedAgain(words));
        std::abort();
    }
    std::vector<std::string> command{"--school", std::string(schoolRow(school).name)};
    command.insert(command.end(), words.begin(), words.end());
    return commandAnswer(command, format) + '\n';
}

// Every line of `input` answered as a single command: lines end at "\n", and one "\r" before it
// goes.
std::string singleAnswers(std::string_view input, const NumberFormat& format, School school) {
    std::string answers;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        answers += singleAnswer(line, format, school);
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
    std::streamsize showmanyc() override { return next_ == text_.size() ? -1 : 0; }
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

std::string batchAnswers(std::istream& in, const NumberFormat& format, School school) {
    std::ostringstream out;
    runBatch(in, out, format, school);
    return std::move(out).str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const NumberFormat format{"."};
    const School school = schoolCatalogue[size % schoolCatalogue.size()].school;
    const std::string expected = singleAnswers(input, format, school);

    std::istringstream file{std::string(input)};
    TrickleSource pipeSource(input);
    std::istream pipe(&pipeSource);
    for (std::istream* in : {static_cast<std::istream*>(&file), &pipe}) {
        const std::string answers = batchAnswers(*in, format, school);
        if (answers != expected) {
            printText(in == &file ? "the batch answered the whole input"
                                  : "the batch answered the input in pieces",
                      answers);
            printText("single commands answer", expected);
            std::abort();
        }
    }
    return 0;
}
