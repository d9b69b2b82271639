// Arbitrary bytes as the standard input of nasibar-report --batch: one or more case lines, read
// as words, computed and written as JSON on a fresh record each. Whatever the bytes, nothing may
// crash, leak or trip a sanitizer, and the answers must keep the batch's own promises: at most
// one line out for every line in, each a JSON object that either names an error or holds the
// five keys of a result.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "report/number_format.h"
#include "tools/batch.h"
#include "tools/case_words.h"

namespace {

void fail(const char* what, std::string_view line) {
    std::fprintf(stderr, "batch answer %s: %.*s\n", what, static_cast<int>(line.size()),
                 line.data());
    std::abort();
}

bool isResult(const nlohmann::json& object) {
    static constexpr const char* keys[] = {"message", "report", "base", "awl", "awlLabelsVisible"};
    if (object.size() != std::size(keys)) {
        return false;
    }
    for (const char* key : keys) {
        if (!object.contains(key)) {
            return false;
        }
    }
    return (object["message"].is_null() || object["message"].is_string()) &&
           object["report"].is_string() && object["base"].is_string() &&
           object["awl"].is_string() && object["awlLabelsVisible"].is_boolean();
}

void checkAnswers(std::string_view input, std::string_view output) {
    const auto lines = [](std::string_view text) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' || i + 1 == text.size()) {
                ++count;
            }
        }
        return count;
    };
    if (lines(output) > lines(input)) {
        fail("has more lines than the input", output);
    }
    if (!output.empty() && output.back() != '\n') {
        fail("does not end its last line", output);
    }
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        const std::string_view line = output.substr(0, end);
        output.remove_prefix(end + 1);
        const auto object = nlohmann::json::parse(line, nullptr, false);
        if (!object.is_object()) {
            fail("is not a JSON object", line);
        }
        const bool isError =
            object.size() == 1 && object.contains("error") && object["error"].is_string();
        if (!isError && !isResult(object)) {
            fail("is neither an error nor a result", line);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    nasibar::tools::CaseWordsReader reader;
    nasibar::tools::runBatch(in, out, reader, nasibar::NumberFormat{"."});
    checkAnswers(input, out.view());
    return 0;
}
