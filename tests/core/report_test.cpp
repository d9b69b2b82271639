// Whole reports: every line of the report box, the base box, the notice in the awl box and the
// labels that explain it; the lines of a composed report with their exact parts; and the amounts
// of the lines, which add up to the estate.
#include "report/report.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using enum HeirKind;
using testing::calculate;
using testing::caseOf;

// One calculation and the texts the view should show for it. The string_view members point at
// string literals, which live as long as the program; a temporary std::string given to one would
// leave it dangling.
struct ReportRow {
    std::string name;
    CaseInput input;
    // The order is the report's own, not that of the input: given Father, Mother, Daughter=2, the
    // mother's line still comes first.
    std::vector<std::string_view> lines;
    // The base before any increase or return: an awl from 6 to 7 keeps "6" here, and the 7 stands
    // in the notice. Rows whose lines carry no numbers expect an empty base.
    std::string_view base;
    // Used for an increase and for a return alike. The text also decides which labels the test
    // expects, so an empty notice expects both sets hidden. The leading space and the double space
    // before the number are part of the comparison.
    std::string_view awl = "";
    // Affects percentages and amounts together: with "," the first case reads 42,857% and 257,143.
    std::string decimalSeparator = ".";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReportRow. Without it a failing case would print the row's raw bytes instead of its name.
void PrintTo(const ReportRow& row, std::ostream* os) {
    *os << row.name;
}

// The leading :: picks GoogleTest's namespace; inside nasibar a plain testing:: reaches the
// project's own helpers, such as calculate and caseOf.
class Report : public ::testing::TestWithParam<ReportRow> {};

// Texts are compared whole, so spacing, arrows, decimals and line order count as much as the
// figures. The EXPECT checks do not stop the test, so one run shows which of the box, base, notice
// and labels differ.
TEST_P(Report, HoldsExactlyTheseLines) {
    const ReportRow& row = GetParam();
    const auto outcome = testing::calculate(row.input, NumberFormat{row.decimalSeparator});
    // A message ends the test before the view is compared. The streamed dereference is evaluated
    // on failure alone, when the message is known to exist.
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    EXPECT_EQ(outcome.view.report, testing::reportBoxText(row.lines));
    EXPECT_EQ(outcome.view.base, row.base);
    EXPECT_EQ(outcome.view.awl, row.awl);
    // The label expectations are derived from the notice, not stored in the row: the verb for an
    // increase calls for the awl labels, the verb for a return for the return labels. find
    // compares bytes, so the searched words must carry the same diacritics as the notices in the
    // tables.
    EXPECT_EQ(outcome.view.awlLabelsVisible, row.awl.find("عالت") != std::string_view::npos);
    EXPECT_EQ(outcome.view.returnLabelsVisible, row.awl.find("رُدّت") != std::string_view::npos);
}

// Traced for the first row: a half and two thirds are 3 and 4 of 6, together 7, so the husband
// gets 3/7 of 600. Percentages are cut after three decimals, not rounded: 4/7 is 57.1428 and
// prints as 57.142. Amounts share out the leftover fils instead, so his 257.1428 dinars print as
// 257.143. The row that gives no estate expects 500 and 100, which shows that caseOf falls back to
// 600.
const ReportRow commonRows[] = {
    {"husband and two full sisters, awl to 7: shares of the increased total",
     caseOf({"Husband", "FullSister=2"}, "600"),
     {"للزوج: النصف فرضاً ---> ( 3)أسهم ---> 42.857% بالمائة--->257.143دينار",
      "للأخوات الشقيقات: الثلثان فرضاً ---> ( 4)أسهم ---> 57.142% بالمائة--->342.857دينار"},
     "6",
     " وعالت إلى  7"},
    {"husband and two full sisters with a comma separator",
     caseOf({"Husband", "FullSister=2"}, "600"),
     {"للزوج: النصف فرضاً ---> ( 3)أسهم ---> 42,857% بالمائة--->257,143دينار",
      "للأخوات الشقيقات: الثلثان فرضاً ---> ( 4)أسهم ---> 57,142% بالمائة--->342,857دينار"},
     "6",
     " وعالت إلى  7",
     ","},
    {"an estate of 1E+20 gives amounts in plain digits",
     caseOf({"Husband", "FullSister=2"}, "100000000000000000000"),
     {"للزوج: النصف فرضاً ---> ( 3)أسهم ---> 42.857% بالمائة--->42857142857142857142.857دينار",
      "للأخوات الشقيقات: الثلثان فرضاً ---> ( 4)أسهم ---> 57.142% "
      "بالمائة--->57142857142857142857.143دينار"},
     "6",
     " وعالت إلى  7"},
    {"an estate with a leading zero",
     caseOf({"Wife=1", "Son=1"}, "08000"),
     {"للزوجة: الثمن فرضاً ---> ( 1)أسهم ---> 12.5% بالمائة--->1000دينار",
      "يرث الابن الباقي تعصيباً ---> ( 7)أسهم ---> 87.5% بالمائة--->7000دينار"},
     "8"},
    {"an estate of 0",
     caseOf({"Wife=1", "Son=1"}, "0"),
     {"للزوجة: الثمن فرضاً ---> ( 1)أسهم ---> 12.5% بالمائة--->0دينار",
      "يرث الابن الباقي تعصيباً ---> ( 7)أسهم ---> 87.5% بالمائة--->0دينار"},
     "8"},
    {"one wife and one son",
     caseOf({"Wife=1", "Son=1"}, "8000"),
     {"للزوجة: الثمن فرضاً ---> ( 1)أسهم ---> 12.5% بالمائة--->1000دينار",
      "يرث الابن الباقي تعصيباً ---> ( 7)أسهم ---> 87.5% بالمائة--->7000دينار"},
     "8"},
    {"husband and mother: her third, and what he leaves returns to her",
     caseOf({"Husband", "Mother"}, "1000"),
     {"للزوج: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->500دينار",
      "للأم: الثلث فرضاً ورداً ---> ( 1)أسهم ---> 50% بالمائة--->500دينار"},
     "6",
     " ورُدّت فصحّت من  2"},
    {"husband, mother and father, the mother's third of the remainder",
     caseOf({"Husband", "Mother", "Father"}, "600"),
     {"للزوج: النصف فرضاً ---> ( 3)أسهم ---> 50% بالمائة--->300دينار",
      "للأم: ثلث الباقي من التركة فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "للأب: الباقي تعصيباً---> ( 2)أسهم ---> 33.333% بالمائة--->200دينار"},
     "6"},
    // The mother and the father are left equal fractions of a fils: the mother's line, the
    // earlier, gets the second fils left over.
    {"wife, mother, father and two daughters, awl to 27",
     caseOf({"Wife=1", "Mother", "Father", "Daughter=2"}, "2400"),
     {"للزوجة: الثمن فرضاً ---> ( 3)أسهم ---> 11.111% بالمائة--->266.667دينار",
      "للأم: السدس فرضاً ---> ( 4)أسهم ---> 14.814% بالمائة--->355.556دينار",
      "للأب: السدس فرضاً والباقي تعصيباً---> ( 4)أسهم ---> 14.814% بالمائة--->355.555دينار",
      "للبنات: الثلثان فرضاً ---> ( 16)أسهم ---> 59.259% بالمائة--->1422.222دينار"},
     "24",
     " وعالت إلى  27"},
    {"an excluded grandfather shows his verdict alone",
     caseOf({"Father", "Grandfather", "Mother"}, "600"),
     {"للأم: ثلث التركة الكلية فرضاً ---> ( 1)أسهم ---> 33.333% بالمائة--->200دينار",
      "يحجب الجد من التركة", "للأب: الباقي تعصيباً---> ( 2)أسهم ---> 66.666% بالمائة--->400دينار"},
     "3"},
    {"maternal brother and maternal sister share a third, no line for the sister; returned to 3",
     caseOf({"Mother", "MaternalBrother=1", "MaternalSister=1"}, "600"),
     {"للأم: السدس فرضاً ورداً ---> ( 1)أسهم ---> 33.333% بالمائة--->200دينار",
      "للإخوة والأخوات من أم: الثلث فرضاً ورداً للذكر مثل حظ الأنثى ---> ( 2)أسهم ---> 66.666% "
      "بالمائة--->400دينار"},
     "6",
     " ورُدّت إلى  3"},
    {"both grandmothers share a sixth, no line for the maternal grandmother; what the husband "
     "leaves returns to them",
     caseOf({"Husband", "PaternalGrandmother", "MaternalGrandmother"}, "600"),
     {"للزوج: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار",
      "للجدتين من جهة الأم ومن جهة الأب السدس فرضاً ورداً يتقاسمنه بينهما بالتساوي ---> ( 1)أسهم "
      "---> 50% بالمائة--->300دينار"},
     "6",
     " ورُدّت فصحّت من  2"},
    {"grandfather and paternal grandmother: she inherits her sixth beside him",
     caseOf({"Grandfather", "PaternalGrandmother"}),
     {"للجد: الباقي تعصيباً ---> ( 5)أسهم ---> 83.333% بالمائة--->500دينار",
      "للجدة من جهة الأب: السدس فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار"},
     "6"},
    {"the father as the only heir between excluded maternal siblings",
     caseOf({"Father", "MaternalSister=2", "MaternalBrother=1"}, "600"),
     {"تحجب الأخوات لأم من التركة", "يرث الأب كل التركة", "يحجب الأخ لأم من الميراث"},
     ""},
};
// RowName supplies the name of each case, and GoogleTest requires those names to be unique within
// one instantiation. Report is instantiated from several tables, so the prefix has to differ each
// time.
INSTANTIATE_TEST_SUITE_P(CommonLines, Report, ::testing::ValuesIn(commonRows), testing::RowName{});

// No residuary takes what the fixed shares leave: it returns to the sharers other than a spouse,
// or, beside a spouse alone, goes to the public treasury on a line of its own.
const ReportRow returnRows[] = {
    {"mother and two daughters: from 6, returned to 5",
     caseOf({"Mother", "Daughter=2"}, "1000"),
     {"للأم: السدس فرضاً ورداً ---> ( 1)أسهم ---> 20% بالمائة--->200دينار",
      "للبنات: الثلثان فرضاً ورداً ---> ( 4)أسهم ---> 80% بالمائة--->800دينار"},
     "6",
     " ورُدّت إلى  5"},
    {"wife, mother and two daughters: from 24, corrected to 40",
     caseOf({"Wife=1", "Mother", "Daughter=2"}, "1000"),
     {"للزوجة: الثمن فرضاً ---> ( 5)أسهم ---> 12.5% بالمائة--->125دينار",
      "للأم: السدس فرضاً ورداً ---> ( 7)أسهم ---> 17.5% بالمائة--->175دينار",
      "للبنات: الثلثان فرضاً ورداً ---> ( 28)أسهم ---> 70% بالمائة--->700دينار"},
     "24",
     " ورُدّت فصحّت من  40"},
    {"husband alone: his half, and the treasury's line",
     caseOf({"Husband"}),
     {"للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين ---> ( 1)أسهم ---> 50% "
      "بالمائة--->300دينار",
      "لبيت مال المسلمين: باقي التركة ---> ( 1)أسهم ---> 50% بالمائة--->300دينار"},
     "2"},
    {"three wives alone: their quarter, and the treasury's line",
     caseOf({"Wife=3"}, "1200"),
     {"للزوجات: الربع فرضاً توزع بينهن بالتساوي وباقي التركة لبيت مال المسلمين ---> ( 1)أسهم "
      "---> 25% بالمائة--->300دينار",
      "لبيت مال المسلمين: باقي التركة ---> ( 3)أسهم ---> 75% بالمائة--->900دينار"},
     "4"},
};
// The 40 in the second row: the wife keeps 1/8, and the other 7/8 is split between mother and
// daughters in the ratio of their shares, 1/6 to 2/3, or 1 to 4. That makes 5, 7 and 28 shares of
// 40. With no spouse the sum of the shares is itself the new total: 1 + 4 of 6 gives 5. The two
// notices are worded differently for these two ways.
INSTANTIATE_TEST_SUITE_P(ReturnAndTreasury, Report, ::testing::ValuesIn(returnRows),
                         testing::RowName{});

// Here the heirs named take the whole estate, so the lines are sentences without shares,
// percentages or amounts, and base and notice stay empty. An excluded heir still gets a line. One
// sentence speaks for full brothers and sisters together; a son with a daughter alone is handled
// differently and has numbers and base 1, as a row of ownFormRows shows.
const ReportRow soleHeirRows[] = {
    {"one son alone", caseOf({"Son=1"}), {"يرث الابن كل التركة"}, ""},
    {"a son with a full brother is still the only heir",
     caseOf({"Son=1", "FullBrother=1"}),
     {"يرث الابن كل التركة", "يحجب الأخ الشقيق من التركة"},
     ""},
    {"one full brother and one full sister alone, the brothers' verdict only",
     caseOf({"FullBrother=1", "FullSister=1"}),
     {"يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين"},
     ""},
    {"two full brothers and two full sisters alone",
     caseOf({"FullBrother=2", "FullSister=2"}),
     {"يرث الإخوة الأشقاء مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين"},
     ""},
};
INSTANTIATE_TEST_SUITE_P(SoleHeirs, Report, ::testing::ValuesIn(soleHeirRows), testing::RowName{});

// Cases where a class has a sentence or figures of a special form. Traced for wife, son and
// daughter: the wife takes 1 of 8, and the remaining 7 splits two to one into 14/3 and 7/3. These
// shares are cut to 4.666 and 2.333, while the son's 4666.666 dinars become 4666.667, because his
// line has the largest fraction left and receives the spare fils.
const ReportRow ownFormRows[] = {
    {"father, mother and two daughters, the father's sixth only",
     caseOf({"Father", "Mother", "Daughter=2"}, "600"),
     {"للأم: السدس فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "يرث الأب السدس فرضاً---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "للبنات: الثلثان فرضاً ---> ( 4)أسهم ---> 66.666% بالمائة--->400دينار"},
     "6"},
    {"grandfather, mother and two daughters, the grandfather's sixth only with its amount",
     caseOf({"Grandfather", "Mother", "Daughter=2"}, "600"),
     {"للأم: السدس فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "يرث الجد السدس فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "للبنات: الثلثان فرضاً ---> ( 4)أسهم ---> 66.666% بالمائة--->400دينار"},
     "6"},
    {"father and one daughter, the father takes the remainder",
     caseOf({"Father", "Daughter=1"}, "600"),
     {"للأب: السدس فرضاً والباقي تعصيباً---> ( 3)أسهم ---> 50% بالمائة--->300دينار",
      "للبنت: النصف فرضاً ---> ( 3)أسهم ---> 50% بالمائة--->300دينار"},
     "6"},
    {"father and a son",
     caseOf({"Father", "Son=1"}, "600"),
     {"للأب: السدس فرضاً---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "يرث الابن الباقي تعصيباً ---> ( 5)أسهم ---> 83.333% بالمائة--->500دينار"},
     "6"},
    {"husband and one daughter, the daughter's line with its amount; what he leaves returns to her",
     caseOf({"Husband", "Daughter=1"}, "600"),
     {"للزوج: الربع فرضاً ---> ( 1)أسهم ---> 25% بالمائة--->150دينار",
      "للبنت: النصف فرضاً ورداً ---> ( 3)أسهم ---> 75% بالمائة--->450دينار"},
     "4",
     " ورُدّت فصحّت من  4"},
    {"wife, one son and one daughter, fractional shares",
     caseOf({"Wife=1", "Son=1", "Daughter=1"}, "8000"),
     {"للزوجة: الثمن فرضاً ---> ( 1)أسهم ---> 12.5% بالمائة--->1000دينار",
      "يرث الابن مع البنت تعصيباً للذكر مثل حظ الأنثيين ---> ( 4.666)أسهم ---> 58.333% "
      "بالمائة--->4666.667دينار",
      "للبنت ---> ( 2.333)أسهم ---> 29.166% بالمائة--->2333.333دينار"},
     "8"},
    {"husband, two sons and one daughter",
     caseOf({"Husband", "Son=2", "Daughter=1"}, "1000"),
     {"للزوج: الربع فرضاً ---> ( 1)أسهم ---> 25% بالمائة--->250دينار",
      "يرث الأبناء مع البنت تعصيباً للذكر مثل حظ الأنثيين ---> ( 2.4)أسهم ---> 60% "
      "بالمائة--->600دينار",
      "للبنت ---> ( 0.6)أسهم ---> 15% بالمائة--->150دينار"},
     "4"},
    {"one son and one daughter alone, base 1",
     caseOf({"Son=1", "Daughter=1"}, "300"),
     {"يرث الابن مع البنت تعصيباً للذكر مثل حظ الأنثيين ---> ( 0.666)أسهم ---> 66.666% "
      "بالمائة--->200دينار",
      "للبنت ---> ( 0.333)أسهم ---> 33.333% بالمائة--->100دينار"},
     "1"},
    {"wife and one son's son",
     caseOf({"Wife=1", "SonsSon=1"}, "8000"),
     {"للزوجة: الثمن فرضاً ---> ( 1)أسهم ---> 12.5% بالمائة--->1000دينار",
      "يرث ابن الابن باقي التركة تعصيباً ---> ( 7)أسهم ---> 87.5% بالمائة--->7000دينار"},
     "8"},
    {"husband, one full brother and one full sister split the remainder",
     caseOf({"Husband", "FullBrother=1", "FullSister=1"}, "600"),
     {"للزوج: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار",
      "يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين ---> ( 0.666)أسهم ---> "
      "33.333% بالمائة--->200دينار",
      "للأخت الشقيقة ---> ( 0.333)أسهم ---> 16.666% بالمائة--->100دينار"},
     "2"},
    {"full brother, full sister and a mother are not full siblings only",
     caseOf({"FullBrother=1", "FullSister=1", "Mother"}, "600"),
     {"للأم: السدس فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين ---> ( 3.333)أسهم ---> "
      "55.555% بالمائة--->333.333دينار",
      "للأخت الشقيقة ---> ( 1.666)أسهم ---> 27.777% بالمائة--->166.667دينار"},
     "6"},
    {"husband, mother, two maternal brothers, full brother and full sister get nothing",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1", "FullSister=1"}, "600"),
     {"للزوج: النصف فرضاً ---> ( 3)أسهم ---> 50% بالمائة--->300دينار",
      "للأم: السدس فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->100دينار",
      "لا شيء للأخ الشقيق لاستغراق الفروض التركة",
      "لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة",
      "للإخوة من أم الثلث فرضاً ---> ( 2)أسهم ---> 33.333% بالمائة--->200دينار"},
     "6"},
    {"husband, mother, two daughters, full brother and full sister, awl to 13",
     caseOf({"Husband", "Mother", "Daughter=2", "FullBrother=1", "FullSister=1"}, "1200"),
     {"للزوج: الربع فرضاً ---> ( 3)أسهم ---> 23.076% بالمائة--->276.923دينار",
      "للأم: السدس فرضاً ---> ( 2)أسهم ---> 15.384% بالمائة--->184.615دينار",
      "لا شيء للأخ الشقيق لاستغراق الفروض التركة",
      "للأخت الشقيقة ---> ( 0)أسهم ---> 0% بالمائة--->0دينار",
      "للبنات: الثلثان فرضاً ---> ( 8)أسهم ---> 61.538% بالمائة--->738.462دينار"},
     "12",
     " وعالت إلى  13"},
    {"husband, mother, one daughter and a paternal sister who gets 12 - 11 = 1",
     caseOf({"Husband", "Mother", "Daughter=1", "PaternalSister=1"}, "1200"),
     {"للزوج: الربع فرضاً ---> ( 3)أسهم ---> 25% بالمائة--->300دينار",
      "للأم: السدس فرضاً ---> ( 2)أسهم ---> 16.666% بالمائة--->200دينار",
      "للأخت من الأب: الباقي تعصيباً ---> ( 1)أسهم ---> 8.333% بالمائة--->100دينار",
      "للبنت: النصف فرضاً ---> ( 6)أسهم ---> 50% بالمائة--->600دينار"},
     "12"},
    {"one son's daughter and a mother, the extra arrow on a whole-share line; returned to 4",
     caseOf({"SonsDaughter=1", "Mother"}, "600"),
     {"للأم: السدس فرضاً ورداً ---> ( 1)أسهم ---> 25% بالمائة--->150دينار",
      "لبنت الابن: النصف فرضاً ورداً ---> ( 3)أسهم ---> --->75% بالمائة--->450دينار"},
     "6",
     " ورُدّت إلى  4"},
    {"wife and a paternal brother",
     caseOf({"Wife=1", "PaternalBrother=1"}, "400"),
     {"للزوجة: الربع فرضاً ---> ( 1)أسهم ---> 25% بالمائة--->100دينار",
      "يرث الأخ من أب باقي التركة تعصيباً ---> ( 3)أسهم ---> 75% بالمائة--->300دينار"},
     "4"},
    {"wife and two paternal uncles",
     caseOf({"Wife=1", "PaternalUncle=2"}, "400"),
     {"للزوجة: الربع فرضاً ---> ( 1)أسهم ---> 25% بالمائة--->100دينار",
      "يرث الأعمام باقي التركة تعصيباً وتقسم بينهم بالتساوي ---> ( 3)أسهم ---> 75% "
      "بالمائة--->300دينار"},
     "4"},
    {"paternal brother and paternal sister left nothing by the fixed shares",
     caseOf({"Husband", "FullSister=1", "PaternalBrother=1", "PaternalSister=1"}, "600"),
     {"للزوج: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار",
      "لا شيء للأخت من أب لاستغراق الفروض التركة", "لا شيء للأخ من أب لاستغراق الفروض التركة",
      "للأخت الشقيقة: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار"},
     "2"},
    {"paternal brother and paternal sister share the remainder beside two full sisters",
     caseOf({"PaternalBrother=1", "PaternalSister=1", "FullSister=2"}, "300"),
     {"للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين ---> ( 0.333)أسهم ---> 11.111% "
      "بالمائة--->33.333دينار",
      "يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين ---> ( 0.666)أسهم ---> 22.222% "
      "بالمائة--->66.667دينار",
      "للأخوات الشقيقات: الثلثان فرضاً ---> ( 2)أسهم ---> 66.666% بالمائة--->200دينار"},
     "3"},
};
// Two rows differ in how the full siblings are left without a share. With two maternal brothers
// the fixed shares 3 + 1 + 2 fill the base 6, and both siblings get a sentence without numbers.
// With two daughters 3 + 2 + 8 passes 12, the total becomes 13, and the sister's line shows zeros
// while the brother's stays a sentence.
INSTANTIATE_TEST_SUITE_P(OwnFormLines, Report, ::testing::ValuesIn(ownFormRows),
                         testing::RowName{});

// Two cases that only the sweep's sample pinned: the mother's sixth beside a wife, the father and
// two full sisters (the sisters are excluded by the father, yet lower her from the third of what
// the wife leaves to a sixth); and the son's daughter's half beside the husband and both parents,
// where the shares increase to 13: the father's sixth is lowered with the others and nothing is
// left of the rest, though his sentence, as in every awl, still names it (the sixth-only sentence
// replaces it only where the shares fill the base exactly).
const ReportRow pinnedRows[] = {
    {"wife, father, mother and two full sisters: the mother's sixth",
     caseOf({"Wife=1", "Father", "Mother", "FullSister=2"}, "1200"),
     {"للزوجة: الربع فرضاً ---> ( 3)أسهم ---> 25% بالمائة--->300دينار",
      "للأم: السدس فرضاً ---> ( 2)أسهم ---> 16.666% بالمائة--->200دينار",
      "للأب: الباقي تعصيباً---> ( 7)أسهم ---> 58.333% بالمائة--->700دينار",
      "الأخوات الشقيقات: يُحجبن عن الميراث"},
     "12"},
    {"husband, father, mother and a son's daughter: awl to 13",
     caseOf({"Husband", "Father", "Mother", "SonsDaughter=1"}, "1300"),
     {"للزوج: الربع فرضاً ---> ( 3)أسهم ---> 23.076% بالمائة--->300دينار",
      "للأم: السدس فرضاً ---> ( 2)أسهم ---> 15.384% بالمائة--->200دينار",
      "للأب: السدس فرضاً والباقي تعصيباً---> ( 2)أسهم ---> 15.384% بالمائة--->200دينار",
      "ترث بنت الابن النصف فرضاً ---> ( 6)أسهم ---> --->46.153% بالمائة--->600دينار"},
     "12",
     " وعالت إلى  13"},
};
// In the first row the father's 7 is what 12 leaves after 3 and 2. In the second, 1300 over 13
// shares makes each share 100 dinars, so the amounts come out whole.
INSTANTIATE_TEST_SUITE_P(Pinned, Report, ::testing::ValuesIn(pinnedRows), testing::RowName{});

// The composed report's lines: the class each speaks for, its sentence, and its exact part.
struct ExpectedLine {
    // Empty for the public treasury's line. A line that speaks for two classes names one of them:
    // maternal brothers and sisters together appear as MaternalBrother.
    std::optional<HeirKind> kind;
    std::string_view verdict;
    Fraction part;  // a line without numbers carries none: 0
    // False where the line is a sentence alone, as for an excluded class; its part then has to be
    // 0 for the parts to add up to 1.
    bool withNumbers = true;
};

struct LinesRow {
    std::string name;
    CaseInput input;
    std::vector<ExpectedLine> lines;
};

void PrintTo(const LinesRow& row, std::ostream* os) {
    *os << row.name;
}

class ComposedLines : public ::testing::TestWithParam<LinesRow> {};

// Checks the composed report before it becomes text. Exact fractions reveal differences that three
// printed decimals would hide, and they separate a wrong division from wrong formatting.
TEST_P(ComposedLines, CarryTheirClassSentenceAndPart) {
    const LinesRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    const std::vector<ReportLine>& lines = outcome.calculation.report.lines;
    // A mismatch has to stop the test here: the loop uses one index for both lists and could run
    // past the end of the expected one.
    ASSERT_EQ(lines.size(), row.lines.size());
    // Adds the composed parts, not the expected ones. As fractions 1/4 + 1/6 + 7/12 is exactly 1,
    // whereas the printed 25, 16.666 and 58.333 percent add up to 99.999.
    Fraction sum{0};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].kind, row.lines[i].kind);
        EXPECT_EQ(lines[i].verdict, row.lines[i].verdict);
        EXPECT_EQ(lines[i].part, row.lines[i].part);
        EXPECT_EQ(lines[i].withNumbers, row.lines[i].withNumbers);
        sum += lines[i].part;
    }
    // Holds after an increase too, because the parts are of the raised total: 3/13 + 2/13 + 2/13 +
    // 6/13. For a husband alone it needs the treasury's half beside his own.
    EXPECT_EQ(sum, 1) << "the lines' parts";
}

// Parts describe the final division, so the husband's quarter is expected as 3/13 although his
// sentence still says a quarter. In the last row one line carries 1/3 for three maternal siblings,
// and the uncle takes 1 - 1/4 - 1/3 = 5/12.
const LinesRow linesRows[] = {
    {"wife, father, mother and two full sisters",
     caseOf({"Wife=1", "Father", "Mother", "FullSister=2"}, "1200"),
     {{Wife, "للزوجة: الربع فرضاً", Fraction(1, 4)},
      {Mother, "للأم: السدس فرضاً", Fraction(1, 6)},
      {Father, "للأب: الباقي تعصيباً", Fraction(7, 12)},
      {FullSister, "الأخوات الشقيقات: يُحجبن عن الميراث", 0, false}}},
    {"husband, father, mother and a son's daughter",
     caseOf({"Husband", "Father", "Mother", "SonsDaughter=1"}, "1300"),
     {{Husband, "للزوج: الربع فرضاً", Fraction(3, 13)},
      {Mother, "للأم: السدس فرضاً", Fraction(2, 13)},
      {Father, "للأب: السدس فرضاً والباقي تعصيباً", Fraction(2, 13)},
      {SonsDaughter, "ترث بنت الابن النصف فرضاً", Fraction(6, 13)}}},
    {"husband alone: the treasury's line has no class",
     caseOf({"Husband"}),
     {{Husband, "للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين", Fraction(1, 2)},
      {std::nullopt, treasuryVerdict, Fraction(1, 2)}}},
    {"maternal brother and sister: one line carries both parts",
     caseOf({"Wife=1", "MaternalBrother=1", "MaternalSister=2", "PaternalUncle=1"}),
     {{Wife, "للزوجة: الربع فرضاً", Fraction(1, 4)},
      {MaternalBrother, "للإخوة والأخوات من أم الثلث فرضاً للذكر مثل حظ الأنثى", Fraction(1, 3)},
      {PaternalUncle, "يرث العم لأب باقي التركة تعصيباً", Fraction(5, 12)}}},
};
INSTANTIATE_TEST_SUITE_P(Lines, ComposedLines, ::testing::ValuesIn(linesRows), testing::RowName{});

// The amounts of the lines with numbers, in the report's order: each line's exact part of the
// estate in whole fils, the fils left over handed one by one to the lines with the largest
// fractions left, the earlier line first on equal fractions; written in plain digits. They add up
// to the estate.
struct LineAmount {
    std::optional<HeirKind> kind;  // none for the public treasury's line
    // Without the currency word, and without trailing zeros or an idle decimal point: 1750 fils is
    // "1.75" and 300000 fils is "300".
    std::string_view amount;
};

struct AmountsRow {
    std::string name;
    CaseInput input;
    std::vector<LineAmount> amounts;
};

void PrintTo(const AmountsRow& row, std::ostream* os) {
    *os << row.name;
}

class Amounts : public ::testing::TestWithParam<AmountsRow> {};

// Each amount is checked in two forms: its printed text against the row, and its whole fils in a
// sum against the estate. Both are needed, since a sum can be right while a fils sits on the wrong
// line.
TEST_P(Amounts, AreTheExactPartsToTheFilsAndAddUpToTheEstate) {
    const AmountsRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    // LineAmount holds a string_view, so the loop takes each line by reference and outcome has to
    // outlive this list; views into copied lines could dangle.
    std::vector<LineAmount> amounts;
    // Whole fils add up without rounding. The type needs more than 64 bits, since twenty nines of
    // dinars are 99999999999999999999000 fils.
    Fils sum = 0;
    for (const ReportLine& line : outcome.calculation.report.lines) {
        if (line.withNumbers) {
            // Guards the dereference below, as reading an empty optional is undefined behaviour. A
            // failure leaves the test function, so nothing is compared against a partial list.
            ASSERT_TRUE(line.fils.has_value());
            amounts.push_back({line.kind, line.amount});
            sum += *line.fils;
        }
    }
    // The lists are indexed together below, so unequal lengths have to end the test here.
    ASSERT_EQ(amounts.size(), row.amounts.size());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(amounts[i].kind, row.amounts[i].kind);
        EXPECT_EQ(amounts[i].amount, row.amounts[i].amount);
    }
    // The total comes from the input's estate, not from the lines: for 7 dinars, 1750 and 5250
    // fils must give 7000.
    EXPECT_EQ(sum, estateFils(row.input.estate));
}

// Traced for one dinar, 1000 fils: mother and father are each due 166 2/3 and the daughters 666
// 2/3. The whole parts add up to 998, and the fractions are equal, so the two spare fils go to the
// mother and the father, giving 167, 167 and 666. With twenty nines nothing is left over, because
// 1000 fils divide evenly by 8; three eighths end in .625.
const AmountsRow amountsRows[] = {
    {"the minbariyya of 2700: 3, 4, 4 and 16 of 27, whole dinars",
     caseOf({"Wife=1", "Daughter=2", "Father", "Mother"}, "2700"),
     {{Wife, "300"}, {Mother, "400"}, {Father, "400"}, {Daughter, "1600"}}},
    {"the mother's third and the father's two thirds of 1000: the fils left over to the father",
     caseOf({"Father", "Mother"}, "1000"),
     {{Mother, "333.333"}, {Father, "666.667"}}},
    {"one dinar for the mother, the father and two daughters: three equal fractions left, the two "
     "fils to the two earlier lines",
     caseOf({"Father", "Mother", "Daughter=2"}, "1"),
     {{Mother, "0.167"}, {Father, "0.167"}, {Daughter, "0.666"}}},
    {"an estate of twenty nines, awl to 8: plain digits",
     caseOf({"Husband", "Mother", "FullSister=1"}, "99999999999999999999"),
     {{Husband, "37499999999999999999.625"},
      {Mother, "24999999999999999999.75"},
      {FullSister, "37499999999999999999.625"}}},
    {"two wives of 7 and the treasury's line",
     caseOf({"Wife=2"}, "7"),
     {{Wife, "1.75"}, {std::nullopt, "5.25"}}},
};
INSTANTIATE_TEST_SUITE_P(Lines, Amounts, ::testing::ValuesIn(amountsRows), testing::RowName{});

// Reads the sentence from the heir's own record through heir(), not from the report's lines. For
// father and grandfather the sixth-only sentence applies because 1 + 1 + 4 fills the base 6
// exactly.
TEST(ReportVerdicts, TheReplacedSentencesStayInTheCaseRecord) {
    const auto father = calculate(caseOf({"Father", "Mother", "Daughter=2"}));
    EXPECT_EQ(father.heir(Father).verdict, "يرث الأب السدس فرضاً");
    const auto grandfather = calculate(caseOf({"Grandfather", "Mother", "Daughter=2"}));
    EXPECT_EQ(grandfather.heir(Grandfather).verdict, "يرث الجد السدس فرضاً");
    // Husband and full sister take a half each, so the estate is used up before the paternal
    // brother and sisters.
    const auto sister =
        calculate(caseOf({"Husband", "FullSister=1", "PaternalBrother=1", "PaternalSister=2"}));
    EXPECT_EQ(sister.heir(PaternalSister).verdict, "لا شيء للأخت من أب لاستغراق الفروض التركة");
}

}  // namespace
}  // namespace nasibar
