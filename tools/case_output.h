// One case computed as a freshly started program computes it, and the forms nasibar-report prints
// it in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculation.h"
#include "core/case_state.h"
#include "report/number_format.h"
#include "report/results_record.h"

namespace nasibar::tools {

struct CaseOutcome {
    std::optional<std::string_view> message;  // the failed check's message
    ResultsRecord results;                    // the results window's boxes and awl labels
    Calculation calculation;                  // the division, when the checks passed
    School school = School::Hanafi;
    Language language = Language::Arabic;  // of every text: the message, the report, the reasons
};

// The calculate command on a fresh case record and a fresh results window. After a failed check
// the results window is the fresh one: the checks come before anything else.
CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format);

// The JSON forms, each one compact object without a line end, written whole by the JSON library
// (Boost.JSON) with the keys in their order and the texts in UTF-8 as they are: every text the
// program writes is valid UTF-8 (the words are read so, textOfBytes), and the library escapes only
// the quote, the backslash and the control characters.
//
// The keys message (the failed check's message, or null), report (the report box), base (the base
// box), awl (true when the problem increased), awlLabelsVisible, notice (the awl box: the notice
// of the awl or of the return), school, shares (every present class's exact part of the whole
// estate in lowest terms, "0" when it gets nothing), treasury (the public treasury's part) and
// radd (true when the surplus returned); reasons (for every class present: its reason's text,
// excludedBy and loweredBy as lists of class names, school, evidence) and working (base, total,
// corrected, perPerson: every present class's part of the estate for each of its persons, and
// perPersonShares: each person's shares of the corrected total). After a failed check the shares
// and the reasons are empty, the treasury "0" and the working null.
std::string outcomeJson(const CaseOutcome& outcome);
// The single key error.
std::string errorJson(std::string_view message);

// The readable form, one "\n" after every line: the report box's lines without its leading empty
// line, then "base: ", "awl: " and "awl labels: " lines; after a failed check the line
// "message: " and the message instead.
// With `why`, each line's reason under it ("    ↳ " and the reason of the class whose block
// wrote the line, then those of the classes whose part the line carries, each named) and, after
// the base and awl lines, "working:" and the steps of the working, each beginning with two
// blanks.
std::string readableText(const CaseOutcome& outcome, bool why = false,
                         const NumberFormat& format = {});

}  // namespace nasibar::tools
