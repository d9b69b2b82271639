// The checks before a calculation: which message comes first, and that a failed check changes
// nothing.
#include "core/checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using testing::calculate;
using testing::caseOf;

// The messages, as the entry window shows them.
constexpr std::string_view nothingChosen = " لم تقم باختيار أي شيء";
constexpr std::string_view tickTheBox = "ضع إشارة في الصندوق";
constexpr std::string_view enterANumber = "أدخل رقماً";
constexpr std::string_view enterTheEstate = "أدخل مقدار التركة";
// Counts and the estate share this message, so it does not tell by itself which of the two failed.
// The order rows therefore pair a bad count with an estate that would give another message, empty
// or too large.
constexpr std::string_view enterAWholeNumber = "أدخل رقماً صحيحاً";
constexpr std::string_view estateTooLarge = "مقدار التركة كبير جداً";
// The wives' count has its own check and message: 0, 12 and a letter give this one, not the
// message of the other counts.
constexpr std::string_view atMostFour = "أدخل رقماً لا يتجاوز الأربعة";

struct CheckRow {
    std::string name;
    // "Son=" ticks a class and leaves its count empty, while "--count", "Son=2" fills the count of
    // a class that stays unticked. Without a second argument the estate is one that passes the
    // checks.
    CaseInput input;
    std::optional<std::string_view> message;  // nothing: every check passes
};

void PrintTo(const CheckRow& row, std::ostream* os) {
    *os << row.name;
}

class CheckOrder : public ::testing::TestWithParam<CheckRow> {};

TEST_P(CheckOrder, FirstFailingCheckGivesItsMessage) {
    const CheckRow& row = GetParam();
    const auto message = checkCaseInput(row.input);
    if (row.message) {
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, *row.message);
    } else {
        // The streamed *message is evaluated only when the expectation fails, which is when there
        // is a message to show.
        EXPECT_FALSE(message.has_value()) << *message;
    }
}

// Both strings must be defined above checkRows: the table copies them while it is built, and such
// objects of one source file are initialised in the order of their definition.
const std::string tooLargeEstate = "1" + std::string(309, '0');       // 1E+309, beyond a double
// The largest finite double is about 1.8E+308, so these two estates, 310 and 309 digits long, lie
// on either side of it.
const std::string largestDoubleEstate = "1" + std::string(308, '0');  // 1E+308 still fits

// Taken together, the rows fix this order: nothing chosen, a count without a tick, an empty
// estate, the form of the other counts, the wives, the digits of the estate, its size. A row about
// order holds two mistakes, and the message shows which check came first. A well-formed count has
// one or two ASCII digits and no leading 0, so 99 passes while 05, 123 and a blank before 2 fail.
const CheckRow checkRows[] = {
    // The four checks of the entry window.
    {"nothing ticked and nothing typed", caseOf({}, ""), nothingChosen},
    {"only the estate typed", caseOf({}, "600"), nothingChosen},
    {"only a count typed for an unticked son", caseOf({"--count", "Son=2"}, ""), tickTheBox},
    {"wives counted while the husband is selected", caseOf({"Husband", "--count", "Wife=2"}),
     tickTheBox},
    {"wife selected and her count empty", caseOf({"Wife="}), enterANumber},
    {"son ticked without count and a count for an unticked daughter",
     caseOf({"Son=", "--count", "Daughter=2"}), tickTheBox},
    {"only the father ticked and the estate empty", caseOf({"Father"}, ""), enterTheEstate},
    {"only the husband and an estate", caseOf({"Husband"}), std::nullopt},
    {"a class without a count box needs no count", caseOf({"Mother", "Grandfather"}), std::nullopt},

    // The two checks of text that never passed the keystroke filter, after the four.
    {"count of letters", caseOf({"Son=ab"}), enterAWholeNumber},
    {"count with a decimal point", caseOf({"Daughter=1.5"}), enterAWholeNumber},
    {"count 0", caseOf({"FullSister=0"}), enterAWholeNumber},
    {"count with a leading 0", caseOf({"PaternalUncle=05"}), enterAWholeNumber},
    {"count of three digits", caseOf({"MaternalBrother=123"}), enterAWholeNumber},
    {"count with a blank", caseOf({"SonsSon= 2"}), enterAWholeNumber},
    {"count in Arabic-Indic digits", caseOf({"PaternalSister=\u0663"}), enterAWholeNumber},
    {"count 99 is well formed", caseOf({"PaternalBrothersSon=99"}), std::nullopt},
    {"estate with a letter", caseOf({"Father"}, "12a"), enterAWholeNumber},
    {"estate with a minus sign", caseOf({"Father"}, "-600"), enterAWholeNumber},
    {"estate with a decimal point", caseOf({"Father"}, "600.5"), enterAWholeNumber},
    {"estate in Arabic-Indic digits", caseOf({"Father"}, "\u0666\u0660\u0660"), enterAWholeNumber},
    {"estate with a leading 0 is digits only", caseOf({"Father"}, "0600"), std::nullopt},
    {"estate of 400 digits", caseOf({"Father"}, std::string(400, '9')), estateTooLarge},
    {"estate just beyond a double", caseOf({"Father"}, tooLargeEstate), estateTooLarge},
    {"estate of 1E+308 fits a double", caseOf({"Father"}, largestDoubleEstate), std::nullopt},
    {"four wives", caseOf({"Wife=4"}), std::nullopt},
    {"five wives pasted into the box", caseOf({"Wife=5"}), atMostFour},
    {"no wife at all", caseOf({"Wife=0"}), atMostFour},
    {"two digits of wives", caseOf({"Wife=12"}), atMostFour},
    {"wives as a letter", caseOf({"Wife=a"}), atMostFour},

    // Their order.
    {"bad count but empty estate: the estate check comes first", caseOf({"Son=ab"}, ""),
     enterTheEstate},
    {"bad count of an unticked class: the tick check comes first",
     caseOf({"Father", "--count", "Son=ab"}), tickTheBox},
    {"bad count and a 400-digit estate: the count check comes first",
     caseOf({"Son=ab"}, std::string(400, '9')), enterAWholeNumber},
    {"estate with a letter and 400 digits: the digits check comes first",
     caseOf({"Father"}, std::string(400, '9') + "a"), enterAWholeNumber},
    {"bad count and seven wives: the other counts come first", caseOf({"Wife=7", "Son=ab"}),
     enterAWholeNumber},
    {"seven wives and an estate with a letter: the wives come first",
     caseOf({"Wife=7", "Son=1"}, "12a"), atMostFour},
};

INSTANTIATE_TEST_SUITE_P(Checks, CheckOrder, ::testing::ValuesIn(checkRows), testing::RowName{});

TEST(FailedCheck, LeavesTheResultsWindowAsAFreshProgramHasIt) {
    const auto outcome = calculate(caseOf({"Son=ab"}));
    ASSERT_EQ(outcome.message, std::string(enterAWholeNumber));
    EXPECT_EQ(outcome.view.report, "");
    EXPECT_EQ(outcome.view.base, "");
    // A fresh window holds one blank in this box, whereas a calculation without a notice leaves it
    // empty. The blank thus shows that the failed check wrote nothing here.
    EXPECT_EQ(outcome.view.awl, " ");
    EXPECT_FALSE(outcome.view.awlLabelsVisible);
}

TEST(FailedCheck, LeavesTheCaseRecordAndTheBoxesOfTheLastCaseUntouched) {
    testing::Outcome outcome;
    // Half for the husband and two thirds for the sisters make 7/6, so this case has an awl and
    // shows its labels. Its results differ clearly from a fresh record, and a reset by the failed
    // check would be noticed.
    testing::calculateInto(outcome, caseOf({"Husband", "FullSister=2"}));
    ASSERT_FALSE(outcome.message.has_value());
    // These are copies, because the next calculateInto works on the same outcome and a reference
    // would follow its changes.
    const ResultsRecord before = outcome.view;
    const Calculation calculationBefore = outcome.calculation;

    testing::calculateInto(outcome, caseOf({"Son="}));
    ASSERT_EQ(outcome.message, std::string(enterANumber));
    EXPECT_EQ(outcome.view.report, before.report);
    EXPECT_EQ(outcome.view.base, before.base);
    EXPECT_EQ(outcome.view.awl, before.awl);
    EXPECT_EQ(outcome.view.awlLabelsVisible, before.awlLabelsVisible);
    // The loop also takes in the son of the refused input and the classes in neither case, so a
    // stray write to any class shows.
    for (const HeirKind kind : allHeirKinds) {
        const HeirResult& now = outcome.heir(kind);
        const HeirResult& then = calculationBefore.state.heir(kind);
        EXPECT_EQ(now.verdict, then.verdict);
        EXPECT_EQ(now.fixedShare, then.fixedShare);
        EXPECT_EQ(now.blocked, then.blocked);
        EXPECT_EQ(now.soleHeir, then.soleHeir);
        EXPECT_EQ(outcome.part(kind), calculationBefore.division.parts[kind]);
    }
    EXPECT_EQ(outcome.division().base, calculationBefore.division.base);
    EXPECT_EQ(outcome.division().total, calculationBefore.division.total);
    // The stored input must also remain that of the first case; the refused one has no full
    // sisters.
    EXPECT_EQ(outcome.calculation.input.count[HeirKind::FullSister], "2");
    EXPECT_EQ(outcome.calculation.report.lines.size(), calculationBefore.report.lines.size());
}

}  // namespace
}  // namespace nasibar
