// The batch mode in process: the splitting of a line into words, the answer to one line, the JSON
// form, and the whole batch read from a stream, all at once or a few characters at a time.

#include "tools/batch.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/heir_catalogue.h"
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

// The answer to a line, exactly as the program has always written it where the splitting has not
// changed.
TEST(BatchLineAnswer, TrickyLines) {
    const std::string noEstate =
        R"({"message":"أدخل مقدار التركة","report":"","base":"","awl":" ",)"
        R"("awlLabelsVisible":false})";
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
// is valid UTF-8: textOfBytes).
TEST(JsonForms, KeysInOrderTextsAsTheyAre) {
    CaseOutcome outcome;
    outcome.results.report = "\r\nللزوج \"x\" \\ \t\x01\x1f\x7f";
    outcome.results.base = "6";
    outcome.results.awl = " وعالت إلى  7";
    outcome.results.awlLabelsVisible = true;
    EXPECT_EQ(outcomeJson(outcome),
              "{\"message\":null,\"report\":\"\\r\\nللزوج \\\"x\\\" \\\\ \\t\\u0001\\u001f\x7f\","
              "\"base\":\"6\",\"awl\":\" وعالت إلى  7\",\"awlLabelsVisible\":true}");

    EXPECT_EQ(
        outcomeJson(CaseOutcome{"أدخل رقماً", {}}),
        R"({"message":"أدخل رقماً","report":"","base":"","awl":" ","awlLabelsVisible":false})");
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
    EXPECT_NE(awlCase.find(R"("awlLabelsVisible":true)"), std::string::npos);
    EXPECT_NE(plainCase.find(R"("awl":"","awlLabelsVisible":false)"), std::string::npos);
    std::istringstream in("--estate 600 Husband FullSister=2\n--estate 8000 Wife=1 Son=1\n");
    std::ostringstream out;
    runBatch(in, out, NumberFormat{});
    EXPECT_EQ(out.str(), awlCase + "\n" + plainCase + "\n");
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
