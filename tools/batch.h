// The batch mode of nasibar-report: one case per line in, one JSON object per line out.
#pragma once

#include <QStringList>
#include <istream>
#include <ostream>
#include <string_view>

#include "report/number_format.h"
#include "tools/case_words.h"

namespace nasibar::tools {

// The words of one batch line, as QProcess::splitCommand splits them: white space separates words
// and double quotes group them ("a b" is one word, "" inside quotes a quote). A line of ASCII
// without a double quote is split directly, to the same words, without the character-by-character
// building of splitCommand.
QStringList batchLineWords(std::string_view line);

// Reads `in` to its end. Every line holds the words of one case, split as a shell splits them
// (double quotes group words); a blank line is skipped and gets no output line. Each case is
// computed on a fresh case record and results window with `format`, unless its own
// --decimal-separator overrides it, and written to `out` as one JSON object and "\n"; a line that
// cannot be read gives {"error": ...} instead. `out` is flushed whenever `in` has nothing more
// waiting, so a caller may also feed it one line at a time and read each answer.
//
// The input is taken from the stream's buffer in chunks of what is waiting, and the answers are
// written in blocks. A line of the common words (CaseWordsReader::readPlainLine) is read without
// the command-line parser; every other line goes through it. One request and one results window
// serve every line, each brought first to what a fresh one holds.
void runBatch(std::istream& in, std::ostream& out, CaseWordsReader& reader,
              const NumberFormat& format);

}  // namespace nasibar::tools
