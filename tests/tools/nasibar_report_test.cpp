// nasibar-report as its callers see it: the argument forms, the errors and their exit status, the
// JSON and readable output, the failed check, the batch mode, the school and the decimal
// separator.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with `arguments` and `input` on its standard input, under the C locale unless
// `environment` says otherwise.
Finished run(const QStringList& arguments, const std::string& input = {},
             const QStringList& environment = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE", "LOCPATH"}) {
        env.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : environment) {
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(NASIBAR_REPORT_PROGRAM), arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "nasibar-report did not start";
        return {};
    }
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        ADD_FAILURE() << "nasibar-report did not finish";
        return {};
    }
    Finished result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

QStringList words(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list.append(QString::fromUtf8(item));
    }
    return list;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return result;
}

std::vector<std::string> keys(const Json& object) {
    std::vector<std::string> names;
    for (const auto& item : object.items()) {
        names.push_back(item.key());
    }
    return names;
}

const std::vector<std::string> outcomeKeys{"message",          "report", "base",    "awl",
                                           "awlLabelsVisible", "notice", "school",  "shares",
                                           "treasury",         "radd",   "reasons", "working"};

// The shares object, its keys in any order.
nlohmann::json sharesOf(const Json& object) {
    return nlohmann::json::parse(object["shares"].dump());
}

// A husband and two full sisters, estate 600: the awl case of the typical example, every share
// its part of the increased total of 7. The amounts are the exact parts to the fils, 257.142857…
// and 342.857142…, the fils left over going to the husband, whose fraction left is the larger.
std::string husbandLine(const std::string& separator = ".") {
    return "للزوج: النصف فرضاً ---> ( 3)أسهم ---> 42" + separator + "857% بالمائة--->257" +
           separator + "143دينار";
}
std::string sistersLine(const std::string& separator) {
    return "للأخوات الشقيقات: الثلثان فرضاً ---> ( 4)أسهم ---> 57" + separator +
           "142% بالمائة--->342" + separator + "857دينار";
}
std::string typicalReport(const std::string& separator = ".") {
    return "\r\n" + husbandLine(separator) + "\r\n" + sistersLine(separator);
}
const std::string typicalAwl = " وعالت إلى  7";

void expectTypical(const Json& object, const std::string& separator = ".") {
    EXPECT_EQ(keys(object), outcomeKeys);
    EXPECT_TRUE(object["message"].is_null());
    EXPECT_EQ(object["report"], typicalReport(separator));
    EXPECT_EQ(object["base"], "6");
    EXPECT_EQ(object["awl"], true);
    EXPECT_EQ(object["awlLabelsVisible"], true);
    EXPECT_EQ(object["notice"], typicalAwl);
    EXPECT_EQ(object["school"], "hanafi");
    EXPECT_EQ(sharesOf(object), nlohmann::json::parse(R"({"Husband":"3/7","FullSister":"4/7"})"));
    EXPECT_EQ(object["treasury"], "0");
    EXPECT_EQ(object["radd"], false);
    EXPECT_EQ(keys(object["reasons"]), (std::vector<std::string>{"FullSister", "Husband"}));
    EXPECT_EQ(object["working"]["base"], 6);
    EXPECT_EQ(object["working"]["total"], 7);
}

// What a freshly started program shows after the check that failed with `message`.
void expectFailedCheck(const Json& object, const std::string& message) {
    EXPECT_EQ(keys(object), outcomeKeys);
    EXPECT_EQ(object["message"], message);
    EXPECT_EQ(object["report"], "");
    EXPECT_EQ(object["base"], "");
    EXPECT_EQ(object["awl"], false);
    EXPECT_EQ(object["awlLabelsVisible"], false);
    EXPECT_EQ(object["notice"], " ");
    EXPECT_EQ(object["school"], "hanafi");
    EXPECT_EQ(object["shares"], Json::object());
    EXPECT_EQ(object["treasury"], "0");
    EXPECT_EQ(object["radd"], false);
    EXPECT_EQ(object["reasons"], Json::object());
    EXPECT_TRUE(object["working"].is_null());
}

TEST(NasibarReport, TypicalCaseAsJson) {
    const Finished r = run(words({"--json", "--estate", "600", "Husband", "FullSister=2"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(lines(r.out).size(), 1u);
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_NE(r.out.find(husbandLine()), std::string::npos) << "Arabic is written unescaped";
    const Json object = Json::parse(r.out);
    expectTypical(object);
    EXPECT_TRUE(object["report"].is_string() && object["base"].is_string() &&
                object["awl"].is_boolean() && object["awlLabelsVisible"].is_boolean() &&
                object["notice"].is_string() && object["school"].is_string() &&
                object["shares"].is_object() && object["treasury"].is_string() &&
                object["radd"].is_boolean() && object["reasons"].is_object() &&
                object["working"].is_object());
}

TEST(NasibarReport, TypicalCaseReadable) {
    const Finished r = run(words({"--estate", "600", "Husband", "FullSister=2"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, husbandLine() + "\n" + sistersLine(".") + "\nbase: 6\nawl: " + typicalAwl +
                         "\nawl labels: shown\n");
}

// The return of a surplus in the readable form: its notice in the awl box's line, and the shares
// of the corrected total.
TEST(NasibarReport, ReturnReadable) {
    const Finished r = run(words({"--estate", "1000", "Wife=1", "Mother", "Daughter=2"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "للزوجة: الثمن فرضاً ---> ( 5)أسهم ---> 12.5% بالمائة--->125دينار\n"
              "للأم: السدس فرضاً ورداً ---> ( 7)أسهم ---> 17.5% بالمائة--->175دينار\n"
              "للبنات: الثلثان فرضاً ورداً ---> ( 28)أسهم ---> 70% بالمائة--->700دينار\n"
              "base: 24\nawl:  ورُدّت فصحّت من  40\nawl labels: hidden\n");
}

// Every form of the words that gives the typical case.
TEST(NasibarReport, ArgumentFormsOfOneCase) {
    const std::vector<QStringList> forms{
        words({"--json", "--estate=600", "Husband", "FullSister=2"}),
        words({"FullSister=2", "--json", "Husband", "--estate", "600"}),
        words({"--json", "--estate", "600", "--count", "FullSister=2", "FullSister", "Husband"}),
        words({"--json", "--count=FullSister=2", "Husband", "FullSister", "--estate", "600"}),
        // a positional count is typed after every --count, so it is the one that stays
        words({"--json", "--estate", "600", "--count", "FullSister=ab", "Husband", "FullSister=2"}),
        words({"--json", "--estate", "1", "--estate", "600", "Husband", "Husband", "FullSister=2"}),
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.join(u' ').toStdString());
        const Finished r = run(form);
        EXPECT_EQ(r.exitCode, 0);
        expectTypical(Json::parse(r.out));
    }
}

// The texts reach the checks as given; each failure leaves the boxes of a fresh program.
TEST(NasibarReport, FailedChecks) {
    struct Case {
        QStringList words;
        std::string message;
    };
    const std::vector<Case> cases{
        {words({}), " لم تقم باختيار أي شيء"},
        {words({"--estate", "600"}), " لم تقم باختيار أي شيء"},
        {words({"--count", "Son=2", "--estate", "600"}), "ضع إشارة في الصندوق"},
        {words({"--count", "Wife=2", "Husband", "--estate", "600"}), "ضع إشارة في الصندوق"},
        {words({"Son", "--estate", "600"}), "أدخل رقماً"},
        {words({"Son=", "--estate", "600"}), "أدخل رقماً"},
        {words({"Father"}), "أدخل مقدار التركة"},
        {words({"Father", "--estate", ""}), "أدخل مقدار التركة"},
        {words({"Son=ab", "--estate", "600"}), "أدخل رقماً صحيحاً"},
        {words({"Son=2", "--estate", "6 00"}), "أدخل رقماً صحيحاً"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        QStringList json = c.words;
        json.prepend(QStringLiteral("--json"));
        const Finished asJson = run(json);
        EXPECT_EQ(asJson.exitCode, 1);
        EXPECT_EQ(asJson.err, "");
        expectFailedCheck(Json::parse(asJson.out), c.message);

        const Finished readable = run(c.words);
        EXPECT_EQ(readable.exitCode, 1);
        EXPECT_EQ(readable.out, "message: " + c.message + "\n");
    }
}

// A malformed word: nothing on standard output, one line on standard error naming it, status 2.
TEST(NasibarReport, MalformedWords) {
    struct Case {
        QStringList words;
        std::string named;
    };
    const std::vector<Case> cases{
        {words({"--estate", "600", "Cousin"}), "'Cousin'"},
        {words({"--estate", "600", "Son=2", "son=2"}), "'son=2'"},
        {words({"--json", "--count", "Uncle=1", "Father"}), "Uncle=1"},
        {words({"Father=1", "--estate", "600"}), "'Father=1'"},
        {words({"Father=", "--estate", "600"}), "'Father='"},
        {words({"--count", "Husband=1", "Husband"}), "Husband=1"},
        {words({"Husband", "Wife=1", "--estate", "600"}), "'Wife=1'"},
        {words({"Wife=1", "--json", "Husband"}), "'Husband'"},
        {words({"--count", "Son", "Son=2"}), "'--count Son'"},
        {words({"Father", "--estate"}), "'--estate'"},
        {words({"Father", "--bogus"}), "bogus"},
        {words({"Father", "--json=yes"}), "--json"},
        {words({"Father", "--decimal-separator", ",,"}), ",,"},
        {words({"Father", "--decimal-separator", ""}), "--decimal-separator"},
        {words({"--batch", "Father"}), "--batch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        const Finished r = run(c.words);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
}

// Each word is read as text on its own: a byte-order mark at its start is dropped (and a byte that
// belongs to no UTF-8 character becomes U+FFFD; QProcess cannot pass such bytes).
TEST(NasibarReport, WordsReadAsText) {
    const Finished r = run(words({"--json", "\xef\xbb\xbf--estate", "600", "Husband",
                                  "\xef\xbb\xbf"
                                  "FullSister=2"}));
    EXPECT_EQ(r.exitCode, 0);
    expectTypical(Json::parse(r.out));
}

TEST(NasibarReport, HelpPrintsTheUsage) {
    const Finished r = run(words({"--help"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Usage: nasibar-report"), std::string::npos);
    EXPECT_NE(r.out.find("PaternalUnclesSon"), std::string::npos);
}

TEST(NasibarReport, Batch) {
    const std::string input =
        "--estate 600 Husband FullSister=2\n"
        "\n"
        "   \t \n"
        "--estate 8000 Wife=1 Son=1\n"  // after an awl case: a fresh record and fresh labels
        "--estate 600 Husband Cousin\n"
        "--estate \"600\" \"Husband\" \"FullSister=2\"\r\n"
        "Father\n"
        "Husband Wife=1\n"
        "--estate 600 Husband FullSister=2 --decimal-separator ,\n"
        "--json --estate 600 Husband FullSister=2\n"
        "--batch\n"
        "--estate 600 Husband FullSister=2";  // the last line needs no line end
    const Finished r = run(words({"--batch"}), input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 10u) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    std::vector<Json> objects;
    for (const auto& line : out) {
        objects.push_back(Json::parse(line));
    }

    expectTypical(objects[0]);

    EXPECT_EQ(keys(objects[1]), outcomeKeys);
    EXPECT_TRUE(objects[1]["message"].is_null());
    EXPECT_TRUE(objects[1]["report"].get<std::string>().starts_with("\r\n"));
    EXPECT_EQ(objects[1]["report"].get<std::string>().find(husbandLine()), std::string::npos);
    EXPECT_EQ(objects[1]["base"], "8");
    EXPECT_EQ(objects[1]["awl"], false);
    EXPECT_EQ(objects[1]["awlLabelsVisible"], false);
    EXPECT_EQ(objects[1]["notice"], "");

    for (std::size_t i : {2u, 5u, 8u}) {
        SCOPED_TRACE(out[i]);
        EXPECT_EQ(keys(objects[i]), std::vector<std::string>{"error"});
        EXPECT_TRUE(objects[i]["error"].is_string());
    }
    EXPECT_NE(objects[2]["error"].get<std::string>().find("Cousin"), std::string::npos);
    EXPECT_NE(objects[5]["error"].get<std::string>().find("Wife=1"), std::string::npos);
    EXPECT_NE(objects[8]["error"].get<std::string>().find("--batch"), std::string::npos);

    expectTypical(objects[3]);  // quoted words and a CR LF line end
    expectFailedCheck(objects[4], "أدخل مقدار التركة");
    expectTypical(objects[6], ",");
    expectTypical(objects[7]);
    expectTypical(objects[9]);
}

TEST(NasibarReport, BatchTakesTheSeparatorOfItsCommandLine) {
    const Finished r = run(words({"--batch", "--decimal-separator", ","}),
                           "--estate 600 Husband FullSister=2\n"
                           "--estate 600 Husband FullSister=2 --decimal-separator .\n");
    EXPECT_EQ(r.exitCode, 0);
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    expectTypical(Json::parse(out[0]), ",");
    expectTypical(Json::parse(out[1]), ".");
}

// A caller may keep the program running and ask one case at a time: each answer comes out while
// the input is still open.
TEST(NasibarReport, BatchAnswersEachLineAsItComes) {
    QProcess process;
    process.start(QStringLiteral(NASIBAR_REPORT_PROGRAM), {QStringLiteral("--batch")});
    ASSERT_TRUE(process.waitForStarted(10000));
    for (int i = 0; i < 2; ++i) {
        process.write("--estate 600 Husband FullSister=2\n");
        QByteArray answer;
        while (!answer.endsWith('\n') && process.waitForReadyRead(10000)) {
            answer += process.readAll();
        }
        ASSERT_TRUE(answer.endsWith('\n')) << "no answer while the input is open";
        expectTypical(Json::parse(answer.toStdString()));
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

// --school NAME, in either form, decides the positions where the schools differ and names the
// school in the JSON; without it the school is hanafi. The grandfather beside a full brother: the
// Hanafi school lets him exclude the brother, the other three share by halves.
TEST(NasibarReport, SchoolOption) {
    const QStringList grandfather =
        words({"--json", "--estate", "1200", "Grandfather", "FullBrother=1"});
    const Finished plain = run(grandfather);
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(Json::parse(plain.out)["school"], "hanafi");
    for (const char* school : {"hanafi", "maliki", "shafii", "hanbali"}) {
        SCOPED_TRACE(school);
        const QString name = QString::fromLatin1(school);
        const Finished r = run(grandfather + QStringList{QStringLiteral("--school"), name});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const Json object = Json::parse(r.out);
        EXPECT_EQ(keys(object), outcomeKeys);
        EXPECT_EQ(object["school"], school);
        EXPECT_EQ(sharesOf(object),
                  nlohmann::json::parse(std::string_view(school) == "hanafi"
                                            ? R"({"Grandfather":"1","FullBrother":"0"})"
                                            : R"({"Grandfather":"1/2","FullBrother":"1/2"})"));
        EXPECT_EQ(run(QStringList{"--school=" + name} + grandfather).out, r.out);
        if (name == u"hanafi") {
            EXPECT_EQ(r.out, plain.out);
        }
    }
}

// A school the program does not know, or none after --school: the exact message, status 2.
TEST(NasibarReport, MalformedSchool) {
    const std::string unknown = "': unknown school (one of hanafi, maliki, shafii, hanbali)\n";
    struct Case {
        QStringList words;
        std::string err;
    };
    const std::vector<Case> cases{
        {words({"--estate", "600", "Father", "--school", "Hanafi"}),
         "nasibar-report: '--school Hanafi" + unknown},
        {words({"--school", "hanafiyya", "--json", "Father"}),
         "nasibar-report: '--school hanafiyya" + unknown},
        {words({"--school=", "Father"}), "nasibar-report: '--school " + unknown},
        {words({"--school", "", "Father"}), "nasibar-report: '--school " + unknown},
        {words({"--batch", "--school", "bogus"}), "nasibar-report: '--school bogus" + unknown},
        {words({"Father", "--school"}), "nasibar-report: Missing value after '--school'.\n"},
        {words({"--batch", "--school"}), "nasibar-report: Missing value after '--school'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        const Finished r = run(c.words);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

// A language the program does not know: the exact message, status 2; the known ones change the
// texts and keep the figures and the JSON's keys.
TEST(NasibarReport, Languages) {
    const std::string unknown = "': unknown language (one of ar, en, fr)\n";
    for (const auto& [given, err] : std::vector<std::pair<QStringList, std::string>>{
             {words({"--language", "de", "Father"}), "nasibar-report: '--language de" + unknown},
             {words({"--batch", "--language=arabic"}),
              "nasibar-report: '--language arabic" + unknown},
             {words({"Father", "--language"}),
              "nasibar-report: Missing value after '--language'.\n"},
         }) {
        SCOPED_TRACE(given.join(u' ').toStdString());
        const Finished r = run(given);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, err);
    }
    const QStringList wife = words({"--json", "--estate", "800", "Wife=1", "Son=1"});
    const Finished arabic = run(wife);
    const Finished english = run(QStringList(wife) << "--language" << "en");
    const Finished french = run(QStringList(wife) << "--language" << "fr");
    EXPECT_EQ(run(QStringList(wife) << "--language" << "ar").out, arabic.out);
    EXPECT_NE(english.out.find(R"("report":"\r\nTo the wife: one eighth as a fixed share)"),
              std::string::npos)
        << english.out;
    EXPECT_NE(french.out.find(R"("report":"\r\nÀ l'épouse)"), std::string::npos) << french.out;
    EXPECT_NE(french.out.find("le huitième à titre de part fixe"), std::string::npos) << french.out;
    for (const std::string& key : {R"("shares":{"Son":"7/8","Wife":"1/8"})", R"("reasons":{"Son")"}) {
        EXPECT_NE(arabic.out.find(key), std::string::npos) << key;
        EXPECT_NE(english.out.find(key), std::string::npos) << key;
        EXPECT_NE(french.out.find(key), std::string::npos) << key;
    }
    // A message in the language too.
    EXPECT_EQ(run(words({"Father", "--language", "en"})).out, "message: Enter the amount of the estate\n");
}

// The batch's --school is the school of every line that names none; a line's own --school wins.
TEST(NasibarReport, BatchTakesTheSchoolOfItsCommandLine) {
    const std::string input =
        "--estate 1200 Grandfather FullBrother=1\n"
        "--school hanafi --estate 1200 Grandfather FullBrother=1\n"
        "--estate 1800 Husband Mother MaternalBrother=2 FullBrother=1 --school=shafii\n"
        "--estate 1800 Husband Mother MaternalBrother=2 FullBrother=1\n"
        "--school bogus Father\n";
    for (const char* school : {"", "hanbali"}) {
        SCOPED_TRACE(school);
        QStringList arguments = words({"--batch"});
        if (*school != '\0') {
            arguments += words({"--school", school});
        }
        const Finished r = run(arguments, input);
        EXPECT_EQ(r.exitCode, 0);
        const auto out = lines(r.out);
        ASSERT_EQ(out.size(), 5u) << r.out;
        const std::string batchSchool = *school != '\0' ? school : "hanafi";
        const Json first = Json::parse(out[0]);
        const Json second = Json::parse(out[1]);
        const Json third = Json::parse(out[2]);
        const Json fourth = Json::parse(out[3]);
        EXPECT_EQ(first["school"], batchSchool);
        EXPECT_EQ(sharesOf(first)["FullBrother"], batchSchool == "hanafi" ? "0" : "1/2");
        EXPECT_EQ(second["school"], "hanafi");
        EXPECT_EQ(sharesOf(second)["FullBrother"], "0");
        EXPECT_EQ(third["school"], "shafii");
        EXPECT_EQ(sharesOf(third)["FullBrother"], "1/9");
        EXPECT_EQ(third["notice"], " وصحّت من  18");
        EXPECT_EQ(fourth["school"], batchSchool);
        EXPECT_EQ(sharesOf(fourth)["FullBrother"], "0");  // neither Hanafi nor Hanbali shares
        EXPECT_EQ(out[4], R"j({"error":"'--school bogus': unknown school )j"
                          R"j((one of hanafi, maliki, shafii, hanbali)"})j");
    }
}

TEST(NasibarReport, DecimalSeparatorOption) {
    for (const std::string separator : {",", "٫", "."}) {
        SCOPED_TRACE(separator);
        const Finished r = run(
            words({"--json", "--estate", "600", "Husband", "FullSister=2", "--decimal-separator"}) +
            QStringList{QString::fromStdString(separator)});
        EXPECT_EQ(r.exitCode, 0);
        expectTypical(Json::parse(r.out), separator);
    }
}

// The regional settings give the separator unless --decimal-separator overrides it. A German
// locale is compiled into a private folder; without the locale sources the test is skipped.
TEST(NasibarReport, DecimalSeparatorOfTheRegionalSettings) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), folder.filePath(QStringLiteral("de_DE.UTF-8"))});
    if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit ||
        localedef.exitCode() != 0) {
        GTEST_SKIP() << "no German locale could be compiled";
    }
    const QStringList german{"LOCPATH=" + folder.path(), QStringLiteral("LC_NUMERIC=de_DE.UTF-8")};
    const QStringList typical = words({"--json", "--estate", "600", "Husband", "FullSister=2"});

    expectTypical(Json::parse(run(typical, {}, german).out), ",");
    expectTypical(Json::parse(run(typical + words({"--decimal-separator", "."}), {}, german).out),
                  ".");
    const Finished batch = run(words({"--batch"}), "--estate 600 Husband FullSister=2\n", german);
    expectTypical(Json::parse(batch.out), ",");
}

// --pdf FILE writes the case's printed document beside the usual output; a case that fails a check
// has none, and a file that cannot be written is an error of its own. Its content is read back by
// the document's own tests.
TEST(NasibarReport, PdfOfOneCase) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("typical.pdf"));
    const QStringList typical = words({"--estate", "600", "Husband", "FullSister=2"});
    const QStringList runtime{"XDG_RUNTIME_DIR=" + folder.path()};

    const Finished written = run(typical + QStringList{QStringLiteral("--pdf"), pdf}, {}, runtime);
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, run(typical).out) << "the readable output stays as it is";
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

    const QString none = folder.filePath(QStringLiteral("none.pdf"));
    const Finished failed = run(words({"Husband", "--pdf"}) + QStringList{none}, {}, runtime);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, "message: أدخل مقدار التركة\n");
    EXPECT_FALSE(QFile::exists(none));

    const Finished unwritable =
        run(typical + words({"--pdf", "/nonexistent-folder/typical.pdf"}), {}, runtime);
    EXPECT_EQ(unwritable.exitCode, 3);
    EXPECT_NE(unwritable.err.find("could not be written"), std::string::npos) << unwritable.err;

    const Finished batch = run(words({"--batch", "--pdf", "x.pdf"}), "");
    EXPECT_EQ(batch.exitCode, 2);
    const Finished line = run(words({"--batch"}), "--estate 600 Husband --pdf x.pdf\n");
    EXPECT_EQ(Json::parse(line.out)["error"], "'--pdf': not a word of a batch line");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // QProcess wants one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
