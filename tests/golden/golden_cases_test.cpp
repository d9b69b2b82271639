// The golden cases: every case of the files named on the command line is run through
// nasibar-report, and what the program prints is compared, byte for byte, with the lines the file
// holds under it. The form of the files is told at the top of classical_cases.txt.
//
//   nasibar_golden_tests PROGRAM [--school NAME] [--language CODE] FILE... ...
//
// A file named after "--school NAME" holds the worked cases of that school: each of its cases runs
// with "--school NAME" before its words, and none of them may name a school of its own. The files
// named before any "--school" run under the program's default school. Likewise a file named after
// "--language CODE" holds its cases in that language: each runs with "--language CODE" before its
// words, and each line it prints must carry the same numbers, in the same order, as the line the
// program prints for the case in Arabic: the same figures, the sentences of the language.
//
// The program is only ever run as a subprocess, with the case's words as its arguments and the
// C locale of UTF-8, so that the regional settings cannot change its decimal separator.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A file of golden cases, and the school and the language its cases run under ("" for the
// program's default).
struct GoldenFile {
    std::string path;
    std::string school;
    std::string language;
    bool operator==(const GoldenFile&) const = default;
};

std::string program;            // nasibar-report
std::vector<GoldenFile> files;  // the files of golden cases

// The mark written after a line that ends in a blank, so that an editor keeps the blank.
constexpr char endMark = '|';

// One case of a file: its words, and the lines nasibar-report prints for it.
struct GoldenCase {
    int line = 0;  // the line of the words in the file
    std::string words;
    std::vector<std::string> lines;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view withoutEndBlanks(std::string_view line) {
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

// The cases of a file. Blanks at the ends of its lines count for nothing (an editor may have
// taken them away, or left them); a line of the output that ends in `endMark` stands for the line
// without it.
std::vector<GoldenCase> readCases(const std::string& text) {
    std::vector<GoldenCase> cases;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool inBlock = false;
    while (std::getline(in, raw)) {
        ++number;
        std::string_view line = withoutEndBlanks(raw);
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.remove_prefix(3);  // a byte-order mark left by an editor
        }
        if (line.starts_with('#')) {
            continue;
        }
        if (line.empty()) {
            inBlock = false;
            continue;
        }
        if (!inBlock) {
            cases.push_back({number, std::string(line), {}});
            inBlock = true;
            continue;
        }
        if (line.ends_with(endMark)) {
            line.remove_suffix(1);
        }
        cases.back().lines.emplace_back(line);
    }
    return cases;
}

// The words of a case, split on blanks: nothing is quoted.
QStringList argumentsOf(std::string_view words) {
    QStringList arguments;
    std::size_t start = 0;
    while (start < words.size()) {
        if (isBlank(words[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < words.size() && !isBlank(words[end])) {
            ++end;
        }
        arguments.append(
            QString::fromUtf8(words.data() + start, static_cast<qsizetype>(end - start)));
        start = end;
    }
    return arguments;
}

// The files of the command line after the program, each with the school of the last "--school"
// and the language of the last "--language" before it; nullopt when a "--school" or a
// "--language" has no name after it or no file follows it.
std::optional<std::vector<GoldenFile>> filesOf(const std::vector<std::string>& words) {
    std::vector<GoldenFile> named;
    std::string school;
    std::string language;
    bool fileSinceSchool = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--school" || words[i] == "--language") {
            if (i + 1 == words.size()) {
                return std::nullopt;
            }
            (words[i] == "--school" ? school : language) = words[i + 1];
            ++i;
            fileSinceSchool = false;
        } else {
            named.push_back({words[i], school, language});
            fileSinceSchool = true;
        }
    }
    if (!fileSinceSchool) {
        return std::nullopt;
    }
    return named;
}

struct Printed {
    bool finished = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

Printed runProgram(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG") ||
            name == QLatin1String("LANGUAGE") || name == QLatin1String("LOCPATH")) {
            environment.remove(name);
        }
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program), arguments);
    Printed printed;
    if (!process.waitForStarted(10000)) {
        return printed;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return printed;
    }
    printed.finished = process.exitStatus() == QProcess::NormalExit;
    printed.exitCode = process.exitCode();
    printed.out = process.readAllStandardOutput().toStdString();
    printed.err = process.readAllStandardError().toStdString();
    return printed;
}

// The numbers of a line, in order: its runs of digits, with the separators between them.
std::vector<std::string> numbersOf(std::string_view line) {
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9') {
            continue;
        }
        std::size_t end = i;
        while (end < line.size() &&
               ((line[end] >= '0' && line[end] <= '9') ||
                ((line[end] == '.' || line[end] == ',') && end + 1 < line.size() &&
                 line[end + 1] >= '0' && line[end + 1] <= '9'))) {
            ++end;
        }
        numbers.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return numbers;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A line as the file writes it: with `endMark` after it when it ends in a blank or in the mark,
// or when it is empty.
std::string fileForm(const std::string& line) {
    if (line.empty() || isBlank(line.back()) || line.back() == endMark) {
        return line + endMark;
    }
    return line;
}

// A line for the diff: as the file writes it, the control characters shown by their codes.
std::string shown(const std::string& line) {
    std::string text;
    for (const char c : fileForm(line)) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
            text += code;
        } else {
            text += c;
        }
    }
    return text;
}

// The lines of both sides, those of the file marked "-", those printed "+" and the common ones
// with two blanks, along the longest run of lines they share.
std::string diff(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const std::size_t n = expected.size();
    const std::size_t m = actual.size();
    // common[i][j]: the longest run shared by expected[i..] and actual[j..].
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::string text;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            text += "  " + shown(expected[i]) + '\n';
            ++i;
            ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            text += "- " + shown(expected[i++]) + '\n';
        } else {
            text += "+ " + shown(actual[j++]) + '\n';
        }
    }
    return text;
}

void checkCase(const GoldenFile& file, const GoldenCase& golden) {
    const char* path = file.path.c_str();
    QStringList arguments = argumentsOf(golden.words);
    std::string where = "the case \"" + golden.words + "\"";
    if (!file.school.empty()) {
        where += " under --school " + file.school;
        if (arguments.contains(QStringLiteral("--school"))) {
            ADD_FAILURE_AT(path, golden.line)
                << where << ": the case names a school of its own, but its file's school is given"
                << " on the command line";
            return;
        }
        arguments.prepend(QString::fromStdString(file.school));
        arguments.prepend(QStringLiteral("--school"));
    }
    const QStringList inArabic = arguments;
    if (!file.language.empty()) {
        where += " in --language " + file.language;
        arguments.prepend(QString::fromStdString(file.language));
        arguments.prepend(QStringLiteral("--language"));
    }
    const Printed printed = runProgram(arguments);
    if (!printed.finished) {
        ADD_FAILURE_AT(path, golden.line)
            << where << ": nasibar-report (" << program << ") did not run to its end";
        return;
    }
    if (!printed.err.empty()) {
        ADD_FAILURE_AT(path, golden.line)
            << where << ": nasibar-report refused the words (exit status " << printed.exitCode
            << "):\n"
            << printed.err;
        return;
    }
    const std::string expected = joined(golden.lines);
    if (printed.out != expected) {
        std::string lines;
        for (const std::string& line : linesOf(printed.out)) {
            lines += fileForm(line) + '\n';
        }
        ADD_FAILURE_AT(path, golden.line)
            << where << ": nasibar-report printed other lines than the file holds.\n"
            << "The lines of the file (-) and those printed (+); a " << endMark
            << " marks the end of a line that ends in a blank:\n"
            << diff(golden.lines, linesOf(printed.out))
            << (!printed.out.empty() && !printed.out.ends_with('\n')
                    ? "(the last line printed has no line break)\n"
                    : "")
            << "What it printed, as the file writes it:\n"
            << golden.words << '\n'
            << lines;
        return;
    }
    const bool failedCheck = !golden.lines.empty() && golden.lines.back().starts_with("message: ");
    EXPECT_EQ(printed.exitCode, failedCheck ? 1 : 0)
        << file.path << ":" << golden.line << ": " << where << ": the exit status";
    if (!file.language.empty()) {
        const std::vector<std::string> arabic = linesOf(runProgram(inArabic).out);
        const std::vector<std::string> translated = linesOf(printed.out);
        EXPECT_EQ(translated.size(), arabic.size())
            << file.path << ":" << golden.line << ": " << where << ": the number of lines";
        for (std::size_t i = 0; i < std::min(arabic.size(), translated.size()); ++i) {
            EXPECT_EQ(numbersOf(translated[i]), numbersOf(arabic[i]))
                << file.path << ":" << golden.line << ": " << where << ": the line\n  "
                << translated[i] << "\nhas other figures than the Arabic one\n  " << arabic[i];
        }
    }
}

TEST(GoldenCases, NasibarReportPrintsExactlyTheLinesOfEachCase) {
    ASSERT_FALSE(files.empty()) << "no file of golden cases given";
    for (const GoldenFile& file : files) {
        std::ifstream in(file.path, std::ios::binary);
        ASSERT_TRUE(in.good()) << "cannot read " << file.path;
        std::ostringstream text;
        text << in.rdbuf();
        const std::vector<GoldenCase> cases = readCases(text.str());
        EXPECT_FALSE(cases.empty()) << file.path << " holds no case";
        for (const GoldenCase& golden : cases) {
            checkCase(file, golden);
        }
    }
}

// The reading of the file itself: the marks, the blanks at the ends of lines, the comments and
// the blocks, whatever an editor did to them.
TEST(GoldenFileForm, BlanksAtTheEndsOfLinesAndTheMarks) {
    const std::string text =
        "\xEF\xBB\xBF# a comment\n"
        "--estate 600 Husband   \r\n"
        "first line\t\n"
        "# a comment inside a block\n"
        "base: |\n"
        "awl: |   \n"
        "|\n"
        "ends in a mark||\n"
        "\n\n"
        "Father\n"
        "message: x";
    const std::vector<GoldenCase> cases = readCases(text);
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].line, 2);
    EXPECT_EQ(cases[0].words, "--estate 600 Husband");
    EXPECT_EQ(cases[0].lines,
              (std::vector<std::string>{"first line", "base: ", "awl: ", "", "ends in a mark|"}));
    EXPECT_EQ(cases[1].line, 11);
    EXPECT_EQ(cases[1].words, "Father");
    EXPECT_EQ(cases[1].lines, std::vector<std::string>{"message: x"});
    for (const std::string& line : cases[0].lines) {
        EXPECT_EQ(readCases("case\n" + fileForm(line) + "\n")[0].lines,
                  std::vector<std::string>{line});
    }
    EXPECT_EQ(argumentsOf("  --estate  600\tHusband "),
              (QStringList{"--estate", "600", "Husband"}));
}

// The command line: each file runs under the school named last before it.
TEST(GoldenFileForm, EachFileTakesTheSchoolNamedBeforeIt) {
    using Files = std::vector<GoldenFile>;
    EXPECT_EQ(
        filesOf({"a.txt", "--school", "maliki", "b.txt", "c.txt", "--school", "hanbali", "d.txt"}),
        (Files{{"a.txt", "", ""},
               {"b.txt", "maliki", ""},
               {"c.txt", "maliki", ""},
               {"d.txt", "hanbali", ""}}));
    EXPECT_EQ(filesOf({"--language", "en", "a.txt", "--school", "maliki", "b.txt"}),
              (Files{{"a.txt", "", "en"}, {"b.txt", "maliki", "en"}}));
    EXPECT_EQ(filesOf({"a.txt", "--school"}), std::nullopt);
    EXPECT_EQ(filesOf({"a.txt", "--school", "maliki"}), std::nullopt);
    EXPECT_EQ(filesOf({"a.txt", "--language"}), std::nullopt);
    EXPECT_EQ(numbersOf("To the wife ---> ( 3.5) shares ---> 12.5% ---> 1,500.25 dinars (1/8)"),
              (std::vector<std::string>{"3.5", "12.5", "1,500.25", "1", "8"}));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // QProcess wants one
    ::testing::InitGoogleTest(&argc, argv);
    const std::optional<std::vector<GoldenFile>> named =
        argc < 3 ? std::nullopt : filesOf(std::vector<std::string>(argv + 2, argv + argc));
    if (!named || named->empty()) {
        std::fprintf(stderr, "usage: %s NASIBAR_REPORT [--school NAME] [--language CODE] FILE...\n",
                     argv[0]);
        return 2;
    }
    program = argv[1];
    files = *named;
    return RUN_ALL_TESTS();
}
