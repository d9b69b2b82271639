// The reading of the words of a case: the forms of the options and of the classes, every error
// text, and the text made of the bytes of a word. The error texts and the readings are those the
// program has always given for these words.

#include "tools/case_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/heir_catalogue.h"
#include "core/school.h"

namespace {

using namespace nasibar;
using namespace nasibar::tools;

// What a request holds, in one line: the present classes with their counts and the counts of
// absent classes in catalogue order, the estate, the separator, the school and the flags; or the
// error.
std::string described(const std::vector<std::string>& words) {
    const auto read = readCaseWords(words);
    if (const auto* error = std::get_if<WordsError>(&read)) {
        return "error: " + error->message;
    }
    const CaseRequest& request = std::get<CaseRequest>(read);
    std::string text;
    const auto add = [&](const std::string& token) {
        text += text.empty() ? "" : " ";
        text += token;
    };
    for (const auto& row : heirCatalogue) {
        const std::string& count = request.input.count[row.kind];
        if (request.input.present[row.kind]) {
            add(std::string(row.name) + (count.empty() ? "" : "=" + count));
        } else if (!count.empty()) {
            add("count:" + std::string(row.name) + "=" + count);
        }
    }
    if (!request.input.estate.empty()) {
        add("estate:" + request.input.estate);
    }
    if (request.decimalSeparator) {
        add("separator:" + *request.decimalSeparator);
    }
    if (request.school) {
        add("school:" + std::string(schoolRow(*request.school).name));
    }
    if (request.language) {
        add("language:" + std::string(languageRow(*request.language).code));
    }
    if (request.input.school != request.school.value_or(School::Hanafi)) {
        add("a school in the input that was not asked for");
    }
    if (request.json) {
        add("json");
    }
    if (request.batch) {
        add("batch");
    }
    if (request.help) {
        add("help");
    }
    return text;
}

struct Case {
    std::vector<std::string> words;
    std::string expected;
};

void expectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& word : c.words) {
            shown += "[" + word + "]";
        }
        EXPECT_EQ(described(c.words), c.expected) << shown;
    }
}

TEST(CaseWords, OptionForms) {
    expectAll({
        {{}, ""},
        {{"--estate", "600", "Husband", "FullSister=2"}, "FullSister=2 Husband estate:600"},
        {{"--estate=600", "Husband"}, "Husband estate:600"},
        {{"Husband", "--estate", "600"}, "Husband estate:600"},  // options after the classes
        {{"--estate", "1", "--estate=2", "Father"}, "Father estate:2"},  // the last one stays
        // a value in the next word is taken whatever it is
        {{"--estate", "--json"}, "estate:--json"},
        {{"--estate", "-5", "Father"}, "Father estate:-5"},
        {{"--estate", "--", "Father"}, "Father estate:--"},
        {{"--estate", "--json=1"}, "estate:--json=1"},
        {{"--estate=", "Father"}, "Father"},
        {{"--estate==5"}, "estate:=5"},
        {{"--decimal-separator", ",", "Father"}, "Father separator:,"},
        {{"--decimal-separator=\xd9\xab"}, "separator:\xd9\xab"},
        {{"--decimal-separator", "\xf0\x9f\x98\x80"}, "separator:\xf0\x9f\x98\x80"},
        {{"--decimal-separator", ",,", "--decimal-separator", "."}, "separator:."},
        {{"--school", "maliki", "Father"}, "Father school:maliki"},
        {{"Father", "--school=hanafi"}, "Father school:hanafi"},
        {{"--school=hanbali", "--school", "shafii"}, "school:shafii"},
        {{"--school", "bogus", "--school=maliki"}, "school:maliki"},
        {{"--language", "fr", "Father"}, "Father language:fr"},
        {{"--language=en", "--language", "ar"}, "language:ar"},
        {{"--json", "--batch", "--help", "--json"}, "json batch help"},
        // after "--" every word is positional
        {{"--", "Father", "Son=2"}, "Father Son=2"},
        {{"--estate", "600", "--", "--json"}, "error: '--json': unknown heir class"},
        {{"--", "Father", "--"}, "error: '--': unknown heir class"},
        {{"-"}, "error: '-': unknown heir class"},
    });
}

TEST(CaseWords, OptionErrors) {
    expectAll({
        {{"--estate"}, "error: Missing value after '--estate'."},
        {{"Father", "--count"}, "error: Missing value after '--count'."},
        {{"--decimal-separator"}, "error: Missing value after '--decimal-separator'."},
        {{"Father", "--school"}, "error: Missing value after '--school'."},
        {{"Father", "--language"}, "error: Missing value after '--language'."},
        {{"--language", "EN"}, "error: '--language EN': unknown language (one of ar, en, fr)"},
        {{"--language=", "Father"}, "error: '--language ': unknown language (one of ar, en, fr)"},
        {{"--json=1"}, "error: Unexpected value after '--json'."},
        {{"--json="}, "error: Unexpected value after '--json'."},
        {{"--batch=x=y"}, "error: Unexpected value after '--batch'."},
        {{"--bogus", "Father"}, "error: Unknown option 'bogus'."},
        {{"--Estate", "5"}, "error: Unknown option 'Estate'."},
        {{"---estate", "5"}, "error: Unknown option '-estate'."},
        {{"--=x"}, "error: Unknown option ''."},
        {{"--bogus=1", "--x"}, "error: Unknown options: bogus, x."},
        // one dash: each letter is an option name, and none exists
        {{"-x"}, "error: Unknown option 'x'."},
        {{"-abc", "--d"}, "error: Unknown options: a, b, c, d."},
        {{"-e=5"}, "error: Unknown options: e, =, 5."},
        {{"-\xd8\xa8"}, "error: Unknown option '\xd8\xa8'."},
        {{"-\xf0\x9f\x98\x80"}, "error: Unknown options: ?, ?."},  // a pair of UTF-16 halves
        // an error of a value wins over unknown options, the last one over the earlier ones
        {{"--json=1", "--bogus"}, "error: Unexpected value after '--json'."},
        {{"-x", "--help=1", "--bogus"}, "error: Unexpected value after '--help'."},
        {{"--help=x", "--estate"}, "error: Missing value after '--estate'."},
        {{"--bogus", "--estate"}, "error: Missing value after '--estate'."},
    });
}

TEST(CaseWords, ValueAndClassErrors) {
    const std::string unknownSchool = "unknown school (one of hanafi, maliki, shafii, hanbali)";
    expectAll({
        {{"--decimal-separator", ",,", "Father"},
         "error: '--decimal-separator ,,': the separator must be one character"},
        {{"--decimal-separator", ""},
         "error: '--decimal-separator ': the separator must be one "
         "character"},
        {{"--decimal-separator", ".", "--decimal-separator", ",,"},
         "error: '--decimal-separator ,,': the separator must be one character"},
        // the separator is judged before the classes, --count before the positional words
        {{"Cousin", "--decimal-separator", ",,"},
         "error: '--decimal-separator ,,': the separator must be one character"},
        {{"Cousin", "--count", "Son"}, "error: '--count Son': expected KIND=TEXT"},
        // the school after the separator, before --count and the classes; its name as it is spelt
        {{"--school", "Maliki"}, "error: '--school Maliki': " + unknownSchool},
        {{"--school", "--json"}, "error: '--school --json': " + unknownSchool},
        {{"--school="}, "error: '--school ': " + unknownSchool},
        {{"--school", "x", "--decimal-separator", ",,"},
         "error: '--decimal-separator ,,': the separator must be one character"},
        {{"Cousin", "--count", "Son", "--school", "x"}, "error: '--school x': " + unknownSchool},
        {{"--count=Son"}, "error: '--count Son': expected KIND=TEXT"},
        {{"--count", "Uncle=1"}, "error: '--count Uncle=1': unknown heir class"},
        {{"--count", "Father=1"}, "error: '--count Father=1': Father has no count box"},
        {{"Cousin"}, "error: 'Cousin': unknown heir class"},
        {{"Son=2", "son=2"}, "error: 'son=2': unknown heir class"},
        {{"=1"}, "error: '=1': unknown heir class"},
        {{""}, "error: '': unknown heir class"},
        {{"Father=1"}, "error: 'Father=1': Father has no count box"},
        {{"Father="}, "error: 'Father=': Father has no count box"},
        {{"Husband", "Wife=1"}, "error: 'Wife=1': Husband and Wife cannot both be chosen"},
        {{"Wife", "Husband"}, "error: 'Husband': Husband and Wife cannot both be chosen"},
    });
}

TEST(CaseWords, CountBoxes) {
    expectAll({
        {{"--count", "Son=2", "Son"}, "Son=2"},
        // every --count is typed before the positional words: the positional count stays
        {{"--count", "Son=2", "Son=3"}, "Son=3"},
        {{"Son=3", "--count", "Son=2"}, "Son=3"},
        {{"--count=Son=1=2", "--count", "Wife="}, "count:Son=1=2"},
        {{"--count", "Wife=2", "Husband"}, "Husband count:Wife=2"},  // the checks judge this
        {{"Son=", "Son=ab", "Son=-1"}, "Son=-1"},
        {{"Husband", "Husband"}, "Husband"},
    });
}

// Whether the words hold a case decides whether --batch may stand with them.
TEST(CaseWords, CaseWordsAreTheClassesTheEstateAndTheCounts) {
    const auto hasCaseWords = [](const std::vector<std::string>& words) {
        return std::get<CaseRequest>(readCaseWords(words)).hasCaseWords;
    };
    EXPECT_FALSE(
        hasCaseWords({"--batch", "--json", "--decimal-separator", ",", "--school", "maliki"}));
    EXPECT_TRUE(hasCaseWords({"--batch", "--estate="}));
    EXPECT_TRUE(hasCaseWords({"--batch", "--count", "Son=1"}));
    EXPECT_TRUE(hasCaseWords({"--batch", "Father"}));
}

TEST(CaseWords, TextOfBytes) {
    const std::string replacement = "\xef\xbf\xbd";
    struct Bytes {
        std::string bytes;
        std::string text;
    };
    const std::vector<Bytes> cases{
        {"Son=2", "Son=2"},
        {"\xd8\xa8\xd9\x86\xd8\xaa \xf0\x9f\x98\x80", "\xd8\xa8\xd9\x86\xd8\xaa \xf0\x9f\x98\x80"},
        {"\xef\xbf\xbe\xf4\x8f\xbf\xbf", "\xef\xbf\xbe\xf4\x8f\xbf\xbf"},  // kept as they are
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        // a byte-order mark at the start goes, anywhere else it stays
        {"\xef\xbb\xbf--json", "--json"},
        {"a\xef\xbb\xbf", "a\xef\xbb\xbf"},
        {"\xef\xbb\xbf\xef\xbb\xbf", "\xef\xbb\xbf"},
        // one replacement for each byte that does not belong to a whole character
        {"\xff", replacement},
        {"\x80\xbf", replacement + replacement},
        {"a\xe2\x82", "a" + replacement + replacement},
        {"\xe2\x82z", replacement + replacement + "z"},
        {"\xf0\x9f\x98"
         "a",
         replacement + replacement + replacement + "a"},
        {"\xc0\x80", replacement + replacement},                                      // overlong
        {"\xe0\x9f\xbf", replacement + replacement + replacement},                    // overlong
        {"\xed\xa0\x80", replacement + replacement + replacement},                    // a surrogate
        {"\xf4\x90\x80\x80", replacement + replacement + replacement + replacement},  // too high
        {"\xf5\x80", replacement + replacement},
        {"\xd8\xa8\xd8", "\xd8\xa8" + replacement},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOfBytes(c.bytes), c.text) << c.bytes;
    }
}

TEST(CaseWords, UsageNamesEveryClass) {
    const std::string text = usage();
    EXPECT_TRUE(text.starts_with("Usage: nasibar-report [--estate TEXT]"));
    for (const auto& row : heirCatalogue) {
        EXPECT_NE(text.find(" " + std::string(row.name)), std::string::npos) << row.name;
    }
    EXPECT_TRUE(text.ends_with("PaternalUnclesSon Husband Wife\n"));
}

}  // namespace
