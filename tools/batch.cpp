#include "tools/batch.h"

#include <QProcess>
#include <string>
#include <variant>

#include "tools/case_output.h"

namespace nasibar::tools {

namespace {

std::string answer(std::string_view line, CaseWordsReader& reader, const NumberFormat& format) {
    const QStringList words = QProcess::splitCommand(QString::fromUtf8(line.data(), line.size()));
    if (words.isEmpty()) {
        return {};
    }
    auto read = reader.read(words);
    if (const auto* error = std::get_if<WordsError>(&read)) {
        return errorJsonText(error->message);
    }
    const auto& request = std::get<CaseRequest>(read);
    if (request.batch) {
        return errorJsonText("'--batch': not a word of a batch line");
    }
    if (request.help) {
        return errorJsonText("'--help': not a word of a batch line");
    }
    if (request.decimalSeparator) {
        return jsonText(calculateFresh(request.input, NumberFormat{*request.decimalSeparator}));
    }
    return jsonText(calculateFresh(request.input, format));
}

}  // namespace

void runBatch(std::istream& in, std::ostream& out, CaseWordsReader& reader,
              const NumberFormat& format) {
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
        const std::string json = answer(line, reader, format);
        if (!json.empty()) {
            out << json << '\n';
        }
    }
    out.flush();
}

}  // namespace nasibar::tools
