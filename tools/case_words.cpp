#include "tools/case_words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/heir_catalogue.h"

// Where the processor has SSE2, sixteen bytes are looked at in one step; NASIBAR_PORTABLE_BYTES
// keeps to one byte at a time, as elsewhere, so that the tests can check both ways here.
#if defined(__SSE2__) && !defined(NASIBAR_PORTABLE_BYTES)
#include <emmintrin.h>
#endif

namespace nasibar::tools {

namespace {

std::string quoted(const QString& word) {
    return "'" + word.toStdString() + "'";
}

// A word KIND or KIND=TEXT: the class it names and, after the first '=', the count text.
struct ClassWord {
    HeirKind kind;
    std::optional<std::string> count;
};

// The class named by `name`, compared without converting the word: the names are ASCII.
std::optional<HeirKind> classNamed(QStringView name) {
    for (const auto& row : heirCatalogue) {
        if (name == QLatin1StringView(row.name.data(), static_cast<qsizetype>(row.name.size()))) {
            return row.kind;
        }
    }
    return std::nullopt;
}

// `prefix` goes before the word in an error: "--count " for the value of that option.
std::variant<ClassWord, WordsError> readClassWord(const QString& word, QLatin1StringView prefix) {
    const qsizetype equals = word.indexOf(u'=');
    const QStringView name = QStringView(word).left(equals < 0 ? word.size() : equals);
    const std::optional<HeirKind> kind = classNamed(name);
    if (!kind) {
        return WordsError{quoted(prefix + word) + ": unknown heir class"};
    }
    if (equals < 0) {
        return ClassWord{*kind, std::nullopt};
    }
    if (!catalogueRow(*kind).hasCountBox()) {
        return WordsError{quoted(prefix + word) + ": " + name.toString().toStdString() +
                          " has no count box"};
    }
    return ClassWord{*kind, QStringView(word).mid(equals + 1).toUtf8().toStdString()};
}

}  // namespace

CaseWordsReader::CaseWordsReader()
    : estate_(QStringLiteral("estate"), QStringLiteral("The text of the estate box."),
              QStringLiteral("TEXT")),
      decimalSeparator_(QStringLiteral("decimal-separator"),
                        QStringLiteral("The decimal separator of the numbers on the report."),
                        QStringLiteral("C")),
      json_(QStringLiteral("json"), QStringLiteral("Print one JSON object.")),
      batch_(QStringLiteral("batch"), QStringLiteral("Read one case per line on standard input.")),
      count_(QStringLiteral("count"), QStringLiteral("Type TEXT into the count box of KIND."),
             QStringLiteral("KIND=TEXT")),
      help_(QStringLiteral("help"), QStringLiteral("Print the usage.")) {
    parser_.addOptions({estate_, decimalSeparator_, json_, batch_, count_, help_});
    arguments_.reserve(32);
}

std::variant<CaseRequest, WordsError> CaseWordsReader::read(const QStringList& words) {
    arguments_.clear();
    arguments_.append(QStringLiteral("nasibar-report"));
    arguments_.append(words);
    if (!parser_.parse(arguments_)) {
        return WordsError{parser_.errorText().toStdString()};
    }

    // One pass over the options found; their values are looked up only when they were given.
    CaseRequest request;
    bool hasEstate = false;
    bool hasSeparator = false;
    bool hasCount = false;
    for (const QString& name : parser_.optionNames()) {
        if (name == u"estate") {
            hasEstate = true;
        } else if (name == u"count") {
            hasCount = true;
        } else if (name == u"decimal-separator") {
            hasSeparator = true;
        } else if (name == u"json") {
            request.json = true;
        } else if (name == u"batch") {
            request.batch = true;
        } else if (name == u"help") {
            request.help = true;
        }
    }

    if (hasSeparator) {
        const QString separator = parser_.value(decimalSeparator_);
        if (separator.toUcs4().size() != 1) {
            return WordsError{quoted("--decimal-separator " + separator) +
                              ": the separator must be one character"};
        }
        request.decimalSeparator = separator.toStdString();
    }

    if (hasEstate) {
        request.input.estate = parser_.value(estate_).toStdString();
        request.hasCaseWords = true;
    }

    for (const QString& value : hasCount ? parser_.values(count_) : QStringList{}) {
        if (!value.contains(u'=')) {
            return WordsError{quoted("--count " + value) + ": expected KIND=TEXT"};
        }
        auto word = readClassWord(value, QLatin1StringView("--count "));
        if (auto* error = std::get_if<WordsError>(&word)) {
            return std::move(*error);
        }
        const auto& classWord = std::get<ClassWord>(word);
        request.input.count[classWord.kind] = *classWord.count;
        request.hasCaseWords = true;
    }

    for (const QString& positional : parser_.positionalArguments()) {
        auto word = readClassWord(positional, QLatin1StringView());
        if (auto* error = std::get_if<WordsError>(&word)) {
            return std::move(*error);
        }
        const auto& classWord = std::get<ClassWord>(word);
        // The two option buttons exclude each other: the entry window cannot select both.
        const HeirKind otherSpouse = classWord.kind == HeirKind::Husband ? HeirKind::Wife
                                     : classWord.kind == HeirKind::Wife  ? HeirKind::Husband
                                                                         : classWord.kind;
        if (otherSpouse != classWord.kind && request.input.present[otherSpouse]) {
            return WordsError{quoted(positional) + ": Husband and Wife cannot both be chosen"};
        }
        request.input.present[classWord.kind] = true;
        if (classWord.count) {
            request.input.count[classWord.kind] = *classWord.count;
        }
        request.hasCaseWords = true;
    }
    return request;
}

namespace {

// The words of a plain line, where it has no more than `maxWords` of them.
struct PlainWords {
    static constexpr std::size_t maxWords = 96;
    std::array<std::string_view, maxWords> items;
    std::size_t count = 0;
};

// A group of up to 64 bytes of a line: which are blanks (as batchLineWords has them: the space and
// TAB to CR), and whether any of them makes the line unusual (a byte above ASCII, a double quote).
// Bits beyond the line are blanks.
struct ByteGroup {
    std::uint64_t blanks = 0;
    bool unusual = false;
};

ByteGroup byteGroup(const char* bytes, std::size_t size) {
    ByteGroup group;
#if defined(__SSE2__) && !defined(NASIBAR_PORTABLE_BYTES)
    char padded[64];
    if (size < 64) {
        std::memset(padded, ' ', sizeof padded);
        std::memcpy(padded, bytes, size);
        bytes = padded;
    }
    const auto all = [](char c) { return _mm_set1_epi8(c); };
    unsigned unusual = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        // TAB to CR: b - 9 below 5, as unsigned bytes
        const __m128i control = _mm_sub_epi8(b, all('\t'));
        const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(b, all(' ')),
                                           _mm_cmpeq_epi8(_mm_min_epu8(control, all(4)), control));
        group.blanks |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(blank)))
                        << (16 * i);
        unusual |= static_cast<unsigned>(_mm_movemask_epi8(b)) |
                   static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, all('"'))));
    }
    group.unusual = unusual != 0;
#else
    group.blanks = size == 64 ? 0 : ~std::uint64_t{0} << size;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        group.blanks |= static_cast<std::uint64_t>(c == ' ' || (c >= '\t' && c <= '\r')) << i;
        group.unusual |= static_cast<unsigned char>(c) >= 0x80 || c == '"';
    }
#endif
    return group;
}

// The words of `line` as batchLineWords splits a line of ASCII without a double quote; false for
// any other line, or one of more words than `words` holds.
bool splitPlain(std::string_view line, PlainWords& words) {
    words.count = 0;
    bool inWord = false;
    std::size_t wordStart = 0;
    std::uint64_t previousWord = 0;  // the last byte of the previous group was in a word
    for (std::size_t base = 0; base < line.size(); base += 64) {
        const ByteGroup group =
            byteGroup(line.data() + base, std::min<std::size_t>(64, line.size() - base));
        if (group.unusual) {
            return false;
        }
        const std::uint64_t inWords = ~group.blanks;
        // Every bit where a word begins or ends.
        for (std::uint64_t changes = inWords ^ ((inWords << 1) | previousWord); changes != 0;
             changes &= changes - 1) {
            const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(changes));
            if (!inWord) {
                wordStart = at;
            } else if (words.count == words.items.size()) {
                return false;
            } else {
                words.items[words.count++] = line.substr(wordStart, at - wordStart);
            }
            inWord = !inWord;
        }
        previousWord = inWords >> 63;
    }
    if (inWord) {
        if (words.count == words.items.size()) {
            return false;
        }
        words.items[words.count++] = line.substr(wordStart);
    }
    return true;
}

// The classes by their names: a table of open addressing over a hash of the name's length and its
// first and last letters.
constexpr std::size_t nameSlots = 64;

constexpr std::size_t nameSlot(std::string_view name) {
    return (name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 +
            static_cast<unsigned char>(name.back())) %
           nameSlots;
}

constexpr std::array<signed char, nameSlots> nameTable = [] {
    std::array<signed char, nameSlots> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < heirCatalogue.size(); ++i) {
        std::size_t slot = nameSlot(heirCatalogue[i].name);
        while (table[slot] >= 0) {
            slot = (slot + 1) % nameSlots;
        }
        table[slot] = static_cast<signed char>(i);
    }
    return table;
}();

// Whether two texts of the same length hold the same bytes: compared eight, four or one at a time
// (the names are short), the last piece overlapping the one before it.
bool sameBytes(const char* a, const char* b, std::size_t size) {
    const auto piece = [](const char* bytes, auto& value) {
        std::memcpy(&value, bytes, sizeof value);
        return value;
    };
    std::uint64_t x8, y8;
    std::uint32_t x4, y4;
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (piece(a + i, x8) != piece(b + i, y8)) {
                return false;
            }
        }
        return piece(a + size - 8, x8) == piece(b + size - 8, y8);
    }
    if (size >= 4) {
        return piece(a, x4) == piece(b, y4) && piece(a + size - 4, x4) == piece(b + size - 4, y4);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// The class named by `name`, or nothing.
std::optional<HeirKind> plainClassNamed(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    for (std::size_t slot = nameSlot(name); nameTable[slot] >= 0; slot = (slot + 1) % nameSlots) {
        const auto& row = heirCatalogue[static_cast<std::size_t>(nameTable[slot])];
        if (row.name.size() == name.size() &&
            sameBytes(row.name.data(), name.data(), name.size())) {
            return row.kind;
        }
    }
    return std::nullopt;
}

}  // namespace

CaseWordsReader::LineWords CaseWordsReader::readPlainLine(std::string_view line,
                                                          CaseRequest& request) {
    thread_local PlainWords words;
    if (!splitPlain(line, words)) {
        return LineWords::Unusual;
    }
    if (words.count == 0) {
        return LineWords::Blank;
    }

    request.input.present = {};
    for (std::string& count : request.input.count) {
        count.clear();
    }
    request.input.estate.clear();
    request.decimalSeparator.reset();
    request.json = false;
    request.batch = false;
    request.help = false;
    request.hasCaseWords = false;

    // The options first: every --count is typed before the positional words.
    bool positional = false;
    for (std::size_t i = 0; i < words.count; ++i) {
        const std::string_view word = words.items[i];
        if (word[0] != '-') {
            positional = true;
            continue;
        }
        if (word.size() < 2 || word[1] != '-') {
            return LineWords::Unusual;  // "-" and the short options
        }
        std::string_view name = word.substr(2);
        std::optional<std::string_view> value;
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "json") {
            if (value) {
                return LineWords::Unusual;
            }
            request.json = true;
            continue;
        }
        if (name != "estate" && name != "count" && name != "decimal-separator") {
            return LineWords::Unusual;  // --batch, --help, unknown options, "--"
        }
        if (!value) {
            if (++i == words.count || words.items[i][0] == '-') {
                return LineWords::Unusual;
            }
            value = words.items[i];
            words.items[i] = {};  // a value, not a positional word
        }
        if (name == "estate") {
            request.input.estate = *value;
            request.hasCaseWords = true;
        } else if (name == "decimal-separator") {
            if (value->size() != 1) {
                return LineWords::Unusual;
            }
            request.decimalSeparator = std::string(*value);
        } else {
            const auto equals = value->find('=');
            if (equals == std::string_view::npos) {
                return LineWords::Unusual;
            }
            const std::optional<HeirKind> kind = plainClassNamed(value->substr(0, equals));
            if (!kind || !catalogueRow(*kind).hasCountBox()) {
                return LineWords::Unusual;
            }
            request.input.count[*kind] = value->substr(equals + 1);
            request.hasCaseWords = true;
        }
    }
    if (!positional) {
        return LineWords::Read;
    }

    for (std::size_t i = 0; i < words.count; ++i) {
        const std::string_view word = words.items[i];
        if (word.empty() || word[0] == '-') {
            continue;
        }
        const auto equals = word.find('=');
        const std::optional<HeirKind> kind = plainClassNamed(word.substr(0, equals));
        if (!kind) {
            return LineWords::Unusual;
        }
        const HeirKind otherSpouse = *kind == HeirKind::Husband ? HeirKind::Wife
                                     : *kind == HeirKind::Wife  ? HeirKind::Husband
                                                                : *kind;
        if (otherSpouse != *kind && request.input.present[otherSpouse]) {
            return LineWords::Unusual;
        }
        request.input.present[*kind] = true;
        if (equals != std::string_view::npos) {
            if (!catalogueRow(*kind).hasCountBox()) {
                return LineWords::Unusual;
            }
            request.input.count[*kind] = word.substr(equals + 1);
        }
        request.hasCaseWords = true;
    }
    return LineWords::Read;
}

std::string CaseWordsReader::usage() {
    std::string text =
        "Usage: nasibar-report [--estate TEXT] [--decimal-separator C] [--json] [--batch]\n"
        "                      [--count KIND=TEXT]... [KIND | KIND=TEXT]...\n"
        "\n"
        "Runs one calculation as a freshly started program would and prints the results window.\n"
        "  KIND              turns the class's presence control on\n"
        "  KIND=TEXT         also types TEXT into its count box\n"
        "  --count KIND=TEXT types TEXT into the count box only\n"
        "  --estate TEXT     the text of the estate box\n"
        "  --decimal-separator C  overrides the separator of the regional settings\n"
        "  --json            prints one JSON object\n"
        "  --batch           one case per line on standard input, one JSON object per line out\n"
        "\n"
        "KIND is one of:";
    for (const auto& row : heirCatalogue) {
        text += ' ';
        text += row.name;
    }
    text += '\n';
    return text;
}

}  // namespace nasibar::tools
