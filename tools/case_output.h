// One case computed as a freshly started program computes it, and the forms nasibar-report prints
// it in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/case_state.h"
#include "report/number_format.h"
#include "report/results_record.h"

namespace nasibar::tools {

struct CaseOutcome {
    std::optional<std::string_view> message;  // the failed check's message
    ResultsRecord results;                    // the results window's boxes and awl labels
};

// The calculate command on a fresh case record and a fresh results window.
CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format);
// The same into `outcome`, whose boxes keep their storage: they are first given the texts of a
// freshly started program's results window, so the outcome is exactly the one above.
void calculateFresh(const CaseInput& input, const NumberFormat& format, CaseOutcome& outcome);

// The JSON forms, each one object without a line end, compact, the keys in their order and the
// texts in UTF-8 as they are (invalid bytes replaced), written by the JSON library. A writer keeps
// its objects from one case to the next, so that a batch builds no new object per line.
//
// The library writes every key, every value but the texts of the boxes, and the escaped line break
// of the report once, when the writer is made; an outcome whose texts are valid UTF-8 and hold no
// character that JSON escapes (the report's line breaks aside) is then put together from those
// pieces and its texts as they are, which is the library's own output for the whole object. Any
// other outcome, and every error object, the library writes whole.
class JsonWriter {
  public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // The keys message (the failed check's message, or null), report, base, awl and
    // awlLabelsVisible, in this order. The text stays valid until the writer's next call.
    std::string_view outcome(const CaseOutcome& outcome);
    // The single key error; valid likewise.
    std::string_view error(std::string_view message);

    // The same objects appended to `out`.
    void appendOutcome(std::string& out, const CaseOutcome& outcome);
    void appendError(std::string& out, std::string_view message);

    // The object of `outcome` as the JSON library writes the whole of it, for comparison.
    std::string_view libraryOutcome(const CaseOutcome& outcome);

  private:
    struct Objects;
    std::unique_ptr<Objects> objects_;
};

// The readable form, one "\n" after every line: the report box's lines without its leading empty
// line, then "base: ", "awl: " and "awl labels: " lines; after a failed check the line
// "message: " and the message instead.
std::string readableText(const CaseOutcome& outcome);

}  // namespace nasibar::tools
