#include "tools/sweep/report_lines.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace nasibar::sweep {

namespace {

constexpr std::string_view lineBreak = "\r\n";

// The fixed pieces of a line, as arrays, so that comparing with one is a comparison of a known
// number of bytes.
constexpr char arrow[] = "--->";
constexpr char blank[] = " ";
// Around the numbers of a line, after the arrow that follows the verdict.
constexpr char openShares[] = " ( ";
constexpr char closeShares[] = ")";
constexpr char sharesWord[] = "أسهم ---> ";
constexpr char percentWord[] = "% بالمائة";
constexpr char dinarWord[] = "دينار";

template <std::size_t N>
constexpr std::size_t length(const char (&)[N]) {
    return N - 1;
}

// The text begins with the fixed piece.
template <std::size_t N>
inline bool beginsWith(std::string_view text, const char (&piece)[N]) {
    return text.size() >= N - 1 && std::memcmp(text.data(), piece, N - 1) == 0;
}

// The text begins with the verdict; its first byte is tested before the rest is compared.
inline bool beginsWith(std::string_view text, std::string_view verdict) {
    return verdict.empty() || (text.size() >= verdict.size() && text[0] == verdict[0] &&
                               std::memcmp(text.data(), verdict.data(), verdict.size()) == 0);
}

template <std::size_t N>
inline bool consume(std::string_view& text, const char (&piece)[N]) {
    if (!beginsWith(text, piece)) {
        return false;
    }
    text.remove_prefix(N - 1);
    return true;
}

constexpr double powersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                  1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// A number up to `end`, and `end` itself. Most numbers are a few digits with at most three
// decimals: those are read in the same pass that finds their end, to within a unit in the last
// place; any other text goes to the general reader.
template <std::size_t N>
bool numberBefore(std::string_view& text, const char (&end)[N], double& value) {
    // The digits before the point, then those after it: at most 17 in all, which 64 bits hold.
    const char* const first = text.data();
    const char* const last = first + std::min<std::size_t>(text.size(), 18);
    const char* p = first;
    std::uint64_t whole = 0;
    while (p != last && static_cast<unsigned char>(*p - '0') < 10) {
        whole = whole * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    if (p != first) {
        value = static_cast<double>(whole);
        if (p != last && *p == '.') {
            const char* const point = p++;
            std::uint64_t fraction = 0;
            while (p != last && static_cast<unsigned char>(*p - '0') < 10) {
                fraction = fraction * 10 + static_cast<std::uint64_t>(*p++ - '0');
            }
            const auto decimals = static_cast<std::size_t>(p - point - 1);
            value += static_cast<double>(fraction) / powersOfTen[decimals];
            if (decimals == 0) {
                p = first;  // a point without decimals: not the report's form
            }
        }
        const auto read = static_cast<std::size_t>(p - first);
        if (read != 0 && beginsWith(text.substr(read), end)) {
            text.remove_prefix(read + length(end));
            return true;
        }
    }
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos || !readNumber(text.substr(0, at), value)) {
        return false;
    }
    text.remove_prefix(at + length(end));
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

constexpr std::uint32_t allBlocks = (std::uint32_t{1} << reportOrder.size()) - 1;

// `blocksWithVerdict`: the blocks, one bit each in the report's order, whose class has a verdict.
void readLine(ReportLine& line, const CaseState& state, std::uint32_t blocksWithVerdict,
              std::size_t& nextBlock) {
    const std::string_view text = line.text;
    if (text.find('\n') != std::string_view::npos) {
        line.fault = FormFault::LineBreakInside;
    }

    // The lines follow the report's order of the classes, each class writing at most one: the
    // line is the class's verdict alone, or its verdict and an arrow ("--->" for the father,
    // " --->" for every other class) and the numbers.
    // Only a line that begins with an arrow, or is empty, can begin with an empty verdict (that of
    // a class with no verdict); any other line is looked for among the classes that have one.
    std::string_view tail;  // what follows the verdict's arrow
    bool blankBeforeArrow = false;
    const bool mayBeNoVerdict = text.empty() || text[0] == ' ' || text[0] == '-';
    for (std::uint32_t blocks =
             (mayBeNoVerdict ? allBlocks : blocksWithVerdict) >> nextBlock << nextBlock;
         blocks != 0; blocks &= blocks - 1) {
        const auto block = static_cast<std::size_t>(std::countr_zero(blocks));
        const HeirKind kind = reportOrder[block];
        const std::string_view verdict = state.heir(kind).verdict;
        if (!beginsWith(text, verdict)) {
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
            nextBlock = block + 1;
            break;
        }
    }
    if (!line.hasClass) {
        // No class's line: its numbers, if any, follow its first arrow.
        const std::size_t firstArrow = text.find(arrow);
        line.withNumbers = firstArrow != std::string_view::npos;
        if (line.withNumbers) {
            bool extraArrow = false;
            line.numbersRead =
                readNumbers(text.substr(firstArrow + length(arrow)), line, extraArrow);
        }
        if (line.fault == FormFault::None && !text.empty()) {
            line.fault = FormFault::NoClass;
        }
        return;
    }
    if (!line.withNumbers) {
        return;
    }

    bool extraArrow = false;
    line.numbersRead = readNumbers(tail, line, extraArrow);
    if (line.fault != FormFault::None) {
        return;
    }
    if (!line.numbersRead) {
        line.fault = FormFault::BrokenNumbers;
    } else if (blankBeforeArrow == (line.kind == HeirKind::Father)) {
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
    // A whole number of at most 15 digits, as the base box and the awl notice hold.
    if (text.size() <= 15) {
        std::uint64_t whole = 0;
        std::size_t i = 0;
        while (i != text.size() && static_cast<unsigned char>(text[i] - '0') < 10) {
            whole = whole * 10 + static_cast<std::uint64_t>(text[i++] - '0');
        }
        if (i == text.size()) {
            value = static_cast<double>(whole);
            return true;
        }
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

    std::uint32_t blocksWithVerdict = 0;
    for (std::size_t block = 0; block < reportOrder.size(); ++block) {
        blocksWithVerdict |=
            static_cast<std::uint32_t>(!state.heir(reportOrder[block]).verdict.empty()) << block;
    }
    std::size_t nextBlock = 0;
    while (true) {
        if (out.size == ReportLines::capacity) {
            out.tooMany = true;
            return;
        }
        // The line ends at the next carriage return that a line feed follows; a carriage return
        // without one stays within the line, as a break inside it.
        std::size_t end = report.find('\r');
        bool breakInside = false;
        while (end != std::string_view::npos && !report.substr(end).starts_with(lineBreak)) {
            breakInside = true;
            end = report.find('\r', end + 1);
        }
        ReportLine& line = out.lines[out.size++];
        line = ReportLine{};
        line.text = report.substr(0, end);
        readLine(line, state, blocksWithVerdict, nextBlock);
        if (breakInside) {
            line.fault = FormFault::LineBreakInside;
        }
        if (end == std::string_view::npos) {
            return;
        }
        report.remove_prefix(end + lineBreak.size());
    }
}

}  // namespace nasibar::sweep
