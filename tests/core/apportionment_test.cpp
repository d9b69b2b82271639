// The division of the estate: the base of the problem, the total that the notice announces, the
// notice (the awl, the return of the surplus), every class's exact part of the estate, what goes
// to the public treasury, and who is left nothing, for the cases worked out by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using enum HeirKind;
using testing::calculate;
using testing::caseOf;
using testing::hasParts;
using testing::Part;

// Rows fill this aggregate by position, so the member order is part of every table below. Swapping
// base and total would still compile, since both are int, and would silently turn the expectations
// around. The last three members have defaults and short rows stop before them, but a row that
// states verdicts must first spell out the treasury and the empty or filled nothingLeft.
struct ShareRow {
    std::string name;
    CaseInput input;
    // The denominator before any awl or return. For a husband and two full sisters, 1/2 and 2/3
    // meet in 6 as 3 and 4.
    int base;
    // Equal to base in the rows with Notice::None, but equality does not prove that notice: a wife
    // and one daughter go from 8 to 8 with ReturnCorrected. Awl raises it (6 to 7), a plain return
    // lowers it (6 to 5), and a corrected return may move it either way (24 to 40, 12 to 4).
    int total;  // the total the shares count against
    Notice notice;
    // The fraction belongs to the class as a whole, not to one head: two full sisters hold 4/7
    // between them. A missing denominator means a whole number, as in {Father, 1}. Fractions stay
    // unreduced where that shows the working, such as 14/24 for a son.
    std::vector<Part> parts;  // every class left out gets 0
    // Nonzero just where a spouse stands alone, because a spouse takes no part in the return: 1/2
    // beside a husband, 3/4 beside wives.
    Fraction treasury = 0;
    // Order does not matter, since the test only looks classes up here. A class with a part of 0
    // does not belong here for that reason alone: a grandfather beside the father gets 0 and is
    // not listed.
    std::vector<HeirKind> nothingLeft = {};  // exactly these classes
    // Only the classes named here have their sentence compared; the others go unchecked. The views
    // do not own their text, so they must point to literals or to constants that live as long as
    // the tests.
    std::vector<std::pair<HeirKind, std::string_view>> verdicts = {};
};

// GoogleTest finds this overload through the namespace of ShareRow, so it has to stay beside the
// type. Without it a failing row would be printed as raw bytes instead of by its sentence.
void PrintTo(const ShareRow& row, std::ostream* os) {
    *os << row.name;
}

// An empty list yields false for every kind, which is how a row without nothingLeft demands that
// no class at all carries the flag.
bool listed(const std::vector<HeirKind>& kinds, HeirKind kind) {
    for (const HeirKind k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

// Holds no state of its own; it only ties the row type to the test body, which then runs once for
// each row of the four tables instantiated below.
class Apportionment : public ::testing::TestWithParam<ShareRow> {};

TEST_P(Apportionment, GivesTheBaseTheNoticeAndTheExactParts) {
    const ShareRow& row = GetParam();
    // The outcome is kept in a local because the division and the heirs' flags and sentences are
    // all read from it until the end of the test.
    const auto outcome = calculate(row.input);
    // A message means there is no division to look at, so this has to be an ASSERT that ends the
    // test before division() is called. The message is dereferenced only when the assertion fails,
    // that is, when it has a value.
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    const Division& division = outcome.division();

    // From here on the checks are EXPECT, so one wrong row reports its base, total, notice and
    // parts together, which helps to tell a wrong base from a wrong split.
    EXPECT_EQ(division.base, row.base) << "base";
    EXPECT_EQ(division.finalTotal(), row.total) << "total";
    EXPECT_EQ(division.notice, row.notice) << "notice";
    EXPECT_TRUE(hasParts(division, row.parts));
    EXPECT_EQ(division.treasury, row.treasury) << "treasury";
    // The sum starts from the treasury because what no heir takes still belongs to the estate:
    // three wives leave 3/4 there and add their own 1/4.
    Fraction whole = division.treasury;
    for (const Fraction& part : division.parts) {
        whole += part;
    }
    // This holds whatever numbers the row states, so it also catches a slip in a hand-worked row
    // that the division happens to share. The fractions are exact, so plain equality with 1 needs
    // no tolerance: 3/13 + 2/13 + 8/13 is 1.
    EXPECT_EQ(whole, 1) << "the parts and the treasury";
    // Runs over all kinds, not just those in the input, so a flag set on a class that is absent
    // from the case fails too.
    for (const HeirKind kind : allHeirKinds) {
        // Comparing the two booleans checks both directions: a listed class without the flag
        // fails, and so does a flagged class that is not listed.
        EXPECT_EQ(outcome.heir(kind).nothingLeft, listed(row.nothingLeft, kind))
            << catalogueRow(kind).name << ".nothingLeft";
    }
    for (const auto& [kind, verdict] : row.verdicts) {
        // The text has to match exactly, vowel signs included.
        EXPECT_EQ(outcome.heir(kind).verdict, verdict) << catalogueRow(kind).name << ".verdict";
    }
}

// In the awl rows the shares outgrow the base and their sum becomes the denominator: wife 3,
// father 4, mother 4 and daughters 16 make 27 of 24. With a wife and one daughter they fall short:
// 1 and 4 of 8 leave 3, which the daughter adds to her 4 for 7/8.
const ShareRow baseRows[] = {
    {"husband and two full sisters, awl to 7",
     caseOf({"Husband", "FullSister=2"}),
     6,
     7,
     Notice::Awl,
     {{Husband, 3, 7}, {FullSister, 4, 7}}},
    {"wife, mother, father and two daughters, awl to 27",
     caseOf({"Wife=1", "Mother", "Father", "Daughter=2"}),
     24,
     27,
     Notice::Awl,
     {{Wife, 3, 27}, {Father, 4, 27}, {Mother, 4, 27}, {Daughter, 16, 27}}},
    {"husband and one full sister, no awl at the base",
     caseOf({"Husband", "FullSister=1"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullSister, 1, 2}}},
    {"husband, mother and two full sisters, awl to 8",
     caseOf({"Husband", "Mother", "FullSister=2"}),
     6,
     8,
     Notice::Awl,
     {{Husband, 3, 8}, {Mother, 1, 8}, {FullSister, 4, 8}}},
    {"wife and one daughter, the rest returns to the daughter",
     caseOf({"Wife=1", "Daughter=1"}),
     8,
     8,
     Notice::ReturnCorrected,
     {{Wife, 1, 8}, {Daughter, 7, 8}},
     0,
     {},
     {{Daughter, "للبنت: النصف فرضاً ورداً"}, {Wife, "للزوجة: الثمن فرضاً"}}},
    {"husband alone keeps his half, the rest to the treasury",
     caseOf({"Husband"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}},
     Fraction(1, 2)},
    {"three wives alone keep their quarter, the rest to the treasury",
     caseOf({"Wife=3"}),
     4,
     4,
     Notice::None,
     {{Wife, 1, 4}},
     Fraction(3, 4)},
    {"father alone", caseOf({"Father"}), 1, 1, Notice::None, {{Father, 1}}},
    {"father, grandfather and two full brothers, the father alone",
     caseOf({"Father", "Grandfather", "FullBrother=2"}),
     1,
     1,
     Notice::None,
     {{Father, 1}}},
    {"a son alone", caseOf({"Son=1"}), 1, 1, Notice::None, {{Son, 1}}},
};
// The prefix must differ between the instantiations of this suite; it also lets a single table be
// run through a test filter.
INSTANTIATE_TEST_SUITE_P(Base, Apportionment, ::testing::ValuesIn(baseRows), testing::RowName{});

// A residuary takes what the shares leave, a male counting as two heads. Wife, son and daughter: 8
// - 1 = 7 over three heads gives 14/24 and 7/24. The total stays 8 although 7 does not divide by
// 3; only the fractions carry the split. Beside a husband and the father, the mother gets a third
// of the remaining 3, so 1 of 6. A father with one daughter takes his sixth and the rest, 1 + 2 =
// 3.
const ShareRow residueRows[] = {
    {"wife, one son and one daughter split 7 in thirds",
     caseOf({"Wife=1", "Son=1", "Daughter=1"}),
     8,
     8,
     Notice::None,
     {{Wife, 1, 8}, {Son, 14, 24}, {Daughter, 7, 24}}},
    {"wife, one son and two daughters, base from the wife alone",
     caseOf({"Wife=1", "Son=1", "Daughter=2"}),
     8,
     8,
     Notice::None,
     {{Wife, 1, 8}, {Son, 7, 16}, {Daughter, 7, 16}}},
    {"husband, two sons and one daughter split 3 in fifths",
     caseOf({"Husband", "Son=2", "Daughter=1"}),
     4,
     4,
     Notice::None,
     {{Husband, 1, 4}, {Son, 12, 20}, {Daughter, 3, 20}}},
    {"one son and one daughter alone, no class takes part in the base",
     caseOf({"Son=1", "Daughter=1"}),
     1,
     1,
     Notice::None,
     {{Son, 2, 3}, {Daughter, 1, 3}}},
    {"husband, mother and father, base 6",
     caseOf({"Husband", "Mother", "Father"}),
     6,
     6,
     Notice::None,
     {{Husband, 3, 6}, {Mother, 1, 6}, {Father, 2, 6}}},
    {"wife, mother and father, base 4",
     caseOf({"Wife=1", "Mother", "Father"}),
     4,
     4,
     Notice::None,
     {{Wife, 1, 4}, {Mother, 1, 4}, {Father, 2, 4}}},
    {"one daughter and the father, sixth and residue",
     caseOf({"Daughter=1", "Father"}),
     6,
     6,
     Notice::None,
     {{Daughter, 3, 6}, {Father, 3, 6}}},
    {"father, mother and two daughters fill the base, the father takes no remainder",
     caseOf({"Father", "Mother", "Daughter=2"}),
     6,
     6,
     Notice::None,
     {{Father, 1, 6}, {Mother, 1, 6}, {Daughter, 4, 6}},
     0,
     {},
     {{Father, "يرث الأب السدس فرضاً"}}},
    {"father and a son",
     caseOf({"Father", "Son=1"}),
     6,
     6,
     Notice::None,
     {{Father, 1, 6}, {Son, 5, 6}}},
    {"grandfather and one son's daughter, sixth and residue",
     caseOf({"Grandfather", "SonsDaughter=1"}),
     6,
     6,
     Notice::None,
     {{SonsDaughter, 3, 6}, {Grandfather, 3, 6}}},
    {"grandfather, mother and two daughters fill the base",
     caseOf({"Grandfather", "Mother", "Daughter=2"}),
     6,
     6,
     Notice::None,
     {{Grandfather, 1, 6}, {Mother, 1, 6}, {Daughter, 4, 6}},
     0,
     {},
     {{Grandfather, "يرث الجد السدس فرضاً"}}},
    {"grandfather and a son's son",
     caseOf({"Grandfather", "SonsSon=1"}),
     6,
     6,
     Notice::None,
     {{Grandfather, 1, 6}, {SonsSon, 5, 6}}},
    {"wife and one son's son",
     caseOf({"Wife=1", "SonsSon=1"}),
     8,
     8,
     Notice::None,
     {{Wife, 1, 8}, {SonsSon, 7, 8}}},
    {"husband and one full brother",
     caseOf({"Husband", "FullBrother=1"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullBrother, 1, 2}}},
    {"husband, one full brother and one full sister split the remainder",
     caseOf({"Husband", "FullBrother=1", "FullSister=1"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullBrother, 2, 6}, {FullSister, 1, 6}}},
    {"one full brother and one full sister alone",
     caseOf({"FullBrother=1", "FullSister=1"}),
     1,
     1,
     Notice::None,
     {{FullBrother, 2, 3}, {FullSister, 1, 3}}},
    {"paternal brother and paternal sister beside two full sisters split the rest two to one",
     caseOf({"PaternalBrother=1", "PaternalSister=1", "FullSister=2"}),
     3,
     3,
     Notice::None,
     {{PaternalBrother, 2, 9}, {FullSister, 2, 3}, {PaternalSister, 1, 9}}},
    {"husband, mother, one daughter and a paternal sister who gets 12 - 11 = 1",
     caseOf({"Husband", "Mother", "Daughter=1", "PaternalSister=1"}),
     12,
     12,
     Notice::None,
     {{Husband, 3, 12}, {Mother, 2, 12}, {Daughter, 6, 12}, {PaternalSister, 1, 12}}},
    {"husband, mother, two daughters and a paternal sister left with nothing, awl to 13",
     caseOf({"Husband", "Mother", "Daughter=2", "PaternalSister=1"}),
     12,
     13,
     Notice::Awl,
     {{Husband, 3, 13}, {Mother, 2, 13}, {Daughter, 8, 13}}},
};
// The last row differs from the one before it by one daughter: 3 + 2 + 8 = 13 passes 12, so
// nothing remains for the paternal sister. Her part is 0, yet the row lists no class in
// nothingLeft, so her flag must stay unset.
INSTANTIATE_TEST_SUITE_P(Residue, Apportionment, ::testing::ValuesIn(residueRows),
                         testing::RowName{});

// Singular form, for one full sister; two sisters get a different sentence, written out in their
// row. Its wording also differs from the brother's below by more than the heir's name, so one
// cannot be derived from the other.
const std::string_view nothingForFullSister = "لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة";
// Used for one full brother and for two alike: this sentence does not change with the number.
const std::string_view nothingForFullBrother = "لا شيء للأخ الشقيق لاستغراق الفروض التركة";

// The shares fill or pass the base in each row, so the residuaries get 0: husband 3, mother 1 and
// two maternal brothers 2 make 6 of 6. In the row with awl to 13 only the full brother is flagged;
// the full sister also gets 0, but her flag stays unset and her sentence is the bare opening
// without a share.
const ShareRow nothingLeftRows[] = {
    {"husband, mother, two maternal brothers, full brother and full sister: the check applies",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1", "FullSister=1"}),
     6,
     6,
     Notice::None,
     {{Husband, 3, 6}, {Mother, 1, 6}, {MaternalBrother, 2, 6}},
     0,
     {FullSister, FullBrother},
     {{FullSister, nothingForFullSister}, {FullBrother, nothingForFullBrother}}},
    {"two full sisters and two full brothers beside them get the plural sentence",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=2", "FullSister=2"}),
     6,
     6,
     Notice::None,
     {{Husband, 3, 6}, {Mother, 1, 6}, {MaternalBrother, 2, 6}},
     0,
     {FullSister, FullBrother},
     {{FullSister, "لا شيء للأخوات الشقيقات"}, {FullBrother, nothingForFullBrother}}},
    {"husband, paternal grandmother, two maternal sisters, full brother and full sister: the "
     "exact sum fills the estate, so the check applies",
     caseOf(
         {"Husband", "PaternalGrandmother", "MaternalSister=2", "FullBrother=1", "FullSister=1"}),
     6,
     6,
     Notice::None,
     {{Husband, 3, 6}, {PaternalGrandmother, 1, 6}, {MaternalSister, 2, 6}},
     0,
     {FullSister, FullBrother},
     {{FullSister, nothingForFullSister}, {FullBrother, nothingForFullBrother}}},
    {"husband, mother, two daughters, full brother and full sister, awl to 13",
     caseOf({"Husband", "Mother", "Daughter=2", "FullBrother=1", "FullSister=1"}),
     12,
     13,
     Notice::Awl,
     {{Husband, 3, 13}, {Mother, 2, 13}, {Daughter, 8, 13}},
     0,
     {FullBrother},
     {{FullBrother, nothingForFullBrother}, {FullSister, "للأخت الشقيقة"}}},
    {"husband, mother, two maternal brothers and a full brother without sister",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}),
     6,
     6,
     Notice::None,
     {{Husband, 3, 6}, {Mother, 1, 6}, {MaternalBrother, 2, 6}},
     0,
     {FullBrother},
     {{FullBrother, nothingForFullBrother}}},
    {"husband, full sister and paternal brother fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalBrother=2"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullSister, 1, 2}},
     0,
     {PaternalBrother},
     {{PaternalBrother, "لا شيء للأخ من أب لاستغراق الفروض التركة"}}},
    {"husband, full sister, paternal brother and paternal sister fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalBrother=1", "PaternalSister=1"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullSister, 1, 2}},
     0,
     {PaternalBrother, PaternalSister},
     {{PaternalBrother, "لا شيء للأخ من أب لاستغراق الفروض التركة"},
      {PaternalSister, "لا شيء للأخت من أب لاستغراق الفروض التركة"}}},
    {"husband, full sister and full brother's sons fill the base",
     caseOf({"Husband", "FullSister=1", "FullBrothersSon=2"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullSister, 1, 2}},
     0,
     {FullBrothersSon},
     {{FullBrothersSon, "لا شيء لابن الأخ الشقيق لاستغراق الفروض التركة"}}},
    {"husband, full sister and a paternal brother's son fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalBrothersSon=1"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullSister, 1, 2}},
     0,
     {PaternalBrothersSon},
     {{PaternalBrothersSon, "لا شيء لابن الأخ لأب لاستغراق الفروض التركة"}}},
    {"husband, full sister and a paternal uncle fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalUncle=1"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullSister, 1, 2}},
     0,
     {PaternalUncle},
     {{PaternalUncle, "لا شيء للعم لاستغراق الفروض التركة"}}},
    {"husband, full sister and paternal uncle's sons fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalUnclesSon=2"}),
     2,
     2,
     Notice::None,
     {{Husband, 1, 2}, {FullSister, 1, 2}},
     0,
     {PaternalUnclesSon},
     {{PaternalUnclesSon, "لا شيء لابن العم لاستغراق الفروض التركة"}}},
    {"father, mother, two daughters and a son's son fill the base",
     caseOf({"Father", "Mother", "Daughter=2", "SonsSon=1"}),
     6,
     6,
     Notice::None,
     {{Father, 1, 6}, {Mother, 1, 6}, {Daughter, 4, 6}},
     0,
     {SonsSon},
     {{SonsSon, "لا شيء لابن الابن لاستغراق الفروض التركة"}, {Father, "للأب: السدس فرضاً"}}},
};
// The classes left with nothing are absent from a row's parts, so they are checked three ways: a
// part of 0, the flag and the sentence.
INSTANTIATE_TEST_SUITE_P(NothingLeft, Apportionment, ::testing::ValuesIn(nothingLeftRows),
                         testing::RowName{});

// No residuary takes the surplus: it returns to the sharers other than a spouse, in proportion to
// their shares. Without a spouse the problem is their shares' total; beside a spouse it is
// corrected so that the spouse's share and the sharers' shares are whole.
const ShareRow returnRows[] = {
    {"mother and two daughters: from 6, returned to 5",
     caseOf({"Mother", "Daughter=2"}),
     6,
     5,
     Notice::Return,
     {{Mother, 1, 5}, {Daughter, 4, 5}},
     0,
     {},
     {{Mother, "للأم: السدس فرضاً ورداً"}, {Daughter, "للبنات: الثلثان فرضاً ورداً"}}},
    {"wife, mother and two daughters: from 24, corrected to 40",
     caseOf({"Wife=1", "Mother", "Daughter=2"}),
     24,
     40,
     Notice::ReturnCorrected,
     {{Wife, 5, 40}, {Mother, 7, 40}, {Daughter, 28, 40}},
     0,
     {},
     {{Wife, "للزوجة: الثمن فرضاً"}, {Mother, "للأم: السدس فرضاً ورداً"}}},
    {"husband and mother: the mother takes the half he leaves, of 2",
     caseOf({"Husband", "Mother"}),
     6,
     2,
     Notice::ReturnCorrected,
     {{Husband, 1, 2}, {Mother, 1, 2}},
     0,
     {},
     {{Husband, "للزوج: النصف فرضاً"}, {Mother, "للأم: الثلث فرضاً ورداً"}}},
    {"husband and three daughters: a single class of sharers, his remainder of 3 is theirs, of 4",
     caseOf({"Husband", "Daughter=3"}),
     12,
     4,
     Notice::ReturnCorrected,
     {{Husband, 1, 4}, {Daughter, 3, 4}}},
    {"husband, daughter and mother: the sharers' own problem of 4 beside his 4, corrected to 16",
     caseOf({"Husband", "Daughter=1", "Mother"}),
     12,
     16,
     Notice::ReturnCorrected,
     {{Husband, 4, 16}, {Daughter, 9, 16}, {Mother, 3, 16}}},
    {"wife, daughter, son's daughter and mother: the sharers' problem of 5 from their base of 6, "
     "corrected to 40",
     caseOf({"Wife=1", "Daughter=1", "SonsDaughter=1", "Mother"}),
     24,
     40,
     Notice::ReturnCorrected,
     {{Wife, 5, 40}, {Daughter, 21, 40}, {SonsDaughter, 7, 40}, {Mother, 7, 40}}},
    {"wife, mother and two maternal brothers: her remainder of 3 divides by their problem of 3",
     caseOf({"Wife=1", "Mother", "MaternalBrother=2"}),
     12,
     4,
     Notice::ReturnCorrected,
     {{Wife, 1, 4}, {Mother, 1, 4}, {MaternalBrother, 2, 4}}},
    {"mother, maternal brother and maternal sister: returned to 3, the third by heads",
     caseOf({"Mother", "MaternalBrother=1", "MaternalSister=1"}),
     6,
     3,
     Notice::Return,
     {{Mother, 1, 3}, {MaternalBrother, 1, 3}, {MaternalSister, 1, 3}}},
    {"husband and both grandmothers: their sixth returned, then halved",
     caseOf({"Husband", "PaternalGrandmother", "MaternalGrandmother"}),
     6,
     2,
     Notice::ReturnCorrected,
     {{Husband, 1, 2}, {PaternalGrandmother, 1, 4}, {MaternalGrandmother, 1, 4}}},
};
// Wife, mother and two daughters: the wife keeps 1 of 8, and the other 7 do not divide by the
// sharers' 1 + 4 = 5, so the total is 8 * 5 = 40, with 5 for her and 35 split into 7 and 28.
// Beside a mother and two maternal brothers her remainder is 3 of 4 and the sharers' total is 3,
// so 4 suffices. For the two grandmothers the total stays 2, though each one's part is 1/4.
INSTANTIATE_TEST_SUITE_P(Return, Apportionment, ::testing::ValuesIn(returnRows),
                         testing::RowName{});

}  // namespace
}  // namespace nasibar
