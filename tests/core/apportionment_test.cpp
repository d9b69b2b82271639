// The base of the problem, the shares with their kinds, the totals, the remainder and its splits,
// and the awl notice, for the cases whose numbers are worked out to the digit.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using enum HeirKind;
using testing::anyKind;
using testing::calculate;
using testing::caseOf;
using testing::doubleNumber;
using testing::integerNumber;
using testing::Number;
using testing::sameNumber;

const std::string_view noAwl = "";

struct ShareRow {
    std::string name;
    CaseInput input;
    Number base;
    Number totalShares;
    std::vector<std::pair<HeirKind, Number>> shares;
    std::optional<Number> remainder = std::nullopt;
    std::string_view awl = noAwl;
    std::vector<HeirKind> nothingLeft = {};    // exactly these classes
    std::vector<HeirKind> tookRemainder = {};  // exactly these classes
    std::vector<std::pair<HeirKind, std::string_view>> verdicts = {};
    std::optional<Number> sumWithoutFullSiblings = std::nullopt;
};

void PrintTo(const ShareRow& row, std::ostream* os) {
    *os << row.name;
}

bool listed(const std::vector<HeirKind>& kinds, HeirKind kind) {
    for (const HeirKind k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

class Apportionment : public ::testing::TestWithParam<ShareRow> {};

TEST_P(Apportionment, GivesTheBaseTheSharesAndTheAwl) {
    const ShareRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    const CaseState& state = outcome.state;

    EXPECT_TRUE(sameNumber(state.base, row.base)) << "base";
    EXPECT_TRUE(sameNumber(state.totalShares, row.totalShares)) << "totalShares";
    for (const auto& [kind, share] : row.shares) {
        EXPECT_TRUE(sameNumber(state.heir(kind).share, share))
            << catalogueRow(kind).name << ".share";
    }
    if (row.remainder) {
        EXPECT_TRUE(sameNumber(state.remainder, *row.remainder)) << "remainder";
    }
    if (row.sumWithoutFullSiblings) {
        EXPECT_TRUE(sameNumber(state.sumWithoutFullSiblings, *row.sumWithoutFullSiblings))
            << "sumWithoutFullSiblings";
    }
    for (const HeirKind kind : allHeirKinds) {
        EXPECT_EQ(state.heir(kind).nothingLeft, listed(row.nothingLeft, kind))
            << catalogueRow(kind).name << ".nothingLeft";
        EXPECT_EQ(state.heir(kind).tookRemainder, listed(row.tookRemainder, kind))
            << catalogueRow(kind).name << ".tookRemainder";
    }
    for (const auto& [kind, verdict] : row.verdicts) {
        EXPECT_EQ(state.heir(kind).verdict, verdict) << catalogueRow(kind).name << ".verdict";
    }
    EXPECT_EQ(outcome.view.awl, row.awl);
    EXPECT_EQ(outcome.view.awlLabelsVisible, !row.awl.empty());
}

const ShareRow baseRows[] = {
    {"husband and two full sisters, awl to 7",
     caseOf({"Husband", "FullSister=2"}),
     doubleNumber(6),
     integerNumber(7),
     {{Husband, doubleNumber(3)}, {FullSister, integerNumber(4)}},
     anyKind(0),
     " وعالت إلى  7"},
    {"wife, mother, father and two daughters, awl to 27",
     caseOf({"Wife=1", "Mother", "Father", "Daughter=2"}),
     doubleNumber(24),
     integerNumber(27),
     {{Wife, doubleNumber(3)},
      {Father, doubleNumber(4.0000001192092896)},
      {Mother, integerNumber(4)},
      {Daughter, integerNumber(16)}},
     anyKind(0),
     " وعالت إلى  27"},
    {"husband and one full sister, no awl at the base",
     caseOf({"Husband", "FullSister=1"}),
     doubleNumber(2),
     integerNumber(2),
     {{Husband, doubleNumber(1)}, {FullSister, integerNumber(1)}}},
    {"husband, mother and two full sisters, awl to 8",
     caseOf({"Husband", "Mother", "FullSister=2"}),
     doubleNumber(6),
     integerNumber(8),
     {{Husband, doubleNumber(3)}, {Mother, integerNumber(1)}, {FullSister, integerNumber(4)}},
     std::nullopt,
     " وعالت إلى  8"},
    {"wife and one daughter, three shares go to nobody",
     caseOf({"Wife=1", "Daughter=1"}),
     doubleNumber(8),
     integerNumber(5),
     {{Wife, doubleNumber(1)}, {Daughter, integerNumber(4)}},
     anyKind(0)},
    {"husband alone, base and share 1",
     caseOf({"Husband"}),
     integerNumber(1),
     integerNumber(1),
     {{Husband, integerNumber(1)}}},
    {"father alone, base and share 1",
     caseOf({"Father"}),
     integerNumber(1),
     integerNumber(1),
     {{Father, integerNumber(1)}}},
    {"father, grandfather and two full brothers, the father alone",
     caseOf({"Father", "Grandfather", "FullBrother=2"}),
     integerNumber(1),
     integerNumber(1),
     {{Father, integerNumber(1)}}},
    {"a son alone, base 1 and his share untouched",
     caseOf({"Son=1"}),
     integerNumber(1),
     integerNumber(0),
     {{Son, anyKind(0)}}},
    {"three wives alone, no awl for a sole heir",
     caseOf({"Wife=3"}),
     integerNumber(1),
     integerNumber(1),
     {{Wife, integerNumber(1)}}},
};
INSTANTIATE_TEST_SUITE_P(Base, Apportionment, ::testing::ValuesIn(baseRows), testing::RowName{});

const ShareRow residueRows[] = {
    {"wife, one son and one daughter split 7 in thirds",
     caseOf({"Wife=1", "Son=1", "Daughter=1"}),
     doubleNumber(8),
     integerNumber(8),
     {{Wife, doubleNumber(1)},
      {Son, doubleNumber(4.666666666666667)},
      {Daughter, doubleNumber(2.3333333333333335)}},
     doubleNumber(7)},
    {"wife, one son and two daughters, base from the wife alone",
     caseOf({"Wife=1", "Son=1", "Daughter=2"}),
     doubleNumber(8),
     integerNumber(8),
     {{Wife, doubleNumber(1)}, {Son, doubleNumber(3.5)}, {Daughter, doubleNumber(3.5)}},
     doubleNumber(7)},
    {"husband, two sons and one daughter split 3 in fifths",
     caseOf({"Husband", "Son=2", "Daughter=1"}),
     doubleNumber(4),
     integerNumber(4),
     {{Husband, doubleNumber(1)},
      {Son, doubleNumber(3.0 / 5 * 2 * 2)},
      {Daughter, doubleNumber(0.6)}},
     doubleNumber(3)},
    {"one son and one daughter alone, no class takes part in the base",
     caseOf({"Son=1", "Daughter=1"}),
     integerNumber(1),
     integerNumber(1),
     {{Son, doubleNumber(1.0 / 3 * 2)}, {Daughter, doubleNumber(1.0 / 3)}},
     integerNumber(1)},
    {"husband, mother and father, base 6",
     caseOf({"Husband", "Mother", "Father"}),
     integerNumber(6),
     integerNumber(6),
     {{Husband, integerNumber(3)}, {Mother, integerNumber(1)}, {Father, integerNumber(2)}}},
    {"wife, mother and father, base 4",
     caseOf({"Wife=1", "Mother", "Father"}),
     integerNumber(4),
     integerNumber(4),
     {{Wife, doubleNumber(1)}, {Mother, integerNumber(1)}, {Father, integerNumber(2)}}},
    {"one daughter and the father, sixth and residue",
     caseOf({"Daughter=1", "Father"}),
     doubleNumber(6),
     integerNumber(6),
     {{Daughter, integerNumber(3)}, {Father, doubleNumber(3)}},
     doubleNumber(2),
     noAwl,
     {},
     {Father}},
    {"father, mother and two daughters fill the base, the father takes no remainder",
     caseOf({"Father", "Mother", "Daughter=2"}),
     doubleNumber(6),
     integerNumber(6),
     {{Father, doubleNumber(1.0000000298023224)},
      {Mother, integerNumber(1)},
      {Daughter, integerNumber(4)}},
     anyKind(0)},
    {"father and a son, the father's sixth rounded below the base",
     caseOf({"Father", "Son=1"}),
     doubleNumber(6),
     integerNumber(6),
     {{Father, integerNumber(1)}, {Son, doubleNumber(5)}},
     doubleNumber(5)},
    {"grandfather and one son's daughter, sixth and residue",
     caseOf({"Grandfather", "SonsDaughter=1"}),
     doubleNumber(6),
     integerNumber(6),
     {{SonsDaughter, doubleNumber(3)}, {Grandfather, doubleNumber(3)}},
     doubleNumber(2),
     noAwl,
     {},
     {Grandfather}},
    {"grandfather, mother and two daughters fill the base",
     caseOf({"Grandfather", "Mother", "Daughter=2"}),
     doubleNumber(6),
     integerNumber(6),
     {{Grandfather, doubleNumber(1.0000000298023224)}, {Mother, integerNumber(1)}}},
    {"grandfather and a son's son, the grandfather's sixth rounded",
     caseOf({"Grandfather", "SonsSon=1"}),
     doubleNumber(6),
     integerNumber(1),
     {{Grandfather, integerNumber(1)}, {SonsSon, doubleNumber(5)}},
     doubleNumber(5)},
    {"wife and one son's son takes the remainder after the count",
     caseOf({"Wife=1", "SonsSon=1"}),
     doubleNumber(8),
     integerNumber(1),
     {{Wife, doubleNumber(1)}, {SonsSon, doubleNumber(7)}},
     doubleNumber(7)},
    {"husband and one full brother takes the remainder after the count",
     caseOf({"Husband", "FullBrother=1"}),
     doubleNumber(2),
     integerNumber(1),
     {{Husband, doubleNumber(1)}, {FullBrother, doubleNumber(1)}},
     doubleNumber(1)},
    {"husband, one full brother and one full sister split the remainder",
     caseOf({"Husband", "FullBrother=1", "FullSister=1"}),
     doubleNumber(2),
     integerNumber(2),
     {{Husband, doubleNumber(1)},
      {FullBrother, doubleNumber(1.0 / 3 * 2)},
      {FullSister, doubleNumber(1.0 / 3)}},
     doubleNumber(1)},
    {"one full brother and one full sister alone",
     caseOf({"FullBrother=1", "FullSister=1"}),
     doubleNumber(1),
     integerNumber(1),
     {{FullBrother, doubleNumber(1.0 / 3 * 2)}, {FullSister, doubleNumber(1.0 / 3)}},
     doubleNumber(1)},
    {"paternal brother and paternal sister beside two full sisters split the rest two to one",
     caseOf({"PaternalBrother=1", "PaternalSister=1", "FullSister=2"}),
     doubleNumber(3),
     integerNumber(3),
     {{PaternalBrother, doubleNumber(1.0 / 3 * 2)},
      {FullSister, integerNumber(2)},
      {PaternalSister, doubleNumber(1.0 / 3)}},
     doubleNumber(1)},
    {"husband, mother, one daughter and a paternal sister who gets 12 - 11 = 1",
     caseOf({"Husband", "Mother", "Daughter=1", "PaternalSister=1"}),
     doubleNumber(12),
     integerNumber(12),
     {{Husband, doubleNumber(3)},
      {Mother, integerNumber(2)},
      {Daughter, integerNumber(6)},
      {PaternalSister, doubleNumber(1)}}},
    {"husband, mother, two daughters and a paternal sister left with nothing, awl to 13",
     caseOf({"Husband", "Mother", "Daughter=2", "PaternalSister=1"}),
     doubleNumber(12),
     integerNumber(13),
     {{Daughter, integerNumber(8)}, {PaternalSister, anyKind(0)}},
     std::nullopt,
     " وعالت إلى  13"},
};
INSTANTIATE_TEST_SUITE_P(Residue, Apportionment, ::testing::ValuesIn(residueRows),
                         testing::RowName{});

const std::string_view nothingForFullSister = "لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة";
const std::string_view nothingForFullBrother = "لا شيء للأخ الشقيق لاستغراق الفروض التركة";

const ShareRow nothingLeftRows[] = {
    {"husband, mother, two maternal brothers, full brother and full sister: the check applies",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1", "FullSister=1"}),
     doubleNumber(6),
     integerNumber(6),
     {{Husband, doubleNumber(3)},
      {Mother, integerNumber(1)},
      {MaternalBrother, integerNumber(2)},
      {FullSister, anyKind(0)},
      {FullBrother, anyKind(0)}},
     anyKind(0),
     noAwl,
     {FullSister, FullBrother},
     {},
     {{FullSister, nothingForFullSister}, {FullBrother, nothingForFullBrother}},
     doubleNumber(6)},
    {"two full sisters and two full brothers beside them get the plural sentence",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=2", "FullSister=2"}),
     doubleNumber(6),
     integerNumber(6),
     {{FullSister, anyKind(0)}, {FullBrother, anyKind(0)}},
     anyKind(0),
     noAwl,
     {FullSister, FullBrother},
     {},
     {{FullSister, "لا شيء للأخوات الشقيقات"}, {FullBrother, nothingForFullBrother}},
     doubleNumber(6)},
    {"husband, paternal grandmother, two maternal sisters, full brother and full sister: the "
     "unrounded sum misses the base",
     caseOf(
         {"Husband", "PaternalGrandmother", "MaternalSister=2", "FullBrother=1", "FullSister=1"}),
     doubleNumber(6),
     integerNumber(6),
     {{Husband, doubleNumber(3)},
      {PaternalGrandmother, doubleNumber(1.0000000298023224)},
      {MaternalSister, doubleNumber(2.0000000596046448)},
      {FullSister, anyKind(0)},
      {FullBrother, anyKind(0)}},
     anyKind(0),
     noAwl,
     {FullBrother},
     {},
     {{FullSister, "للأخت الشقيقة "}, {FullBrother, nothingForFullBrother}},
     doubleNumber(6.000000089406967)},
    {"husband, mother, two daughters, full brother and full sister, awl to 13",
     caseOf({"Husband", "Mother", "Daughter=2", "FullBrother=1", "FullSister=1"}),
     doubleNumber(12),
     integerNumber(13),
     {{Husband, doubleNumber(3)},
      {Mother, integerNumber(2)},
      {Daughter, integerNumber(8)},
      {FullSister, anyKind(0)},
      {FullBrother, anyKind(0)}},
     anyKind(0),
     " وعالت إلى  13",
     {FullBrother},
     {},
     {{FullBrother, nothingForFullBrother}}},
    {"husband, mother, two maternal brothers and a full brother without sister",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}),
     doubleNumber(6),
     integerNumber(6),
     {{FullBrother, anyKind(0)}},
     anyKind(0),
     noAwl,
     {FullBrother},
     {},
     {{FullBrother, nothingForFullBrother}}},
    {"husband, full sister and paternal brother fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalBrother=2"}),
     doubleNumber(2),
     integerNumber(2),
     {{PaternalBrother, anyKind(0)}},
     anyKind(0),
     noAwl,
     {PaternalBrother},
     {},
     {{PaternalBrother, "لا شيء للأخ من أب لاستغراق الفروض التركة"}}},
    {"husband, full sister, paternal brother and paternal sister fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalBrother=1", "PaternalSister=1"}),
     doubleNumber(2),
     integerNumber(2),
     {{PaternalBrother, anyKind(0)}, {PaternalSister, anyKind(0)}},
     anyKind(0),
     noAwl,
     {PaternalBrother},
     {},
     {{PaternalBrother, "لا شيء للأخ من أب لاستغراق الفروض التركة"}}},
    {"husband, full sister and full brother's sons fill the base",
     caseOf({"Husband", "FullSister=1", "FullBrothersSon=2"}),
     doubleNumber(2),
     integerNumber(2),
     {{FullBrothersSon, anyKind(0)}},
     anyKind(0),
     noAwl,
     {FullBrothersSon},
     {},
     {{FullBrothersSon, "لا شيء لابن الأخ الشقيق لاستغراق الفروض التركة"}}},
    {"husband, full sister and a paternal brother's son fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalBrothersSon=1"}),
     doubleNumber(2),
     integerNumber(2),
     {{PaternalBrothersSon, anyKind(0)}},
     anyKind(0),
     noAwl,
     {PaternalBrothersSon},
     {},
     {{PaternalBrothersSon, "لا شيء لابن الأخ لأب لاستغراق الفروض التركة"}}},
    {"husband, full sister and a paternal uncle fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalUncle=1"}),
     doubleNumber(2),
     integerNumber(2),
     {{PaternalUncle, anyKind(0)}},
     anyKind(0),
     noAwl,
     {PaternalUncle},
     {},
     {{PaternalUncle, "لا شيء للعم لاستغراق الفروض التركة"}}},
    {"husband, full sister and paternal uncle's sons fill the base",
     caseOf({"Husband", "FullSister=1", "PaternalUnclesSon=2"}),
     doubleNumber(2),
     integerNumber(2),
     {{PaternalUnclesSon, anyKind(0)}},
     anyKind(0),
     noAwl,
     {PaternalUnclesSon},
     {},
     {{PaternalUnclesSon, "لا شيء لابن العم لاستغراق الفروض التركة"}}},
    {"father, mother, two daughters and a son's son fill the base",
     caseOf({"Father", "Mother", "Daughter=2", "SonsSon=1"}),
     doubleNumber(6),
     integerNumber(6),
     {{SonsSon, anyKind(0)}},
     anyKind(0),
     noAwl,
     {SonsSon},
     {},
     {{SonsSon, "لا شيء لابن الابن لاستغراق الفروض التركة"}, {Father, "للأب: السدس فرضاً"}}},
};
INSTANTIATE_TEST_SUITE_P(NothingLeft, Apportionment, ::testing::ValuesIn(nothingLeftRows),
                         testing::RowName{});

}  // namespace
}  // namespace nasibar
