#include "tools/case_words.h"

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

std::variant<ClassWord, WordsError> readClassWord(const QString& word, const QString& shownAs) {
    const qsizetype equals = word.indexOf(u'=');
    const QString name = equals < 0 ? word : word.left(equals);
    const std::string nameText = name.toStdString();
    const std::optional<HeirKind> kind = heirKindNamed(nameText);
    if (!kind) {
        return WordsError{quoted(shownAs) + ": unknown heir class"};
    }
    if (equals < 0) {
        return ClassWord{*kind, std::nullopt};
    }
    if (!catalogueRow(*kind).hasCountBox()) {
        return WordsError{quoted(shownAs) + ": " + nameText + " has no count box"};
    }
    return ClassWord{*kind, word.mid(equals + 1).toStdString()};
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

    CaseRequest request;
    request.json = parser_.isSet(json_);
    request.batch = parser_.isSet(batch_);
    request.help = parser_.isSet(help_);

    if (parser_.isSet(decimalSeparator_)) {
        const QString separator = parser_.value(decimalSeparator_);
        if (separator.toUcs4().size() != 1) {
            return WordsError{quoted("--decimal-separator " + separator) +
                              ": the separator must be one character"};
        }
        request.decimalSeparator = separator.toStdString();
    }

    if (parser_.isSet(estate_)) {
        request.input.estate = parser_.value(estate_).toStdString();
        request.hasCaseWords = true;
    }

    for (const QString& value : parser_.values(count_)) {
        const QString shownAs = "--count " + value;
        if (!value.contains(u'=')) {
            return WordsError{quoted(shownAs) + ": expected KIND=TEXT"};
        }
        auto word = readClassWord(value, shownAs);
        if (auto* error = std::get_if<WordsError>(&word)) {
            return std::move(*error);
        }
        const auto& classWord = std::get<ClassWord>(word);
        request.input.count[classWord.kind] = *classWord.count;
        request.hasCaseWords = true;
    }

    for (const QString& positional : parser_.positionalArguments()) {
        auto word = readClassWord(positional, positional);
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
