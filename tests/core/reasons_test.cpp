// The reasons name the right heirs: who excludes a class, who lowers its share, and whether the
// school decided it; and the working corrects every problem to whole shares for every person, and
// gives each person the amount of the report's line divided among its persons.
#include "report/reasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/working.h"
#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using enum HeirKind;
using testing::calculate;
using testing::caseOf;
using testing::describe;

// One family and the reason expected for a single class of heir in it; the reasons of the other
// classes in the same family are not compared.
struct ReasonRow {
    std::string name;
    CaseInput input;
    HeirKind kind;
    std::string text;
    // The order counts, because whole vectors are compared: the brothers' row wants {Son, Father},
    // as its text names them, and {Father, Son} would fail.
    std::vector<HeirKind> excludedBy, loweredBy;
    // True where the outcome depends on the school, and the expected text then ends with the
    // school's name. Rows that leave it out expect a reason without that ending.
    bool school = false;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of ReasonRow. The table gives no name generator, so the tests are numbered and
// this name is what identifies a failing row.
void PrintTo(const ReasonRow& row, std::ostream* os) {
    *os << row.name;
}

class Reasons : public ::testing::TestWithParam<ReasonRow> {};

TEST_P(Reasons, NameTheHeirsThatDecided) {
    const ReasonRow& row = GetParam();
    const auto outcome = calculate(row.input);
    // Stops the row if the calculation gave a message, so the reasons are composed only from a
    // case that ran without one.
    ASSERT_FALSE(outcome.message) << describe(row.input);
    // The language is fixed because the expected texts in the table are Arabic.
    const auto reasons = composeReasons(outcome.state(), row.input, outcome.calculation.division,
                                        Language::Arabic);
    // This has to be an ASSERT: the next line dereferences the entry, and an EXPECT would carry on
    // into an empty one. The four checks after it are EXPECTs, so one run shows every field that
    // differs.
    ASSERT_TRUE(reasons[row.kind]) << describe(row.input);
    const Reason& reason = *reasons[row.kind];
    EXPECT_EQ(reason.text, row.text) << describe(row.input);
    EXPECT_EQ(reason.excludedBy, row.excludedBy) << describe(row.input);
    EXPECT_EQ(reason.loweredBy, row.loweredBy) << describe(row.input);
    EXPECT_EQ(reason.school, row.school) << describe(row.input);
}

// Some rows come in contrasting pairs. Siblings excluded by the father still lower the mother to a
// sixth, but a son's son excluded by the son is not named as lowering the husband. Zayd's options:
// the mother takes 1/3 and leaves 2/3, so sharing with one brother gives 1/3, a third of the rest
// 2/9, and the sixth 1/6; the largest is taken. In the last two rows 1/2 + 1/6 + 1/3 uses up the
// estate: the Shafi'i full brother shares the maternal brothers' third, and the Hanafi one gets
// nothing. Cases without --school expect Hanafi wording.
INSTANTIATE_TEST_SUITE_P(
    Table, Reasons,
    ::testing::Values(
        ReasonRow{"the son and the father exclude the brothers, the nearest first",
                  caseOf({"Father", "Son=1", "FullBrother=2"}),
                  FullBrother,
                  "محجوبون بالابن وبالأب",
                  {Son, Father},
                  {}},
        ReasonRow{"the father excludes the grandfather",
                  caseOf({"Father", "Grandfather", "Mother"}),
                  Grandfather,
                  "محجوب بالأب",
                  {Father},
                  {}},
        ReasonRow{"two daughters exclude the son's daughter",
                  caseOf({"Daughter=2", "SonsDaughter=1", "Father"}),
                  SonsDaughter,
                  "محجوبة بالبنات",
                  {Daughter},
                  {}},
        ReasonRow{"the mother excludes the mother's mother",
                  caseOf({"Mother", "MaternalGrandmother", "Son=1"}),
                  MaternalGrandmother,
                  "محجوبة بالأم",
                  {Mother},
                  {}},
        ReasonRow{"an excluded heir excludes no one: the son, not the excluded son's son",
                  caseOf({"Son=1", "SonsSon=1", "PaternalUncle=1"}),
                  PaternalUncle,
                  "محجوب بالابن",
                  {Son},
                  {}},
        ReasonRow{"the grandfather excludes the brother in the Hanafi school only",
                  caseOf({"Grandfather", "FullBrother=1"}),
                  FullBrother,
                  "محجوب بالجد — المذهب الحنفي",
                  {Grandfather},
                  {},
                  true},
        ReasonRow{"the father excludes his mother, but for the Hanbali school",
                  caseOf({"Father", "PaternalGrandmother", "Son=1"}),
                  PaternalGrandmother,
                  "محجوبة بالأب — المذهب الحنفي",
                  {Father},
                  {},
                  true},
        ReasonRow{"the full sister beside a daughter excludes the paternal brother",
                  caseOf({"Daughter=1", "FullSister=1", "PaternalBrother=1"}),
                  PaternalBrother,
                  "محجوب بالبنت وبالأخت الشقيقة",
                  {Daughter, FullSister},
                  {}},
        ReasonRow{"two siblings lower the mother, excluded ones too",
                  caseOf({"Father", "Mother", "FullBrother=1", "PaternalSister=1"}),
                  Mother,
                  "السدس لا الثلث، لوجود الفرع الوارث أو الجمع من الإخوة: الأخ الشقيق والأخت لأب",
                  {},
                  {FullBrother, PaternalSister}},
        ReasonRow{"a child lowers the wife",
                  caseOf({"Wife=1", "Daughter=1", "Father"}),
                  Wife,
                  "الثمن لا الربع، لوجود الفرع الوارث: البنت",
                  {},
                  {Daughter}},
        ReasonRow{"the excluded son's son lowers no one beside the son",
                  caseOf({"Husband", "Son=1", "SonsSon=1"}),
                  Husband,
                  "الربع لا النصف، لوجود الفرع الوارث: الابن",
                  {},
                  {Son}},
        ReasonRow{"one daughter leaves the son's daughter a sixth",
                  caseOf({"Daughter=1", "SonsDaughter=1", "Father"}),
                  SonsDaughter,
                  "السدس تكملةً للثلثين، لا النصف، لوجود البنت",
                  {},
                  {Daughter}},
        ReasonRow{"the daughters' two thirds",
                  caseOf({"Daughter=3", "Father"}),
                  Daughter,
                  "الثلثان لتعددهن وعدم المعصِّب",
                  {},
                  {}},
        ReasonRow{"a daughter beside her brother",
                  caseOf({"Daughter=1", "Son=1", "Mother"}),
                  Daughter,
                  "عصبة بالغير مع أخيها",
                  {},
                  {}},
        ReasonRow{"the sister beside daughters",
                  caseOf({"Daughter=2", "FullSister=1"}),
                  FullSister,
                  "عصبة مع الغير مع البنات",
                  {},
                  {}},
        ReasonRow{"the mother's third of the rest beside the husband and the father",
                  caseOf({"Husband", "Father", "Mother"}),
                  Mother,
                  "ثلث ما يبقى بعد فرض الزوجية، لوجود الأب معها (إحدى العُمَريتين)",
                  {},
                  {}},
        ReasonRow{"the return to the sharers",
                  caseOf({"Mother", "Daughter=2"}),
                  Daughter,
                  "الثلثان لتعددهن وعدم المعصِّب، ويُرد عليهن ما فضل بقدر فرضهن",
                  {},
                  {}},
        ReasonRow{"Zayd's options, sharing taken",
                  caseOf({"--school", "maliki", "Mother", "Grandfather", "FullBrother=1"}),
                  Grandfather,
                  "خُيِّر الجد على مذهب زيد بين المقاسمة 1/3 وثلث الباقي 2/9 والسدس 1/6، فأخذ "
                  "المقاسمة — المذهب المالكي",
                  {},
                  {},
                  true},
        ReasonRow{"the shared case's full brother",
                  caseOf({"--school", "shafii", "Husband", "Mother", "MaternalBrother=2",
                          "FullBrother=1"}),
                  FullBrother,
                  "يشارك الإخوة لأم في ثلثهم بالتساوي، فالأم واحدة (المشتركة) — المذهب الشافعي",
                  {},
                  {},
                  true},
        ReasonRow{"the same family in the Hanafi school: nothing left, by the school",
                  caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}),
                  FullBrother,
                  "لم يبق له شيء بعد أصحاب الفروض — المذهب الحنفي",
                  {},
                  {},
                  true}));

// The working of two textbook examples and of an awl corrected: the total, the multiplier and
// each person's shares.
struct WorkingRow {
    std::string name;
    CaseInput input;
    // The total differs from the base after an awl (6 to 8) or a return (24 to 40). The corrected
    // number is a multiple of the total, large enough for each person to hold whole shares.
    Whole base, total, corrected;
    // Shares of one person, not of the class: three daughters with 12 of 18 are written as 4.
    std::vector<std::pair<HeirKind, Whole>> perPersonShares;
};

void PrintTo(const WorkingRow& row, std::ostream* os) {
    *os << row.name;
}

// Kept apart from Reasons because a value-parameterized fixture is tied to one parameter type,
// here WorkingRow.
class Workings : public ::testing::TestWithParam<WorkingRow> {};

TEST_P(Workings, CorrectToWholeSharesForEveryPerson) {
    const WorkingRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message) << describe(row.input);
    // The working is derived from the finished division, together with the input that holds the
    // number of persons in each class.
    const Working w = workOut(row.input, outcome.calculation.division);
    EXPECT_EQ(w.base, row.base);
    EXPECT_EQ(w.total, row.total);
    EXPECT_EQ(w.corrected, row.corrected);
    // The sum starts from the treasury's shares, or a husband alone would reach only 1 of 2.
    Whole sum = w.treasuryShares;
    for (const HeirKind kind : allHeirKinds) {
        if (row.input.isPresent(kind)) {
            // Shares per person are multiplied back by the persons. For the total of 216: 36 + 27
            // + 34 * 4 + 17 = 216.
            sum += w.perPersonShares[kind] * row.input.persons(kind);
        }
    }
    EXPECT_EQ(sum, w.corrected) << "every person's shares add up to the corrected total";
    // Checked separately from the sum, which would still come out right if shares were moved from
    // one class to another.
    for (const auto& [kind, shares] : row.perPersonShares) {
        EXPECT_EQ(w.perPersonShares[kind], shares) << catalogueRow(kind).name;
    }
}

// How the corrections arise: three daughters hold 4 of 6, which does not divide by 3, so
// everything is multiplied by 3. Four sons and a daughter make 4 * 2 + 1 = 9 portions of the 17
// left from 24, hence 24 * 9 = 216, with 17 to the daughter and 34 to each son. In the awl, 3 + 1
// + 4 = 8, and the sisters' 4 among three gives 8 * 3 = 24. Beside the wife's 5 of 40, the other
// 35 go 1 to 4 between the mother and the daughters: 7 and 28, or 14 to each daughter.
INSTANTIATE_TEST_SUITE_P(
    Table, Workings,
    ::testing::Values(
        WorkingRow{"three daughters and the father: 6 by 3 to 18",
                   caseOf({"Father", "Daughter=3"}),
                   6,
                   6,
                   18,
                   {{Father, 6}, {Daughter, 4}}},
        WorkingRow{"the mother, a wife, four sons and a daughter: 24 to 216",
                   caseOf({"Mother", "Wife=1", "Son=4", "Daughter=1"}),
                   24,
                   24,
                   216,
                   {{Mother, 36}, {Wife, 27}, {Son, 34}, {Daughter, 17}}},
        WorkingRow{"the husband, the mother and three full sisters: 6, awl 8, to 24",
                   caseOf({"Husband", "Mother", "FullSister=3"}),
                   6,
                   8,
                   24,
                   {{Husband, 9}, {Mother, 3}, {FullSister, 4}}},
        WorkingRow{"the return beside a wife: 24, corrected to 40",
                   caseOf({"Wife=1", "Mother", "Daughter=2"}),
                   24,
                   40,
                   40,
                   {{Wife, 5}, {Mother, 7}, {Daughter, 14}}},
        WorkingRow{
            "a husband alone and the treasury", caseOf({"Husband"}), 2, 2, 2, {{Husband, 1}}}));

// Each person's amount in the working: the line's amount divided among its persons to the nearest
// fils (the sons' 1.667 of an estate of 2 gives each 0.834, though each one's exact part is
// 0.8333…); a sole heir's persons divide the whole estate.
TEST(WorkingAmounts, TheLinesAmountDividedAmongItsPersons) {
    const struct {
        CaseInput input;
        // One whole line of the working, with the person's fraction and the amount. In the last
        // row the sisters' line is 342.857; half of it is 171428.5 fils, and the half goes up to
        // 171.429.
        std::string step;
    } rows[] = {
        {caseOf({"Son=3"}, "5000"), "لكل واحد من الأبناء 1 من 3 = 1666.667 دينار"},
        {caseOf({"Mother", "Son=3"}, "6000"), "لكل واحد من الأبناء 5 من 18 = 1666.667 دينار"},
        {caseOf({"Mother", "Son=2"}, "2"), "لكل واحد من الأبناء 5 من 12 = 0.834 دينار"},
        {caseOf({"Husband", "FullSister=2"}, "600"),
         "لكل واحدة من الأخوات الشقيقات 2 من 7 = 171.429 دينار"},
    };
    for (const auto& row : rows) {
        const auto outcome = calculate(row.input);
        ASSERT_FALSE(outcome.message) << describe(row.input);
        // A reference into outcome, so outcome has to outlive the calls below; both end with this
        // turn of the loop.
        const Division& division = outcome.calculation.division;
        // The same division feeds both workOut and workingSteps, so the shares and the amounts in
        // the steps describe one result. The default NumberFormat writes the decimal point that
        // the expected texts use.
        const std::vector<std::string> steps = workingSteps(
            outcome.state(), row.input, division, workOut(row.input, division), NumberFormat{});
        // The step may stand anywhere in the working, but it must match in full: wording, shares
        // and amount. Reaching end() means that no step was equal to it.
        EXPECT_NE(std::find(steps.begin(), steps.end(), row.step), steps.end())
            << describe(row.input);
    }
}

}  // namespace
}  // namespace nasibar
