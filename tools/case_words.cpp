#include "tools/case_words.h"

#include <array>
#include <string_view>

#include "core/heir_catalogue.h"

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

constexpr bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The words of a plain line one after another, split as batchLineWords splits it.
class PlainWords {
  public:
    explicit PlainWords(std::string_view line) : line_(line) {}

    // The next word, or the empty view after the last.
    std::string_view next() {
        while (at_ < line_.size() && isBlank(line_[at_])) {
            ++at_;
        }
        const std::size_t start = at_;
        while (at_ < line_.size() && !isBlank(line_[at_])) {
            ++at_;
        }
        return line_.substr(start, at_ - start);
    }

  private:
    std::string_view line_;
    std::size_t at_ = 0;
};

// The class named by `name`, or nothing.
std::optional<HeirKind> plainClassNamed(std::string_view name) {
    for (const auto& row : heirCatalogue) {
        if (name == row.name) {
            return row.kind;
        }
    }
    return std::nullopt;
}

}  // namespace

CaseWordsReader::LineWords CaseWordsReader::readPlainLine(std::string_view line,
                                                          CaseRequest& request) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '"') {
            return LineWords::Unusual;
        }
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

    // The positional words wait until every --count has been typed.
    constexpr std::size_t maxPositional = 64;
    std::array<std::string_view, maxPositional> positional;
    std::size_t positionalCount = 0;

    PlainWords words(line);
    bool any = false;
    for (std::string_view word = words.next(); !word.empty(); word = words.next()) {
        any = true;
        if (!word.starts_with("--")) {
            if (word.starts_with('-') || positionalCount == maxPositional) {
                return LineWords::Unusual;
            }
            positional[positionalCount++] = word;
            continue;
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
            value = words.next();
            if (value->empty() || value->starts_with('-')) {
                return LineWords::Unusual;
            }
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
    if (!any) {
        return LineWords::Blank;
    }

    for (std::size_t i = 0; i < positionalCount; ++i) {
        const std::string_view word = positional[i];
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
