// The batch mode of nasibar-report: one case per line in, one JSON object per line out.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/number_format.h"
#include "tools/case_words.h"

namespace nasibar::tools {

// The words of one batch line, split as a POSIX shell splits a command, without any expansion:
//   - blanks (space, TAB, LF, VT, FF, CR) outside quotes separate words;
//   - '...' keeps everything between the single quotes as it is;
//   - "..." keeps everything between the double quotes as it is, except that a backslash before
//     " \ $ or ` stands for that character, and a backslash before a line feed is dropped with it;
//     any other backslash stays;
//   - outside quotes a backslash stands for the character after it (a backslash before a line
//     feed is dropped with it, and a backslash that ends the line stays);
//   - quoted and unquoted pieces next to each other make one word, and quotes with nothing
//     between them ("" or '') still make a word, the empty one.
// A quote that is not closed before the line ends is an error.
std::variant<std::vector<std::string>, WordsError> batchLineWords(std::string_view line);

// The answer nasibar-report --batch writes for `line` (without its line end; one "\r" at the end
// of the line is dropped, as the batch drops it before "\n"): one JSON object, the outcome as
// --json writes it, or {"error": ...} for a line that cannot be read. Empty for a line without
// words, which gets no answer. The line is computed on a fresh case record and results window
// with `format` (its separator and language), unless its own --decimal-separator or --language
// overrides it, under `school`, unless its own --school names another.
std::string batchLineAnswer(std::string_view line, const NumberFormat& format = NumberFormat{},
                            School school = School::Hanafi);

// Reads `in` to its end, one line after another (a line ends at "\n"; the last one needs none),
// and writes batchLineAnswer of each line that has words, and "\n", to `out`. `out` is flushed
// whenever `in` has nothing more waiting before a line is read, so a caller may also feed it one
// line at a time and read each answer.
void runBatch(std::istream& in, std::ostream& out, const NumberFormat& format,
              School school = School::Hanafi);

}  // namespace nasibar::tools
