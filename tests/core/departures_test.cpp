// Where Nasibar departs from a literal reading of its rules (the README lists them): every
// calculation starts afresh; the grandfather does not exclude the paternal grandmother, and two
// grandmothers share one sixth; the mother takes a third of what the spouse leaves beside the
// father also when relatives whom the father excludes are ticked; paternal sisters share the
// remainder with their brother beside two full sisters; the daughters get their amount; son's
// daughters beside daughters share with a son's son two to one; the paternal grandmother alone
// takes the whole estate; and a sister who takes the residue beside daughters leaves no second
// remainder. The awl's shares of the increased total are among the whole reports
// (report_test.cpp).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using enum HeirKind;
using testing::calculate;
using testing::calculateInto;
using testing::caseOf;
using testing::Outcome;
using testing::reportBoxText;

// --- A second calculation on the same record, without the reset, gives what a fresh one gives.

struct TwoCasesRow {
    std::string name;
    // A first case is chosen to leave something behind that the second must not show, such as an
    // awl, a sole heir or a class left with nothing.
    CaseInput first;
    CaseInput second;
};

void PrintTo(const TwoCasesRow& row, std::ostream* os) {
    *os << row.name;
}

class StartsAfresh : public ::testing::TestWithParam<TwoCasesRow> {};

// Both paths end with the second input: one outcome has already been through the first case, the
// other is new. The test compares the boxes of the window, the record of each class present and
// the division, so a value surviving from the first case shows up as a difference.
TEST_P(StartsAfresh, SecondCaseComesOutAsOnAFreshProgram) {
    const TwoCasesRow& row = GetParam();
    Outcome sequence;
    calculateInto(sequence, row.first);
    // The first case must get past the checks. A failed check changes nothing, so the second run
    // would then start from a fresh outcome and the comparison would prove nothing.
    ASSERT_FALSE(sequence.message.has_value()) << *sequence.message;
    // This is read before the second run, which works on the same view.
    const bool firstShowedAwl = sequence.view.awlLabelsVisible;
    calculateInto(sequence, row.second);
    ASSERT_FALSE(sequence.message.has_value()) << *sequence.message;

    const Outcome fresh = calculate(row.second);
    EXPECT_EQ(sequence.view.report, fresh.view.report);
    EXPECT_EQ(sequence.view.base, fresh.view.base);
    EXPECT_EQ(sequence.view.awl, fresh.view.awl);
    // The awl labels are an exception to the fresh start: once shown, they stay. In the first row
    // the husband and two sisters bring them up, the wife and son alone would not, and the
    // expected value is still true.
    EXPECT_EQ(sequence.view.awlLabelsVisible, fresh.view.awlLabelsVisible || firstShowedAwl);

    for (const HeirKind kind : allHeirKinds) {
        // Classes absent from the second case are passed over here;
        // NothingOfTheEarlierCaseStaysInTheRecord looks at an absent husband instead.
        if (!row.second.isPresent(kind)) {
            continue;
        }
        const HeirResult& now = sequence.heir(kind);
        const HeirResult& want = fresh.heir(kind);
        const std::string_view name = catalogueRow(kind).name;
        EXPECT_EQ(now.verdict, want.verdict) << name;
        EXPECT_EQ(now.fixedShare, want.fixedShare) << name;
        EXPECT_EQ(now.soleHeir, want.soleHeir) << name;
        EXPECT_EQ(now.blocked, want.blocked) << name;
        EXPECT_EQ(now.residuary, want.residuary) << name;
        EXPECT_EQ(now.fixedAndResiduary, want.fixedAndResiduary) << name;
        EXPECT_EQ(now.nothingLeft, want.nothingLeft) << name;
        EXPECT_EQ(sequence.part(kind), fresh.part(kind)) << name;
    }
    EXPECT_EQ(sequence.division().base, fresh.division().base);
    EXPECT_EQ(sequence.division().total, fresh.division().total);
    EXPECT_EQ(sequence.division().treasury, fresh.division().treasury);
    EXPECT_EQ(sequence.state().soleHeirCase, fresh.state().soleHeirCase);
}

// Several first cases set a flag that the second must not keep. Husband 1/2, mother 1/6 and
// maternal brothers 1/3 use up the estate, so the full siblings get nothing; in the second case
// they take the half beside the husband. The paternal brother likewise finds 1/2 and 1/2 already
// given. The last row repeats one case with 3 + 4 + 4 + 16 = 27 parts of 24, so that anything
// added up instead of replaced comes out too large.
const TwoCasesRow twoCasesRows[] = {
    {"an awl case, then a wife and a son", caseOf({"Husband", "FullSister=2"}),
     caseOf({"Wife=1", "Son=1"}, "8000")},
    {"the father alone, then husband and two full sisters", caseOf({"Father"}),
     caseOf({"Husband", "FullSister=2"})},
    {"two daughters and a son, then one daughter and a husband", caseOf({"Daughter=2", "Son=1"}),
     caseOf({"Daughter=1", "Husband"})},
    {"husband and two daughters, then husband and father", caseOf({"Husband", "Daughter=2"}),
     caseOf({"Husband", "Father"})},
    {"father taking the remainder beside a daughter, then father, mother and two daughters",
     caseOf({"Father", "Daughter=1"}), caseOf({"Father", "Mother", "Daughter=2"})},
    {"both grandmothers sharing a third, then a maternal grandmother and a husband",
     caseOf({"PaternalGrandmother", "MaternalGrandmother"}),
     caseOf({"MaternalGrandmother", "Husband"})},
    {"maternal siblings sharing a third, then a maternal sister and a husband",
     caseOf({"MaternalSister=1", "MaternalBrother=1"}), caseOf({"MaternalSister=1", "Husband"})},
    {"a full sister with a daughter, then a full sister and a paternal sister",
     caseOf({"FullSister=1", "Daughter=1"}), caseOf({"FullSister=1", "PaternalSister=1"})},
    {"full siblings left nothing, then husband, full brother and full sister",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1", "FullSister=1"}),
     caseOf({"Husband", "FullBrother=1", "FullSister=1"})},
    {"a paternal brother left nothing, then a paternal brother and a wife",
     caseOf({"Husband", "FullSister=1", "PaternalBrother=1"}),
     caseOf({"PaternalBrother=1", "Wife=1"})},
    {"son's daughters with a son's son, then a son's daughter and a mother",
     caseOf({"SonsDaughter=2", "SonsSon=1"}), caseOf({"SonsDaughter=1", "Mother"})},
    {"a case twice over", caseOf({"Wife=1", "Mother", "Father", "Daughter=2"}),
     caseOf({"Wife=1", "Mother", "Father", "Daughter=2"})},
};

INSTANTIATE_TEST_SUITE_P(AfterAnotherCase, StartsAfresh, ::testing::ValuesIn(twoCasesRows),
                         testing::RowName{});

TEST(EveryCalculationStartsAfresh, EachReportStartsFromEmptyBoxesAndTheAwlLabelsStayShown) {
    Outcome outcome;
    calculateInto(outcome, caseOf({"Husband", "FullSister=2"}));
    ASSERT_TRUE(outcome.view.awlLabelsVisible);
    // The husband alone takes 1/2, and the other 300 of the 600 go to the treasury: two lines of
    // one share each, base 2. Lines of the first case left in the box would make the report
    // longer.
    calculateInto(outcome, caseOf({"Husband"}));
    EXPECT_EQ(outcome.view.report,
              reportBoxText({"للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين ---> ( 1)أسهم ---> "
                             "50% بالمائة--->300دينار",
                             "لبيت مال المسلمين: باقي التركة ---> ( 1)أسهم ---> 50% "
                             "بالمائة--->300دينار"}));
    EXPECT_EQ(outcome.view.base, "2");
    EXPECT_EQ(outcome.view.awl, "");
    EXPECT_TRUE(outcome.view.awlLabelsVisible);
}

TEST(EveryCalculationStartsAfresh, NothingOfTheEarlierCaseStaysInTheRecord) {
    Outcome outcome;
    // The two cases overlap in the maternal grandmother alone: she must lose the sentence written
    // for her in the first case, and the husband must vanish altogether.
    calculateInto(outcome, caseOf({"MaternalGrandmother", "Husband"}));
    calculateInto(outcome, caseOf({"PaternalGrandmother", "MaternalGrandmother"}));
    ASSERT_FALSE(outcome.message.has_value());
    const Outcome fresh = calculate(caseOf({"PaternalGrandmother", "MaternalGrandmother"}));
    EXPECT_EQ(outcome.view.report, fresh.view.report);
    // The maternal grandmother's part is carried by the joint sixth's line: no sentence of her
    // own, and none left from the case before.
    EXPECT_EQ(outcome.heir(MaternalGrandmother).verdict, "");
    EXPECT_EQ(outcome.heir(Husband).verdict, "");
    EXPECT_EQ(outcome.heir(Husband).fixedShare, 0);
    EXPECT_EQ(outcome.part(Husband), 0);
    // The stored input is replaced as a whole and not merged, so the husband's tick is gone too.
    EXPECT_FALSE(outcome.calculation.input.isPresent(Husband));
}

// --- The whole report of each case where the rules are read otherwise than literally.

struct DepartureRow {
    std::string name;
    CaseInput input;
    // The lines stand in the order of the report, not of the ticks: the mother comes before the
    // father although the input names him first. Percentages and shares are cut after three
    // decimals, as 2/3 in 66.666%, while amounts are rounded, as in 266.667.
    std::vector<std::string_view> lines;
    // The base is the text of its box and not a number: with a sole heir it is empty, although the
    // division then has base 1.
    std::string_view base;
    std::string_view notice = "";
};

void PrintTo(const DepartureRow& row, std::ostream* os) {
    *os << row.name;
}

class DepartureReport : public ::testing::TestWithParam<DepartureRow> {};

// The report is compared whole, so a line too many, a missing line or a changed order fails just
// as wrong text does.
TEST_P(DepartureReport, HoldsExactlyTheseLines) {
    const DepartureRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    EXPECT_EQ(outcome.view.report, reportBoxText(row.lines));
    EXPECT_EQ(outcome.view.base, row.base);
    EXPECT_EQ(outcome.view.awl, row.notice);
    // No row of this table may have an awl. The case whose remainder returns to the heirs has a
    // notice but keeps the labels hidden.
    EXPECT_FALSE(outcome.view.awlLabelsVisible);
}

// With two wives, they keep 1/4, and the other 3/4 go to the grandmothers' 1/6 and the brothers'
// 1/3 in the ratio 1 to 2, giving 1/4 and 1/2, hence one, one and two shares of 4. With the
// husband and both parents, the mother's third of the remaining 1/2 is 1/6 and the father has 1/3.
// With wife, daughter and father, 3 + 12 + 4 of 24 leave 5, which the father adds to his sixth: 9
// shares, 450 of 1200.
const DepartureRow departureRows[] = {
    {"grandfather beside both grandmothers takes the remainder; they share a sixth",
     caseOf({"Grandfather", "PaternalGrandmother", "MaternalGrandmother"}, "600"),
     {"للجد: الباقي تعصيباً ---> ( 5)أسهم ---> 83.333% بالمائة--->500دينار",
      "للجدات من جهة الأم ومن جهة الأب السدس فرضاً يتقاسمنه بينهن بالتساوي ---> ( 1)أسهم ---> "
      "16.666% بالمائة--->100دينار"},
     "6"},
    {"grandfather and paternal grandmother: she inherits her sixth beside him",
     caseOf({"Grandfather", "PaternalGrandmother"}, "1200"),
     {"للجد: الباقي تعصيباً ---> ( 5)أسهم ---> 83.333% بالمائة--->1000دينار",
      "للجدة من جهة الأب: السدس فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->200دينار"},
     "6"},
    {"two wives, both grandmothers and two maternal brothers: the grandmothers share a sixth, and "
     "what the wives leave returns to them and the brothers",
     caseOf({"Wife=2", "PaternalGrandmother", "MaternalGrandmother", "MaternalBrother=2"}, "1200"),
     {"للزوجات: الربع فرضاً توزع بينهن بالتساوي ---> ( 1)أسهم ---> 25% بالمائة--->300دينار",
      "للجدتين من جهة الأم ومن جهة الأب السدس فرضاً ورداً يتقاسمنه بينهما بالتساوي ---> ( 1)أسهم "
      "---> 25% بالمائة--->300دينار",
      "للإخوة من أم: الثلث فرضاً ورداً ---> ( 2)أسهم ---> 50% بالمائة--->600دينار"},
     "12",
     " ورُدّت فصحّت من  4"},
    {"wife, father, mother and an excluded paternal uncle: the mother's third of the rest",
     caseOf({"Wife=1", "Father", "Mother", "PaternalUncle=1"}, "1200"),
     {"للزوجة: الربع فرضاً ---> ( 1)أسهم ---> 25% بالمائة--->300دينار",
      "للأم: ثلث الباقي من التركة فرضاً ---> ( 1)أسهم ---> 25% بالمائة--->300دينار",
      "للأب: الباقي تعصيباً---> ( 2)أسهم ---> 50% بالمائة--->600دينار", "يحجب العم من التركة"},
     "4"},
    {"husband, father, mother, an excluded grandfather and one full brother",
     caseOf({"Husband", "Father", "Mother", "Grandfather", "FullBrother=1"}, "1200"),
     {"للزوج: النصف فرضاً ---> ( 3)أسهم ---> 50% بالمائة--->600دينار",
      "للأم: ثلث الباقي من التركة فرضاً ---> ( 1)أسهم ---> 16.666% بالمائة--->200دينار",
      "يحجب الجد من التركة", "للأب: الباقي تعصيباً---> ( 2)أسهم ---> 33.333% بالمائة--->400دينار",
      "يحجب الأخ الشقيق من التركة"},
     "6"},
    {"two full sisters, a paternal brother and a paternal sister share the rest two to one",
     caseOf({"FullSister=2", "PaternalBrother=1", "PaternalSister=1"}, "1200"),
     {"للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين ---> ( 0.333)أسهم ---> 11.111% "
      "بالمائة--->133.333دينار",
      "يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين ---> ( 0.666)أسهم ---> 22.222% "
      "بالمائة--->266.667دينار",
      "للأخوات الشقيقات: الثلثان فرضاً ---> ( 2)أسهم ---> 66.666% بالمائة--->800دينار"},
     "3"},
    {"a wife, one daughter and the father: the daughter's amount",
     caseOf({"Wife=1", "Daughter=1", "Father"}, "1200"),
     {"للزوجة: الثمن فرضاً ---> ( 3)أسهم ---> 12.5% بالمائة--->150دينار",
      "للأب: السدس فرضاً والباقي تعصيباً---> ( 9)أسهم ---> 37.5% بالمائة--->450دينار",
      "للبنت: النصف فرضاً ---> ( 12)أسهم ---> 50% بالمائة--->600دينار"},
     "24"},
    {"two daughters, a son's daughter and a son's son share two to one",
     caseOf({"Daughter=2", "SonsDaughter=1", "SonsSon=1"}, "900"),
     {"للبنات: الثلثان فرضاً ---> ( 2)أسهم ---> 66.666% بالمائة--->600دينار",
      "يرث ابن الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين ---> ( 0.666)أسهم ---> 22.222% "
      "بالمائة--->200دينار",
      "لبنت الابن ---> ( 0.333)أسهم ---> --->11.111% بالمائة--->100دينار"},
     "3"},
    {"paternal grandmother alone",
     caseOf({"PaternalGrandmother"}),
     {"ترث الجدة من جهة الأب كل التركة"},
     ""},
    {"daughter, full sister and paternal brother: no second remainder",
     caseOf({"Daughter=1", "FullSister=1", "PaternalBrother=1"}, "600"),
     {"يحجب الأخ من أب من الميراث",
      "للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض ---> ( 1)أسهم ---> 50% "
      "بالمائة--->300دينار",
      "للبنت: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار"},
     "2"},
    {"daughter, full sister and paternal uncle: no second remainder",
     caseOf({"Daughter=1", "FullSister=1", "PaternalUncle=1"}, "600"),
     {"للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض ---> ( 1)أسهم ---> 50% "
      "بالمائة--->300دينار",
      "يحجب العم من التركة", "للبنت: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار"},
     "2"},
    {"daughter, paternal sister and full brother's son: no second remainder",
     caseOf({"Daughter=1", "PaternalSister=1", "FullBrothersSon=1"}, "600"),
     {"للأخت من الأب: الباقي تعصيباً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار",
      "يحجب ابن الأخ الشقيق من التركة",
      "للبنت: النصف فرضاً ---> ( 1)أسهم ---> 50% بالمائة--->300دينار"},
     "2"},
};

INSTANTIATE_TEST_SUITE_P(Departures, DepartureReport, ::testing::ValuesIn(departureRows),
                         testing::RowName{});

TEST(GrandmothersBesideTheGrandfather, ShareTheSixthWhileHeTakesTheRemainder) {
    const auto outcome =
        calculate(caseOf({"Grandfather", "PaternalGrandmother", "MaternalGrandmother"}));
    const HeirResult& grandfather = outcome.heir(Grandfather);
    // The grandfather inherits beside the grandmothers and excludes neither, so he must not count
    // as the sole heir.
    EXPECT_FALSE(grandfather.soleHeir);
    EXPECT_TRUE(grandfather.residuary);
    EXPECT_FALSE(outcome.state().soleHeirCase);
    EXPECT_FALSE(outcome.heir(PaternalGrandmother).blocked);
    EXPECT_FALSE(outcome.heir(MaternalGrandmother).blocked);
    EXPECT_TRUE(outcome.state().grandmothersShareSixth);
    // The base stays 6 because the joint sixth counts as one share. Each grandmother's 1/12
    // appears only in the parts, and 5/6 + 1/12 + 1/12 make up the whole.
    EXPECT_EQ(outcome.division().base, 6);
    EXPECT_TRUE(testing::hasParts(
        outcome.division(),
        {{Grandfather, 5, 6}, {PaternalGrandmother, 1, 12}, {MaternalGrandmother, 1, 12}}));
}

struct SonsDaughtersRow {
    std::string name;
    CaseInput input;
    std::string_view sonsDaughterVerdict;
    // Empty means that the son's son is not looked at, as in the last two rows: he is absent, or a
    // son stands before him.
    std::string_view sonsSonVerdict;
    bool grouped;
};

void PrintTo(const SonsDaughtersRow& row, std::ostream* os) {
    *os << row.name;
}

class SonsDaughtersBesideDaughters : public ::testing::TestWithParam<SonsDaughtersRow> {};

TEST_P(SonsDaughtersBesideDaughters, VerdictsGroupFlagAndExclusionAgree) {
    const SonsDaughtersRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    EXPECT_EQ(outcome.heir(SonsDaughter).verdict, row.sonsDaughterVerdict);
    // These rows expect a son's daughter to be blocked exactly when she is not grouped with a
    // son's son. That is no general rule: beside the mother alone, for example, she inherits
    // without him, so such a case does not fit this table.
    EXPECT_EQ(outcome.heir(SonsDaughter).blocked, !row.grouped);
    EXPECT_EQ(outcome.state().sonsDaughtersWithSonsSon, row.grouped);
    if (!row.sonsSonVerdict.empty()) {
        EXPECT_EQ(outcome.heir(SonsSon).verdict, row.sonsSonVerdict);
        EXPECT_TRUE(outcome.heir(SonsSon).residuary);
        EXPECT_FALSE(outcome.heir(SonsSon).blocked);
    }
    if (row.grouped) {
        // The third left by the daughters' two thirds, split one part to each son's daughter and
        // two to each son's son.
        const int daughters = row.input.persons(SonsDaughter);
        const int sons = row.input.persons(SonsSon);
        // The 2/3 and the 1/3 below are written out, so a grouped row needs at least two daughters
        // and no other class that takes a share. A single daughter would have 1/2 and leave
        // another remainder.
        EXPECT_EQ(outcome.part(Daughter), Fraction(2, 3));
        // A son's son counts as two. One son's daughter and one son's son give 1/3 * 1/3 = 1/9 and
        // 1/3 * 2/3 = 2/9; two of each take 2/6 and 4/6 of the third and so have the same parts. A
        // part belongs to the whole class, not to one person.
        EXPECT_EQ(outcome.part(SonsDaughter),
                  Fraction(1, 3) * Fraction(daughters, daughters + 2 * sons));
        EXPECT_EQ(outcome.part(SonsSon), Fraction(1, 3) * Fraction(2 * sons, daughters + 2 * sons));
        // 2/3, 1/9 and 2/9 make exactly 1, so nothing is increased and nothing returns.
        EXPECT_EQ(outcome.division().notice, Notice::None);
    } else {
        EXPECT_EQ(outcome.part(SonsDaughter), 0);
    }
}

// The last two rows reach the exclusion in different ways: the daughters already hold the two
// thirds and no son's son is there to share the rest, or a son is present. Their sentences differ
// in a preposition as well as in number, so a new row needs the exact text.
const SonsDaughtersRow sonsDaughtersRows[] = {
    {"two daughters, one son's daughter and one son's son",
     caseOf({"Daughter=2", "SonsDaughter=1", "SonsSon=1"}), "لبنت الابن",
     "يرث ابن الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين", true},
    {"three daughters, two son's daughters and two son's sons",
     caseOf({"Daughter=3", "SonsDaughter=2", "SonsSon=2"}), "لبنات الابن",
     "يرث أبناء الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين", true},
    {"two daughters and a son's daughter without a son's son",
     caseOf({"Daughter=2", "SonsDaughter=1"}), "تُحجب بنت الابن عن الميراث", "", false},
    {"a son, son's daughters and a son's son", caseOf({"Son=1", "SonsDaughter=2", "SonsSon=1"}),
     "تُحجب بنات الابن من الميراث", "", false},
};

INSTANTIATE_TEST_SUITE_P(WithOrWithoutASonsSon, SonsDaughtersBesideDaughters,
                         ::testing::ValuesIn(sonsDaughtersRows), testing::RowName{});

TEST(PaternalGrandmotherAlone, IsTheSoleHeir) {
    const auto outcome = calculate(caseOf({"PaternalGrandmother"}));
    const HeirResult& grandmother = outcome.heir(PaternalGrandmother);
    EXPECT_EQ(grandmother.verdict, "ترث الجدة من جهة الأب كل التركة");
    // The sole heir is recorded in three places, with the class, with the case and in the
    // division, and the three must agree.
    EXPECT_TRUE(grandmother.soleHeir);
    EXPECT_TRUE(outcome.state().soleHeirCase);
    EXPECT_TRUE(outcome.division().soleHeir);
    EXPECT_EQ(outcome.division().base, 1);
    EXPECT_EQ(outcome.part(PaternalGrandmother), 1);
}

// A sister who takes the residue beside daughters excludes the paternal brother and the remote
// residuaries (nephews, uncles, cousins), who would otherwise take a second remainder.
struct ExclusionRow {
    std::string name;
    CaseInput input;
    HeirKind kind;
    std::string_view verdict;
};

void PrintTo(const ExclusionRow& row, std::ostream* os) {
    *os << row.name;
}

class SisterTakingTheResidue : public ::testing::TestWithParam<ExclusionRow> {};

TEST_P(SisterTakingTheResidue, ExcludesTheResiduaryAfterHer) {
    const ExclusionRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    const HeirResult& h = outcome.heir(row.kind);
    EXPECT_EQ(h.verdict, row.verdict);
    EXPECT_TRUE(h.blocked);
    // Blocked and residuary are separate flags, so both are checked, and the part as well: the
    // right sentence alone would not show that the class gets nothing.
    EXPECT_FALSE(h.residuary);
    EXPECT_FALSE(h.soleHeir);
    EXPECT_EQ(outcome.part(row.kind), 0);
    // The sister's residue leaves no remainder, and nothing returns or increases.
    EXPECT_EQ(outcome.division().notice, Notice::None);
    EXPECT_EQ(outcome.division().treasury, 0);
    // A row has full or paternal sisters, not both, so the sum picks out the class present and the
    // absent one adds 0. The check shows that the sister does inherit and that the other class was
    // not excluded for nothing.
    EXPECT_GT(outcome.part(FullSister) + outcome.part(PaternalSister), 0);
    EXPECT_FALSE(outcome.view.awlLabelsVisible);
}

// The residue differs between rows: 1/2 beside one daughter, 1/3 beside two, and 3/8 beside a wife
// with 1/8 and a daughter with 1/2. The sentences have a singular and a plural form, chosen by the
// count, and for the paternal brother the two end in different words, so neither can be derived
// from the other.
const ExclusionRow exclusionRows[] = {
    {"daughter, full sister and two paternal brothers",
     caseOf({"Daughter=1", "FullSister=1", "PaternalBrother=2"}), PaternalBrother,
     "يحجب الإخوة من أب من التركة"},
    {"son's daughter, two full sisters and a paternal brother",
     caseOf({"SonsDaughter=1", "FullSister=2", "PaternalBrother=1"}), PaternalBrother,
     "يحجب الأخ من أب من الميراث"},
    {"daughter, full sister and two full brother's sons",
     caseOf({"Daughter=1", "FullSister=1", "FullBrothersSon=2"}), FullBrothersSon,
     "يحجب أبناء الأخ الشقيق من التركة"},
    {"daughter, full sister and a paternal brother's son",
     caseOf({"Daughter=1", "FullSister=1", "PaternalBrothersSon=1"}), PaternalBrothersSon,
     "يحجب ابن الأخ لأب من التركة"},
    {"daughter, full sister and two paternal uncles",
     caseOf({"Daughter=1", "FullSister=1", "PaternalUncle=2"}), PaternalUncle,
     "يحجب الأعمام من التركة"},
    {"daughter, full sister and a paternal uncle's son",
     caseOf({"Daughter=1", "FullSister=1", "PaternalUnclesSon=1"}), PaternalUnclesSon,
     "يحجب ابن العم من التركة"},
    {"two daughters, a paternal sister and a paternal uncle",
     caseOf({"Daughter=2", "PaternalSister=1", "PaternalUncle=1"}), PaternalUncle,
     "يحجب العم من التركة"},
    {"son's daughter, paternal sisters and two paternal uncle's sons",
     caseOf({"SonsDaughter=1", "PaternalSister=2", "PaternalUnclesSon=2"}), PaternalUnclesSon,
     "يحجب أبناء العم من التركة"},
    {"wife, daughter, paternal sister and a paternal brother's son",
     caseOf({"Wife=1", "Daughter=1", "PaternalSister=1", "PaternalBrothersSon=1"}),
     PaternalBrothersSon, "يحجب ابن الأخ لأب من التركة"},
};

INSTANTIATE_TEST_SUITE_P(BesideDaughters, SisterTakingTheResidue,
                         ::testing::ValuesIn(exclusionRows), testing::RowName{});

}  // namespace
}  // namespace nasibar
