// The sweep's reading of a report: a line the calculation would never write must not pass as a
// well-formed one, or the sweep would miss the fault that wrote it.
#include "tools/sweep/report_lines.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include "report/report.h"

namespace nasibar::sweep {
namespace {

using K = HeirKind;

// None of these texts is the beginning of another, so the start of a line fits one of them at
// most.
constexpr std::string_view husband = "للزوج: النصف فرضاً";
constexpr std::string_view father = "للأب: الباقي تعصيباً";
constexpr std::string_view sonsDaughter = "لبنت الابن السدس فرضاً";
constexpr std::string_view daughter = "للبنت: النصف فرضاً";

// Four classes get a verdict and the others are left as a new CaseState has them. The test of a
// class without a verdict depends on the wife being among those others.
CaseState verdicts() {
    CaseState state;
    state.heir(K::Husband).verdict = husband;
    state.heir(K::Father).verdict = father;
    state.heir(K::SonsDaughter).verdict = sonsDaughter;
    state.heir(K::Daughter).verdict = daughter;
    return state;
}

// The line break goes before the line, not after it, so a report put together from these pieces
// starts with the empty first line that readReport looks for.
std::string line(std::string_view verdict, std::string_view rest) {
    return "\r\n" + std::string(verdict) + std::string(rest);
}

TEST(ReportLines, EveryLineFormIsReadWithItsClassAndNumbers) {
    const CaseState state = verdicts();
    // Three forms are mixed here. The father's arrow follows his verdict without a blank, the
    // son's daughter has a second arrow joined to her percentage, and the others have the common
    // form. The numbers are whole, decimal and with exponents of both signs.
    const std::string report =
        line(husband, " ---> ( 3)أسهم ---> 50% بالمائة--->500دينار") +
        line(father, "---> ( 1)أسهم ---> 16.666% بالمائة--->166.66دينار") +
        line(daughter, " ---> ( 3)أسهم ---> 50% بالمائة--->500دينار") +
        line(sonsDaughter, " ---> ( 0.333)أسهم ---> --->1E-05% بالمائة--->1.5E+15دينار") +
        line(husband, "");
    ReportLines lines;
    readReport(report, state, lines);

    ASSERT_TRUE(lines.firstLineEmpty);
    // The empty text before the first line break is told by firstLineEmpty and not counted, so
    // five line breaks give five lines. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size, 5u);
    // The order matters: it has to be the one in which the report goes through the classes, since
    // a class that comes after its turn is not recognised.
    const K kinds[] = {K::Husband, K::Father, K::Daughter, K::SonsDaughter};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lines.lines[i].hasClass);
        EXPECT_EQ(lines.lines[i].kind, kinds[i]);
        EXPECT_TRUE(lines.lines[i].numbersRead);
        EXPECT_EQ(lines.lines[i].fault, FormFault::None);
    }
    // The lines follow the report's order of the classes: a second line of the husband's at the
    // end is no class's.
    EXPECT_FALSE(lines.lines[4].hasClass);
    EXPECT_EQ(lines.lines[4].fault, FormFault::NoClass);

    EXPECT_EQ(lines.lines[0].shares, 3.0);
    EXPECT_EQ(lines.lines[0].percentage, 50.0);
    EXPECT_EQ(lines.lines[0].amount, 500.0);
    // The texts are kept beside the values, without the bracket, the padding blank or the percent
    // sign around them.
    EXPECT_EQ(lines.lines[1].sharesText, "1");
    EXPECT_EQ(lines.lines[1].percentageText, "16.666");
    EXPECT_EQ(lines.lines[1].amountText, "166.66");
    // 16.666 has no exact double, so these comparisons allow the last few bits to differ, while
    // whole numbers such as 500 are compared exactly.
    EXPECT_DOUBLE_EQ(lines.lines[1].percentage, 16.666);
    EXPECT_DOUBLE_EQ(lines.lines[1].amount, 166.66);
    EXPECT_TRUE(lines.lines[2].hasAmount);
    EXPECT_EQ(lines.lines[2].percentage, 50.0);
    EXPECT_DOUBLE_EQ(lines.lines[3].shares, 0.333);
    EXPECT_DOUBLE_EQ(lines.lines[3].percentage, 1e-5);
    EXPECT_DOUBLE_EQ(lines.lines[3].amount, 1.5e15);
}

// A bare verdict is a sound line, told apart by withNumbers. With one blank after it, the line
// fits neither the bare form nor the start of the numbers, and it then belongs to no class at all.
TEST(ReportLines, AVerdictAloneHasNoNumbers) {
    const CaseState state = verdicts();
    ReportLines lines;
    readReport(line(husband, "") + line(father, " "), state, lines);
    ASSERT_EQ(lines.size, 2u);
    EXPECT_TRUE(lines.lines[0].hasClass);
    EXPECT_FALSE(lines.lines[0].withNumbers);
    EXPECT_EQ(lines.lines[0].fault, FormFault::None);
    EXPECT_EQ(lines.lines[1].fault, FormFault::NoClass) << "a blank after the verdict";
}

TEST(ReportLines, MalformedLinesAreNamed) {
    // Each row departs from a sound line in one place, so the fault it expects is not hidden by
    // another. The row with the missing blank, for example, differs from the common form only in
    // "--->50%" for "---> 50%".
    const struct {
        const char* name;
        std::string report;
        FormFault fault;
    } cases[] = {
        {"the father with the common arrow",
         line(father, " ---> ( 1)أسهم ---> 50% بالمائة--->500دينار"), FormFault::Separator},
        {"another class with the father's arrow",
         line(husband, "---> ( 1)أسهم ---> 50% بالمائة--->500دينار"), FormFault::Separator},
        {"no amount", line(husband, " ---> ( 3)أسهم ---> 50% بالمائة"), FormFault::MissingAmount},
        {"no amount on the daughters' line either",
         line(daughter, " ---> ( 3)أسهم ---> 16.666667163372% بالمائة"), FormFault::MissingAmount},
        {"the extra arrow on another class",
         line(husband, " ---> ( 3)أسهم ---> --->50% بالمائة--->500دينار"), FormFault::ExtraArrow},
        {"the son's daughter without it",
         line(sonsDaughter, " ---> ( 1)أسهم ---> 50% بالمائة--->500دينار"), FormFault::ExtraArrow},
        {"a blank missing", line(husband, " ---> ( 3)أسهم --->50% بالمائة--->500دينار"),
         FormFault::BrokenNumbers},
        {"words after the amount", line(husband, " ---> ( 3)أسهم ---> 50% بالمائة--->500دينار ."),
         FormFault::BrokenNumbers},
        {"no class's verdict", line("للزوجة", " ---> ( 3)أسهم ---> 50% بالمائة--->500دينار"),
         FormFault::NoClass},
        {"a carriage return inside", line(husband, "\r ---> ( 3)أسهم ---> 50% بالمائة--->500دينار"),
         FormFault::LineBreakInside},
        {"a line feed inside", line(husband, "\n"), FormFault::LineBreakInside},
    };
    const CaseState state = verdicts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportLines lines;
        readReport(c.report, state, lines);
        // Holds for the last two rows too: a carriage return or a line feed by itself does not
        // begin a new line, only the pair does, so the stray character stays inside the one line
        // and is reported there.
        ASSERT_EQ(lines.size, 1u);
        EXPECT_EQ(lines.lines[0].fault, c.fault);
    }
}

// The reader takes such values as they stand and does not count them as a broken form; judging
// them is left to whoever uses the numbers.
TEST(ReportLines, NumbersThatAreNotFiniteOrNotPositiveAreReadAsSuch) {
    const CaseState state = verdicts();
    ReportLines lines;
    readReport(line(husband, " ---> ( -3)أسهم ---> nan% بالمائة--->infدينار"), state, lines);
    ASSERT_EQ(lines.size, 1u);
    ASSERT_TRUE(lines.lines[0].numbersRead) << "the form around the numbers is whole";
    EXPECT_EQ(lines.lines[0].shares, -3.0);
    // NaN is not equal even to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(lines.lines[0].percentage));
    EXPECT_TRUE(std::isinf(lines.lines[0].amount));
}

TEST(ReportLines, ALineOfAClassWithoutAVerdictIsThatClasssLine) {
    // A class with no verdict has the empty one: a line that begins with an arrow is read as the
    // line of the next such class in the report's order (here the wife's, after the husband's), so
    // that the assertions on present and absent classes see it; a verdict of another class is
    // no class's line once its class's turn in the order is past.
    const CaseState state = verdicts();
    ReportLines lines;
    // The middle line consists of the numbers alone, with the blank before the arrow that the
    // common form has, which is why it is read without a fault.
    readReport(line(husband, "") + line("", " ---> ( 1)أسهم ---> 50% بالمائة--->500دينار") +
                   line(husband, ""),
               state, lines);
    ASSERT_EQ(lines.size, 3u);
    EXPECT_EQ(lines.lines[0].kind, K::Husband);
    ASSERT_TRUE(lines.lines[1].hasClass);
    EXPECT_EQ(lines.lines[1].kind, K::Wife);
    EXPECT_TRUE(lines.lines[1].numbersRead);
    EXPECT_EQ(lines.lines[1].fault, FormFault::None);
    // Every text begins with the empty verdict, yet the classes without one do not claim this
    // line, because no arrow follows.
    EXPECT_EQ(lines.lines[2].fault, FormFault::NoClass);
}

TEST(ReportLines, TheTreasurysLineComesAfterEveryClasssOnce) {
    const CaseState state = verdicts();
    const std::string treasury(treasuryVerdict);
    const std::string numbers = " ---> ( 1)أسهم ---> 50% بالمائة--->500دينار";
    ReportLines lines;
    // The treasury's line uses the common form of the numbers but is marked by its own flag, with
    // hasClass left false.
    readReport(line(husband, numbers) + line(treasury, numbers), state, lines);
    ASSERT_EQ(lines.size, 2u);
    EXPECT_TRUE(lines.lines[1].treasury);
    EXPECT_FALSE(lines.lines[1].hasClass);
    EXPECT_TRUE(lines.lines[1].numbersRead);
    EXPECT_EQ(lines.lines[1].fault, FormFault::None);
    EXPECT_EQ(lines.lines[1].amount, 500.0);

    const struct {
        const char* name;
        std::string report;
    } outOfPlace[] = {
        {"a class's line after the treasury's", line(treasury, numbers) + line(husband, numbers)},
        {"a second treasury line", line(treasury, numbers) + line(treasury, numbers)},
    };
    for (const auto& c : outOfPlace) {
        SCOPED_TRACE(c.name);
        // The same object is filled again, so nothing may remain of the reading before: entry 1
        // was the treasury's line then, and a flag left standing would fail the check on it below.
        readReport(c.report, state, lines);
        ASSERT_EQ(lines.size, 2u);
        EXPECT_TRUE(lines.lines[0].treasury);
        EXPECT_FALSE(lines.lines[1].hasClass || lines.lines[1].treasury);
        EXPECT_EQ(lines.lines[1].fault, FormFault::NoClass);
    }
    // The father's arrow on the treasury's line is no line form.
    readReport(line(treasury, "---> ( 1)أسهم ---> 50% بالمائة--->500دينار"), state, lines);
    EXPECT_EQ(lines.lines[0].fault, FormFault::Separator);
}

TEST(ReportLines, NumbersReadAsTheStandardLibraryReadsThem) {
    // The plain decimals are read without the standard library; every text must still give what
    // std::from_chars gives, and be refused where it refuses it or leaves a rest.
    const char* const texts[] = {
        "500",
        "16.666",
        "0.333",
        "166.66",
        "0",
        "999999999999999",
        "0.00000000000001",
        "1E-05",
        "1.5E+15",
        "-3",
        "nan",
        "inf",
        ".5",
        "5.",
        "1.2.3",
        "",
        "1,5",
        "12345678901234567",
        "3 ",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        double expected = 0.0;
        const char* const end = text + std::strlen(text);
        // from_chars stops at the first character it cannot use and still reports success: "1,5"
        // gives 1 and stops at the comma. A text is therefore valid only if the stop is also its
        // end.
        const auto [stop, error] = std::from_chars(text, end, expected);
        const bool valid = error == std::errc() && stop == end;
        double value = 0.0;
        ASSERT_EQ(readNumber(text, value), valid);
        // "nan" is accepted by both, but its value cannot be compared, so only the acceptance is
        // checked.
        if (valid && !std::isnan(expected)) {
            // Compared exactly, without tolerance. 12345678901234567 lies above 2^53, where not
            // every whole number has a double, so the reader must also round as the library does.
            EXPECT_EQ(value, expected);
        }
    }
}

TEST(ReportLines, LinesBeyondTheCapacityAreTold) {
    const CaseState state = verdicts();
    std::string report;
    // The <= makes one line more than fits. Most of them are no class's line, since the father's
    // turn comes once, but they take up room all the same.
    for (std::size_t i = 0; i <= ReportLines::capacity; ++i) {
        report += line(father, "");
    }
    ReportLines lines;
    readReport(report, state, lines);
    EXPECT_TRUE(lines.tooMany);
    // The line too many is dropped and the size stays at the capacity, so tooMany is the only sign
    // that the report went on.
    EXPECT_EQ(lines.size, ReportLines::capacity);
}

TEST(ReportLines, TheFirstLineMustBeEmpty) {
    const CaseState state = verdicts();
    ReportLines lines;
    // Here the verdict stands before the first line break, where the report should have nothing.
    readReport(std::string(husband) + "\r\n", state, lines);
    EXPECT_FALSE(lines.firstLineEmpty);
    // An empty report counts as an empty first line with no lines after it, and the flag from the
    // reading before must be set anew.
    readReport("", state, lines);
    EXPECT_TRUE(lines.firstLineEmpty);
    EXPECT_EQ(lines.size, 0u);
}

}  // namespace
}  // namespace nasibar::sweep
