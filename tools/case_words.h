// The words of one case for nasibar-report: the command line, or one line of a batch.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>

#include "core/case_state.h"

namespace nasibar::tools {

// What the words ask for: the entry window's input, and how to print the result.
struct CaseRequest {
    CaseInput input;
    std::optional<std::string> decimalSeparator;  // --decimal-separator, when given
    bool json = false;                            // --json
    bool batch = false;                           // --batch
    bool help = false;                            // --help
    bool hasCaseWords = false;                    // a class, --estate or --count was given
};

// A malformed word: one line that names it.
struct WordsError {
    std::string message;
};

// Reads the words of a case:
//   [--estate TEXT] [--decimal-separator C] [--json] [--batch] [--count KIND=TEXT]...
//   [KIND | KIND=TEXT]...
// A positional KIND turns its presence control on; KIND=TEXT also types TEXT into its count box;
// --count KIND=TEXT types into the count box only. The texts go into the input as given: the
// checks of the calculation judge them. Every --count is typed before the positional words, and
// the last text typed into a box stays there.
//
// One reader serves any number of cases; it keeps nothing of one case for the next.
class CaseWordsReader {
  public:
    CaseWordsReader();

    // `words` without the program's name.
    std::variant<CaseRequest, WordsError> read(const QStringList& words);

    static std::string usage();

  private:
    QCommandLineParser parser_;
    QCommandLineOption estate_;
    QCommandLineOption decimalSeparator_;
    QCommandLineOption json_;
    QCommandLineOption batch_;
    QCommandLineOption count_;
    QCommandLineOption help_;
    QStringList arguments_;  // the program's name, then the words: reused from case to case
};

}  // namespace nasibar::tools
