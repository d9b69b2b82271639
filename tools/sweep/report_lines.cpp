#include "tools/sweep/report_lines.h"

#include <charconv>
#include <system_error>

namespace nasibar::sweep {

namespace {

constexpr std::string_view lineBreak = "\r\n";
constexpr std::string_view arrow = "--->";

// The pieces around the numbers of a line, after the arrow that follows the verdict.
constexpr std::string_view openShares = " ( ";
constexpr std::string_view closeShares = ")";
constexpr std::string_view sharesWord = "أسهم ---> ";
constexpr std::string_view percentWord = "% بالمائة";
constexpr std::string_view dinarWord = "دينار";

bool consume(std::string_view& text, std::string_view piece) {
    if (!text.starts_with(piece)) {
        return false;
    }
    text.remove_prefix(piece.size());
    return true;
}

// A number up to `end`, and `end` itself.
bool numberBefore(std::string_view& text, std::string_view end, double& value) {
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos || !readNumber(text.substr(0, at), value)) {
        return false;
    }
    text.remove_prefix(at + end.size());
    return true;
}

// What follows the first arrow of a line with numbers:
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

// The line begins with the class's verdict: the whole line for a verdict line; for a line with
// numbers, the text before its first arrow is the verdict, or the verdict and one blank.
bool beginsWithVerdict(const ReportLine& line, std::string_view head, std::string_view verdict) {
    if (!line.withNumbers) {
        return line.text == verdict;
    }
    return head == verdict ||
           (head.size() == verdict.size() + 1 && head.starts_with(verdict) && head.back() == ' ');
}

void readLine(ReportLine& line, const CaseState& state, std::size_t& nextBlock) {
    const std::string_view text = line.text;
    if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos) {
        line.fault = FormFault::LineBreakInside;
    }

    const std::size_t firstArrow = text.find(arrow);
    line.withNumbers = firstArrow != std::string_view::npos;
    const std::string_view head = line.withNumbers ? text.substr(0, firstArrow) : text;
    bool extraArrow = false;
    if (line.withNumbers) {
        line.numbersRead = readNumbers(text.substr(firstArrow + arrow.size()), line, extraArrow);
    }

    // The lines follow the report's order of the classes; each class writes at most one.
    for (std::size_t block = nextBlock; block < reportOrder.size(); ++block) {
        const HeirKind kind = reportOrder[block];
        if (beginsWithVerdict(line, head, state.heir(kind).verdict)) {
            line.hasClass = true;
            line.kind = kind;
            nextBlock = block + 1;
            break;
        }
    }

    if (line.fault != FormFault::None || !line.withNumbers) {
        return;
    }
    if (!line.hasClass) {
        line.fault = FormFault::NoClass;
    } else if (!line.numbersRead) {
        line.fault = FormFault::BrokenNumbers;
    } else if (head.size() !=
               state.heir(line.kind).verdict.size() + (line.kind == HeirKind::Father ? 0 : 1)) {
        line.fault = FormFault::Separator;
    } else if (extraArrow != (line.kind == HeirKind::SonsDaughter)) {
        line.fault = FormFault::ExtraArrow;
    } else if (!line.hasAmount && line.kind != HeirKind::Grandfather &&
               line.kind != HeirKind::Daughter) {
        line.fault = FormFault::MissingAmount;
    }
}

}  // namespace

bool readNumber(std::string_view text, double& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void readReport(std::string_view report, const CaseState& state, ReportLines& out) {
    out.size = 0;
    out.tooMany = false;
    out.firstLineEmpty = report.empty() || report.starts_with(lineBreak);
    if (report.starts_with(lineBreak)) {
        report.remove_prefix(lineBreak.size());
    } else if (report.empty()) {
        return;
    }

    std::size_t nextBlock = 0;
    while (true) {
        if (out.size == ReportLines::capacity) {
            out.tooMany = true;
            return;
        }
        const std::size_t end = report.find(lineBreak);
        ReportLine& line = out.lines[out.size++];
        line = ReportLine{};
        line.text = report.substr(0, end);
        readLine(line, state, nextBlock);
        if (end == std::string_view::npos) {
            return;
        }
        report.remove_prefix(end + lineBreak.size());
    }
}

}  // namespace nasibar::sweep
