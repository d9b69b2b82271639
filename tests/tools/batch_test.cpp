// The batch mode in process: the splitting of a line into words, the answer to one line, the JSON
// form, the school of a line, and the whole batch read from a stream, all at once or a few
// characters at a time.

#include "tools/batch.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/fraction.h"
#include "core/heir_catalogue.h"
#include "core/school.h"
#include "tools/case_output.h"

namespace {

using namespace nasibar;
using namespace nasibar::tools;

// The words of a line as one text, each in brackets; or the error.
std::string splitShown(std::string_view line) {
    const auto split = batchLineWords(line);
    if (const auto* error = std::get_if<WordsError>(&split)) {
        return "error: " + error->message;
    }
    std::string shown;
    for (const auto& word : std::get<std::vector<std::string>>(split)) {
        shown += "[" + word + "]";
    }
    return shown;
}

struct Split {
    std::string line;
    std::string words;
};

TEST(BatchLineWords, BlanksSeparateWords) {
    const std::vector<Split> cases{
        {"", ""},
        {" \t\v\f\r\n ", ""},
        {"--estate 600 Husband", "[--estate][600][Husband]"},
        {"  a\t\tb\v\fc\rd\ne  ", "[a][b][c][d][e]"},
        {"Son=2,Daughter=1", "[Son=2,Daughter=1]"},
        {"\xc2\xa0Son\xe3\x80\x80", "[\xc2\xa0Son\xe3\x80\x80]"},  // other spaces are characters
        {std::string("a\0b c", 5), std::string("[a\0b][c]", 8)},
        // no expansion, no comment, no operator: every other character is itself
        {"$HOME ~ *.txt `x` $(y) a#b # c ; d | e & f > g < h ( i )",
         "[$HOME][~][*.txt][`x`][$(y)][a#b][#][c][;][d][|][e][&][f][>][g][<][h][(][i][)]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitShown(c.line), c.words) << c.line;
    }
}

TEST(BatchLineWords, QuotingRules) {
    const std::vector<Split> cases{
        // single quotes: everything as it is, up to the next single quote
        {"'a b'", "[a b]"},
        {R"('a "b" \c \' d)", R"([a "b" \c \][d])"},
        {"'\t\n'", "[\t\n]"},
        // double quotes: a backslash stands for " \ $ ` after it, and goes with a line feed
        {R"("a b")", "[a b]"},
        {R"("a\"b")", R"([a"b])"},
        {R"("a\\b")", R"([a\b])"},
        {R"("\$\`")", "[$`]"},
        {R"("\a\n\'\ ")", R"([\a\n\'\ ])"},
        {"\"a\\\nb\"", "[ab]"},
        {R"("it's")", "[it's]"},
        // outside quotes a backslash stands for the next character
        {R"(a\ b)", "[a b]"},
        {R"(a\\b)", R"([a\b])"},
        {R"(\'a \"b)", R"(['a]["b])"},
        {R"(\a\b)", "[ab]"},
        {"a\\\tb", "[a\tb]"},
        {"a\\\nb", "[ab]"},
        {"a \\\n b", "[a][b]"},  // the line goes on, and no word begins
        {R"(a\)", R"([a\])"},    // a backslash that ends the line stays
        {R"(\)", R"([\])"},
        // pieces next to each other make one word
        {R"('a'"b"c\ d)", "[abc d]"},
        {R"(--estate="1 2")", "[--estate=1 2]"},
        {R"(Son=2""Daughter)", "[Son=2Daughter]"},
        // empty quotes still make a word
        {R"("")", "[]"},
        {"''", "[]"},
        {R"(a "" b '' c)", "[a][][b][][c]"},
        {R"("""")", "[]"},
        {R"(--estate "" Son=1)", "[--estate][][Son=1]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitShown(c.line), c.words) << c.line;
    }
}

TEST(BatchLineWords, UnclosedQuotes) {
    const std::string single = "error: the line ends inside single quotes (a closing ' is missing)";
    const std::string dbl = "error: the line ends inside double quotes (a closing \" is missing)";
    const std::vector<Split> cases{
        {"'", single},      {"Father 'Son=2", single}, {"'a''", single}, {R"("'")", "[']"},
        {R"(")", dbl},      {R"("a\")", dbl},          {R"(a "b)", dbl}, {R"("a"")", dbl},
        {R"("'a' b)", dbl}, {R"('"a" b)", single},     {R"(\"a")", dbl}, {R"(\'a')", single},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitShown(c.line), c.words) << c.line;
    }
}

// The answer to a line, the whole text: the errors of the splitting and of the words, and the
// failed check of a line that reads.
TEST(BatchLineAnswer, TrickyLines) {
    const std::string noEstate =
        R"({"message":"أدخل مقدار التركة","report":"","base":"","awl":false,)"
        R"("awlLabelsVisible":false,"notice":" ","school":"hanafi","shares":{},"treasury":"0",)"
        R"("radd":false,"reasons":{},"working":null})";
    const std::string unknownSchool = " unknown school (one of hanafi, maliki, shafii, hanbali)";
    const std::vector<Split> cases{
        {"", ""},
        {" \t\v\f\r", ""},
        {"\r", ""},
        {"Nephew", R"({"error":"'Nephew': unknown heir class"})"},
        {"--batch", R"({"error":"'--batch': not a word of a batch line"})"},
        {"--help Father", R"({"error":"'--help': not a word of a batch line"})"},
        {"--batch Cousin", R"({"error":"'Cousin': unknown heir class"})"},  // the words first
        {"--estate", R"({"error":"Missing value after '--estate'."})"},
        {"--json=1 Father", R"({"error":"Unexpected value after '--json'."})"},
        {"-abc", R"({"error":"Unknown options: a, b, c."})"},
        {"--decimal-separator ,, Father",
         R"({"error":"'--decimal-separator ,,': the separator must be one character"})"},
        {"--estate 600 Husband Wife=1",
         R"({"error":"'Wife=1': Husband and Wife cannot both be chosen"})"},
        {"Son=2 \xff", "{\"error\":\"'\xef\xbf\xbd': unknown heir class\"}"},
        {std::string("Fa\0ther", 7), R"({"error":"'Fa\u0000ther': unknown heir class"})"},
        // a byte-order mark is dropped at the start of a line only
        {"\xef\xbb\xbf"
         "Cousin",
         R"({"error":"'Cousin': unknown heir class"})"},
        {"Father \xef\xbb\xbf"
         "Cousin",
         "{\"error\":\"'\xef\xbb\xbf"
         "Cousin': unknown heir class\"}"},
        {"Father\r", noEstate},
        {"Father \"Mother\" 'Son=2'", noEstate},
        // an empty quoted word is a word: here the estate, no longer the next word
        {R"(--estate "" Son=1)", noEstate},
        {"--estate '' Son=1 Father=1", R"({"error":"'Father=1': Father has no count box"})"},
        {R"(Son=2 "")", R"({"error":"'': unknown heir class"})"},
        {R"(--estate "600 Father)",
         R"j({"error":"the line ends inside double quotes (a closing \" is missing)"})j"},
        {"Father 'Son=2",
         R"j({"error":"the line ends inside single quotes (a closing ' is missing)"})j"},
        // the school: a line's errors are those of the words (case_words_test.cpp)
        {"Father --school", R"({"error":"Missing value after '--school'."})"},
        {"--school Hanafi Father", R"({"error":"'--school Hanafi':)" + unknownSchool + R"("})"},
        {"--school= Father", R"({"error":"'--school ':)" + unknownSchool + R"("})"},
        {"--school maliki Father", R"({"message":"أدخل مقدار التركة","report":"","base":"",)"
                                   R"("awl":false,"awlLabelsVisible":false,"notice":" ",)"
                                   R"("school":"maliki","shares":{},"treasury":"0","radd":false,)"
                                   R"("reasons":{},"working":null})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(batchLineAnswer(c.line), c.words) << c.line;
    }
}

// Lines that say the same case in different forms get the same answer.
TEST(BatchLineAnswer, QuotedFormsOfOneCase) {
    const std::string plain = "--estate 600 Husband FullSister=2";
    const std::string answer = batchLineAnswer(plain);
    ASSERT_TRUE(answer.starts_with(R"({"message":null,"report":"\r\n)")) << answer;
    for (const std::string line : {
             R"("--estate" "600" "Husband" "FullSister=2")",
             R"('--estate' '600' 'Husband' 'FullSister=2')",
             R"(--estate=6'0'0 Hus"band" Full\Sister\=2)",
             "--estate 600 Husband FullSister=2\r",
             "\xef\xbb\xbf--estate 600 Husband FullSister=2",
             "--estate 600 Husband \\\nFullSister=2",
             "\t--estate\v600\fHusband\rFullSister=2\n",
         }) {
        EXPECT_EQ(batchLineAnswer(line), answer) << line;
    }
    EXPECT_NE(batchLineAnswer(plain + " --decimal-separator ,"), answer);
    EXPECT_EQ(batchLineAnswer(plain + " --decimal-separator ,"),
              batchLineAnswer(plain, NumberFormat{","}));
    EXPECT_EQ(batchLineAnswer(plain + " --decimal-separator .", NumberFormat{","}), answer);
}

// The library writes the whole object: the keys in their order, the line breaks and the
// characters that JSON escapes escaped, other characters as they are (every text the program writes
// is valid UTF-8: textOfBytes); the shares of the present classes in the catalogue's order.
TEST(JsonForms, KeysInOrderTextsAsTheyAre) {
    CaseOutcome outcome;
    outcome.results.report = "\r\nللزوج \"x\" \\ \t\x01\x1f\x7f";
    outcome.results.base = "6";
    outcome.results.awl = " وعالت إلى  7";
    outcome.results.awlLabelsVisible = true;
    outcome.school = School::Maliki;
    Calculation& calculation = outcome.calculation;
    calculation.input.present[HeirKind::Husband] = true;
    calculation.input.present[HeirKind::FullSister] = true;
    calculation.input.present[HeirKind::PaternalBrother] = true;
    calculation.division.parts[HeirKind::Husband] = Fraction(6, 14);
    calculation.division.parts[HeirKind::FullSister] = Fraction(4, 7);
    calculation.division.notice = Notice::Awl;
    // The reasons and the working follow, written from the case record (reasons_test.cpp).
    const std::string json = outcomeJson(outcome);
    EXPECT_TRUE(json.starts_with(
        "{\"message\":null,\"report\":\"\\r\\nللزوج \\\"x\\\" \\\\ \\t\\u0001\\u001f\x7f\","
        "\"base\":\"6\",\"awl\":true,\"awlLabelsVisible\":true,"
        "\"notice\":\" وعالت إلى  7\",\"school\":\"maliki\","
        "\"shares\":{\"FullSister\":\"4/7\",\"PaternalBrother\":\"0\",\"Husband\":\"3/7\"},"
        "\"treasury\":\"0\",\"radd\":false,\"reasons\":{"))
        << json;
    std::vector<std::string> keys;
    const boost::json::value parsed = boost::json::parse(json);
    for (const auto& item : parsed.as_object()) {
        keys.emplace_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"message", "report", "base", "awl",
                                              "awlLabelsVisible", "notice", "school", "shares",
                                              "treasury", "radd", "reasons", "working"}));

    outcome.results.awl = " ورُدّت إلى  5";
    calculation.division.notice = Notice::Return;
    calculation.division.treasury = Fraction(1, 2);
    EXPECT_NE(outcomeJson(outcome).find(R"("awl":false,)"), std::string::npos);
    EXPECT_NE(outcomeJson(outcome).find(R"("treasury":"1/2","radd":true,"reasons":{)"),
              std::string::npos);

    CaseOutcome failed;
    failed.message = "أدخل رقماً";
    EXPECT_EQ(outcomeJson(failed),
              R"({"message":"أدخل رقماً","report":"","base":"","awl":false,)"
              R"("awlLabelsVisible":false,"notice":" ","school":"hanafi","shares":{},)"
              R"("treasury":"0","radd":false,"reasons":{},"working":null})");
    EXPECT_EQ(errorJson("'a\"b': unknown heir class"), R"({"error":"'a\"b': unknown heir class"})");
}

// A failed check leaves the results window of a freshly started program; an awl case before
// another leaves nothing in it.
TEST(JsonForms, EveryCaseOnAFreshResultsWindow) {
    const CaseOutcome failed = calculateFresh(CaseInput{}, NumberFormat{});
    ASSERT_TRUE(failed.message.has_value());
    EXPECT_EQ(failed.results.report, "");
    EXPECT_EQ(failed.results.base, "");
    EXPECT_EQ(failed.results.awl, " ");
    EXPECT_FALSE(failed.results.awlLabelsVisible);

    const std::string awlCase = batchLineAnswer("--estate 600 Husband FullSister=2");
    const std::string plainCase = batchLineAnswer("--estate 8000 Wife=1 Son=1");
    EXPECT_NE(awlCase.find(R"("awl":true,"awlLabelsVisible":true)"), std::string::npos);
    EXPECT_NE(plainCase.find(R"("awl":false,"awlLabelsVisible":false,"notice":"")"),
              std::string::npos);
    std::istringstream in("--estate 600 Husband FullSister=2\n--estate 8000 Wife=1 Son=1\n");
    std::ostringstream out;
    runBatch(in, out, NumberFormat{});
    EXPECT_EQ(out.str(), awlCase + "\n" + plainCase + "\n");
}

// A fraction as the JSON writes it: "p/q" or "p", digits only. A text that is not in lowest terms
// (or not a fraction at all) fails the test and reads as -1.
Fraction fractionOfText(const std::string& text) {
    const auto wholeOf = [](std::string_view digits, Whole& value) {
        value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        return !digits.empty();
    };
    const std::size_t slash = text.find('/');
    Whole numerator;
    Whole denominator = 1;
    if (!wholeOf(std::string_view(text).substr(0, slash), numerator) ||
        (slash != std::string::npos &&
         (!wholeOf(std::string_view(text).substr(slash + 1), denominator) || denominator == 0))) {
        ADD_FAILURE() << "not a fraction: '" << text << "'";
        return Fraction(-1);
    }
    const Fraction value(numerator, denominator);
    if (fractionText(value) != text) {
        ADD_FAILURE() << "'" << text << "' is not in lowest terms (" << fractionText(value) << ")";
        return Fraction(-1);
    }
    return value;
}

boost::json::object answerObject(const std::string& line, School school = School::Hanafi) {
    const std::string answer = batchLineAnswer(line, NumberFormat{}, school);
    boost::json::error_code error;
    boost::json::value value = boost::json::parse(answer, error);
    if (error || !value.is_object()) {
        ADD_FAILURE() << "not a JSON object: " << answer;
        return {};
    }
    return std::move(value.as_object());
}

// Cases worked by hand: each class's exact part of the whole estate in lowest terms ("0" for a
// class that gets nothing), the treasury's part, the flags and the notice.
TEST(JsonForms, SharesOfCasesWorkedByHand) {
    struct Worked {
        std::string line;
        std::string school;
        std::string shares;  // as a JSON object
        std::string treasury;
        bool awl;
        bool radd;
        std::string notice;
    };
    const std::vector<Worked> cases{
        // the fixed shares 3 + 2 + 3 increase the problem from 6 to 8
        {"--estate 1000 Husband Mother FullSister=1", "hanafi",
         R"({"Husband":"3/8","Mother":"1/4","FullSister":"3/8"})", "0", true, false,
         " وعالت إلى  8"},
        {"--estate 600 Husband FullSister=2", "hanafi", R"({"Husband":"3/7","FullSister":"4/7"})",
         "0", true, false, " وعالت إلى  7"},
        // the residuary's 2 of 6 is a third
        {"--estate 600 Husband Father Mother", "hanafi",
         R"({"Husband":"1/2","Mother":"1/6","Father":"1/3"})", "0", false, false, ""},
        {"--estate 8000 Wife=1 Son=1", "hanafi", R"({"Wife":"1/8","Son":"7/8"})", "0", false, false,
         ""},
        // the return: 1 to 4 of 5; beside the wife's eighth, the other seven eighths 1 to 4 of 40
        {"--estate 1000 Mother Daughter=2", "hanafi", R"({"Mother":"1/5","Daughter":"4/5"})", "0",
         false, true, " ورُدّت إلى  5"},
        {"--estate 1000 Wife=1 Mother Daughter=2", "hanafi",
         R"({"Wife":"1/8","Mother":"7/40","Daughter":"7/10"})", "0", false, true,
         " ورُدّت فصحّت من  40"},
        // a spouse alone keeps the spouse's share and the rest goes to the treasury
        {"--estate 1000 Wife=2", "hanafi", R"({"Wife":"1/4"})", "3/4", false, false, ""},
        {"--estate 1000 Husband --school maliki", "maliki", R"({"Husband":"1/2"})", "1/2", false,
         false, ""},
        // the grandfather beside a brother: he excludes him, or they share by halves
        {"--estate 1200 Grandfather FullBrother=1", "hanafi",
         R"({"Grandfather":"1","FullBrother":"0"})", "0", false, false, ""},
        {"--school maliki --estate 1200 Grandfather FullBrother=1", "maliki",
         R"({"Grandfather":"1/2","FullBrother":"1/2"})", "0", false, false, ""},
        // the shared case: 9, 3, then 2 for each of the three siblings, of 18
        {"--school shafii --estate 1800 Husband Mother MaternalBrother=2 FullBrother=1", "shafii",
         R"({"Husband":"1/2","Mother":"1/6","MaternalBrother":"2/9","FullBrother":"1/9"})", "0",
         false, false, " وصحّت من  18"},
        {"--estate 1800 Husband Mother MaternalBrother=2 FullBrother=1", "hanafi",
         R"({"Husband":"1/2","Mother":"1/6","MaternalBrother":"1/3","FullBrother":"0"})", "0",
         false, false, ""},
        // the akdariyya: 9, 6, 8 and 4 of 27
        {"--school hanbali --estate 2700 Husband Mother Grandfather FullSister=1", "hanbali",
         R"({"Husband":"1/3","Mother":"2/9","Grandfather":"8/27","FullSister":"4/27"})", "0", true,
         false, " وعالت إلى  9 وصحّت من  27"},
        // the father's mother beside the father
        {"--school hanbali --estate 600 Father PaternalGrandmother", "hanbali",
         R"({"Father":"5/6","PaternalGrandmother":"1/6"})", "0", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const boost::json::object answer = answerObject(c.line);
        ASSERT_TRUE(answer.contains("shares")) << boost::json::serialize(answer);
        EXPECT_TRUE(answer.at("message").is_null());
        EXPECT_EQ(answer.at("school"), c.school.c_str());
        EXPECT_EQ(answer.at("shares"), boost::json::parse(c.shares));  // in any order
        EXPECT_EQ(answer.at("treasury"), c.treasury.c_str());
        EXPECT_EQ(answer.at("awl"), c.awl);
        EXPECT_EQ(answer.at("radd"), c.radd);
        EXPECT_EQ(answer.at("notice"), c.notice.c_str());
    }
}

// A line under every school, sound cases of every sort: the present classes and only they have a
// part, in the catalogue's order and in lowest terms, and the parts and the treasury add up to
// exactly the whole estate. The flags agree with the notice, and the treasury takes no part of a
// return.
TEST(JsonForms, SharesAndTreasuryAddUpToTheWholeUnderEverySchool) {
    std::vector<std::string> lines{
        "--estate 1000 Husband Mother FullSister=1",
        "--estate 1000 Wife=1 Mother Daughter=2",
        "--estate 1000 Husband",
        "--estate 2700 Husband Mother Grandfather FullSister=1",
        "--estate 1800 Husband Mother MaternalBrother=2 FullBrother=3 FullSister=2",
        "--estate 1200 Husband Mother Grandfather MaternalSister=2 PaternalBrother=2",
        "--estate 600 Father PaternalGrandmother MaternalGrandmother",
        "--estate 900 Grandfather FullSister=1 PaternalBrother=1 PaternalSister=2",
    };
    std::mt19937 random(14);
    while (lines.size() < 400) {
        std::string line = "--estate 1000";
        bool spouse = false;
        for (const auto& row : heirCatalogue) {
            const bool isSpouse = row.kind == HeirKind::Husband || row.kind == HeirKind::Wife;
            if (random() % 4 != 0 || (isSpouse && spouse)) {
                continue;
            }
            spouse = spouse || isSpouse;
            line += " " + std::string(row.name);
            if (row.hasCountBox()) {
                line += "=" + std::to_string(1 + random() % (row.kind == HeirKind::Wife ? 4 : 5));
            }
        }
        if (line.size() > 13) {
            lines.push_back(line);
        }
    }
    for (const SchoolRow& school : schoolCatalogue) {
        for (const std::string& line : lines) {
            SCOPED_TRACE(std::string(school.name) + ": " + line);
            const boost::json::object answer = answerObject(line, school.school);
            ASSERT_TRUE(answer.contains("shares") && answer.at("message").is_null())
                << boost::json::serialize(answer);
            ASSERT_EQ(answer.at("school"), school.name.data());
            std::string present;  // the classes the line names, in the catalogue's order
            for (const auto& row : heirCatalogue) {
                const std::string word = " " + std::string(row.name);
                if ((line + " ").find(word + " ") != std::string::npos ||
                    line.find(word + "=") != std::string::npos) {
                    present += std::string(row.name) + " ";
                }
            }
            std::string named;
            Fraction sum = fractionOfText(answer.at("treasury").as_string().c_str());
            for (const auto& share : answer.at("shares").as_object()) {
                named += std::string(share.key()) + " ";
                sum += fractionOfText(share.value().as_string().c_str());
            }
            EXPECT_EQ(named, present);
            EXPECT_EQ(sum, Fraction(1));
            const std::string_view notice = answer.at("notice").as_string();
            EXPECT_EQ(answer.at("awl").as_bool(), notice.find("عالت") != notice.npos);
            EXPECT_EQ(answer.at("radd").as_bool(), notice.find("رُدّت") != notice.npos);
            EXPECT_TRUE(!answer.at("radd").as_bool() || answer.at("treasury") == "0");
        }
    }
}

// A line's own --school decides; without one, the school the batch was started with does.
TEST(BatchLineAnswer, SchoolOfTheLineOverridesTheBatchs) {
    const std::string line = "--estate 1200 Grandfather FullBrother=1";
    for (const SchoolRow& school : schoolCatalogue) {
        SCOPED_TRACE(school.name);
        const std::string named = "--school " + std::string(school.name) + " " + line;
        const std::string answer = batchLineAnswer(line, NumberFormat{}, school.school);
        EXPECT_NE(answer.find("\"school\":\"" + std::string(school.name) + "\""),
                  std::string::npos);
        EXPECT_EQ(answer, batchLineAnswer(named));
        for (const SchoolRow& other : schoolCatalogue) {
            EXPECT_EQ(batchLineAnswer(named, NumberFormat{}, other.school), answer) << other.name;
        }
        EXPECT_EQ(batchLineAnswer(line + " --school=hanbali --school " + std::string(school.name)),
                  answer);
    }
    EXPECT_EQ(batchLineAnswer(line), batchLineAnswer("--school hanafi " + line));
    EXPECT_NE(batchLineAnswer(line), batchLineAnswer("--school maliki " + line));
}

// A line's own --language decides; without one, the language the batch was started with does.
TEST(BatchLineAnswer, LanguageOfTheLineOverridesTheBatchs) {
    const std::string line = "--estate 1200 Husband FullSister=2";
    const NumberFormat french{".", Language::French};
    EXPECT_EQ(batchLineAnswer(line, french), batchLineAnswer("--language fr " + line));
    EXPECT_EQ(batchLineAnswer("--language en " + line, french),
              batchLineAnswer("--language en " + line));
    EXPECT_EQ(batchLineAnswer("--language ar " + line, french), batchLineAnswer(line));
    EXPECT_NE(batchLineAnswer(line, french), batchLineAnswer(line));
    EXPECT_EQ(batchLineAnswer("--language de " + line),
              R"j({"error":"'--language de': unknown language (one of ar, en, fr)"})j");
}

// The words of the batch lines, sound and broken, and the blanks between them.
const std::vector<std::string>& vocabulary() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list;
        for (const auto& row : heirCatalogue) {
            const std::string name(row.name);
            for (const char* text : {"", "=1", "=2", "=3", "=", "=0", "=12", "=ab", "=1=2"}) {
                list.push_back(name + text);
            }
            list.push_back("--count");
            list.push_back("--count=" + name + "=2");
        }
        for (int i = 0; i < 12; ++i) {
            list.insert(list.end(), {"--estate", "600", "1000"});
        }
        list.insert(list.end(), {"--estate=600",
                                 "--estate=",
                                 "--estate=-1",
                                 "--json",
                                 "--json=1",
                                 "--batch",
                                 "--help",
                                 "--decimal-separator",
                                 "--decimal-separator=,",
                                 "--decimal-separator=",
                                 ",",
                                 ".",
                                 ",,",
                                 "--",
                                 "-",
                                 "-5",
                                 "-x",
                                 "--bogus",
                                 "Cousin",
                                 "son",
                                 "=",
                                 "=1",
                                 "\x7f",
                                 "\x01",
                                 "Son=\x01",
                                 "\"Son=2\"",
                                 "\"a b\"",
                                 "\"\"",
                                 "''",
                                 "'a b'",
                                 "\\ ",
                                 "a\\",
                                 "\"\\\"\"",
                                 "\"",
                                 "'",
                                 "\xef\xbb\xbf",
                                 "\xd8\xa8\xd9\x86\xd8\xaa",
                                 "\xd9",
                                 "\xff",
                                 "Son=\xd9\xa1"});
        return list;
    }();
    return words;
}

std::string randomLine(std::mt19937& random, std::size_t maxWords) {
    static const std::vector<std::string> blanks{" ", " ", " ", "  ", "\t", "\x0b", "\x0c", "\r"};
    const auto& words = vocabulary();
    std::string line;
    if (random() % 8 == 0) {
        line += blanks[random() % blanks.size()];
    }
    const std::size_t count = random() % (maxWords + 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            line += blanks[random() % blanks.size()];
        }
        line += words[random() % words.size()];
    }
    return line;
}

// The batch one line at a time: each answer with the end of its line.
struct Answer {
    std::size_t lineEnd;  // where the line's end is in the input, or the input's size
    std::string text;     // the object and "\n"
};

std::vector<Answer> answersLineByLine(const std::string& input, const NumberFormat& format) {
    std::vector<Answer> answers;
    std::size_t start = 0;
    while (start < input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string answer = batchLineAnswer(input.substr(start, end - start), format);
        start = end + 1;
        if (!answer.empty()) {
            answers.push_back({end, answer + '\n'});
        }
    }
    return answers;
}

std::string batchLineByLine(const std::string& input, const NumberFormat& format) {
    std::string out;
    for (const auto& answer : answersLineByLine(input, format)) {
        out += answer.text;
    }
    return out;
}

// An input that hands out a few characters at a time and has nothing more waiting after each
// handful; it notes, every time it is waited for, how much it had handed out and how much output
// had reached `out` by then.
class TricklingInput : public std::streambuf {
  public:
    TricklingInput(std::string text, std::uint32_t seed, std::ostream& out)
        : text_(std::move(text)), random_(seed), out_(out) {}

    struct Wait {
        std::size_t read;
        std::size_t written;
    };
    std::vector<Wait> waits;

  protected:
    std::streamsize showmanyc() override { return at_ == text_.size() ? -1 : 0; }
    int_type underflow() override {
        if (gptr() != nullptr && gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        waits.push_back({at_, static_cast<std::size_t>(out_.tellp())});
        if (at_ == text_.size()) {
            return traits_type::eof();
        }
        const std::size_t n = std::min<std::size_t>(text_.size() - at_, 1 + random_() % 9);
        char* begin = text_.data() + at_;
        setg(begin, begin, begin + n);
        at_ += n;
        return traits_type::to_int_type(*begin);
    }

  private:
    std::string text_;
    std::size_t at_ = 0;
    std::mt19937 random_;
    std::ostream& out_;
};

std::string batchInput(std::uint32_t seed, std::size_t lines) {
    std::mt19937 random(seed);
    static const std::vector<std::string> ends{"\n", "\n", "\n", "\r\n", "\r\r\n", "\n\n", " \n"};
    std::string input;
    for (std::size_t i = 0; i < lines; ++i) {
        input += randomLine(random, 10);
        input += ends[random() % ends.size()];
    }
    return input;
}

TEST(RunBatch, SameAnswersAsLineByLine) {
    std::vector<std::string> inputs{
        "",
        "\n",
        "--estate 600 Husband FullSister=2",
        "--estate 600 Husband FullSister=2\r",
        "\r\n\r\n--estate 600 Husband FullSister=2\n\n",
        std::string("--estate 60\0 Son\nCousin\0\n", 25),
        "--estate 600 Husband FullSister=2 --decimal-separator \"\t\"\n"
        "--estate 600 Husband FullSister=2 --decimal-separator '\"'\n"
        "--estate 600 Husband FullSister=2 --decimal-separator \\\\\n",
        // a line longer than any buffer, and one without a line end after it
        "--estate 600 " + std::string(200'000, 'x') + "\nFather Son=" + std::string(70'000, '1'),
        batchInput(1, 3000),
    };
    // Bytes of every sort, most of them those that split, group or end words and lines.
    std::mt19937 random(99);
    for (int i = 0; i < 4; ++i) {
        static constexpr char common[] = {' ',  '\t', '\n', '\r', '"',    '\'',
                                          '\\', '=',  '-',  'S',  '\xd9', '\xff'};
        std::string bytes(20'000, '\0');
        for (char& c : bytes) {
            c = random() % 2 ? common[random() % sizeof common] : static_cast<char>(random());
        }
        inputs.push_back(bytes);
    }
    for (const auto& separator : {".", ",", "\xd9\xab"}) {
        const NumberFormat format{separator};
        for (const auto& input : inputs) {
            SCOPED_TRACE(input.substr(0, 80));
            std::istringstream in(input);
            std::ostringstream out;
            runBatch(in, out, format);
            EXPECT_EQ(out.str(), batchLineByLine(input, format));
        }
    }
}

// Fed a few characters at a time, the batch gives the same answers, and whenever it waits for more
// input it has written out the answer of every whole line before it, and nothing more.
TEST(RunBatch, AnswersEveryWholeLineBeforeWaitingForMore) {
    const NumberFormat format;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const std::string input = batchInput(seed + 100, 150);
        const auto answers = answersLineByLine(input, format);
        std::ostringstream out;
        TricklingInput trickle(input, seed, out);
        std::istream in(&trickle);
        runBatch(in, out, format);
        ASSERT_EQ(out.str(), batchLineByLine(input, format));
        ASSERT_GT(trickle.waits.size(), answers.size());
        for (const auto& wait : trickle.waits) {
            std::size_t expected = 0;
            for (const auto& answer : answers) {
                if (answer.lineEnd < wait.read) {
                    expected += answer.text.size();
                }
            }
            ASSERT_EQ(wait.written, expected) << "after " << wait.read << " characters";
        }
    }
}

}  // namespace
