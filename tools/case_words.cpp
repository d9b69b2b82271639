/*
 * Turns the words of one case, from the command line or a batch line, into a CaseRequest, or into
 * a WordsError with one message. The reading has two stages: sortWords splits the words into
 * option values, flags and positional words, then readCaseWords judges the values one kind after
 * another and fills the request. SortedWords passes from the first to the second and holds views
 * into the caller's words, which must stay alive until the reading ends. The words must already
 * have gone through textOfBytes, because the character counting and the splitting of letters rely
 * on valid UTF-8.
 */
#include "tools/case_words.h"

#include <algorithm>
#include <vector>

#include "core/heir_catalogue.h"

namespace nasibar::tools {

namespace {

// The length of the well-formed UTF-8 character at the start of `bytes`, or 0 when its bytes do
// not make one: the lead byte C2 to F4, then continuation bytes 80 to BF, the second byte narrowed
// after E0 (no overlong form), ED (no surrogate), F0 (no overlong form) and F4 (nothing above
// U+10FFFF).
std::size_t characterLength(std::string_view bytes) {
    // A plain char may be signed, and a byte such as E2 would then compare as a negative number;
    // the cast makes the range tests below work on 0 to 255.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    // Reads the first byte without a test, so `bytes` must not be empty; the loop of textOfBytes
    // guarantees that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Bytes 80 to C1 and F5 to FF cannot begin a character.
        return 0;
    }
    // The size is tested first, so the second byte is read only when it is there. For E2 82 at the
    // end of a text the length is 3 and the size 2, so the answer is 0.
    if (bytes.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    // Starts at the third byte: the second has been held to its narrower range above. A two-byte
    // character skips the loop.
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::string inQuotes(std::string_view text) {
    std::string result = "'";
    result += text;
    result += '\'';
    return result;
}

// The options of the command line.
enum class Option {
    Estate,
    DecimalSeparator,
    Json,
    Batch,
    Count,
    Help,
    Pdf,
    School,
    Language,
    Why
};

struct OptionRow {
    std::string_view name;
    Option option;
    // Decides in sortWords whether the option may consume the word after it.
    bool takesValue;
};

// A new option needs an enumerator, a row here, a case in the switch of sortWords and a field in
// SortedWords to carry it to readCaseWords.
constexpr OptionRow optionRows[] = {
    {"estate", Option::Estate, true},     {"decimal-separator", Option::DecimalSeparator, true},
    {"json", Option::Json, false},        {"batch", Option::Batch, false},
    {"count", Option::Count, true},       {"help", Option::Help, false},
    {"pdf", Option::Pdf, true},           {"school", Option::School, true},
    {"language", Option::Language, true}, {"why", Option::Why, false},
};

// Matches the whole name exactly, with no abbreviations and no folding of case. The pointer leads
// into the constant table and so stays valid; null means an unknown option.
const OptionRow* optionNamed(std::string_view name) {
    for (const auto& row : optionRows) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// The words sorted into options and positional words, the values pointing into the words.
struct SortedWords {
    std::optional<std::string_view> estate;     // the last value
    std::optional<std::string_view> separator;  // the last value
    std::optional<std::string_view> pdf;        // the last value
    std::optional<std::string_view> school;     // the last value
    std::optional<std::string_view> language;   // the last value
    std::vector<std::string_view> counts;       // every value, in order
    std::vector<std::string_view> positional;
    bool json = false;
    bool why = false;
    bool batch = false;
    bool help = false;

    std::string fault;                 // the last fault of an option's value
    std::vector<std::string> unknown;  // the unknown option names, in the order found

    // The message of the faults, empty when there is none.
    std::string message() const {
        // A fault of a value hides the unknown names, even those that came before it on the line.
        // Without one, "-xy" yields "Unknown options: x, y."
        if (!fault.empty()) {
            return fault;
        }
        if (unknown.size() == 1) {
            return "Unknown option '" + unknown.front() + "'.";
        }
        if (unknown.empty()) {
            return {};
        }
        std::string text = "Unknown options: " + unknown.front();
        for (std::size_t i = 1; i < unknown.size(); ++i) {
            text += ", " + unknown[i];
        }
        return text + ".";
    }
};

// The letters of "-abc", each an option name. A name is one unit of UTF-16, the form the command
// line's text had: a character beyond U+FFFF is two halves of a pair, each of which became "?" in
// UTF-8.
void addLetterNames(std::string_view letters, std::vector<std::string>& names) {
    while (!letters.empty()) {
        const auto lead = static_cast<unsigned char>(letters.front());
        // The length comes from the lead byte alone, with no look at the bytes after it, which is
        // enough for valid UTF-8: C3 A9 gives 2 and so one name.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length == 4) {
            names.emplace_back("?");
            names.emplace_back("?");
        } else {
            names.emplace_back(letters.substr(0, length));
        }
        // remove_prefix past the end is undefined, unlike substr, which stops there by itself; the
        // minimum keeps a character cut short within bounds.
        letters.remove_prefix(std::min(length, letters.size()));
    }
}

SortedWords sortWords(std::span<const std::string> words) {
    SortedWords sorted;
    bool onlyPositional = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // An empty word does not start with '-' and is positional too. Taking the lone "-" here
        // leaves at least one letter for addLetterNames below.
        if (onlyPositional || !word.starts_with('-') || word == "-") {
            sorted.positional.push_back(word);
            continue;
        }
        if (!word.starts_with("--")) {
            addLetterNames(word.substr(1), sorted.unknown);
            continue;
        }
        if (word == "--") {
            onlyPositional = true;
            continue;
        }
        // In "--count=Wife=2" the first '=' is at 7, so the name is the 5 characters from 2 on,
        // "count", and the value keeps its own '=': "Wife=2". The word begins with "--", so
        // `equals` is at least 2 and the subtraction cannot wrap.
        const std::size_t equals = word.find('=');
        const std::string_view name =
            word.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
        const OptionRow* row = optionNamed(name);
        if (row == nullptr) {
            // The next word is not consumed, since nothing tells whether an unknown option takes a
            // value; it is sorted as a word of its own.
            sorted.unknown.emplace_back(name);
            continue;
        }
        std::string_view value;
        if (!row->takesValue) {
            if (equals != std::string_view::npos) {
                sorted.fault =
                    "Unexpected value after '" + std::string(word.substr(0, equals)) + "'.";
                continue;
            }
        } else if (equals != std::string_view::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // Advancing `i` keeps the loop from sorting the value again. "--estate --json"
            // therefore makes the estate text "--json" and leaves the json flag off.
            value = words[++i];
        } else {
            sorted.fault = "Missing value after '" + std::string(word) + "'.";
            continue;
        }
        switch (row->option) {
            case Option::Estate:
                sorted.estate = value;
                break;
            case Option::DecimalSeparator:
                sorted.separator = value;
                break;
            case Option::Count:
                sorted.counts.push_back(value);
                break;
            case Option::Json:
                sorted.json = true;
                break;
            case Option::Batch:
                sorted.batch = true;
                break;
            case Option::Help:
                sorted.help = true;
                break;
            case Option::Pdf:
                sorted.pdf = value;
                break;
            case Option::School:
                sorted.school = value;
                break;
            case Option::Language:
                sorted.language = value;
                break;
            case Option::Why:
                sorted.why = true;
                break;
        }
    }
    return sorted;
}

// A word KIND or KIND=TEXT: the class it names and, after the first '=', the count text.
struct ClassWord {
    HeirKind kind;
    // Empty text and no text differ: "KIND=" types an empty text into the box, while "KIND" leaves
    // the box as it is.
    std::optional<std::string_view> count;
};

// `prefix` goes before the word in an error: "--count " for the value of that option.
std::variant<ClassWord, WordsError> readClassWord(std::string_view word, std::string_view prefix) {
    const std::size_t equals = word.find('=');
    // Without a '=' the position is npos, and substr then takes the whole word as the name.
    const std::string_view name = word.substr(0, equals);
    const std::optional<HeirKind> kind = heirKindNamed(name);
    if (!kind) {
        return WordsError{inQuotes(std::string(prefix) + std::string(word)) +
                          ": unknown heir class"};
    }
    if (equals == std::string_view::npos) {
        return ClassWord{*kind, std::nullopt};
    }
    // Asked only after a '=' was found: a plain KIND is accepted whether or not its class has a
    // count box.
    if (!catalogueRow(*kind).hasCountBox()) {
        return WordsError{inQuotes(std::string(prefix) + std::string(word)) + ": " +
                          std::string(name) + " has no count box"};
    }
    return ClassWord{*kind, word.substr(equals + 1)};
}

// The number of characters of UTF-8 text: the bytes that do not continue a character.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx. For D9 AB the first byte counts and the
        // second does not, which makes one character. A letter followed by a combining mark counts
        // as two.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

}  // namespace

std::string textOfBytes(std::string_view bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    if (bytes.starts_with(byteOrderMark)) {
        bytes.remove_prefix(byteOrderMark.size());
    }
    std::string text;
    // A first guess at the size: each bad byte grows to the three bytes of the replacement, so the
    // text may still outgrow it.
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = characterLength(bytes);
        if (length == 0) {
            text += replacement;
            // Going on after a single byte lets a good character behind a bad one survive: C3 28
            // becomes U+FFFD and "(".
            bytes.remove_prefix(1);
        } else {
            text += bytes.substr(0, length);
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::variant<CaseRequest, WordsError> readCaseWords(std::span<const std::string> words) {
    const SortedWords sorted = sortWords(words);
    // The options' faults come before everything else, --help included: a caller sees the help
    // flag only when all the words could be read.
    if (std::string message = sorted.message(); !message.empty()) {
        return WordsError{std::move(message)};
    }

    CaseRequest request;
    request.json = sorted.json;
    request.why = sorted.why;
    request.batch = sorted.batch;
    request.help = sorted.help;
    if (sorted.pdf) {
        request.pdf = std::string(*sorted.pdf);
    }

    if (sorted.separator) {
        // An empty value counts 0 characters and is refused as well; a separator of several bytes
        // passes as long as it is one character.
        if (characterCount(*sorted.separator) != 1) {
            return WordsError{inQuotes("--decimal-separator " + std::string(*sorted.separator)) +
                              ": the separator must be one character"};
        }
        request.decimalSeparator = std::string(*sorted.separator);
    }

    if (sorted.school) {
        const std::optional<School> school = schoolNamed(*sorted.school);
        if (!school) {
            std::string names;
            for (const SchoolRow& row : schoolCatalogue) {
                names += names.empty() ? "" : ", ";
                names += row.name;
            }
            return WordsError{inQuotes("--school " + std::string(*sorted.school)) +
                              ": unknown school (one of " + names + ")"};
        }
        request.school = *school;
        // Set in both places: request.school tells whether the school was named at all, while
        // input.school is the one the calculation uses and keeps the default of CaseInput when
        // none was named.
        request.input.school = *school;
    }

    if (sorted.language) {
        const std::optional<Language> language = languageNamed(*sorted.language);
        if (!language) {
            std::string codes;
            for (const LanguageRow& row : languageCatalogue) {
                codes += codes.empty() ? "" : ", ";
                codes += row.code;
            }
            return WordsError{inQuotes("--language " + std::string(*sorted.language)) +
                              ": unknown language (one of " + codes + ")"};
        }
        // The language is not part of the case's input; main puts it into the NumberFormat.
        request.language = *language;
    }

    if (sorted.estate) {
        request.input.estate = *sorted.estate;
        request.hasCaseWords = true;
    }

    for (const std::string_view value : sorted.counts) {
        // This test must stay before readClassWord: a value without '=' would come back as a
        // ClassWord without a count, and the dereference below needs one.
        if (value.find('=') == std::string_view::npos) {
            return WordsError{inQuotes("--count " + std::string(value)) + ": expected KIND=TEXT"};
        }
        auto word = readClassWord(value, "--count ");
        if (auto* error = std::get_if<WordsError>(&word)) {
            return std::move(*error);
        }
        const auto& classWord = std::get<ClassWord>(word);
        // The presence control stays untouched, so a count can be typed for a class that is not
        // chosen.
        request.input.count[classWord.kind] = *classWord.count;
        request.hasCaseWords = true;
    }

    for (const std::string_view positional : sorted.positional) {
        auto word = readClassWord(positional, "");
        if (auto* error = std::get_if<WordsError>(&word)) {
            return std::move(*error);
        }
        const auto& classWord = std::get<ClassWord>(word);
        // The two option buttons exclude each other: the entry window cannot select both.
        const HeirKind otherSpouse = classWord.kind == HeirKind::Husband ? HeirKind::Wife
                                     : classWord.kind == HeirKind::Wife  ? HeirKind::Husband
                                                                         : classWord.kind;
        // For a class that is no spouse, otherSpouse is the class itself and the test is skipped.
        // The error names the later of the two: 'Wife' for the words "Husband Wife".
        if (otherSpouse != classWord.kind && request.input.present[otherSpouse]) {
            return WordsError{inQuotes(positional) + ": Husband and Wife cannot both be chosen"};
        }
        request.input.present[classWord.kind] = true;
        // A plain KIND keeps the text an earlier --count typed: "--count Wife=2 Wife" chooses Wife
        // with "2" in her box, while "--count Wife=2 Wife=3" ends with "3".
        if (classWord.count) {
            request.input.count[classWord.kind] = *classWord.count;
        }
        request.hasCaseWords = true;
    }
    return request;
}

// The list of classes is built from heirCatalogue and follows it by itself. The names of the
// schools and the codes of the languages are written out in the text, so a change to their
// catalogues must be repeated here.
std::string usage() {
    std::string text =
        "Usage: nasibar-report [--estate TEXT] [--school NAME] [--language CODE]\n"
        "                      [--decimal-separator C] [--json] [--why] [--batch] [--pdf FILE]\n"
        "                      [--count KIND=TEXT]...\n"
        "                      [KIND | KIND=TEXT]...\n"
        "\n"
        "Runs one calculation as a freshly started program would and prints the results window.\n"
        "  KIND              turns the class's presence control on\n"
        "  KIND=TEXT         also types TEXT into its count box\n"
        "  --count KIND=TEXT types TEXT into the count box only\n"
        "  --estate TEXT     the text of the estate box\n"
        "  --school NAME     the school whose positions decide: hanafi (the default), maliki,\n"
        "                    shafii or hanbali; with --batch, of the lines that name none\n"
        "  --language CODE   the language of the texts: ar (Arabic, the default), en (English)\n"
        "                    or fr (French); with --batch, of the lines that name none\n"
        "  --decimal-separator C  overrides the separator of the regional settings\n"
        "  --json            prints one JSON object\n"
        "  --why             also prints each line's reason under it and the working after the\n"
        "                    lines (the JSON object always holds them)\n"
        "  --batch           one case per line on standard input, one JSON object per line out\n"
        "  --pdf FILE        also writes the case's printed document to FILE, as a PDF\n"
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
