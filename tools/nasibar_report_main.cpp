// nasibar-report: runs the calculate command headless, as on a freshly started program, and
// prints the content of the results window.

#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "document/case_document.h"
#include "report/number_format.h"
#include "tools/batch.h"
#include "tools/case_output.h"
#include "tools/case_words.h"

namespace {

int malformed(const std::string& message) {
    std::fprintf(stderr, "nasibar-report: %s\n", message.c_str());
    return 2;
}

// The printed document of the case as a PDF file, painted on Qt's offscreen platform so that no
// display is needed. Exit status 3, with one line on standard error, when it cannot be written.
int writePdf(const nasibar::CaseInput& input, const nasibar::NumberFormat& format,
             const std::string& path, int status) {
    int argc = 3;
    char name[] = "nasibar-report";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {name, platformOption, platform, nullptr};
    const QGuiApplication application(argc, argv);
    if (!nasibar::document::writeCasePdf(input, format, path)) {
        std::fprintf(stderr, "nasibar-report: the document could not be written to '%s'\n",
                     path.c_str());
        return 3;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nasibar;
    using namespace nasibar::tools;

    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        words.push_back(textOfBytes(argv[i]));
    }

    auto read = readCaseWords(words);
    if (const auto* error = std::get_if<WordsError>(&read)) {
        return malformed(error->message);
    }
    const auto& request = std::get<CaseRequest>(read);
    if (request.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }

    // The regional settings' separator is read as the words are, so that every text the program
    // writes is valid UTF-8.
    const NumberFormat format{
        request.decimalSeparator.value_or(textOfBytes(systemDecimalSeparator())),
        request.language.value_or(Language::Arabic)};

    if (request.batch) {
        if (request.pdf) {
            return malformed("--pdf writes the document of one case; --batch takes none");
        }
        if (request.hasCaseWords) {
            return malformed(
                "--batch reads the cases from standard input, one per line; "
                "the command line takes no class, --estate or --count with it");
        }
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);  // the batch flushes its output itself, when the input runs dry
        runBatch(std::cin, std::cout, format, request.input.school);
        return 0;
    }

    const CaseOutcome outcome = calculateFresh(request.input, format);
    const std::string text =
        request.json ? outcomeJson(outcome) + '\n' : readableText(outcome, request.why, format);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A case that fails a check has no document: the message is all there is.
    if (request.pdf && !outcome.message) {
        std::fflush(stdout);
        return writePdf(request.input, format, *request.pdf, 0);
    }
    return outcome.message ? 1 : 0;
}
