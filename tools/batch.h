// The batch mode of nasibar-report: one case per line in, one JSON object per line out.
#pragma once

#include <istream>
#include <ostream>

#include "report/number_format.h"
#include "tools/case_words.h"

namespace nasibar::tools {

// Reads `in` to its end. Every line holds the words of one case, split as a shell splits them
// (double quotes group words); a blank line is skipped and gets no output line. Each case is
// computed on a fresh case record and results window with `format`, unless its own
// --decimal-separator overrides it, and written to `out` as one JSON object and "\n"; a line that
// cannot be read gives {"error": ...} instead. `out` is flushed whenever `in` has nothing more
// waiting, so a caller may also feed it one line at a time and read each answer.
void runBatch(std::istream& in, std::ostream& out, CaseWordsReader& reader,
              const NumberFormat& format);

}  // namespace nasibar::tools
