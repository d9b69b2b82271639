#include "tools/case_output.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "calculation/calculation.h"

// Where the processor has SSE2, sixteen bytes are looked at in one step; NASIBAR_PORTABLE_BYTES
// keeps to one byte at a time, as elsewhere, so that the tests can check both ways here.
#if defined(__SSE2__) && !defined(NASIBAR_PORTABLE_BYTES)
#include <emmintrin.h>
#endif

namespace nasibar::tools {

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order they are written
using Serializer = nlohmann::detail::serializer<Json>;

// A serializer writing compact JSON into `buffer`, which it appends to.
Serializer serializerInto(std::string& buffer) {
    return Serializer(nlohmann::detail::output_adapter<char>(buffer), ' ',
                      Json::error_handler_t::replace);
}

// The texts put in the places of the boxes' texts when the forms are cut into their pieces: plain
// ASCII, which the library writes as it is, and found nowhere else in the objects.
constexpr std::array<std::string_view, 4> placeMarks{"@place0@", "@place1@", "@place2@",
                                                     "@place3@"};

// `text` cut at each of the first `places` marks, in their order.
std::vector<std::string> cutAtMarks(std::string_view text, std::size_t places) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < places; ++i) {
        const auto at = text.find(placeMarks[i]);
        if (at == std::string_view::npos) {
            throw std::logic_error("a place of the JSON forms was not written as it is");
        }
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + placeMarks[i].size());
    }
    pieces.emplace_back(text);
    return pieces;
}

// How the JSON library writes a byte of a text, as far as this writer needs to know: a byte of
// plain ASCII as it is; a control character, the quote and the backslash escaped; the bytes of a
// well-formed UTF-8 sequence as they are, and the bytes of a malformed one replaced. Only the
// sequences of two bytes and those of three whose first byte leaves the second unrestricted are
// recognised here; the bytes of the others (E0, ED, F0 to F4) and the bytes that never begin a
// sequence are Other, which hands the text to the library.
enum class ByteKind : unsigned char { Plain, Escaped, Continuation, Lead2, Lead3, Other };

constexpr std::array<ByteKind, 256> byteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (unsigned c = 0; c < 256; ++c) {
        kinds[c] = c < 0x20 || c == '"' || c == '\\'    ? ByteKind::Escaped
                   : c < 0x80                           ? ByteKind::Plain
                   : c < 0xC0                           ? ByteKind::Continuation
                   : c < 0xC2                           ? ByteKind::Other
                   : c < 0xE0                           ? ByteKind::Lead2
                   : c == 0xE0 || c == 0xED || c > 0xEF ? ByteKind::Other
                                                        : ByteKind::Lead3;
    }
    return kinds;
}();

#if defined(__SSE2__) && !defined(NASIBAR_PORTABLE_BYTES)
constexpr std::size_t blockSize = 16;

// Sixteen bytes at once, the first of them at the start of a character: how many of them
// lengthAsItIs may step over, all of them plain ASCII or sequences of two bytes (C2 to DF, then a
// continuation byte); 0 when some byte needs a closer look.
std::size_t blockAsItIs(const char* bytes) {
    // The bytes as signed: 20 to 7F are the plain ASCII above the control characters, 80 to BF
    // (-128 to -65) the continuation bytes, C2 to DF (-62 to -33) the lead bytes of two.
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const auto all = [](int byte) { return _mm_set1_epi8(static_cast<char>(byte)); };
    const __m128i ascii = _mm_cmpgt_epi8(b, all(0x1F));
    const __m128i escaped = _mm_or_si128(_mm_cmpeq_epi8(b, all('"')), _mm_cmpeq_epi8(b, all('\\')));
    const __m128i continuation = _mm_cmplt_epi8(b, all(-64));
    const __m128i lead = _mm_and_si128(_mm_cmpgt_epi8(b, all(-63)), _mm_cmplt_epi8(b, all(-32)));
    const __m128i good = _mm_or_si128(_mm_or_si128(ascii, continuation), lead);
    const auto leads = static_cast<unsigned>(_mm_movemask_epi8(lead));
    const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(continuation));
    // Each continuation byte follows a lead byte, and each lead byte but the last is followed by
    // one.
    if (_mm_movemask_epi8(_mm_andnot_si128(escaped, good)) != 0xFFFF ||
        continuations != ((leads << 1) & 0xFFFF)) {
        return 0;
    }
    return leads & 0x8000 ? blockSize - 1 : blockSize;  // a last lead byte waits for the next block
}
#else
constexpr std::size_t blockSize = 0;

std::size_t blockAsItIs(const char*) {
    return 0;
}
#endif

// The length of the start of `text` that the library writes as it is: up to its end, or to the
// first character that it escapes or that this writer does not know to be well-formed.
std::size_t lengthAsItIs(std::string_view text) {
    const auto kind = [&](std::size_t at) {
        return byteKinds[static_cast<unsigned char>(text[at])];
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (blockSize != 0 && text.size() - at >= blockSize) {
            if (const std::size_t block = blockAsItIs(text.data() + at)) {
                at += block;
                continue;
            }
        }
        switch (kind(at)) {
            case ByteKind::Plain:
                at += 1;
                continue;
            case ByteKind::Lead2:
                if (text.size() - at >= 2 && kind(at + 1) == ByteKind::Continuation) {
                    at += 2;
                    continue;
                }
                return at;
            case ByteKind::Lead3:
                if (text.size() - at >= 3 && kind(at + 1) == ByteKind::Continuation &&
                    kind(at + 2) == ByteKind::Continuation) {
                    at += 3;
                    continue;
                }
                return at;
            default:
                return at;
        }
    }
    return at;
}

bool writtenAsItIs(std::string_view text) {
    return lengthAsItIs(text) == text.size();
}

}  // namespace

void calculateFresh(const CaseInput& input, const NumberFormat& format, CaseOutcome& outcome) {
    // The boxes of a freshly started program's results window (as ResultsRecord{} has them).
    const auto freshBoxes = [](ResultsRecord& results) {
        results.report.clear();
        results.base.clear();
        results.awl = " ";
        results.awlLabelsVisible = false;
    };
    freshBoxes(outcome.results);
    CaseState state{};
    outcome.message = runCalculation(input, state, outcome.results, format);
    if (outcome.message) {
        // A failed check leaves the results window as the program started it.
        freshBoxes(outcome.results);
    }
}

CaseOutcome calculateFresh(const CaseInput& input, const NumberFormat& format) {
    CaseOutcome outcome;
    calculateFresh(input, format, outcome);
    return outcome;
}

// One object per form, its keys written once in their order; a case only replaces the texts of
// the values, which keep their storage. Beside them, the pieces of each form around the texts of
// the boxes, as the library writes them.
struct JsonWriter::Objects {
    Json calculated{{"message", nullptr},
                    {"report", ""},
                    {"base", ""},
                    {"awl", ""},
                    {"awlLabelsVisible", false}};
    Json failed{
        {"message", ""}, {"report", ""}, {"base", ""}, {"awl", ""}, {"awlLabelsVisible", false}};
    Json error{{"error", ""}};

    std::string& report = calculated["report"].get_ref<std::string&>();
    std::string& base = calculated["base"].get_ref<std::string&>();
    std::string& awl = calculated["awl"].get_ref<std::string&>();
    bool& awlLabelsVisible = calculated["awlLabelsVisible"].get_ref<bool&>();

    std::string& message = failed["message"].get_ref<std::string&>();
    std::string& failedReport = failed["report"].get_ref<std::string&>();
    std::string& failedBase = failed["base"].get_ref<std::string&>();
    std::string& failedAwl = failed["awl"].get_ref<std::string&>();
    bool& failedAwlLabelsVisible = failed["awlLabelsVisible"].get_ref<bool&>();

    std::string& errorMessage = error["error"].get_ref<std::string&>();

    std::string text;  // the last object the library wrote, or the last one returned
    Serializer serializer = serializerInto(text);

    // Indexed by awlLabelsVisible: the pieces around report, base and awl of a calculated case,
    // and around message, report, base and awl after a failed check.
    std::array<std::vector<std::string>, 2> calculatedPieces;
    std::array<std::vector<std::string>, 2> failedPieces;
    std::string lineBreak;  // the report's "\r\n" as the library escapes it

    Objects() {
        for (const bool visible : {false, true}) {
            awlLabelsVisible = visible;
            report = placeMarks[0];
            base = placeMarks[1];
            awl = placeMarks[2];
            calculatedPieces[visible] = cutAtMarks(written(calculated), 3);

            failedAwlLabelsVisible = visible;
            message = placeMarks[0];
            failedReport = placeMarks[1];
            failedBase = placeMarks[2];
            failedAwl = placeMarks[3];
            failedPieces[visible] = cutAtMarks(written(failed), 4);
        }
        // A JSON string is the text between two quotes.
        const std::string_view quoted = written(Json("\r\n"));
        lineBreak = quoted.substr(1, quoted.size() - 2);
    }

    // `json` as the library writes it, valid until the next call.
    std::string_view written(const Json& json) {
        text.clear();
        serializer.dump(json, false, false, 0);
        return text;
    }

    // The report box's text as the library writes it inside its quotes: the line breaks in the
    // library's escaped form, the lines as they are. False when something else needs the library.
    bool appendReport(std::string& out, std::string_view text) const {
        for (;;) {
            const std::size_t length = lengthAsItIs(text);
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            if (text.empty()) {
                return true;
            }
            if (!text.starts_with("\r\n")) {
                return false;
            }
            out += lineBreak;
            text.remove_prefix(2);
        }
    }

    // The object of `outcome` from the pieces; false, with `out` as it was, when a text of a box
    // needs the library's escaping.
    bool appendFromPieces(std::string& out, const CaseOutcome& outcome) const {
        const std::size_t start = out.size();
        const ResultsRecord& results = outcome.results;
        const auto& pieces = outcome.message ? failedPieces[results.awlLabelsVisible]
                                             : calculatedPieces[results.awlLabelsVisible];
        std::size_t piece = 0;
        out += pieces[piece++];
        if (outcome.message) {
            if (!writtenAsItIs(*outcome.message)) {
                out.resize(start);
                return false;
            }
            out += *outcome.message;
            out += pieces[piece++];
        }
        if (!appendReport(out, results.report) || !writtenAsItIs(results.base) ||
            !writtenAsItIs(results.awl)) {
            out.resize(start);
            return false;
        }
        out += pieces[piece++];
        out += results.base;
        out += pieces[piece++];
        out += results.awl;
        out += pieces[piece];
        return true;
    }

    std::string_view library(const CaseOutcome& outcome) {
        if (outcome.message) {
            message = *outcome.message;
            failedReport = outcome.results.report;
            failedBase = outcome.results.base;
            failedAwl = outcome.results.awl;
            failedAwlLabelsVisible = outcome.results.awlLabelsVisible;
            return written(failed);
        }
        report = outcome.results.report;
        base = outcome.results.base;
        awl = outcome.results.awl;
        awlLabelsVisible = outcome.results.awlLabelsVisible;
        return written(calculated);
    }
};

JsonWriter::JsonWriter() : objects_(std::make_unique<Objects>()) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::appendOutcome(std::string& out, const CaseOutcome& outcome) {
    if (!objects_->appendFromPieces(out, outcome)) {
        out += objects_->library(outcome);
    }
}

void JsonWriter::appendError(std::string& out, std::string_view message) {
    objects_->errorMessage = message;
    out += objects_->written(objects_->error);
}

std::string_view JsonWriter::outcome(const CaseOutcome& outcome) {
    std::string& text = objects_->text;
    text.clear();
    if (!objects_->appendFromPieces(text, outcome)) {
        return objects_->library(outcome);
    }
    return text;
}

std::string_view JsonWriter::error(std::string_view message) {
    objects_->errorMessage = message;
    return objects_->written(objects_->error);
}

std::string_view JsonWriter::libraryOutcome(const CaseOutcome& outcome) {
    return objects_->library(outcome);
}
std::string readableText(const CaseOutcome& outcome) {
    std::string text;
    if (outcome.message) {
        text += "message: ";
        text += *outcome.message;
        text += '\n';
        return text;
    }
    constexpr std::string_view lineBreak = "\r\n";
    std::string_view report = outcome.results.report;
    if (report.starts_with(lineBreak)) {
        report.remove_prefix(lineBreak.size());
        for (;;) {
            const auto end = report.find(lineBreak);
            text += report.substr(0, end);
            text += '\n';
            if (end == std::string_view::npos) {
                break;
            }
            report.remove_prefix(end + lineBreak.size());
        }
    } else if (!report.empty()) {
        text += report;
        text += '\n';
    }
    text += "base: " + outcome.results.base + '\n';
    text += "awl: " + outcome.results.awl + '\n';
    text += outcome.results.awlLabelsVisible ? "awl labels: shown\n" : "awl labels: hidden\n";
    return text;
}

}  // namespace nasibar::tools
