// One case computed as a freshly started program computes it, and the forms nasibar-report prints
// it in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/case_state.h"
#include "core/results_record.h"
#include "report/number_format.h"

namespace nasibar::tools {

struct CaseOutcome {
    std::optional<std::string_view> message;  // the failed check's message
    ResultsRecord results;                    // the results window's boxes and awl labels
};

// The calculate command on a fresh case record and a fresh results window.
CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format);

// One JSON object, without a line end: message (or null), report, base, awl, awlLabelsVisible.
std::string jsonText(const CaseOutcome& outcome);

// One JSON object, without a line end, with the single key error.
std::string errorJsonText(std::string_view error);

// The readable form, one "\n" after every line: the report box's lines without its leading empty
// line, then "base: ", "awl: " and "awl labels: " lines; after a failed check the line
// "message: " and the message instead.
std::string readableText(const CaseOutcome& outcome);

}  // namespace nasibar::tools
