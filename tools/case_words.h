// The words of one case for nasibar-report: the command line, or one line of a batch.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/case_state.h"
#include "core/language.h"

namespace nasibar::tools {

// What the words ask for: the entry window's input, and how to print the result.
struct CaseRequest {
    CaseInput input;
    std::optional<std::string> decimalSeparator;  // --decimal-separator, when given
    bool json = false;                            // --json
    bool why = false;                             // --why: the reasons and the working too
    bool batch = false;                           // --batch
    bool help = false;                            // --help
    std::optional<std::string> pdf;               // --pdf FILE: where to write the document
    std::optional<School> school;                 // --school NAME, when given (also in input)
    std::optional<Language> language;             // --language CODE, when given
    bool hasCaseWords = false;                    // a class, --estate or --count was given
};

// A malformed word: one line that names it.
struct WordsError {
    std::string message;
};

// Bytes as the program takes them for text: a byte-order mark at the very start is dropped, and
// every byte that is not part of a well-formed UTF-8 character (overlong forms, surrogates and
// code points above U+10FFFF are not) becomes U+FFFD, one for each such byte. The program has
// always read its words so; the result is valid UTF-8. The command line's words are read so one
// by one, a batch line as a whole before it is split.
std::string textOfBytes(std::string_view bytes);

// Reads the words of a case, in UTF-8 (as textOfBytes gives them):
//   [--estate TEXT] [--school NAME] [--language CODE] [--decimal-separator C] [--json] [--why]
//   [--batch] [--help] [--pdf FILE]
//   [--count KIND=TEXT]...
//   [KIND | KIND=TEXT]...
//
// The options: "--NAME" or "--NAME=VALUE", NAME being the text up to the first '='. An option that
// takes a value (estate, school, language, decimal-separator, count, pdf) takes the text after '=', or else
// the next word, whatever it is; the others take none. Options and positional words may come in any
// order; after a bare "--" every word is positional, and so is a lone "-". A word of one dash and
// more is a row of one-letter options, none of which exists. A repeated option keeps its last
// value; every
// --count is kept, in order.
//
// A positional KIND turns its presence control on; KIND=TEXT also types TEXT into its count box;
// --count KIND=TEXT types into the count box only. The texts go into the input as given: the
// checks of the calculation judge them. Every --count is typed before the positional words, and
// the last text typed into a box stays there.
//
// The first fault found is the error, in this order: the options (an option without its value, a
// value after an option that takes none, unknown options), the separator (one character), the
// school (hanafi, maliki, shafii or hanbali), the language (ar, en or fr), each
// --count, then each positional word (an unknown class, a count for a class without a count box,
// both spouses).
std::variant<CaseRequest, WordsError> readCaseWords(std::span<const std::string> words);

std::string usage();

}  // namespace nasibar::tools
