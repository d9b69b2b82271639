#include "tools/sweep/report_lines.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "report/report.h"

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

// The number up to the first `end` (its text and its value), and `end` itself, removed from the
// front of `text`.
bool numberBefore(std::string_view& text, std::string_view end, std::string_view& number,
                  double& value) {
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos || !readNumber(text.substr(0, at), value)) {
        return false;
    }
    number = text.substr(0, at);
    text.remove_prefix(at + end.size());
    return true;
}

// What follows the arrow after the verdict on a line with numbers:
//   " ( " shares ")" "أسهم ---> " ["--->"] percentage "% بالمائة" ["--->" amount "دينار"]
// `extraArrow` tells whether the son's daughter's extra arrow was there.
bool readNumbers(std::string_view tail, ReportLine& line, bool& extraArrow) {
    if (!consume(tail, openShares) ||
        !numberBefore(tail, closeShares, line.sharesText, line.shares) ||
        !consume(tail, sharesWord)) {
        return false;
    }
    extraArrow = consume(tail, arrow);
    if (!numberBefore(tail, percentWord, line.percentageText, line.percentage)) {
        return false;
    }
    if (tail.empty()) {
        line.hasAmount = false;
        return true;
    }
    if (!consume(tail, arrow) || !numberBefore(tail, dinarWord, line.amountText, line.amount) ||
        !tail.empty()) {
        return false;
    }
    line.hasAmount = true;
    return true;
}

// The fault of a line whose verdict, arrow and numbers were read, if any.
FormFault numbersFault(const ReportLine& line, bool blankBeforeArrow, bool extraArrow) {
    const auto is = [&](HeirKind kind) { return line.hasClass && line.kind == kind; };
    if (blankBeforeArrow == is(HeirKind::Father)) {
        return FormFault::Separator;
    }
    if (extraArrow != is(HeirKind::SonsDaughter)) {
        return FormFault::ExtraArrow;
    }
    if (!line.hasAmount) {
        return FormFault::MissingAmount;
    }
    return FormFault::None;
}

// Reads `line.text`. `nextClass`: where in the report's order the classes that may still write a
// line begin (reportOrder.size() for the treasury, which comes after them all); a line moves it
// past its class.
void readLine(ReportLine& line, const CaseState& state, std::size_t& nextClass) {
    const std::string_view text = line.text;

    // The lines follow the report's order of the classes, each class writing at most one, and
    // then the public treasury's: the line is the verdict alone, or the verdict and an arrow
    // ("--->" for the father, " --->" for every other) and the numbers. A class with no verdict
    // has the empty one, which begins every line.
    std::string_view tail;  // what follows the verdict's arrow
    bool blankBeforeArrow = false;
    for (std::size_t position = nextClass; position <= reportOrder.size(); ++position) {
        const bool treasury = position == reportOrder.size();
        const std::string_view verdict =
            treasury ? treasuryVerdict : state.heir(reportOrder[position]).verdict;
        // (An empty verdict, an absent class's, begins every line, but only an empty line or one
        // that begins with an arrow is its line.)
        if (!text.starts_with(verdict) ||
            (verdict.empty() && !text.empty() && text.front() != ' ' && text.front() != '-')) {
            continue;
        }
        std::string_view rest = text.substr(verdict.size());
        const bool alone = rest.empty();
        blankBeforeArrow = consume(rest, blank);
        const bool arrowFollows = consume(rest, arrow);
        if (alone || arrowFollows) {
            line.hasClass = !treasury;
            line.treasury = treasury;
            if (!treasury) {
                line.kind = reportOrder[position];
            }
            line.withNumbers = arrowFollows;
            tail = rest;
            nextClass = position + 1;
            break;
        }
    }

    bool extraArrow = false;
    if (!line.hasClass && !line.treasury) {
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
    // The report's common form, digits with a point among them, at most 15 digits in all, is read
    // directly: the digits as a whole number (below 2^53) and the power of ten (at most 10^14) are
    // both exact doubles, so that their quotient is the correctly rounded value, as from_chars
    // gives it.
    constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = -1;  // none without a point
    bool plain = !text.empty() && text.front() != '.' && text.back() != '.';
    for (const char c : text) {
        if (!plain) {
            break;
        }
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            decimals += decimals >= 0 ? 1 : 0;
        } else {
            plain = c == '.' && decimals < 0;
            decimals = 0;
        }
    }
    if (plain && count <= 15) {
        value = static_cast<double>(digits) / powersOfTen[decimals > 0 ? decimals : 0];
        return true;
    }
    // Every other form, the exponent's included.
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
