// The words of one case for nasibar-report: the command line, or one line of a batch.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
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

    // What readPlainLine made of a line.
    enum class LineWords {
        Read,     // `request` holds what read() gives for the line's words
        Blank,    // the line has no words
        Unusual,  // the parser must judge the line: `request` holds nothing of use
    };

    // The common words of a batch line read directly, without the parser, when the line is plain
    // (ASCII, no double quote, at most 96 words) and every word is one of
    //   --estate TEXT, --estate=TEXT, --count KIND=TEXT, --count=KIND=TEXT, --json,
    //   --decimal-separator C, --decimal-separator=C (C one character), KIND, KIND=TEXT
    // where a value in the next word does not begin with '-', KIND names a class (with a count
    // box when TEXT is given) and the two spouses are not both positional. The result is then
    // exactly what read() gives for the words the line splits into (batchLineWords). Any other
    // line, and every line read() would refuse, is Unusual and left to read().
    // `request` is overwritten in place, so that its storage serves one line after another.
    static LineWords readPlainLine(std::string_view line, CaseRequest& request);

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
