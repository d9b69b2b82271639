#include "tools/sweep/report_lines.h"

#include <charconv>
#include <system_error>

namespace nasibar::sweep {

namespace {

constexpr std::string_view lineBreak = "\r\n";

// The fixed pieces of a line.
constexpr std::string_view arrow = "--->";
constexpr std::string_view blank = " ";
// Around the numbers of a line, after the arrow that follows the verdict.
constexpr std::string_view openShares = " ( ";
constexpr std::string_view closeShares = ")";
constexpr std::string_view sharesWord = "أسهم ---> ";
constexpr std::string_view percentWord = "% بالمائة";
constexpr std::string_view dinarWord = "دينار";

// Removes `piece` from the front of `text`, if it is there.
bool consume(std::string_view& text, std::string_view piece) {
    if (!text.starts_with(piece)) {
        return false;
    }
    text.remove_prefix(piece.size());
    return true;
}

// The number up to the first `end`, and `end` itself, removed from the front of `text`.
bool numberBefore(std::string_view& text, std::string_view end, double& value) {
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos || !readNumber(text.substr(0, at), value)) {
        return false;
    }
    text.remove_prefix(at + end.size());
    return true;
}

// What follows the arrow after the verdict on a line with numbers:
//   " ( " shares ")" "أسهم ---> " ["--->"] percentage "% بالمائة" ["--->" amount "دينار"]
// `extraArrow` tells whether the son's daughter's extra arrow was there.
bool readNumbers(std::string_view tail, ReportLine& line, bool& extraArrow) {
    if (!consume(tail, openShares) || !numberBefore(tail, closeShares, line.shares) ||
        !consume(tail, sharesWord)) {
        return false;
    }
    extraArrow = consume(tail, arrow);
    if (!numberBefore(tail, percentWord, line.percentage)) {
        return false;
    }
    if (tail.empty()) {
        line.hasAmount = false;
        return true;
    }
    if (!consume(tail, arrow) || !numberBefore(tail, dinarWord, line.amount) || !tail.empty()) {
        return false;
    }
    line.hasAmount = true;
    return true;
}

// The fault of a line whose verdict, arrow and numbers were read, if any.
FormFault numbersFault(const ReportLine& line, bool blankBeforeArrow, bool extraArrow) {
    if (blankBeforeArrow == (line.kind == HeirKind::Father)) {
        return FormFault::Separator;
    }
    if (extraArrow != (line.kind == HeirKind::SonsDaughter)) {
        return FormFault::ExtraArrow;
    }
    if (!line.hasAmount) {
        return FormFault::MissingAmount;
    }
    return FormFault::None;
}

// Reads `line.text`. `nextClass`: where in the report's order the classes that may still write a
// line begin; a line of a class moves it past that class.
void readLine(ReportLine& line, const CaseState& state, std::size_t& nextClass) {
    const std::string_view text = line.text;

    // The lines follow the report's order of the classes, each class writing at most one: the
    // line is the class's verdict alone, or its verdict and an arrow ("--->" for the father,
    // " --->" for every other class) and the numbers. A class with no verdict has the empty one,
    // which begins every line.
    std::string_view tail;  // what follows the verdict's arrow
    bool blankBeforeArrow = false;
    for (std::size_t position = nextClass; position < reportOrder.size(); ++position) {
        const HeirKind kind = reportOrder[position];
        const std::string_view verdict = state.heir(kind).verdict;
        if (!text.starts_with(verdict)) {
            continue;
        }
        std::string_view rest = text.substr(verdict.size());
        const bool alone = rest.empty();
        blankBeforeArrow = consume(rest, blank);
        const bool arrowFollows = consume(rest, arrow);
        if (alone || arrowFollows) {
            line.hasClass = true;
            line.kind = kind;
            line.withNumbers = arrowFollows;
            tail = rest;
            nextClass = position + 1;
            break;
        }
    }

    bool extraArrow = false;
    if (!line.hasClass) {
        // No class's line: its numbers, if any, follow its first arrow.
        const std::size_t firstArrow = text.find(arrow);
        line.withNumbers = firstArrow != std::string_view::npos;
        if (line.withNumbers) {
            line.numbersRead =
                readNumbers(text.substr(firstArrow + arrow.size()), line, extraArrow);
        }
        if (!text.empty()) {
            line.fault = FormFault::NoClass;
        }
    } else if (line.withNumbers) {
        line.numbersRead = readNumbers(tail, line, extraArrow);
        line.fault = line.numbersRead ? numbersFault(line, blankBeforeArrow, extraArrow)
                                      : FormFault::BrokenNumbers;
    }

    // A carriage return or a line feed within the line outweighs every other fault.
    if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos) {
        line.fault = FormFault::LineBreakInside;
    }
}

}  // namespace

bool readNumber(std::string_view text, double& value) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

void readReport(std::string_view report, const CaseState& state, ReportLines& out) {
    out.size = 0;
    out.tooMany = false;
    out.firstLineEmpty = report.empty() || report.starts_with(lineBreak);
    if (report.empty()) {
        return;
    }
    consume(report, lineBreak);

    std::size_t nextClass = 0;
    while (true) {
        if (out.size == ReportLines::capacity) {
            out.tooMany = true;
            return;
        }
        ReportLine& line = out.lines[out.size++];
        line = ReportLine{};
        // The line ends where a carriage return and a line feed follow; a lone one of them stays
        // within the line, as a break inside it.
        const std::size_t lineEnd = report.find(lineBreak);
        line.text = report.substr(0, lineEnd);
        readLine(line, state, nextClass);
        if (lineEnd == std::string_view::npos) {
            return;
        }
        report.remove_prefix(lineEnd + lineBreak.size());
    }
}

}  // namespace nasibar::sweep
