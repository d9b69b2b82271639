#include "tools/batch.h"

#include <QProcess>
#include <algorithm>
#include <cstring>
#include <streambuf>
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

// What a batch keeps from one line to the next: the request, the outcome's boxes and the JSON
// objects, whose storage every line reuses.
struct BatchLine {
    CaseWordsReader& reader;
    const NumberFormat& format;
    CaseRequest request;
    CaseOutcome outcome;
    JsonWriter json;

    // Appends the answer to `line` and "\n" to `out`; nothing for a line without words.
    void answer(std::string_view line, std::string& out) {
        switch (CaseWordsReader::readPlainLine(line, request)) {
            case CaseWordsReader::LineWords::Blank:
                return;
            case CaseWordsReader::LineWords::Read:
                calculated(request, out);
                break;
            case CaseWordsReader::LineWords::Unusual:
                if (!judged(line, out)) {
                    return;
                }
                break;
        }
        out += '\n';
    }

    // The line read by the parser; false for a line without words.
    bool judged(std::string_view line, std::string& out) {
        const QStringList words = batchLineWords(line);
        if (words.isEmpty()) {
            return false;
        }
        auto read = reader.read(words);
        if (const auto* error = std::get_if<WordsError>(&read)) {
            json.appendError(out, error->message);
        } else if (const auto& parsed = std::get<CaseRequest>(read); parsed.batch) {
            json.appendError(out, "'--batch': not a word of a batch line");
        } else if (parsed.help) {
            json.appendError(out, "'--help': not a word of a batch line");
        } else {
            calculated(parsed, out);
        }
        return true;
    }

    void calculated(const CaseRequest& words, std::string& out) {
        if (words.decimalSeparator) {
            calculateFresh(words.input, NumberFormat{*words.decimalSeparator}, outcome);
        } else {
            calculateFresh(words.input, format, outcome);
        }
        json.appendOutcome(out, outcome);
    }
};

}  // namespace

void runBatch(std::istream& in, std::ostream& out, CaseWordsReader& reader,
              const NumberFormat& format) {
    BatchLine batch{reader, format, {}, {}, {}};
    std::streambuf& source = *in.rdbuf();
    using Traits = std::streambuf::traits_type;

    // The answers wait in `answers` until the input runs dry or they fill it; the input comes in
    // chunks of what is waiting, and `data` holds it from the start of its first unanswered line.
    constexpr std::size_t chunkSize = 1 << 16;
    constexpr std::size_t answersToWrite = 1 << 16;
    std::string answers;
    answers.reserve(answersToWrite + (1 << 12));
    std::string data;
    data.reserve(2 * chunkSize);

    const auto writeAnswers = [&] {
        out.write(answers.data(), static_cast<std::streamsize>(answers.size()));
        answers.clear();
    };
    const auto answerLine = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        batch.answer(line, answers);
        if (answers.size() >= answersToWrite) {
            writeAnswers();
        }
    };

    while (in.good()) {
        std::streamsize waiting = source.in_avail();
        if (waiting <= 0) {
            writeAnswers();
            out.flush();
            // Waits for at least one more character, or the end of the input.
            if (Traits::eq_int_type(source.sgetc(), Traits::eof())) {
                break;
            }
            waiting = std::max<std::streamsize>(source.in_avail(), 1);
        }
        const std::size_t kept = data.size();
        data.resize(kept + std::min(static_cast<std::size_t>(waiting), chunkSize));
        const auto got =
            source.sgetn(data.data() + kept, static_cast<std::streamsize>(data.size() - kept));
        data.resize(kept + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
        if (got <= 0 && Traits::eq_int_type(source.sgetc(), Traits::eof())) {
            break;
        }

        std::size_t lineStart = 0;
        for (const char* end;
             (end = static_cast<const char*>(std::memchr(data.data() + lineStart, '\n',
                                                         data.size() - lineStart))) != nullptr;) {
            const auto lineEnd = static_cast<std::size_t>(end - data.data());
            answerLine(std::string_view(data).substr(lineStart, lineEnd - lineStart));
            lineStart = lineEnd + 1;
        }
        data.erase(0, lineStart);
    }
    if (!data.empty()) {
        answerLine(data);  // the last line needs no line end
    }
    writeAnswers();
    out.flush();
}

}  // namespace nasibar::tools
