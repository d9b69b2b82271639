// The verdicts of the rule sections, one table per group of heirs, each row a case run through the
// whole calculation on a freshly started program. A row names the classes it looks at; for each of
// them the verdict at the end of the calculation, the four flags of the rules (exactly), and the
// fixed share where the row names it (0 for a class that takes none).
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
using testing::caseOf;

// The values are separate bits, so a row can expect several flags at once by or-ing them, and the
// test can ask for one with a mask. The enum is unscoped, so the rows write Sole or Blocked bare
// and the value converts to the unsigned member of Verdict.
enum Flag : unsigned {
    // Expects all four flags to be false, which is still a check. A row that leaves the flags out
    // gets this value, not an exemption.
    None = 0,
    // The heir takes the whole estate. The rows pair it with a fixed share of 0, because the whole
    // comes from being sole heir and not from a fixed fraction.
    Sole = 1,      // soleHeir
    // The heir is present but excluded by a nearer one. Rows with this flag leave the fixed share
    // out, so it is not compared for them.
    Blocked = 2,   // blocked
    // The heir takes what the fixed shares leave. Where such a row names a share, it is 0, because
    // the remainder is not a fixed fraction.
    Residue = 4,   // residuary
    // Used for the father or grandfather beside a female descendant only: a sixth comes first and
    // the remainder is added. It is a flag of its own, so such a row expects the residuary flag to
    // be false.
    SixthAnd = 8,  // fixedAndResiduary
};

// An aggregate filled by position, whose last two members have defaults. {Daughter, "للبنت"}
// therefore expects that exact sentence and no flags, and leaves the fixed share unchecked. A new
// member belongs at the end with a default, otherwise the existing rows shift or stop compiling.
struct Verdict {
    HeirKind kind;
    // A view and not a copy. The tables fill it from string literals, which live as long as the
    // program. A view of a temporary string would dangle by the time the test runs.
    std::string_view verdict;
    unsigned flags = None;
    // A real share cannot be negative, so -1 can mark "not compared" while 0 stays a value that is
    // checked. Writing 0 demands that the class takes no fixed share; leaving it out demands
    // nothing.
    Fraction fixedShare = -1;  // -1: not looked at
};

// One case of the parameterised test. The input may hold heirs that the list does not name; they
// still shape the outcome, but their own results are not examined.
struct VerdictRow {
    // Says which case failed when googletest prints the parameter.
    std::string name;
    CaseInput input;
    // The order has no effect, because the results are looked up by kind.
    std::vector<Verdict> heirs;
};

// Googletest finds this overload through the namespace of the argument, so it has to stay in the
// same namespace as VerdictRow. Without it a failure would show the row as raw bytes instead of
// its name.
void PrintTo(const VerdictRow& row, std::ostream* os) {
    *os << row.name;
}

// The fixture holds no state. It ties the one test body to the row type, and the tables below are
// attached to it as separate instantiations.
class Verdicts : public ::testing::TestWithParam<VerdictRow> {};

// This body runs once for each row of the tables instantiated on Verdicts. A new case needs only a
// new row, and a new table needs its own INSTANTIATE line, or its rows never run.
TEST_P(Verdicts, OfTheRuleSections) {
    const VerdictRow& row = GetParam();
    const auto outcome = calculate(row.input);
    // A message means that the calculation refused the input or stopped, so there are no verdicts
    // worth comparing and the test ends here. The dereference after << is evaluated only when the
    // assertion fails, which is when the message exists.
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    // The checks in the loop are EXPECT and not ASSERT, so one run reports all mismatches of the
    // row rather than the first alone.
    for (const Verdict& expected : row.heirs) {
        const HeirResult& h = outcome.heir(expected.kind);
        // Added to the failure texts, since a row may look at several classes and the line number
        // alone would not tell which one failed.
        const std::string_view name = catalogueRow(expected.kind).name;
        // The sentence is compared character for character, including vowel marks, colons and the
        // choice between singular and plural. Any change of wording in the rules must be matched
        // here.
        EXPECT_EQ(h.verdict, expected.verdict) << name;
        // The mask turns the expected bits into one bool per flag, so a flag that is wrongly set
        // fails as surely as one that is missing. With Blocked (2), 2 & 1 is 0, and soleHeir must
        // be false.
        EXPECT_EQ(h.soleHeir, (expected.flags & Sole) != 0) << name << ".soleHeir";
        EXPECT_EQ(h.blocked, (expected.flags & Blocked) != 0) << name << ".blocked";
        EXPECT_EQ(h.residuary, (expected.flags & Residue) != 0) << name << ".residuary";
        EXPECT_EQ(h.fixedAndResiduary, (expected.flags & SixthAnd) != 0)
            << name << ".fixedAndResiduary";
        // Skips the default of -1. An expected 0 passes this condition, so "takes no fixed share"
        // is compared like any fraction.
        if (expected.fixedShare >= 0) {
            EXPECT_EQ(h.fixedShare, expected.fixedShare) << name << ".fixedShare";
        }
    }
    // The lambda is called on the spot, so the result of the search can be a const. It looks at
    // what the row expects, not at what the calculation returned, so a wrong outcome cannot switch
    // off the check below.
    const bool anySole = [&] {
        for (const Verdict& expected : row.heirs) {
            if ((expected.flags & Sole) != 0) {
                return true;
            }
        }
        return false;
    }();
    // The check goes one way only. A row without Sole cannot demand that soleHeirCase is false,
    // because the sole heir may be a class it does not name. The row "a paternal brother and a
    // full brother" looks only at the excluded one, while the full-sibling table shows the full
    // brother as sole heir in the same case.
    if (anySole) {
        EXPECT_TRUE(outcome.state().soleHeirCase);
    }
}

// The husband has 1/2 and the wives 1/4; a descendant halves these to 1/4 and 1/8. The share
// belongs to the wives as a group, so three wives alone still read 1/4, which is 1/12 for each.
// The number of wives changes only the wording. A spouse alone is not flagged Sole: the sentence
// sends the rest to the public treasury, and one other heir, even a maternal grandmother, removes
// that clause. The caseOf calls run while the table is initialised, before any test body, so they
// cannot rely on a fixture.
const VerdictRow spouseRows[] = {
    {"husband alone keeps his half",
     caseOf({"Husband"}),
     {{Husband, "للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين", None, Fraction(1, 2)}}},
    {"husband and a son's daughter",
     caseOf({"Husband", "SonsDaughter=1"}),
     {{Husband, "للزوج: الربع فرضاً", None, Fraction(1, 4)}}},
    {"husband and the father",
     caseOf({"Husband", "Father"}),
     {{Husband, "للزوج: النصف فرضاً", None, Fraction(1, 2)}}},
    {"husband and only a maternal grandmother is not alone",
     caseOf({"Husband", "MaternalGrandmother"}),
     {{Husband, "للزوج: النصف فرضاً", None, Fraction(1, 2)}}},
    {"one wife alone keeps her quarter",
     caseOf({"Wife=1"}),
     {{Wife, "للزوجة: الربع فرضاً وباقي التركة لبيت مال المسلمين", None, Fraction(1, 4)}}},
    {"three wives alone keep their quarter",
     caseOf({"Wife=3"}),
     {{Wife, "للزوجات: الربع فرضاً توزع بينهن بالتساوي وباقي التركة لبيت مال المسلمين", None,
       Fraction(1, 4)}}},
    {"four wives and a son",
     caseOf({"Wife=4", "Son=1"}),
     {{Wife, "للزوجات: الثمن فرضاً", None, Fraction(1, 8)}}},
    {"one wife and a son",
     caseOf({"Wife=1", "Son=1"}),
     {{Wife, "للزوجة: الثمن فرضاً", None, Fraction(1, 8)}}},
    {"two wives and a son",
     caseOf({"Wife=2", "Son=1"}),
     {{Wife, "للزوجات: الثمن فرضاً", None, Fraction(1, 8)}}},
    {"one wife and the mother",
     caseOf({"Wife=1", "Mother"}),
     {{Wife, "للزوجة: الربع فرضاً", None, Fraction(1, 4)}}},
    {"two wives and the mother",
     caseOf({"Wife=2", "Mother"}),
     {{Wife, "للزوجات: الربع فرضاً توزع بينهن بالتساوي", None, Fraction(1, 4)}}},
};
INSTANTIATE_TEST_SUITE_P(Spouses, Verdicts, ::testing::ValuesIn(spouseRows), testing::RowName{});

// The father's result depends on the descendants. With a son he has only 1/6. With a daughter
// alone he has 1/6 and the remainder: she takes 1/2, so 1/3 is left and he ends with 1/2. With no
// descendant he takes the remainder, or everything if the others are all excluded. The grandfather
// follows the same split beside a son's son and a son's daughter, but alone he is expected as
// Residue and not Sole. The father excludes the paternal grandmother in a later table; the
// grandfather does not.
const VerdictRow fatherRows[] = {
    {"father alone", caseOf({"Father"}), {{Father, "يرث الأب كل التركة", Sole, 0}}},
    {"father and a son",
     caseOf({"Father", "Son=1"}),
     {{Father, "للأب: السدس فرضاً", None, Fraction(1, 6)},
      {Son, "يرث الابن الباقي تعصيباً", Residue, 0}}},
    {"father and a daughter",
     caseOf({"Father", "Daughter=1"}),
     {{Father, "للأب: السدس فرضاً والباقي تعصيباً", SixthAnd, Fraction(1, 6)}}},
    {"father and a wife",
     caseOf({"Father", "Wife=1"}),
     {{Father, "للأب: الباقي تعصيباً", Residue, 0}}},
    {"father, grandfather and two full brothers",
     caseOf({"Father", "Grandfather", "FullBrother=2"}),
     {{Father, "يرث الأب كل التركة", Sole, 0},
      {Grandfather, "يحجب الجد من التركة", Blocked},
      {FullBrother, "يحجب الإخوة الأشقاء من التركة", Blocked}}},
    {"father and a paternal uncle",
     caseOf({"Father", "PaternalUncle=1"}),
     {{Father, "يرث الأب كل التركة", Sole, 0}, {PaternalUncle, "يحجب العم من التركة", Blocked}}},
    {"grandfather and paternal grandmother, who is not excluded by him",
     caseOf({"Grandfather", "PaternalGrandmother"}),
     {{Grandfather, "للجد: الباقي تعصيباً", Residue, 0},
      {PaternalGrandmother, "للجدة من جهة الأب: السدس فرضاً", None, Fraction(1, 6)}}},
    {"grandfather alone",
     caseOf({"Grandfather"}),
     {{Grandfather, "للجد: الباقي تعصيباً", Residue, 0}}},
    {"grandfather and a son's son",
     caseOf({"Grandfather", "SonsSon=1"}),
     {{Grandfather, "للجد: السدس فرضاً", None, Fraction(1, 6)},
      {SonsSon, "يرث ابن الابن باقي التركة تعصيباً", Residue, 0}}},
    {"grandfather and a son's daughter",
     caseOf({"Grandfather", "SonsDaughter=1"}),
     {{Grandfather, "للجد: السدس فرضاً والباقي تعصيباً", SixthAnd, Fraction(1, 6)},
      {SonsDaughter, "ترث بنت الابن النصف فرضاً", None, Fraction(1, 2)}}},
};
INSTANTIATE_TEST_SUITE_P(FatherAndGrandfather, Verdicts, ::testing::ValuesIn(fatherRows),
                         testing::RowName{});

// Beside the father and a spouse the mother gets a third of what the spouse leaves: with a husband
// (1 - 1/2) / 3 = 1/6, with wives (1 - 1/4) / 3 = 1/4. A daughter brings back the plain sixth. It
// has the same value as in the husband's case, so only the sentence tells them apart. Two siblings
// lower her to 1/6 even when they are of different kinds or excluded by the father; one excluded
// brother does not. The grandmothers' joint sixth is recorded once, on the paternal one, with 0 on
// the other, so the pair reads 1/6 and not 1/3.
const VerdictRow motherRows[] = {
    {"mother alone", caseOf({"Mother"}), {{Mother, "ترث الأم كل التركة", Sole, 0}}},
    {"mother, father and husband",
     caseOf({"Mother", "Father", "Husband"}),
     {{Mother, "للأم: ثلث الباقي من التركة فرضاً", None, Fraction(1, 6)},
      {Father, "للأب: الباقي تعصيباً", Residue, 0}}},
    {"mother, father and three wives",
     caseOf({"Mother", "Father", "Wife=3"}),
     {{Mother, "للأم: ثلث الباقي من التركة فرضاً", None, Fraction(1, 4)}}},
    {"mother, father, husband and a daughter",
     caseOf({"Mother", "Father", "Husband", "Daughter=1"}),
     {{Mother, "للأم: السدس فرضاً", None, Fraction(1, 6)}}},
    {"mother, father, husband and one excluded full brother: a third of what the husband leaves",
     caseOf({"Mother", "Father", "Husband", "FullBrother=1"}),
     {{Mother, "للأم: ثلث الباقي من التركة فرضاً", None, Fraction(1, 6)},
      {FullBrother, "يحجب الأخ الشقيق من التركة", Blocked}}},
    {"mother, one full sister and one maternal brother",
     caseOf({"Mother", "FullSister=1", "MaternalBrother=1"}),
     {{Mother, "للأم: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"mother, father and two full brothers",
     caseOf({"Mother", "Father", "FullBrother=2"}),
     {{Mother, "للأم: السدس فرضاً", None, Fraction(1, 6)},
      {FullBrother, "يحجب الإخوة الأشقاء من التركة", Blocked}}},
    {"mother, one maternal sister and one paternal sister",
     caseOf({"Mother", "MaternalSister=1", "PaternalSister=1"}),
     {{Mother, "للأم: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"mother with both grandmothers",
     caseOf({"Mother", "PaternalGrandmother", "MaternalGrandmother"}),
     {{Mother, "للأم: الثلث فرضاً ورداً", None, Fraction(1, 3)},
      {PaternalGrandmother, "تُحجب الجدة من جهة الأب من الميراث", Blocked},
      {MaternalGrandmother, "تُحجب الجدة من جهة الأم من الميراث", Blocked}}},
    {"father with both grandmothers",
     caseOf({"Father", "PaternalGrandmother", "MaternalGrandmother"}),
     {{Father, "للأب: الباقي تعصيباً", Residue, 0},
      {PaternalGrandmother, "تُحجب الجدة من جهة الأب من الميراث", Blocked},
      {MaternalGrandmother, "للجدة من جهة الأم: السدس فرضاً", None, Fraction(1, 6)}}},
    {"both grandmothers share a sixth",
     caseOf({"PaternalGrandmother", "MaternalGrandmother"}),
     {{PaternalGrandmother,
       "للجدتين من جهة الأم ومن جهة الأب السدس فرضاً ورداً يتقاسمنه بينهما بالتساوي", None,
       Fraction(1, 6)},
      {MaternalGrandmother, "", None, 0}}},
    {"paternal grandmother and a husband",
     caseOf({"PaternalGrandmother", "Husband"}),
     {{PaternalGrandmother, "للجدة من جهة الأب: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"maternal grandmother alone",
     caseOf({"MaternalGrandmother"}),
     {{MaternalGrandmother, "للجدة من جهة الأم: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
};
INSTANTIATE_TEST_SUITE_P(MotherAndGrandmothers, Verdicts, ::testing::ValuesIn(motherRows),
                         testing::RowName{});

// The mother beside one kind of sibling: one sibling leaves her the third, two or more of them
// bring her down to a sixth (the derived flag of two or more siblings). Beside brothers, who take
// the rest, her sentence is her fixed share's; beside sisters or maternal siblings alone the
// surplus returns to her and to them.
const std::string_view motherThird = "للأم: ثلث التركة الكلية فرضاً";
// Expected beside two full or two paternal brothers. They absorb the other 5/6, so nothing returns
// to her and the sentence ends at the fixed share.
const std::string_view motherSixth = "للأم: السدس فرضاً";
// Differs from motherThird in more than the added word for the return: the phrase about the whole
// estate is gone too. The two sentences therefore have to be kept separately. With one full sister
// the shares are 1/3 + 1/2 = 5/6, and the last sixth is returned.
const std::string_view motherThirdWithReturn = "للأم: الثلث فرضاً ورداً";
// With two full sisters the shares are 1/6 + 2/3 = 5/6, with two maternal siblings 1/6 + 1/3 =
// 1/2. No residuary heir is present in either case, so the surplus returns.
const std::string_view motherSixthWithReturn = "للأم: السدس فرضاً ورداً";

// Six kinds of sibling, each with one and then two members, so that a kind left out of the sibling
// count shows up as a single failing pair. The expected fixedShare stays 1/3 or 1/6 whether or not
// there is a return: the field holds the prescribed share, and the return appears only in the
// sentence.
const VerdictRow motherBesideSiblingsRows[] = {
    {"mother and one full brother",
     caseOf({"Mother", "FullBrother=1"}),
     {{Mother, motherThird, None, Fraction(1, 3)}}},
    {"mother and two full brothers",
     caseOf({"Mother", "FullBrother=2"}),
     {{Mother, motherSixth, None, Fraction(1, 6)}}},
    {"mother and one paternal brother",
     caseOf({"Mother", "PaternalBrother=1"}),
     {{Mother, motherThird, None, Fraction(1, 3)}}},
    {"mother and two paternal brothers",
     caseOf({"Mother", "PaternalBrother=2"}),
     {{Mother, motherSixth, None, Fraction(1, 6)}}},
    {"mother and one maternal brother",
     caseOf({"Mother", "MaternalBrother=1"}),
     {{Mother, motherThirdWithReturn, None, Fraction(1, 3)}}},
    {"mother and two maternal brothers",
     caseOf({"Mother", "MaternalBrother=2"}),
     {{Mother, motherSixthWithReturn, None, Fraction(1, 6)}}},
    {"mother and one full sister",
     caseOf({"Mother", "FullSister=1"}),
     {{Mother, motherThirdWithReturn, None, Fraction(1, 3)}}},
    {"mother and two full sisters",
     caseOf({"Mother", "FullSister=2"}),
     {{Mother, motherSixthWithReturn, None, Fraction(1, 6)}}},
    {"mother and one paternal sister",
     caseOf({"Mother", "PaternalSister=1"}),
     {{Mother, motherThirdWithReturn, None, Fraction(1, 3)}}},
    {"mother and two paternal sisters",
     caseOf({"Mother", "PaternalSister=2"}),
     {{Mother, motherSixthWithReturn, None, Fraction(1, 6)}}},
    {"mother and one maternal sister",
     caseOf({"Mother", "MaternalSister=1"}),
     {{Mother, motherThirdWithReturn, None, Fraction(1, 3)}}},
    {"mother and two maternal sisters",
     caseOf({"Mother", "MaternalSister=2"}),
     {{Mother, motherSixthWithReturn, None, Fraction(1, 6)}}},
};
INSTANTIATE_TEST_SUITE_P(MotherBesideOneKindOfSibling, Verdicts,
                         ::testing::ValuesIn(motherBesideSiblingsRows), testing::RowName{});

// Daughters alone are Sole, but beside a husband or mother they have 1/2 or 2/3 with return, since
// 1/2 + 1/4 and 2/3 + 1/6 both stay below 1. A son removes the fixed share: the daughter's entry
// keeps only her label with 0, and the son's entry carries Residue and the two-to-one rule, here
// 2/3 and 1/3. One daughter leaves 2/3 - 1/2 = 1/6 for the son's daughters together, however many
// they are; two daughters use up the 2/3 and exclude them. A son's son makes the son's daughter
// residuary with him, without touching the daughter's half.
const VerdictRow daughterRows[] = {
    {"one daughter alone", caseOf({"Daughter=1"}), {{Daughter, "ترث البنت كل التركة", Sole, 0}}},
    {"two daughters alone",
     caseOf({"Daughter=2"}),
     {{Daughter, "ترث البنات كل التركة وتقسم بينهن بالتساوي", Sole, 0}}},
    {"one daughter and a husband",
     caseOf({"Daughter=1", "Husband"}),
     {{Daughter, "للبنت: النصف فرضاً ورداً", None, Fraction(1, 2)}}},
    {"three daughters and a mother",
     caseOf({"Daughter=3", "Mother"}),
     {{Daughter, "للبنات: الثلثان فرضاً ورداً", None, Fraction(2, 3)}}},
    {"one daughter and a son",
     caseOf({"Daughter=1", "Son=1"}),
     {{Daughter, "للبنت", None, 0},
      {Son, "يرث الابن مع البنت تعصيباً للذكر مثل حظ الأنثيين", Residue, 0}}},
    {"a daughter, a son's son and a wife",
     caseOf({"Daughter=1", "SonsSon=1", "Wife=1"}),
     {{Daughter, "للبنت: النصف فرضاً", None, Fraction(1, 2)},
      {SonsSon, "يرث ابن الابن باقي التركة تعصيباً", Residue, 0}}},
    {"one daughter and one son's daughter",
     caseOf({"Daughter=1", "SonsDaughter=1"}),
     {{SonsDaughter, "لبنت الابن: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"one daughter and two son's daughters",
     caseOf({"Daughter=1", "SonsDaughter=2"}),
     {{SonsDaughter, "لبنات الابن: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"two daughters and a son's daughter",
     caseOf({"Daughter=2", "SonsDaughter=1"}),
     {{SonsDaughter, "تُحجب بنت الابن عن الميراث", Blocked}}},
    {"a son and two son's daughters",
     caseOf({"Son=1", "SonsDaughter=2"}),
     {{Son, "يرث الابن كل التركة", Sole, 0},
      {SonsDaughter, "تُحجب بنات الابن من الميراث", Blocked}}},
    {"one son's daughter alone",
     caseOf({"SonsDaughter=1"}),
     {{SonsDaughter, "ترث بنت الابن كل التركة", Sole, 0}}},
    {"three son's daughters alone",
     caseOf({"SonsDaughter=3"}),
     {{SonsDaughter, "ترث بنت الابن كل التركة", Sole, 0}}},
    {"one son's daughter and a mother",
     caseOf({"SonsDaughter=1", "Mother"}),
     {{SonsDaughter, "لبنت الابن: النصف فرضاً ورداً", None, Fraction(1, 2)}}},
    {"two son's daughters and a mother",
     caseOf({"SonsDaughter=2", "Mother"}),
     {{SonsDaughter, "لبنات الابن: الثلثان فرضاً ورداً", None, Fraction(2, 3)}}},
    {"one daughter, a son's daughter and a son's son",
     caseOf({"Daughter=1", "SonsDaughter=1", "SonsSon=1"}),
     {{Daughter, "للبنت: النصف فرضاً", None, Fraction(1, 2)},
      {SonsDaughter, "لبنت الابن", None, 0},
      {SonsSon, "يرث ابن الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين", Residue, 0}}},
};
INSTANTIATE_TEST_SUITE_P(DaughtersAndSonsDaughters, Verdicts, ::testing::ValuesIn(daughterRows),
                         testing::RowName{});

// A son stays Sole beside heirs he excludes and becomes Residue once someone else takes a share,
// as a wife does with her 1/8. Four rows per generation cover one or several males with one or
// several females, because the sentence changes with both numbers. Two sons and one daughter make
// 2 + 2 + 1 = 5 parts, one of them hers. Entries without a share, such as the daughter's label,
// still require all unlisted flags to be false. The son's son steps into the son's place when
// there is no son, and is excluded when there is one.
const VerdictRow sonRows[] = {
    {"one son alone", caseOf({"Son=1"}), {{Son, "يرث الابن كل التركة", Sole, 0}}},
    {"two sons alone",
     caseOf({"Son=2"}),
     {{Son, "يرث الأبناء كل التركة وتقسم بالتساوي بينهم", Sole, 0}}},
    {"a son and a full brother",
     caseOf({"Son=1", "FullBrother=1"}),
     {{Son, "يرث الابن كل التركة", Sole, 0}, {FullBrother, "يحجب الأخ الشقيق من التركة", Blocked}}},
    {"a son and a wife",
     caseOf({"Son=1", "Wife=1"}),
     {{Son, "يرث الابن الباقي تعصيباً", Residue, 0}}},
    {"two sons and a wife",
     caseOf({"Son=2", "Wife=1"}),
     {{Son, "يرث الأبناء الباقي تعصيباً وتقسم بالتساوي بينهم", Residue, 0}}},
    {"two sons and one daughter",
     caseOf({"Son=2", "Daughter=1"}),
     {{Daughter, "للبنت"},
      {Son, "يرث الأبناء مع البنت تعصيباً للذكر مثل حظ الأنثيين", Residue, 0}}},
    {"one son and three daughters",
     caseOf({"Son=1", "Daughter=3"}),
     {{Daughter, "للبنات", None, 0},
      {Son, "يرث الابن مع البنات تعصيباً للذكر مثل حظ الأنثيين", Residue, 0}}},
    {"two sons and two daughters",
     caseOf({"Son=2", "Daughter=2"}),
     {{Daughter, "للبنات"}, {Son, "يرث الأبناء مع البنات تعصيباً للذكر مثل حظ الأنثيين", Residue}}},
    {"a son and one son's son",
     caseOf({"Son=1", "SonsSon=1"}),
     {{SonsSon, "يحجب ابن الابن من الميراث", Blocked}}},
    {"a son and two son's sons",
     caseOf({"Son=1", "SonsSon=2"}),
     {{SonsSon, "يحجب أبناء الابن من التركة", Blocked}}},
    {"a son's son alone", caseOf({"SonsSon=1"}), {{SonsSon, "يرث ابن الابن كل التركة", Sole, 0}}},
    {"a son's son and a full brother",
     caseOf({"SonsSon=1", "FullBrother=1"}),
     {{SonsSon, "يرث ابن الابن كل التركة", Sole, 0},
      {FullBrother, "يحجب الأخ الشقيق من التركة", Blocked}}},
    {"two son's sons and a paternal uncle",
     caseOf({"SonsSon=2", "PaternalUncle=1"}),
     {{SonsSon, "يرث أبناء الابن كل التركة وتقسم بينهم بالتساوي", Sole, 0},
      {PaternalUncle, "يحجب العم من التركة", Blocked}}},
    {"a son's son and a full sister",
     caseOf({"SonsSon=1", "FullSister=1"}),
     {{SonsSon, "يرث ابن الابن باقي التركة تعصيباً", Residue, 0},
      {FullSister, "الأخت الشقيقة تُحجب من الميراث", Blocked}}},
    {"two son's sons and a wife",
     caseOf({"SonsSon=2", "Wife=1"}),
     {{SonsSon, "يرث أبناء الابن باقي التركة تعصيباً وتقسم بينهم بالتساوي", Residue, 0}}},
    {"a son's son, one daughter and a mother",
     caseOf({"SonsSon=1", "Daughter=1", "Mother"}),
     {{SonsSon, "يرث ابن الابن باقي التركة تعصيباً", Residue, 0},
      {Daughter, "للبنت: النصف فرضاً", None, Fraction(1, 2)}}},
    {"one son's son and two son's daughters",
     caseOf({"SonsSon=1", "SonsDaughter=2"}),
     {{SonsDaughter, "لبنات الابن", None, 0},
      {SonsSon, "يرث ابن الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين", Residue, 0}}},
    {"two son's sons and one son's daughter",
     caseOf({"SonsSon=2", "SonsDaughter=1"}),
     {{SonsDaughter, "لبنت الابن"},
      {SonsSon, "يرث أبناء الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين", Residue}}},
    {"two son's sons and two son's daughters",
     caseOf({"SonsSon=2", "SonsDaughter=2"}),
     {{SonsDaughter, "لبنات الابن"},
      {SonsSon, "يرث أبناء الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين", Residue}}},
};
INSTANTIATE_TEST_SUITE_P(SonsAndSonsSons, Verdicts, ::testing::ValuesIn(sonRows),
                         testing::RowName{});

// Unlike a daughter, a full sister alone is not Sole: she has 1/2 with return. Two sisters, a
// maternal sister and the mother come to 2/3 + 1/6 + 1/6 = 1, so none of those sentences mentions
// a return. Beside a daughter the sister takes the remainder, but this is expressed in her
// sentence alone, with no flag set. If a full brother joins them, the half left by the daughter is
// split two to one, 1/3 and 1/6. A maternal brother is not excluded by a full brother: he keeps
// 1/6, which turns the full brother from Sole into Residue.
const VerdictRow fullSiblingRows[] = {
    {"one full sister alone",
     caseOf({"FullSister=1"}),
     {{FullSister, "للأخت الشقيقة: النصف فرضاً ورداً", None, Fraction(1, 2)}}},
    {"two full sisters alone",
     caseOf({"FullSister=2"}),
     {{FullSister, "للأخوات الشقيقات: الثلثان فرضاً ورداً", None, Fraction(2, 3)}}},
    {"two full sisters, a maternal sister and a mother",
     caseOf({"FullSister=2", "MaternalSister=1", "Mother"}),
     {{FullSister, "للأخوات الشقيقات: الثلثان فرضاً", None, Fraction(2, 3)},
      {MaternalSister, "للأخت من أم السدس فرضاً", None, Fraction(1, 6)},
      {Mother, "للأم: السدس فرضاً", None, Fraction(1, 6)}}},
    {"one full sister and a daughter",
     caseOf({"FullSister=1", "Daughter=1"}),
     {{FullSister, "للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض"}}},
    {"two full sisters and a daughter",
     caseOf({"FullSister=2", "Daughter=1"}),
     {{FullSister, "للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض"}}},
    {"one full sister, a daughter and a full brother",
     caseOf({"FullSister=1", "Daughter=1", "FullBrother=1"}),
     {{FullSister, "للأخت الشقيقة", None, 0},
      {FullBrother, "يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين", Residue, 0}}},
    {"a full sister and a grandfather",
     caseOf({"FullSister=1", "Grandfather"}),
     {{FullSister, "الأخت الشقيقة تُحجب من الميراث", Blocked}}},
    {"two full sisters and a father",
     caseOf({"FullSister=2", "Father"}),
     {{FullSister, "الأخوات الشقيقات: يُحجبن عن الميراث", Blocked}}},
    {"two full brothers and one full sister",
     caseOf({"FullBrother=2", "FullSister=1"}),
     {{FullSister, "للأخت الشقيقة"},
      {FullBrother, "يرث الإخوة الأشقاء مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين", Residue}}},
    {"one full brother and two full sisters",
     caseOf({"FullBrother=1", "FullSister=2"}),
     {{FullSister, "للأخوات الشقيقات"},
      {FullBrother, "يرث الأخ الشقيق مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين", Residue}}},
    {"two full brothers and three full sisters",
     caseOf({"FullBrother=2", "FullSister=3"}),
     {{FullSister, "للأخوات الشقيقات"},
      {FullBrother, "يرث الإخوة الأشقاء مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
       Residue}}},
    {"one full brother alone",
     caseOf({"FullBrother=1"}),
     {{FullBrother, "يرث الأخ الشقيق كل التركة", Sole, 0}}},
    {"two full brothers alone",
     caseOf({"FullBrother=2"}),
     {{FullBrother, "يرث الإخوة الأشقاء كل التركة وتقسم بينهم بالتساوي", Sole, 0}}},
    {"a full brother and a paternal brother",
     caseOf({"FullBrother=1", "PaternalBrother=1"}),
     {{FullBrother, "يرث الأخ الشقيق كل التركة", Sole, 0},
      {PaternalBrother, "يحجب الأخ من أب من الميراث", Blocked}}},
    {"a full brother and two full brother's sons",
     caseOf({"FullBrother=1", "FullBrothersSon=2"}),
     {{FullBrother, "يرث الأخ الشقيق كل التركة", Sole, 0},
      {FullBrothersSon, "يحجب أبناء الأخ الشقيق من التركة", Blocked}}},
    {"one full brother and one maternal brother",
     caseOf({"FullBrother=1", "MaternalBrother=1"}),
     {{FullBrother, "يرث الأخ الشقيق باقي التركة تعصيباً", Residue, 0},
      {MaternalBrother, "للأخ من أم السدس فرضاً", None, Fraction(1, 6)}}},
    {"a full brother and a wife",
     caseOf({"FullBrother=1", "Wife=1"}),
     {{FullBrother, "يرث الأخ الشقيق باقي التركة تعصيباً", Residue, 0}}},
    {"two full brothers and a wife",
     caseOf({"FullBrother=2", "Wife=1"}),
     {{FullBrother, "يرث الإخوة الأشقاء باقي التركة تعصيباً وتقسم بينهم بالتساوي", Residue, 0}}},
    {"a full brother and a son's son",
     caseOf({"FullBrother=1", "SonsSon=1"}),
     {{FullBrother, "يحجب الأخ الشقيق من التركة", Blocked}}},
};
INSTANTIATE_TEST_SUITE_P(FullSiblings, Verdicts, ::testing::ValuesIn(fullSiblingRows),
                         testing::RowName{});

// Two full sisters use up the 2/3 meant for sisters, so a paternal sister is excluded, unless a
// paternal brother is there: then both share the remaining 1/3 two to one, 2/9 and 1/9. With one
// full sister the paternal sisters complete the 2/3, as 1/2 + 1/6, and the sixth stays the same
// for one or two of them. A daughter together with a full sister excludes them, since the full
// sister takes the remainder. A sister made residuary by her brother has no flag and a share of 0;
// only the brother is marked Residue.
const VerdictRow paternalSiblingRows[] = {
    {"one paternal brother alone",
     caseOf({"PaternalBrother=1"}),
     {{PaternalBrother, "يرث الأخ من أب كل التركة", Sole, 0}}},
    {"two paternal brothers alone",
     caseOf({"PaternalBrother=2"}),
     {{PaternalBrother, "يرث الإخوة من أب كل التركة وتقسم بينهم بالتساوي", Sole, 0}}},
    {"a paternal brother and a full brother's son",
     caseOf({"PaternalBrother=1", "FullBrothersSon=1"}),
     {{PaternalBrother, "يرث الأخ من أب كل التركة", Sole, 0},
      {FullBrothersSon, "يحجب ابن الأخ الشقيق من التركة", Blocked}}},
    {"a paternal brother and a paternal uncle",
     caseOf({"PaternalBrother=1", "PaternalUncle=1"}),
     {{PaternalBrother, "يرث الأخ من أب كل التركة", Sole, 0},
      {PaternalUncle, "يحجب العم من التركة", Blocked}}},
    {"a paternal brother and a maternal brother",
     caseOf({"PaternalBrother=1", "MaternalBrother=1"}),
     {{PaternalBrother, "يرث الأخ من أب باقي التركة تعصيباً", Residue, 0}}},
    {"two paternal brothers and a wife",
     caseOf({"PaternalBrother=2", "Wife=1"}),
     {{PaternalBrother, "يرث الإخوة من أب باقي التركة تعصيباً وتقسم بينهم بالتساوي", Residue, 0}}},
    {"a paternal brother and a full brother",
     caseOf({"PaternalBrother=1", "FullBrother=1"}),
     {{PaternalBrother, "يحجب الأخ من أب من الميراث", Blocked}}},
    {"two paternal brothers and a father",
     caseOf({"PaternalBrother=2", "Father"}),
     {{PaternalBrother, "يحجب الإخوة من أب من التركة", Blocked}}},
    {"one paternal brother and one paternal sister",
     caseOf({"PaternalBrother=1", "PaternalSister=1"}),
     {{PaternalBrother, "يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين", Residue, 0},
      {PaternalSister, "للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين", None, 0}}},
    {"one paternal brother and two paternal sisters",
     caseOf({"PaternalBrother=1", "PaternalSister=2"}),
     {{PaternalBrother, "يرث الأخ لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين", Residue, 0},
      {PaternalSister, "للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين", None, 0}}},
    {"two paternal brothers and one paternal sister",
     caseOf({"PaternalBrother=2", "PaternalSister=1"}),
     {{PaternalBrother, "يرث الإخوة لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين", Residue}}},
    {"two paternal brothers and two paternal sisters",
     caseOf({"PaternalBrother=2", "PaternalSister=2"}),
     {{PaternalBrother, "يرث الإخوة لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين", Residue}}},
    {"a paternal brother, a paternal sister and two full sisters: the sister with her brother",
     caseOf({"PaternalBrother=1", "PaternalSister=1", "FullSister=2"}),
     {{PaternalBrother, "يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين", Residue, 0},
      {PaternalSister, "للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين", None, 0}}},
    {"a paternal sister and two full sisters, no paternal brother: excluded",
     caseOf({"PaternalSister=1", "FullSister=2", "Mother"}),
     {{PaternalSister, "تحجب الأخت من الأب من الميراث", Blocked}}},
    {"one paternal sister alone",
     caseOf({"PaternalSister=1"}),
     {{PaternalSister, "ترث الأخت من أب كل التركة", Sole, 0}}},
    {"two paternal sisters alone",
     caseOf({"PaternalSister=2"}),
     {{PaternalSister, "ترث الأخوات لأب كل التركة وتقسم بينهن بالتساوي", Sole, 0}}},
    {"one paternal sister and a wife",
     caseOf({"PaternalSister=1", "Wife=1"}),
     {{PaternalSister, "للأخت من الأب: النصف فرضاً ورداً", None, Fraction(1, 2)}}},
    {"two paternal sisters and a wife",
     caseOf({"PaternalSister=2", "Wife=1"}),
     {{PaternalSister, "للأخوات من الأب: الثلثان فرضاً ورداً", None, Fraction(2, 3)}}},
    {"one full sister and one paternal sister",
     caseOf({"FullSister=1", "PaternalSister=1"}),
     {{PaternalSister, "للأخت من الأب: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"one full sister and two paternal sisters",
     caseOf({"FullSister=1", "PaternalSister=2"}),
     {{PaternalSister, "للأخوات من الأب: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"a daughter and one paternal sister",
     caseOf({"Daughter=1", "PaternalSister=1"}),
     {{PaternalSister, "للأخت من الأب: الباقي تعصيباً"}}},
    {"a daughter and two paternal sisters",
     caseOf({"Daughter=1", "PaternalSister=2"}),
     {{PaternalSister, "للأخوات من الأب: الباقي تعصيباً"}}},
    {"one daughter, one full sister and one paternal sister",
     caseOf({"Daughter=1", "FullSister=1", "PaternalSister=1"}),
     {{PaternalSister, "تحجب الأخت من الأب من الميراث", Blocked}}},
    {"a grandfather and a paternal sister",
     caseOf({"Grandfather", "PaternalSister=1"}),
     {{PaternalSister, "تحجب الأخت من الأب من الميراث", Blocked}}},
    {"a son and two paternal sisters",
     caseOf({"Son=1", "PaternalSister=2"}),
     {{PaternalSister, "تحجب الأخوات من الأب من الميراث", Blocked}}},
};
INSTANTIATE_TEST_SUITE_P(PaternalSiblings, Verdicts, ::testing::ValuesIn(paternalSiblingRows),
                         testing::RowName{});

// One maternal sibling has 1/6, two or more have 1/3 together, and brothers and sisters are
// counted as one group. In a mixed group the third is expected on the brother's entry. Males and
// females get equal parts here, unlike the other siblings: three brothers and one sister get 1/12
// each. A descendant of either sex excludes them, and so do the father and the grandfather, but a
// full brother does not.
const VerdictRow maternalSiblingRows[] = {
    {"one maternal sister alone",
     caseOf({"MaternalSister=1"}),
     {{MaternalSister, "للأخت من أم: السدس فرضاً ورداً", None, Fraction(1, 6)}}},
    {"two maternal sisters and a mother",
     caseOf({"MaternalSister=2", "Mother"}),
     {{MaternalSister, "للأخوات من أم: الثلث فرضاً ورداً", None, Fraction(1, 3)}}},
    {"one maternal sister and one maternal brother",
     caseOf({"MaternalSister=1", "MaternalBrother=1"}),
     {{MaternalSister, ""},
      {MaternalBrother, "للإخوة والأخوات من أم: الثلث فرضاً ورداً للذكر مثل حظ الأنثى", None,
       Fraction(1, 3)}}},
    {"three maternal brothers and one maternal sister",
     caseOf({"MaternalBrother=3", "MaternalSister=1"}),
     {{MaternalBrother, "للإخوة والأخوات من أم: الثلث فرضاً ورداً للذكر مثل حظ الأنثى", None,
       Fraction(1, 3)}}},
    {"a maternal brother and a daughter",
     caseOf({"MaternalBrother=1", "Daughter=1"}),
     {{MaternalBrother, "يحجب الأخ لأم من الميراث", Blocked}}},
    {"two maternal brothers and a son's daughter",
     caseOf({"MaternalBrother=2", "SonsDaughter=1"}),
     {{MaternalBrother, "يحجب الإخوة لأم من الميراث", Blocked}}},
    {"a maternal sister and a grandfather",
     caseOf({"MaternalSister=1", "Grandfather"}),
     {{MaternalSister, "تُحجب الأخت لأم من الميراث", Blocked}}},
    {"two maternal sisters and a father",
     caseOf({"MaternalSister=2", "Father"}),
     {{MaternalSister, "تحجب الأخوات لأم من التركة", Blocked}}},
    {"one maternal brother and one full brother",
     caseOf({"MaternalBrother=1", "FullBrother=1"}),
     {{MaternalBrother, "للأخ من أم السدس فرضاً", None, Fraction(1, 6)}}},
    {"two maternal brothers alone",
     caseOf({"MaternalBrother=2"}),
     {{MaternalBrother, "للإخوة من أم: الثلث فرضاً ورداً", None, Fraction(1, 3)}}},
};
INSTANTIATE_TEST_SUITE_P(MaternalSiblings, Verdicts, ::testing::ValuesIn(maternalSiblingRows),
                         testing::RowName{});

// The order of precedence is full brother's son, paternal brother's son, paternal uncle, paternal
// uncle's son; the rows set neighbours in this order against each other and then put all four
// behind a grandfather. A nearer class beside an excluded one is not flagged alike everywhere: the
// full brother's sons are Sole beside an uncle, while the paternal brother's son and the uncle are
// Residue beside the class after them. The singular and plural sentences are written out for each
// class, since their wording is not uniform.
const VerdictRow remoteRows[] = {
    {"one full brother's son alone",
     caseOf({"FullBrothersSon=1"}),
     {{FullBrothersSon, "يرث ابن الأخ الشقيق كل التركة", Sole, 0}}},
    {"two full brother's sons alone",
     caseOf({"FullBrothersSon=2"}),
     {{FullBrothersSon, "يرث أبناء الأخ الشقيق كل التركة وتقسم بينهم بالتساوي", Sole, 0}}},
    {"two full brother's sons and a paternal uncle",
     caseOf({"FullBrothersSon=2", "PaternalUncle=1"}),
     {{FullBrothersSon, "يرث أبناء الأخ الشقيق كل التركة وتقسم بينهم بالتساوي", Sole, 0},
      {PaternalUncle, "يحجب العم من التركة", Blocked}}},
    {"one full brother's son and a wife",
     caseOf({"FullBrothersSon=1", "Wife=1"}),
     {{FullBrothersSon, "يرث ابن الأخ الشقيق باقي التركة تعصيباً", Residue, 0}}},
    {"two full brother's sons and a wife",
     caseOf({"FullBrothersSon=2", "Wife=1"}),
     {{FullBrothersSon, "يرث أبناء الأخ الشقيق باقي التركة تعصيباً وتقسم بينهم بالتساوي", Residue,
       0}}},
    {"a paternal brother's son and a full brother's son",
     caseOf({"PaternalBrothersSon=1", "FullBrothersSon=1"}),
     {{PaternalBrothersSon, "يحجب ابن الأخ لأب من التركة", Blocked}}},
    {"one paternal brother's son alone",
     caseOf({"PaternalBrothersSon=1"}),
     {{PaternalBrothersSon, "يرث ابن الأخ لأب كل التركة", Sole, 0}}},
    {"two paternal brother's sons alone",
     caseOf({"PaternalBrothersSon=2"}),
     {{PaternalBrothersSon, "يرث أبناء الأخ لأب كل التركة وتقسم بينهم بالتساوي", Sole, 0}}},
    {"a paternal brother's son and a paternal uncle",
     caseOf({"PaternalBrothersSon=1", "PaternalUncle=1"}),
     {{PaternalBrothersSon, "يرث ابن الأخ لأب باقي التركة تعصيباً", Residue, 0},
      {PaternalUncle, "يحجب العم من التركة", Blocked}}},
    {"two paternal brother's sons and a wife",
     caseOf({"PaternalBrothersSon=2", "Wife=1"}),
     {{PaternalBrothersSon, "يرث أبناء الأخ لأب باقي التركة تعصيباً وتقسم بينهم بالتساوي", Residue,
       0}}},
    {"one paternal uncle and a paternal brother",
     caseOf({"PaternalUncle=1", "PaternalBrother=2"}),
     {{PaternalUncle, "يحجب العم من التركة", Blocked}}},
    {"two paternal uncles and a paternal brother",
     caseOf({"PaternalUncle=2", "PaternalBrother=1"}),
     {{PaternalUncle, "يحجب الأعمام من التركة", Blocked}}},
    {"one paternal uncle alone",
     caseOf({"PaternalUncle=1"}),
     {{PaternalUncle, "يرث العم كل التركة", Sole, 0}}},
    {"two paternal uncles alone",
     caseOf({"PaternalUncle=2"}),
     {{PaternalUncle, "يرث الأعمام كل التركة وتقسم بينهم بالتساوي", Sole, 0}}},
    {"a paternal uncle and a wife",
     caseOf({"PaternalUncle=1", "Wife=1"}),
     {{PaternalUncle, "يرث العم لأب باقي التركة تعصيباً", Residue, 0}}},
    {"two paternal uncles and a wife",
     caseOf({"PaternalUncle=2", "Wife=1"}),
     {{PaternalUncle, "يرث الأعمام باقي التركة تعصيباً وتقسم بينهم بالتساوي", Residue, 0}}},
    {"a paternal uncle and a paternal uncle's son",
     caseOf({"PaternalUncle=1", "PaternalUnclesSon=1"}),
     {{PaternalUncle, "يرث العم لأب باقي التركة تعصيباً", Residue, 0},
      {PaternalUnclesSon, "يحجب ابن العم من التركة", Blocked}}},
    {"a paternal uncle's son alone",
     caseOf({"PaternalUnclesSon=1"}),
     {{PaternalUnclesSon, "يرث ابن العم كل التركة", Sole, 0}}},
    {"two paternal uncle's sons alone",
     caseOf({"PaternalUnclesSon=2"}),
     {{PaternalUnclesSon, "يرث أبناء العم كل التركة وتقسم بينهم بالتساوي", Sole, 0}}},
    {"a paternal uncle's son and a mother",
     caseOf({"PaternalUnclesSon=1", "Mother"}),
     {{PaternalUnclesSon, "يرث ابن العم لأب باقي التركة تعصيباً", Residue, 0}}},
    {"two paternal uncle's sons and a mother",
     caseOf({"PaternalUnclesSon=2", "Mother"}),
     {{PaternalUnclesSon, "يرث أبناء العم باقي التركة تعصيباً وتقسم بينهم بالتساوي", Residue, 0}}},
    {"a grandfather and each of the four",
     caseOf({"Grandfather", "FullBrothersSon=2", "PaternalBrothersSon=1", "PaternalUncle=1",
             "PaternalUnclesSon=2"}),
     {{FullBrothersSon, "يحجب أبناء الأخ الشقيق من التركة", Blocked},
      {PaternalBrothersSon, "يحجب ابن الأخ لأب من التركة", Blocked},
      {PaternalUncle, "يحجب العم من التركة", Blocked},
      {PaternalUnclesSon, "يحجب أبناء العم من التركة", Blocked}}},
    {"a son and two paternal brother's sons",
     caseOf({"Son=1", "PaternalBrothersSon=2"}),
     {{PaternalBrothersSon, "يحجب أبناء الأخ لأب من التركة", Blocked}}},
};
INSTANTIATE_TEST_SUITE_P(NephewsUnclesCousins, Verdicts, ::testing::ValuesIn(remoteRows),
                         testing::RowName{});

// The derived case flags.
struct FlagsRow {
    // Printed by the overload below when a case fails.
    std::string name;
    CaseInput input;
    // Four bools of one type, filled by position, so two swapped values in a row still compile.
    // They have no default initialisers, and the rows spell out all four in this order.
    bool hasDescendant, hasMaleDescendant, hasFemaleDescendant, twoOrMoreSiblings;
};

// A second overload is needed because the one for VerdictRow does not accept this type.
void PrintTo(const FlagsRow& row, std::ostream* os) {
    *os << row.name;
}

// A separate fixture, because TestWithParam is bound to a single parameter type.
class DerivedFlags : public ::testing::TestWithParam<FlagsRow> {};

// Compares both true and false values, so a flag that is set too readily fails as well as one that
// is never set.
TEST_P(DerivedFlags, HoldExactlyWhenTheirConditionsDo) {
    const FlagsRow& row = GetParam();
    const auto outcome = calculate(row.input);
    // Ends the test before the state is read, since the flags mean nothing for a calculation that
    // gave a message.
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    // The general flag is expected whenever one of the next two is. It is compared separately so
    // that a failure shows which of the three went wrong.
    EXPECT_EQ(outcome.state().hasDescendant, row.hasDescendant);
    EXPECT_EQ(outcome.state().hasMaleDescendant, row.hasMaleDescendant);
    EXPECT_EQ(outcome.state().hasFemaleDescendant, row.hasFemaleDescendant);
    // This is the flag behind the mother's drop from 1/3 to 1/6, so a failure here explains
    // failures in the mother's tables.
    EXPECT_EQ(outcome.state().twoOrMoreSiblings, row.twoOrMoreSiblings);
}

// The sibling rows probe the limit from several sides. Two of one kind count, and so do one and
// one of different kinds, which shows that the kinds are added up before comparing. A full brother
// with a wife does not count, since she is no sibling. Ten sisters guard against a test for
// exactly two. The last row has both brothers excluded by the father and still expects true: the
// flag follows who is present, not who inherits. For the descendants, a daughter sets the female
// flag and a son's son the male one.
const FlagsRow flagRows[] = {
    {"one daughter alone", caseOf({"Daughter=1"}), true, false, true, false},
    {"a son's son and a wife", caseOf({"SonsSon=1", "Wife=1"}), true, true, false, false},
    {"one full sister and one maternal brother", caseOf({"FullSister=1", "MaternalBrother=1"}),
     false, false, false, true},
    {"one full brother and a wife", caseOf({"FullBrother=1", "Wife=1"}), false, false, false,
     false},
    {"one full brother and one paternal brother", caseOf({"FullBrother=1", "PaternalBrother=1"}),
     false, false, false, true},
    {"two maternal brothers", caseOf({"MaternalBrother=2"}), false, false, false, true},
    {"two paternal sisters", caseOf({"PaternalSister=2"}), false, false, false, true},
    {"one full sister and one maternal sister", caseOf({"FullSister=1", "MaternalSister=1"}), false,
     false, false, true},
    {"ten paternal sisters count as several", caseOf({"PaternalSister=10"}), false, false, false,
     true},
    {"excluded brothers count: father, a full brother and a paternal brother",
     caseOf({"Father", "FullBrother=1", "PaternalBrother=1"}), false, false, false, true},
};
// Attached to DerivedFlags and not to Verdicts, so these rows run only through the flag checks.
// The sentences and shares of the same heirs are left to the tables above.
INSTANTIATE_TEST_SUITE_P(FromThePresentClasses, DerivedFlags, ::testing::ValuesIn(flagRows),
                         testing::RowName{});

}  // namespace
}  // namespace nasibar
