/*
 * Turns lines of case words into JSON answers, with nothing carried over from one line to the
 * next. runBatch moves the text between the streams, and batchLineAnswer takes each line through
 * splitting, reading of the words and calculation. An error in the first two steps comes back as a
 * WordsError and is written as that line's answer, so the lines after it are still read.
 */
#include "tools/batch.h"

#include "tools/case_output.h"

namespace nasibar::tools {

namespace {

// Compares the characters directly, so the result does not depend on the locale, and the bytes of
// Arabic letters in UTF-8 are never taken for blanks.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');  // TAB, LF, VT, FF, CR
}

// The characters that a backslash stands for inside double quotes.
bool escapedInDoubleQuotes(char c) {
    return c == '"' || c == '\\' || c == '$' || c == '`';
}

}  // namespace

std::variant<std::vector<std::string>, WordsError> batchLineWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;  // a character or a quote of the current word has been seen
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at++];
        if (isBlank(c)) {
            if (inWord) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is emptied before the next
                // word.
                word.clear();
                inWord = false;
            }
        } else if (c == '\'') {
            const std::size_t end = line.find('\'', at);
            if (end == std::string_view::npos) {
                return WordsError{"the line ends inside single quotes (a closing ' is missing)"};
            }
            word += line.substr(at, end - at);
            at = end + 1;
            inWord = true;
        } else if (c == '"') {
            inWord = true;
            for (;;) {
                if (at == line.size()) {
                    return WordsError{
                        "the line ends inside double quotes (a closing \" is missing)"};
                }
                const char quoted = line[at++];
                if (quoted == '"') {
                    break;
                }
                // A backslash before another character falls through and is kept, so "\n" typed as
                // two characters stays two.
                if (quoted == '\\' && at < line.size()) {
                    if (line[at] == '\n') {
                        ++at;
                        continue;
                    }
                    if (escapedInDoubleQuotes(line[at])) {
                        word += line[at++];
                        continue;
                    }
                }
                word += quoted;
            }
        } else if (c == '\\' && at < line.size()) {
            if (line[at] == '\n') {
                ++at;  // the line goes on: neither character is part of a word
            } else {
                word += line[at++];
                inWord = true;
            }
        } else {
            word += c;  // a backslash that ends the line among them
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string batchLineAnswer(std::string_view line, const NumberFormat& format, School school) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    // `words` below refers into this variant, so it has to live as long as they are used.
    auto split = batchLineWords(textOfBytes(line));
    if (const auto* error = std::get_if<WordsError>(&split)) {
        return errorJson(error->message);
    }
    const auto& words = std::get<std::vector<std::string>>(split);
    if (words.empty()) {
        return {};
    }
    auto read = readCaseWords(words);
    if (const auto* error = std::get_if<WordsError>(&read)) {
        return errorJson(error->message);
    }
    const auto& request = std::get<CaseRequest>(read);
    // These words can be read as part of a case but make no sense for one line. With several of
    // them, the first in this order is reported.
    if (request.batch) {
        return errorJson("'--batch': not a word of a batch line");
    }
    if (request.help) {
        return errorJson("'--help': not a word of a batch line");
    }
    if (request.pdf) {
        return errorJson("'--pdf': not a word of a batch line");
    }
    CaseInput input = request.input;
    // Each setting falls back on its own: a line that gives only a language keeps the separator of
    // the batch.
    input.school = request.school.value_or(school);
    return outcomeJson(calculateFresh(
        input, NumberFormat{request.decimalSeparator.value_or(format.decimalSeparator),
                            request.language.value_or(format.language)}));
}

void runBatch(std::istream& in, std::ostream& out, const NumberFormat& format, School school) {
    std::string line;
    for (;;) {
        // Flushing only when no input is waiting avoids a flush for each line of a file, yet never
        // leaves answers held back while getline blocks.
        if (in.rdbuf()->in_avail() <= 0) {
            out.flush();  // the caller may be waiting for the answers before it writes more
        }
        if (!std::getline(in, line)) {
            break;
        }
        const std::string answer = batchLineAnswer(line, format, school);
        if (!answer.empty()) {
            out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
            out.put('\n');
        }
    }
    out.flush();
}

}  // namespace nasibar::tools
