#include "tools/batch.h"

#include <QProcess>
#include <algorithm>
#include <string>
#include <variant>

#include "tools/case_output.h"

namespace nasibar::tools {

QStringList batchLineWords(std::string_view line) {
    const bool plain = std::all_of(line.begin(), line.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != '"';
    });
    if (!plain) {
        return QProcess::splitCommand(QString::fromUtf8(line.data(), line.size()));
    }
    QStringList words;
    words.reserve(static_cast<qsizetype>(std::count(line.begin(), line.end(), ' ')) + 1);
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) {
            ++i;
        }
        if (i > start) {
            words.append(
                QString::fromLatin1(line.data() + start, static_cast<qsizetype>(i - start)));
        }
    }
    return words;
}

namespace {

std::string_view answer(std::string_view line, CaseWordsReader& reader, JsonWriter& json,
                        const NumberFormat& format) {
    const QStringList words = batchLineWords(line);
    if (words.isEmpty()) {
        return {};
    }
    auto read = reader.read(words);
    if (const auto* error = std::get_if<WordsError>(&read)) {
        return json.error(error->message);
    }
    const auto& request = std::get<CaseRequest>(read);
    if (request.batch) {
        return json.error("'--batch': not a word of a batch line");
    }
    if (request.help) {
        return json.error("'--help': not a word of a batch line");
    }
    if (request.decimalSeparator) {
        return json.outcome(calculateFresh(request.input, NumberFormat{*request.decimalSeparator}));
    }
    return json.outcome(calculateFresh(request.input, format));
}

}  // namespace

void runBatch(std::istream& in, std::ostream& out, CaseWordsReader& reader,
              const NumberFormat& format) {
    JsonWriter json;
    std::string line;
    for (;;) {
        if (in.rdbuf()->in_avail() <= 0) {
            out.flush();
        }
        if (!std::getline(in, line)) {
            break;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string_view text = answer(line, reader, json, format);
        if (!text.empty()) {
            out << text << '\n';
        }
    }
    out.flush();
}

}  // namespace nasibar::tools
