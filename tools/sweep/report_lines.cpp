#include "tools/sweep/report_lines.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The fault of a line whose verdict, arrow and numbers were read, if any.
FormFault numbersFault(const ReportLine& line, bool blankBeforeArrow, bool extraArrow) {
    if (blankBeforeArrow == (line.kind == HeirKind::Father)) {
        return FormFault::Separator;
    }
    if (extraArrow != (line.kind == HeirKind::SonsDaughter)) {
        return FormFault::ExtraArrow;
    }
    if (!line.hasAmount && line.kind != HeirKind::Grandfather && line.kind != HeirKind::Daughter) {
        return FormFault::MissingAmount;
    }
    return FormFault::None;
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
    line.fault = line.numbersRead ? numbersFault(line, blankBeforeArrow, extraArrow)
                                  : FormFault::BrokenNumbers;
}

// The reading of a line of the usual shape in one pass over its bytes, from where it begins to
// the end of the whole report: the verdict of a class with one, then the end of the line, or the
// arrow and the numbers in their usual shape and then the end of the line. Where the line is of
// any other shape, or a verdict holds a line break, nothing is read and the general reading below
// reads the line instead; where the line is read, it is read as that reading would read it.

#if defined(__SSE2__)

// Sixteen bytes at a time: not zero where the text differs from the verdict, and where one of the
// text's bytes is a carriage return or a line feed.
struct Chunk {
    int differs;
    int breaks;
};

inline Chunk compareChunk(const char* text, const char* verdict) {
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(verdict));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(t, _mm_set1_epi8('\r')),
                                        _mm_cmpeq_epi8(t, _mm_set1_epi8('\n')));
    return {_mm_movemask_epi8(_mm_cmpeq_epi8(t, v)) ^ 0xFFFF, _mm_movemask_epi8(breaks)};
}

#endif

enum class VerdictMatch { No, Yes, WithLineBreak };

// Whether the bytes from `p` begin with the verdict (not empty), and whether it holds a line break.
inline VerdictMatch matchVerdict(const char* p, const char* end, std::string_view verdict) {
    const std::size_t n = verdict.size();
    if (static_cast<std::size_t>(end - p) < n) {
        return VerdictMatch::No;
    }
    const char* const v = verdict.data();
#if defined(__SSE2__)
    constexpr std::size_t width = 16;
    if (n >= width) {
        // Chunk by chunk, the last chunk overlapping the one before it.
        Chunk c = compareChunk(p, v);
        if (c.differs != 0) {
            return VerdictMatch::No;
        }
        int differs = 0;
        int breaks = c.breaks;
        for (std::size_t i = width; i < n; i += width) {
            const std::size_t at = std::min(i, n - width);
            c = compareChunk(p + at, v + at);
            differs |= c.differs;
            breaks |= c.breaks;
        }
        if (differs != 0) {
            return VerdictMatch::No;
        }
        return breaks == 0 ? VerdictMatch::Yes : VerdictMatch::WithLineBreak;
    }
#endif
    if (std::memcmp(p, v, n) != 0) {
        return VerdictMatch::No;
    }
    const bool breaks = std::memchr(p, '\r', n) != nullptr || std::memchr(p, '\n', n) != nullptr;
    return breaks ? VerdictMatch::WithLineBreak : VerdictMatch::Yes;
}

inline bool atLineEnd(const char* p, const char* end) {
    return p == end || (end - p >= 2 && p[0] == '\r' && p[1] == '\n');
}

template <std::size_t N>
inline bool take(const char*& p, const char* end, const char (&piece)[N]) {
    if (static_cast<std::size_t>(end - p) < N - 1 || std::memcmp(p, piece, N - 1) != 0) {
        return false;
    }
    p += N - 1;
    return true;
}

// A number as the quick reading of numberBefore reads it, and `stop` after it; false where that
// reading would hand the text to the general reader.
template <std::size_t N>
inline bool quickNumber(const char*& p, const char* end, const char (&stop)[N], double& value) {
    const char* const first = p;
    const char* const last = first + std::min<std::size_t>(static_cast<std::size_t>(end - p), 18);
    const char* q = first;
    std::uint64_t whole = 0;
    while (q != last && static_cast<unsigned char>(*q - '0') < 10) {
        whole = whole * 10 + static_cast<std::uint64_t>(*q++ - '0');
    }
    if (q == first) {
        return false;
    }
    double read = static_cast<double>(whole);
    if (q != last && *q == '.') {
        const char* const point = q++;
        std::uint64_t fraction = 0;
        while (q != last && static_cast<unsigned char>(*q - '0') < 10) {
            fraction = fraction * 10 + static_cast<std::uint64_t>(*q++ - '0');
        }
        const auto decimals = static_cast<std::size_t>(q - point - 1);
        if (decimals == 0) {
            return false;
        }
        read += static_cast<double>(fraction) / powersOfTen[decimals];
    }
    if (!take(q, end, stop)) {
        return false;
    }
    value = read;
    p = q;
    return true;
}

// `next`: where the next line begins, or nullptr when this line is the report's last.
bool readPlainLine(const char* const p, const char* const end, const CaseState& state,
                   std::size_t& nextBlock, ReportLine& line, const char*& next) {
    // An empty line, or one that may begin with an empty verdict, is read by the general reading.
    if (p == end || *p == ' ' || *p == '-' || *p == '\r') {
        return false;
    }
    // The classes after the last line's, in the report's order, but those without a verdict.
    for (std::size_t block = nextBlock; block < reportOrder.size(); ++block) {
        const HeirKind kind = reportOrder[block];
        const std::string_view verdict = state.heir(kind).verdict;
        if (verdict.empty()) {
            continue;
        }
        const VerdictMatch match = matchVerdict(p, end, verdict);
        if (match == VerdictMatch::No) {
            continue;
        }
        if (match == VerdictMatch::WithLineBreak) {
            return false;
        }
        const char* q = p + verdict.size();
        if (atLineEnd(q, end)) {
            line.text = std::string_view(p, static_cast<std::size_t>(q - p));
            line.hasClass = true;
            line.kind = kind;
            nextBlock = block + 1;
            next = q == end ? nullptr : q + lineBreak.size();
            return true;
        }
        const bool blankBeforeArrow = q != end && *q == ' ';
        q += blankBeforeArrow ? 1 : 0;
        if (!take(q, end, arrow)) {
            continue;
        }

        // The class's line with its numbers; any other shape is left to the general reading.
        double shares = 0.0;
        double percentage = 0.0;
        double amount = 0.0;
        if (!take(q, end, openShares) || !quickNumber(q, end, closeShares, shares) ||
            !take(q, end, sharesWord)) {
            return false;
        }
        const bool extraArrow = take(q, end, arrow);
        if (!quickNumber(q, end, percentWord, percentage)) {
            return false;
        }
        const bool hasAmount = !atLineEnd(q, end);
        if (hasAmount && (!take(q, end, arrow) || !quickNumber(q, end, dinarWord, amount) ||
                          !atLineEnd(q, end))) {
            return false;
        }
        line.text = std::string_view(p, static_cast<std::size_t>(q - p));
        line.hasClass = true;
        line.kind = kind;
        line.withNumbers = true;
        line.numbersRead = true;
        line.hasAmount = hasAmount;
        line.shares = shares;
        line.percentage = percentage;
        line.amount = amount;
        line.fault = numbersFault(line, blankBeforeArrow, extraArrow);
        nextBlock = block + 1;
        next = q == end ? nullptr : q + lineBreak.size();
        return true;
    }
    return false;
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

    std::uint32_t blocksWithVerdict = 0;  // found when a line needs the general reading
    bool blocksFound = false;
    std::size_t nextBlock = 0;
    const char* const end = report.data() + report.size();
    while (true) {
        if (out.size == ReportLines::capacity) {
            out.tooMany = true;
            return;
        }
        ReportLine& line = out.lines[out.size++];
        line = ReportLine{};
        const char* next = nullptr;
        if (readPlainLine(report.data(), end, state, nextBlock, line, next)) {
            if (next == nullptr) {
                return;
            }
            report = std::string_view(next, static_cast<std::size_t>(end - next));
            continue;
        }
        // The line ends at the next carriage return that a line feed follows; a carriage return
        // without one stays within the line, as a break inside it.
        std::size_t lineEnd = report.find('\r');
        bool breakInside = false;
        while (lineEnd != std::string_view::npos &&
               !report.substr(lineEnd).starts_with(lineBreak)) {
            breakInside = true;
            lineEnd = report.find('\r', lineEnd + 1);
        }
        if (!blocksFound) {
            for (std::size_t block = 0; block < reportOrder.size(); ++block) {
                blocksWithVerdict |=
                    static_cast<std::uint32_t>(!state.heir(reportOrder[block]).verdict.empty())
                    << block;
            }
            blocksFound = true;
        }
        line.text = report.substr(0, lineEnd);
        readLine(line, state, blocksWithVerdict, nextBlock);
        if (breakInside) {
            line.fault = FormFault::LineBreakInside;
        }
        if (lineEnd == std::string_view::npos) {
            return;
        }
        report.remove_prefix(lineEnd + lineBreak.size());
    }
}

}  // namespace nasibar::sweep
