// The batch mode's short ways against the long ones they stand in for: the common words read
// without the command-line parser against the parser, the JSON put together from the library's
// pieces against the library writing the whole object, the reused results window against a fresh
// one, and the whole batch, read in chunks, against one line at a time through the parser and the
// library alone.

#include "tools/batch.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/heir_catalogue.h"
#include "tools/case_output.h"
#include "tools/case_words.h"

namespace {

using namespace nasibar;
using namespace nasibar::tools;
using LineWords = CaseWordsReader::LineWords;

// Every difference between two requests, empty when they are the same.
std::string differences(const CaseRequest& fast, const CaseRequest& parsed) {
    std::string found;
    for (const auto& row : heirCatalogue) {
        if (fast.input.present[row.kind] != parsed.input.present[row.kind]) {
            found += " present " + std::string(row.name);
        }
        if (fast.input.count[row.kind] != parsed.input.count[row.kind]) {
            found += " count " + std::string(row.name);
        }
    }
    if (fast.input.estate != parsed.input.estate) {
        found += " estate";
    }
    if (fast.decimalSeparator != parsed.decimalSeparator) {
        found += " decimal-separator";
    }
    if (fast.json != parsed.json || fast.batch != parsed.batch || fast.help != parsed.help ||
        fast.hasCaseWords != parsed.hasCaseWords) {
        found += " flags";
    }
    return found;
}

// The line read both ways. The short way may leave a line to the parser; when it reads one, the
// parser must read the same words to the same request.
LineWords expectSameAsParser(CaseWordsReader& reader, std::string_view line) {
    CaseRequest fast;
    fast.input.estate = "left from an earlier line";
    fast.input.count[HeirKind::Son] = "9";
    fast.input.present[HeirKind::Wife] = true;
    fast.json = true;
    const LineWords how = CaseWordsReader::readPlainLine(line, fast);
    const QStringList words = batchLineWords(line);
    if (how == LineWords::Blank) {
        EXPECT_TRUE(words.isEmpty()) << line;
    }
    if (how != LineWords::Read) {
        return how;
    }
    auto parsed = reader.read(words);
    if (const auto* error = std::get_if<WordsError>(&parsed)) {
        ADD_FAILURE() << "read without the parser, which refuses it (" << error->message
                      << "): " << line;
        return how;
    }
    EXPECT_EQ(differences(fast, std::get<CaseRequest>(parsed)), "") << line;
    return how;
}

TEST(PlainWords, TrickyLinesReadAsTheParserReadsThem) {
    struct Case {
        std::string line;
        LineWords how;
    };
    const std::vector<Case> cases{
        {"--estate 600 Husband FullSister=2", LineWords::Read},
        {"--estate=600 Wife=3 Son=1 Daughter=2", LineWords::Read},
        {"  \t--estate\t600\x0b Father \x0c Mother\r", LineWords::Read},
        {"--estate Father", LineWords::Read},  // the next word is the value, whatever it says
        {"--estate= Father", LineWords::Read},
        {"--estate=--json Father", LineWords::Read},
        {"--estate 1 --estate 2 Father", LineWords::Read},  // the last one stays
        {"Son=2 --estate 600", LineWords::Read},            // options after the classes
        {"--count Son=2 Son", LineWords::Read},
        {"--count=Son=2 Son=3", LineWords::Read},  // the positional count is typed last
        {"Son=3 --count Son=2", LineWords::Read},
        {"--count Son=1=2 --count Wife=", LineWords::Read},
        {"--count Wife=2 Husband", LineWords::Read},  // the checks judge this one
        {"Husband Husband Wife=", LineWords::Unusual},
        {"Son= Son=ab Son=-1 Son=\x7f", LineWords::Read},
        {"--json Father --json", LineWords::Read},
        {"--decimal-separator , Father", LineWords::Read},
        {"--decimal-separator=; Father --decimal-separator .", LineWords::Read},
        {"--decimal-separator \x7f Father", LineWords::Read},
        {"", LineWords::Blank},
        {" \t\r\x0b\x0c ", LineWords::Blank},
        // left to the parser
        {"--decimal-separator ,, Father", LineWords::Unusual},
        {"--decimal-separator= Father", LineWords::Unusual},
        {"--decimal-separator , --decimal-separator ,, Father", LineWords::Unusual},
        {"--estate", LineWords::Unusual},
        {"Father --estate", LineWords::Unusual},
        {"--estate -5 Father", LineWords::Unusual},
        {"--estate --json Father", LineWords::Unusual},
        {"--count Son", LineWords::Unusual},
        {"--count Father=1", LineWords::Unusual},
        {"--count Cousin=1", LineWords::Unusual},
        {"--count=Son", LineWords::Unusual},
        {"--count", LineWords::Unusual},
        {"--json=1 Father", LineWords::Unusual},
        {"--json= Father", LineWords::Unusual},
        {"--batch", LineWords::Unusual},
        {"--help Father", LineWords::Unusual},
        {"--Estate 600 Father", LineWords::Unusual},
        {"--bogus Father", LineWords::Unusual},
        {"-- Father", LineWords::Unusual},
        {"- Father", LineWords::Unusual},
        {"-e 600 Father", LineWords::Unusual},
        {"Cousin", LineWords::Unusual},
        {"son", LineWords::Unusual},
        {"=1", LineWords::Unusual},
        {"Father=1", LineWords::Unusual},
        {"Father=", LineWords::Unusual},
        {"Husband Wife", LineWords::Unusual},
        {"Wife=1 Husband", LineWords::Unusual},
        {"\"Father\"", LineWords::Unusual},
        {"Father \"\"", LineWords::Unusual},
        {"Son=\xd9\xa1", LineWords::Unusual},
        {"Son=2 \xff", LineWords::Unusual},
        {std::string("Son=\0 Father", 12), LineWords::Read},
        {std::string("Fa\0ther", 7), LineWords::Unusual},
    };
    CaseWordsReader reader;
    for (const auto& c : cases) {
        EXPECT_EQ(expectSameAsParser(reader, c.line), c.how) << c.line;
    }
}

// The line is looked at sixty-four bytes at a time: words across those places, words longer than
// them, and lines of more words than the short way keeps.
TEST(PlainWords, LongLinesReadAsTheParserReadsThem) {
    CaseWordsReader reader;
    for (std::size_t blanks = 40; blanks < 140; ++blanks) {
        const std::string line =
            std::string(blanks, blanks % 2 ? ' ' : '\t') +
            "--estate 600 Husband FullSister=2 Son=" + std::string(blanks % 7, '1');
        EXPECT_EQ(expectSameAsParser(reader, line), LineWords::Read) << blanks;
    }
    EXPECT_EQ(expectSameAsParser(reader, "--estate " + std::string(300, '7') + " Son=1"),
              LineWords::Read);
    std::string many = "--estate 600";
    for (int i = 0; i < 94; ++i) {
        many += i % 2 ? " Son=1" : " Son";
    }
    EXPECT_EQ(expectSameAsParser(reader, many), LineWords::Read);  // 96 words
    EXPECT_EQ(expectSameAsParser(reader, many + " Son"), LineWords::Unusual);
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
            // Near names: of the same length, first and last letters, one letter changed.
            for (const std::size_t at : {std::size_t{1}, name.size() / 2, name.size() - 2}) {
                std::string near = name;
                near[at] = near[at] == 'x' ? 'y' : 'x';
                list.push_back(near + (at == 1 ? "=1" : ""));
            }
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
                                 "--Estate",
                                 "--count=",
                                 "--count=Son",
                                 "Cousin",
                                 "son",
                                 "=",
                                 "=1",
                                 "\x7f",
                                 "\x01",
                                 "Son=\x01",
                                 "1e5",
                                 "\"Son=2\"",
                                 "\"a b\"",
                                 "\"\"",
                                 "\"\"\"",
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

TEST(PlainWords, RandomLinesReadAsTheParserReadsThem) {
    CaseWordsReader reader;
    std::mt19937 random(2024);
    std::size_t read = 0;
    constexpr std::size_t lines = 40'000;
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string line = randomLine(random, 8);
        if (expectSameAsParser(reader, line) == LineWords::Read) {
            ++read;
        }
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // Not a proof of anything unless many lines take the short way.
    EXPECT_GT(read, lines / 20);
}

// Lines like those of a batch of real cases: each takes the short way.
TEST(PlainWords, CommonLinesTakeTheShortWay) {
    CaseWordsReader reader;
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string line = random() % 2 ? "--estate " : "--estate=";
        line += std::to_string(random() % 10'000'000);
        bool spouse = false;
        for (const auto& row : heirCatalogue) {
            const bool isSpouse = row.kind == HeirKind::Husband || row.kind == HeirKind::Wife;
            if (random() % 4 != 0 || (isSpouse && spouse)) {
                continue;
            }
            spouse = spouse || isSpouse;
            if (row.hasCountBox() && random() % 5 == 0) {
                line += " --count ";
                line += row.name;
                line += "=2";
            }
            line += ' ';
            line += row.name;
            if (row.hasCountBox() && random() % 2 == 0) {
                line += '=' + std::to_string(1 + random() % 3);
            }
        }
        if (random() % 10 == 0) {
            line += " --decimal-separator ,";
        }
        EXPECT_EQ(expectSameAsParser(reader, line), LineWords::Read) << line;
    }
}

// Separators that put into the report characters JSON escapes, or that are not one byte.
const std::vector<std::string> separators{
    ".", ",", "\xd9\xab", "\t", "\"", "\\", "\x7f", "\x01", "\xe2\x80\xa8", "\xf0\x9f\x98\x80"};

std::vector<CaseInput> randomInputs(std::size_t count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<CaseInput> inputs(count);
    for (auto& input : inputs) {
        if (random() % 10 != 0) {
            input.estate = std::to_string(random() % 10'000'000);
        }
        for (const auto& row : heirCatalogue) {
            if (random() % 5 == 0) {
                input.present[row.kind] = true;
                if (row.hasCountBox()) {
                    input.count[row.kind] =
                        std::to_string(random() % 20 == 0 ? 0 : 1 + random() % 3);
                }
            }
        }
        if (input.present[HeirKind::Husband] && input.present[HeirKind::Wife]) {
            input.present[HeirKind::Wife] = random() % 4 == 0;  // a few fail their check
        }
    }
    return inputs;
}

void expectSameOutcome(const CaseOutcome& a, const CaseOutcome& b) {
    EXPECT_EQ(a.message, b.message);
    EXPECT_EQ(a.results.report, b.results.report);
    EXPECT_EQ(a.results.base, b.results.base);
    EXPECT_EQ(a.results.awl, b.results.awl);
    EXPECT_EQ(a.results.awlLabelsVisible, b.results.awlLabelsVisible);
}

// One outcome reused case after case, awl cases and failed checks among them, holds what a fresh
// results window holds after each; and the object made of the library's pieces is the library's
// object.
TEST(BatchOutcome, ReusedRecordAndPiecedJsonAreTheFreshOnesAndTheLibrarys) {
    JsonWriter json;
    CaseOutcome reused;
    std::size_t awl = 0;
    std::size_t failed = 0;
    for (const auto& separator : separators) {
        SCOPED_TRACE(separator);
        const NumberFormat format{separator};
        for (const auto& input : randomInputs(600, 11)) {
            calculateFresh(input, format, reused);
            const CaseOutcome fresh = calculateFresh(input, format);
            expectSameOutcome(reused, fresh);
            awl += fresh.results.awlLabelsVisible;
            failed += fresh.message.has_value();

            std::string pieced = "before ";
            json.appendOutcome(pieced, fresh);
            const std::string library(json.libraryOutcome(fresh));
            ASSERT_EQ(pieced, "before " + library);
            ASSERT_EQ(std::string(json.outcome(fresh)), library);
        }
    }
    EXPECT_GT(awl, 0u);
    EXPECT_GT(failed, 0u);
}

// Texts of every sort in the boxes: the pieced object is the library's, whatever the bytes.
TEST(BatchOutcome, PiecedJsonIsTheLibrarysForAnyText) {
    const std::vector<std::string> bits{"a",
                                        " ",
                                        "\r\n",
                                        "\r",
                                        "\n",
                                        "\t",
                                        "\"",
                                        "\\",
                                        "/",
                                        "\x7f",
                                        "\x01",
                                        "\x1f",
                                        "\xd8\xa8",  // a letter
                                        "\xc2\x80",
                                        "\xdf\xbf",
                                        "\xc0\x80",
                                        "\xc1\xbf",  // two bytes; overlong
                                        "\xe0\xa0\x80",
                                        "\xe0\x9f\xbf",
                                        "\xe1\x80\x80",
                                        "\xec\xbf\xbf",
                                        "\xed\x9f\xbf",
                                        "\xed\xa0\x80",
                                        "\xee\x80\x80",
                                        "\xef\xbf\xbf",
                                        "\xe2\x80\xa8",  // three bytes
                                        "\xf0\x90\x80\x80",
                                        "\xf0\x8f\xbf\xbf",
                                        "\xf4\x8f\xbf\xbf",
                                        "\xf4\x90\x80\x80",
                                        "\xf5\x80",
                                        "\x80",
                                        "\xbf",
                                        "\xd8",
                                        "\xe1\x80",
                                        "\xf0\x90\x80",
                                        "\xfe",
                                        "\xff",
                                        std::string(1, '\0')};
    std::mt19937 random(5);
    const auto text = [&] {
        std::string t;
        for (auto n = random() % 12; n > 0; --n) {
            t += bits[random() % bits.size()];
        }
        return t;
    };
    JsonWriter json;
    static constexpr std::string_view messages[] = {"أدخل رقماً", "a \" b"};
    for (int i = 0; i < 20'000; ++i) {
        CaseOutcome outcome;
        if (random() % 3 == 0) {
            outcome.message = messages[random() % 2];
        }
        outcome.results.report = random() % 2 ? "\r\n" + text() : text();
        outcome.results.base = text();
        outcome.results.awl = text();
        outcome.results.awlLabelsVisible = random() % 2;
        std::string pieced;
        json.appendOutcome(pieced, outcome);
        ASSERT_EQ(pieced, json.libraryOutcome(outcome)) << "outcome " << i;
    }
}

// The batch as it was first written: one line at a time, every line through the parser, a fresh
// outcome and the library writing each object whole. Each answer with the end of its line.
struct Answer {
    std::size_t lineEnd;  // where the line's end is in the input, or the input's size
    std::string text;     // the object and "\n"
};

std::vector<Answer> answersThroughTheLibrary(const std::string& input, const NumberFormat& format) {
    CaseWordsReader reader;
    JsonWriter json;
    std::vector<Answer> answers;
    std::size_t start = 0;
    while (start < input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        std::string line = input.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const QStringList words = batchLineWords(line);
        if (words.isEmpty()) {
            continue;
        }
        std::string text;
        auto read = reader.read(words);
        if (const auto* error = std::get_if<WordsError>(&read)) {
            text = json.error(error->message);
        } else if (const auto& request = std::get<CaseRequest>(read); request.batch) {
            text = json.error("'--batch': not a word of a batch line");
        } else if (request.help) {
            text = json.error("'--help': not a word of a batch line");
        } else {
            const CaseOutcome outcome = calculateFresh(
                request.input,
                request.decimalSeparator ? NumberFormat{*request.decimalSeparator} : format);
            text = json.libraryOutcome(outcome);
        }
        answers.push_back({end, text + '\n'});
    }
    return answers;
}

std::string batchThroughTheLibrary(const std::string& input, const NumberFormat& format) {
    std::string out;
    for (const auto& answer : answersThroughTheLibrary(input, format)) {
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

TEST(RunBatch, SameAnswersAsTheParserAndTheLibraryLineByLine) {
    std::vector<std::string> inputs{
        "",
        "\n",
        "--estate 600 Husband FullSister=2",
        "--estate 600 Husband FullSister=2\r",
        "\r\n\r\n--estate 600 Husband FullSister=2\n\n",
        std::string("--estate 60\0 Son\nCousin\0\n", 25),
        "--estate 600 Husband FullSister=2 --decimal-separator \"\t\"\n"
        "--estate 600 Husband FullSister=2 --decimal-separator \"\"\"\"\n"
        "--estate 600 Husband FullSister=2 --decimal-separator \\\n",
        // a line longer than any chunk, and one without a line end after it
        "--estate 600 " + std::string(200'000, 'x') + "\nFather Son=" + std::string(70'000, '1'),
        batchInput(1, 3000),
    };
    // Bytes of every sort, most of them those that split, group or end words and lines.
    std::mt19937 random(99);
    for (int i = 0; i < 4; ++i) {
        static constexpr char common[] = {' ', '\t', '\n', '\r',   '"',
                                          '=', '-',  'S',  '\xd9', '\xff'};
        std::string bytes(20'000, '\0');
        for (char& c : bytes) {
            c = random() % 2 ? common[random() % sizeof common] : static_cast<char>(random());
        }
        inputs.push_back(bytes);
    }
    for (const auto& separator : {".", ",", "\xd9\xab"}) {
        const NumberFormat format{separator};
        CaseWordsReader reader;
        for (const auto& input : inputs) {
            SCOPED_TRACE(input.substr(0, 80));
            std::istringstream in(input);
            std::ostringstream out;
            runBatch(in, out, reader, format);
            EXPECT_EQ(out.str(), batchThroughTheLibrary(input, format));
        }
    }
}

// Fed a few characters at a time, the batch gives the same answers, and whenever it waits for more
// input it has written out the answer of every whole line before it, and nothing more.
TEST(RunBatch, AnswersEveryWholeLineBeforeWaitingForMore) {
    const NumberFormat format;
    CaseWordsReader reader;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const std::string input = batchInput(seed + 100, 150);
        const auto answers = answersThroughTheLibrary(input, format);
        std::ostringstream out;
        TricklingInput trickle(input, seed, out);
        std::istream in(&trickle);
        runBatch(in, out, reader, format);
        ASSERT_EQ(out.str(), batchThroughTheLibrary(input, format));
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
