// Where the four schools part: every case below runs under each of them, and each school's exact
// parts are pinned, so that moving any one school to the other side of a position fails a row.
// Then the cases the science writes corrected (the akdariyya from 6 by 9 to 27, the shared case
// from 6 to 18), the grandfather's sentences under Zayd's method, and his options one by one.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/division.h"
#include "report/report.h"
#include "tests/core/core_test_support.h"

namespace nasibar {
namespace {

using enum HeirKind;
using testing::calculate;
using testing::caseOf;
using testing::describe;
using testing::hasParts;
using testing::inSchool;
using testing::Part;

// The four lists are filled by position, in the order Hanafi, Maliki, Shafii, Hanbali. They share
// one type, so two lists put in the wrong order still compile. A part with one number is a whole,
// so {Grandfather, 1} is the entire estate and {Grandfather, 1, 2} a half of it.
struct SchoolsRow {
    std::string name;
    CaseInput input;
    std::vector<Part> hanafi, maliki, shafii, hanbali;  // every class left out gets 0
};

// GoogleTest finds this printer through the namespace of the row type, so it has to stay beside
// the struct. Without it a failing row would be shown as raw bytes instead of by its name.
void PrintTo(const SchoolsRow& row, std::ostream* os) {
    *os << row.name;
}

// The fixture holds no state of its own. The tables below share it, each through its own
// INSTANTIATE_TEST_SUITE_P, and the prefix given there must differ from table to table.
class EachSchool : public ::testing::TestWithParam<SchoolsRow> {};

// One run takes one row through all four schools, so a row cannot be written for a single school:
// even where the schools agree, the parts have to be given four times.
TEST_P(EachSchool, GivesItsOwnParts) {
    const SchoolsRow& row = GetParam();
    // The lists are held by pointer to spare copying them from the row. The length comes from
    // schoolCount, so a new school needs its own line here: an element left out would be filled
    // with a null pointer, which the loop then dereferences.
    const std::array<std::pair<School, const std::vector<Part>*>, schoolCount> schools{{
        {School::Hanafi, &row.hanafi},
        {School::Maliki, &row.maliki},
        {School::Shafii, &row.shafii},
        {School::Hanbali, &row.hanbali},
    }};
    for (const auto& [school, parts] : schools) {
        // The school is set on a copy for each turn of the loop. The row itself stays as written,
        // and describe(input) names the school that was really calculated.
        const CaseInput input = inSchool(row.input, school);
        const auto outcome = calculate(input);
        // ASSERT rather than EXPECT, because a message stands for a case that was not divided, and
        // the next lines read the division. It ends the test at once, so the schools after this
        // one are not tried for the row.
        ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
        EXPECT_TRUE(hasParts(outcome.division(), *parts)) << describe(input);
        // The parts in every row add up to the whole estate, so nothing may remain for the
        // treasury. For instance 3 + 4 + 16 + 4 of 27 leaves no share over.
        EXPECT_EQ(outcome.division().treasury, 0) << describe(input);
    }
}

// The grandfather beside full or paternal siblings: the Hanafi school lets him exclude them; the
// other three follow Zayd's method. The maternal siblings fall to him in every school.
const SchoolsRow grandfatherRows[] = {
    {"grandfather and one full brother: a half each",
     caseOf({"Grandfather", "FullBrother=1"}),
     {{Grandfather, 1}},
     {{Grandfather, 1, 2}, {FullBrother, 1, 2}},
     {{Grandfather, 1, 2}, {FullBrother, 1, 2}},
     {{Grandfather, 1, 2}, {FullBrother, 1, 2}}},
    {"grandfather and two full brothers: a third",
     caseOf({"Grandfather", "FullBrother=2"}),
     {{Grandfather, 1}},
     {{Grandfather, 1, 3}, {FullBrother, 2, 3}},
     {{Grandfather, 1, 3}, {FullBrother, 2, 3}},
     {{Grandfather, 1, 3}, {FullBrother, 2, 3}}},
    {"grandfather and one paternal sister: two to one",
     caseOf({"Grandfather", "PaternalSister=1"}),
     {{Grandfather, 1}},
     {{Grandfather, 2, 3}, {PaternalSister, 1, 3}},
     {{Grandfather, 2, 3}, {PaternalSister, 1, 3}},
     {{Grandfather, 2, 3}, {PaternalSister, 1, 3}}},
    {"mother, grandfather and one full brother: the mother's third, the rest halved",
     caseOf({"Mother", "Grandfather", "FullBrother=1"}),
     {{Mother, 1, 3}, {Grandfather, 2, 3}},
     {{Mother, 1, 3}, {Grandfather, 1, 3}, {FullBrother, 1, 3}},
     {{Mother, 1, 3}, {Grandfather, 1, 3}, {FullBrother, 1, 3}},
     {{Mother, 1, 3}, {Grandfather, 1, 3}, {FullBrother, 1, 3}}},
    {"wife, grandfather, full brother and two maternal brothers: he shares what she leaves",
     caseOf({"Wife=1", "Grandfather", "FullBrother=1", "MaternalBrother=2"}),
     {{Wife, 1, 4}, {Grandfather, 3, 4}},
     {{Wife, 1, 4}, {Grandfather, 3, 8}, {FullBrother, 3, 8}},
     {{Wife, 1, 4}, {Grandfather, 3, 8}, {FullBrother, 3, 8}},
     {{Wife, 1, 4}, {Grandfather, 3, 8}, {FullBrother, 3, 8}}},
    {"daughter, grandfather and full sister: the sister shares the rest with him",
     caseOf({"Daughter=1", "Grandfather", "FullSister=1"}),
     {{Daughter, 1, 2}, {Grandfather, 1, 2}},
     {{Daughter, 1, 2}, {Grandfather, 1, 3}, {FullSister, 1, 6}},
     {{Daughter, 1, 2}, {Grandfather, 1, 3}, {FullSister, 1, 6}},
     {{Daughter, 1, 2}, {Grandfather, 1, 3}, {FullSister, 1, 6}}},
    {"husband, mother, grandfather and two full sisters: sharing the sixth left",
     caseOf({"Husband", "Mother", "Grandfather", "FullSister=2"}),
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullSister, 1, 6}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullSister, 1, 6}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullSister, 1, 6}}},
    {"wife, mother, two daughters, grandfather and a full brother: only a sixth left, awl to 27",
     caseOf({"Wife=1", "Mother", "Daughter=2", "Grandfather", "FullBrother=1"}),
     {{Wife, 3, 27}, {Mother, 4, 27}, {Daughter, 16, 27}, {Grandfather, 4, 27}},
     {{Wife, 3, 27}, {Mother, 4, 27}, {Daughter, 16, 27}, {Grandfather, 4, 27}},
     {{Wife, 3, 27}, {Mother, 4, 27}, {Daughter, 16, 27}, {Grandfather, 4, 27}},
     {{Wife, 3, 27}, {Mother, 4, 27}, {Daughter, 16, 27}, {Grandfather, 4, 27}}},
};
// In the daughter's row she leaves a half, and the grandfather counts two against the sister's
// one: 2/3 of 1/2 is 1/3, and she gets 1/6. In the last row the wife's 3, the mother's 4 and the
// daughters' 16 of 24 leave one share, less than a sixth; he still gets his 4, and the sum of 27
// becomes the new total. GoogleTest wants the generated names unique within a table, so two rows
// may not share a name.
INSTANTIATE_TEST_SUITE_P(GrandfatherWithSiblings, EachSchool, ::testing::ValuesIn(grandfatherRows),
                         testing::RowName{});

// Counting (muʿādda): the paternal siblings are counted against the grandfather beside the full
// ones, who then take their portion; a full sister no more than her half. Zayd's four named cases.
const SchoolsRow countingRows[] = {
    {"grandfather, full brother and paternal brother: counted, then nothing",
     caseOf({"Grandfather", "FullBrother=1", "PaternalBrother=1"}),
     {{Grandfather, 1}},
     {{Grandfather, 1, 3}, {FullBrother, 2, 3}},
     {{Grandfather, 1, 3}, {FullBrother, 2, 3}},
     {{Grandfather, 1, 3}, {FullBrother, 2, 3}}},
    {"the tenths: grandfather, full sister and paternal brother, of 10",
     caseOf({"Grandfather", "FullSister=1", "PaternalBrother=1"}),
     {{Grandfather, 1}},
     {{Grandfather, 4, 10}, {FullSister, 5, 10}, {PaternalBrother, 1, 10}},
     {{Grandfather, 4, 10}, {FullSister, 5, 10}, {PaternalBrother, 1, 10}},
     {{Grandfather, 4, 10}, {FullSister, 5, 10}, {PaternalBrother, 1, 10}}},
    {"the twentieths: grandfather, full sister and two paternal sisters, of 20",
     caseOf({"Grandfather", "FullSister=1", "PaternalSister=2"}),
     {{Grandfather, 1}},
     {{Grandfather, 8, 20}, {FullSister, 10, 20}, {PaternalSister, 2, 20}},
     {{Grandfather, 8, 20}, {FullSister, 10, 20}, {PaternalSister, 2, 20}},
     {{Grandfather, 8, 20}, {FullSister, 10, 20}, {PaternalSister, 2, 20}}},
    {"two full sisters leave the paternal sister nothing",
     caseOf({"Grandfather", "FullSister=2", "PaternalSister=1"}),
     {{Grandfather, 1}},
     {{Grandfather, 2, 5}, {FullSister, 3, 5}},
     {{Grandfather, 2, 5}, {FullSister, 3, 5}},
     {{Grandfather, 2, 5}, {FullSister, 3, 5}}},
    {"the abridged case: mother, grandfather, full sister, paternal brother and sister, of 54",
     caseOf({"Mother", "Grandfather", "FullSister=1", "PaternalBrother=1", "PaternalSister=1"}),
     {{Mother, 1, 6}, {Grandfather, 5, 6}},
     {{Mother, 9, 54},
      {Grandfather, 15, 54},
      {FullSister, 27, 54},
      {PaternalBrother, 2, 54},
      {PaternalSister, 1, 54}},
     {{Mother, 9, 54},
      {Grandfather, 15, 54},
      {FullSister, 27, 54},
      {PaternalBrother, 2, 54},
      {PaternalSister, 1, 54}},
     {{Mother, 9, 54},
      {Grandfather, 15, 54},
      {FullSister, 27, 54},
      {PaternalBrother, 2, 54},
      {PaternalSister, 1, 54}}},
    {"the nineties: mother, grandfather, full sister, two paternal brothers and a paternal "
     "sister, a third of the rest",
     caseOf({"Mother", "Grandfather", "FullSister=1", "PaternalBrother=2", "PaternalSister=1"}),
     {{Mother, 1, 6}, {Grandfather, 5, 6}},
     {{Mother, 15, 90},
      {Grandfather, 25, 90},
      {FullSister, 45, 90},
      {PaternalBrother, 4, 90},
      {PaternalSister, 1, 90}},
     {{Mother, 15, 90},
      {Grandfather, 25, 90},
      {FullSister, 45, 90},
      {PaternalBrother, 4, 90},
      {PaternalSister, 1, 90}},
     {{Mother, 15, 90},
      {Grandfather, 25, 90},
      {FullSister, 45, 90},
      {PaternalBrother, 4, 90},
      {PaternalSister, 1, 90}}},
};
// The abridged case shows the steps. The mother takes 9 of 54 and leaves 45. The grandfather
// counts 2 against 1 + 2 + 1 for the siblings and takes 2/6 of that, 15. Of the 30 left the full
// sister takes her half of the estate, 27, and the last 3 go two to one. With a second paternal
// brother sharing would give him 2/8 of the rest, so a third of it is better: 25 of 90.
INSTANTIATE_TEST_SUITE_P(Counting, EachSchool, ::testing::ValuesIn(countingRows),
                         testing::RowName{});

// The akdariyya: the husband, the mother taking a third, the grandfather and one sister, in
// Zayd's schools. A second sibling of any side lowers the mother, and there is no akdariyya.
const SchoolsRow akdariyyaRows[] = {
    {"husband, mother, grandfather and a full sister: 9, 6, 8 and 4 of 27",
     caseOf({"Husband", "Mother", "Grandfather", "FullSister=1"}),
     {{Husband, 1, 2}, {Mother, 1, 3}, {Grandfather, 1, 6}},
     {{Husband, 9, 27}, {Mother, 6, 27}, {Grandfather, 8, 27}, {FullSister, 4, 27}},
     {{Husband, 9, 27}, {Mother, 6, 27}, {Grandfather, 8, 27}, {FullSister, 4, 27}},
     {{Husband, 9, 27}, {Mother, 6, 27}, {Grandfather, 8, 27}, {FullSister, 4, 27}}},
    {"the same with a paternal sister",
     caseOf({"Husband", "Mother", "Grandfather", "PaternalSister=1"}),
     {{Husband, 1, 2}, {Mother, 1, 3}, {Grandfather, 1, 6}},
     {{Husband, 9, 27}, {Mother, 6, 27}, {Grandfather, 8, 27}, {PaternalSister, 4, 27}},
     {{Husband, 9, 27}, {Mother, 6, 27}, {Grandfather, 8, 27}, {PaternalSister, 4, 27}},
     {{Husband, 9, 27}, {Mother, 6, 27}, {Grandfather, 8, 27}, {PaternalSister, 4, 27}}},
    {"a paternal sister beside the full one: the mother's sixth, the full sister the sixth left",
     caseOf({"Husband", "Mother", "Grandfather", "FullSister=1", "PaternalSister=1"}),
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullSister, 1, 6}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullSister, 1, 6}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullSister, 1, 6}}},
    {"a maternal brother whom the grandfather excludes still lowers the mother",
     caseOf({"Husband", "Mother", "Grandfather", "FullSister=1", "MaternalBrother=1"}),
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 2, 9}, {FullSister, 1, 9}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 2, 9}, {FullSister, 1, 9}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 2, 9}, {FullSister, 1, 9}}},
};
// With a paternal sister beside the full one, the mother falls to a sixth and a third is left. The
// grandfather counts 2 of 4 and takes 1/6, and the full sister takes the other sixth, as it is
// less than her half. With a maternal brother instead, the third left goes two to one: 2/9 and
// 1/9.
INSTANTIATE_TEST_SUITE_P(Akdariyya, EachSchool, ::testing::ValuesIn(akdariyyaRows),
                         testing::RowName{});

// The shared case: the Maliki and Shafiʿi schools let the full siblings share the maternal
// siblings' third by heads; the Hanafi and Hanbali schools leave them nothing.
const SchoolsRow sharedCaseRows[] = {
    {"husband, mother, two maternal brothers and a full brother: of 18",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}),
     {{Husband, 9, 18}, {Mother, 3, 18}, {MaternalBrother, 6, 18}},
     {{Husband, 9, 18}, {Mother, 3, 18}, {MaternalBrother, 4, 18}, {FullBrother, 2, 18}},
     {{Husband, 9, 18}, {Mother, 3, 18}, {MaternalBrother, 4, 18}, {FullBrother, 2, 18}},
     {{Husband, 9, 18}, {Mother, 3, 18}, {MaternalBrother, 6, 18}}},
    {"a full sister beside the full brother shares alike, male and female",
     caseOf({"Husband", "Mother", "MaternalSister=2", "FullBrother=1", "FullSister=1"}),
     {{Husband, 6, 12}, {Mother, 2, 12}, {MaternalSister, 4, 12}},
     {{Husband, 6, 12},
      {Mother, 2, 12},
      {MaternalSister, 2, 12},
      {FullBrother, 1, 12},
      {FullSister, 1, 12}},
     {{Husband, 6, 12},
      {Mother, 2, 12},
      {MaternalSister, 2, 12},
      {FullBrother, 1, 12},
      {FullSister, 1, 12}},
     {{Husband, 6, 12}, {Mother, 2, 12}, {MaternalSister, 4, 12}}},
    {"a grandmother in the mother's place",
     caseOf({"Husband", "MaternalGrandmother", "MaternalBrother=2", "FullBrother=2"}),
     {{Husband, 1, 2}, {MaternalGrandmother, 1, 6}, {MaternalBrother, 1, 3}},
     {{Husband, 1, 2}, {MaternalGrandmother, 1, 6}, {MaternalBrother, 1, 6}, {FullBrother, 1, 6}},
     {{Husband, 1, 2}, {MaternalGrandmother, 1, 6}, {MaternalBrother, 1, 6}, {FullBrother, 1, 6}},
     {{Husband, 1, 2}, {MaternalGrandmother, 1, 6}, {MaternalBrother, 1, 3}}},
    // The grandmothers' joint sixth is halved between them in the shared case too.
    {"both grandmothers in the mother's place: their sixth halved, of 36",
     caseOf({"Husband", "PaternalGrandmother", "MaternalGrandmother", "MaternalBrother=2",
             "FullBrother=1"}),
     {{Husband, 1, 2},
      {PaternalGrandmother, 1, 12},
      {MaternalGrandmother, 1, 12},
      {MaternalBrother, 1, 3}},
     {{Husband, 18, 36},
      {PaternalGrandmother, 3, 36},
      {MaternalGrandmother, 3, 36},
      {MaternalBrother, 8, 36},
      {FullBrother, 4, 36}},
     {{Husband, 18, 36},
      {PaternalGrandmother, 3, 36},
      {MaternalGrandmother, 3, 36},
      {MaternalBrother, 8, 36},
      {FullBrother, 4, 36}},
     {{Husband, 1, 2},
      {PaternalGrandmother, 1, 12},
      {MaternalGrandmother, 1, 12},
      {MaternalBrother, 1, 3}}},
};
// Sharing by heads ignores the rule of two to one. In the second row two maternal sisters, a
// brother and a sister are four heads, so the third gives 1/12 to each. In the last row there are
// three heads: 12 of 36 makes 4 each, so 8 for the maternal brothers and 4 for the full brother.
INSTANTIATE_TEST_SUITE_P(SharedCase, EachSchool, ::testing::ValuesIn(sharedCaseRows),
                         testing::RowName{});

// The father's mother beside the father: she inherits in the Hanbali school only. The mother
// excludes her in every school.
const SchoolsRow fathersMotherRows[] = {
    {"father and his mother",
     caseOf({"Father", "PaternalGrandmother"}),
     {{Father, 1}},
     {{Father, 1}},
     {{Father, 1}},
     {{PaternalGrandmother, 1, 6}, {Father, 5, 6}}},
    {"father and both grandmothers: the grandmothers' sixth shared, or the mother's mother's alone",
     caseOf({"Father", "PaternalGrandmother", "MaternalGrandmother"}),
     {{MaternalGrandmother, 1, 6}, {Father, 5, 6}},
     {{MaternalGrandmother, 1, 6}, {Father, 5, 6}},
     {{MaternalGrandmother, 1, 6}, {Father, 5, 6}},
     {{PaternalGrandmother, 1, 12}, {MaternalGrandmother, 1, 12}, {Father, 5, 6}}},
    {"father, mother and his mother: the mother excludes her",
     caseOf({"Father", "Mother", "PaternalGrandmother"}),
     {{Mother, 1, 3}, {Father, 2, 3}},
     {{Mother, 1, 3}, {Father, 2, 3}},
     {{Mother, 1, 3}, {Father, 2, 3}},
     {{Mother, 1, 3}, {Father, 2, 3}}},
};
// The last row guards the limit of the Hanbali position: all four lists are equal there, although
// the father's mother stands beside the father as in the first row. In the second row the sixth
// stays one sixth however many grandmothers take it, so the father keeps 5/6 in each school.
INSTANTIATE_TEST_SUITE_P(FathersMother, EachSchool, ::testing::ValuesIn(fathersMotherRows),
                         testing::RowName{});

// The Malikiyya: the husband, the mother, the grandfather, two or more maternal siblings and
// paternal brothers (or full ones, its likeness), no sister beside them. The Maliki school gives
// the grandfather the maternal siblings' third; the Shafiʿi and Hanbali schools keep Zayd's method.
const SchoolsRow malikiyyaRows[] = {
    {"husband, mother, grandfather, two maternal brothers and a paternal brother",
     caseOf({"Husband", "Mother", "Grandfather", "MaternalBrother=2", "PaternalBrother=1"}),
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {PaternalBrother, 1, 6}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {PaternalBrother, 1, 6}}},
    {"its likeness, with a full brother",
     caseOf({"Husband", "Mother", "Grandfather", "MaternalSister=2", "FullBrother=1"}),
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullBrother, 1, 6}},
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 6}, {FullBrother, 1, 6}}},
    {"a paternal sister beside the brother: no Malikiyya, the grandfather's sixth is best",
     caseOf({"Husband", "Mother", "Grandfather", "MaternalBrother=2", "PaternalBrother=1",
             "PaternalSister=1"}),
     {{Husband, 1, 2}, {Mother, 1, 6}, {Grandfather, 1, 3}},
     {{Husband, 1, 2},
      {Mother, 1, 6},
      {Grandfather, 1, 6},
      {PaternalBrother, 1, 9},
      {PaternalSister, 1, 18}},
     {{Husband, 1, 2},
      {Mother, 1, 6},
      {Grandfather, 1, 6},
      {PaternalBrother, 1, 9},
      {PaternalSister, 1, 18}},
     {{Husband, 1, 2},
      {Mother, 1, 6},
      {Grandfather, 1, 6},
      {PaternalBrother, 1, 9},
      {PaternalSister, 1, 18}}},
};
// The husband and the mother leave a third in each row. In the first two the Maliki school gives
// all of it to the grandfather, while sharing with one brother halves it into two sixths. In the
// last row sharing would give him 2/5 of the third, 2/15, and a third of it only 1/9, so he takes
// 1/6; the sixth left goes two to one, 1/9 and 1/18.
INSTANTIATE_TEST_SUITE_P(Malikiyya, EachSchool, ::testing::ValuesIn(malikiyyaRows),
                         testing::RowName{});

// --- The two cases the science writes corrected, with their notice and their shares.

TEST(Akdariyya, FromSixIncreasedToNineAndCorrectedToTwentySeven) {
    // The Hanafi school is left out because the grandfather excludes the sister there: a half, a
    // third and a sixth fill the estate exactly, with nothing to increase or correct.
    for (const School school : {School::Maliki, School::Shafii, School::Hanbali}) {
        const auto outcome = calculate(
            inSchool(caseOf({"Husband", "Mother", "Grandfather", "FullSister=1"}), school));
        // The trace adds the school's name to any failure below it. It lasts until the end of its
        // block, so it has to stand inside the loop, ahead of the checks.
        SCOPED_TRACE(schoolRow(school).name);
        const Division& d = outcome.division();
        // Of the base of 6 the husband has 3, the mother 2, the grandfather 1 and the sister 3,
        // which makes the total 9.
        EXPECT_EQ(d.base, 6);
        EXPECT_EQ(d.total, 9);
        EXPECT_EQ(d.notice, Notice::Awl);
        // The grandfather and the sister put their 1 and 3 of 9 together and divide them two to
        // one. Four shares do not split into three, so the total is multiplied by 3.
        EXPECT_EQ(d.corrected, 27);
        // The text is compared exactly. The blank at its start and the double blanks before the
        // numbers belong to it, as this piece is joined on to other text.
        EXPECT_EQ(outcome.view.awl, " وعالت إلى  9 وصحّت من  27");
        EXPECT_TRUE(outcome.view.awlLabelsVisible);
        // The shares are counted against the corrected total, not against the base: the husband's
        // 3 of 9 become 9 of 27. The four numbers checked here add up to 27.
        EXPECT_EQ(d.sharesOf(d.parts[Husband]), 9);
        EXPECT_EQ(d.sharesOf(d.parts[Mother]), 6);
        EXPECT_EQ(d.sharesOf(d.parts[Grandfather]), 8);
        EXPECT_EQ(d.sharesOf(d.parts[FullSister]), 4);
        // The sentence has to name the case and both of his steps, the sixth as a fixed share and
        // then the sharing with the sister. The 8 of 27 alone would not show how he came to it.
        EXPECT_EQ(outcome.heir(Grandfather).verdict,
                  "للجد: السدس فرضاً ثم يقاسم الأخت للذكر مثل حظ الأنثيين (الأكدرية)");
    }
}

// Base and correction are checked apart here. The fixed shares 3, 1 and 2 fill the base of 6
// exactly, but the 2 shares of the third have to serve three heads, so 6 is multiplied by 3.
TEST(SharedCase, FromSixCorrectedToEighteen) {
    for (const School school : {School::Maliki, School::Shafii}) {
        const auto outcome = calculate(
            inSchool(caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}), school));
        SCOPED_TRACE(schoolRow(school).name);
        const Division& d = outcome.division();
        EXPECT_EQ(d.base, 6);
        // A correction is not an awl: the total does not grow, so the notice stays None and the
        // awl labels stay hidden, although the view still has a text for the correction.
        EXPECT_EQ(d.notice, Notice::None);
        EXPECT_EQ(d.corrected, 18);
        EXPECT_EQ(outcome.view.awl, " وصحّت من  18");
        EXPECT_FALSE(outcome.view.awlLabelsVisible);
        EXPECT_EQ(d.sharesOf(d.parts[Husband]), 9);
        EXPECT_EQ(d.sharesOf(d.parts[Mother]), 3);
        EXPECT_EQ(d.sharesOf(d.parts[FullBrother]), 2);
        // This is the share of both maternal brothers together. Each of the three heads has 2 of
        // 18, so the class has 4 and the full brother 2.
        EXPECT_EQ(d.sharesOf(d.parts[MaternalBrother]), 4);
        // The flag has to follow what he really receives. The fixed shares use up the estate in
        // this case, yet he has a part through the maternal siblings' third.
        EXPECT_FALSE(outcome.heir(FullBrother).nothingLeft);
    }
    // Where the full brother gets nothing there is nothing to correct.
    for (const School school : {School::Hanafi, School::Hanbali}) {
        const auto outcome = calculate(
            inSchool(caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}), school));
        SCOPED_TRACE(schoolRow(school).name);
        // Zero stands for no correction, so code that reads this field cannot take it as a total
        // to divide by. The two maternal brothers split their 2 of 6 evenly.
        EXPECT_EQ(outcome.division().corrected, 0);
        EXPECT_EQ(outcome.view.awl, "");
        EXPECT_TRUE(outcome.heir(FullBrother).nothingLeft);
    }
}

// The correction makes the grandmothers' halves of their sixth whole too.
TEST(SharedCase, WithBothGrandmothersCorrectedToThirtySix) {
    // Two classes break the base of 6 at once. The grandmothers' single share has to be halved and
    // the third's 2 shares divided among three heads, so the factor must serve both 2 and 3: 6
    // times 6 is 36.
    for (const School school : {School::Maliki, School::Shafii}) {
        const auto outcome =
            calculate(inSchool(caseOf({"Husband", "PaternalGrandmother", "MaternalGrandmother",
                                       "MaternalBrother=2", "FullBrother=1"}),
                               school));
        SCOPED_TRACE(schoolRow(school).name);
        EXPECT_EQ(outcome.division().corrected, 36);
        EXPECT_EQ(outcome.view.awl, " وصحّت من  36");
    }
}

// --- Where the parts alone do not tell the schools apart, the sentences do: one class's sentence
// under each school.

struct SchoolSentencesRow {
    std::string name;
    CaseInput input;
    // The heir whose sentence is compared. A row checks one class, so a second heir of the same
    // case needs a row of its own.
    HeirKind kind;
    // The expected sentences in the same fixed order as the lists of SchoolsRow. They are views
    // and own nothing, so they should point at literals or at the constants below, not at a
    // temporary string.
    std::string_view hanafi, maliki, shafii, hanbali;
};

void PrintTo(const SchoolSentencesRow& row, std::ostream* os) {
    *os << row.name;
}

// A separate fixture from EachSchool because the row type differs: a GoogleTest parameter suite
// takes its values from one type.
class EachSchoolsSentence : public ::testing::TestWithParam<SchoolSentencesRow> {};

TEST_P(EachSchoolsSentence, IsItsOwn) {
    const SchoolSentencesRow& row = GetParam();
    // The order is written out once more here, so a change to the order of the fields in the row
    // has to be matched in these pairs.
    const std::array<std::pair<School, std::string_view>, schoolCount> schools{{
        {School::Hanafi, row.hanafi},
        {School::Maliki, row.maliki},
        {School::Shafii, row.shafii},
        {School::Hanbali, row.hanbali},
    }};
    for (const auto& [school, verdict] : schools) {
        const CaseInput input = inSchool(row.input, school);
        // The whole sentence must be equal, marks and vowel signs included, so any change of
        // wording in the report has to be repeated in the table.
        EXPECT_EQ(calculate(input).heir(row.kind).verdict, verdict) << describe(input);
    }
}

// Named because the three schools that follow Zayd's method must give the very same sentence. It
// differs from the next one in the sister it names, as the rule is the same for both.
const std::string_view akdariyyaFullSister =
    "للأخت الشقيقة: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)";
const std::string_view akdariyyaPaternalSister =
    "للأخت من أب: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)";
// This sentence and the full brother's below are written out again in the "sharing" row of
// sentenceRows, so a new wording has to be entered in both places.
const std::string_view grandfatherSharing = "يقاسم الجد الإخوة كأخٍ منهم للذكر مثل حظ الأنثيين";
const std::string_view fullBrotherSharing = "يقاسم الأخ الشقيق الجد للذكر مثل حظ الأنثيين";
const std::string_view fullBrotherInSharedCase =
    "يشارك الأخ الشقيق الإخوة لأم في ثلثهم بالتساوي (المشتركة)";

// The grandfather of the Malikiyya shows why this table is needed. He has 1/3 in both the Hanafi
// and the Maliki school, but as the residue in one and as a third of his own in the other. The
// brother gets nothing in either, excluded in the first and left without a share in the second.
const SchoolSentencesRow schoolSentenceRows[] = {
    {"the father beside his mother", caseOf({"Father", "PaternalGrandmother"}), Father,
     "يرث الأب كل التركة", "يرث الأب كل التركة", "يرث الأب كل التركة", "للأب: الباقي تعصيباً"},
    {"the full sister of the akdariyya",
     caseOf({"Husband", "Mother", "Grandfather", "FullSister=1"}), FullSister,
     "الأخت الشقيقة تُحجب من الميراث", akdariyyaFullSister, akdariyyaFullSister,
     akdariyyaFullSister},
    {"the paternal sister of the akdariyya",
     caseOf({"Husband", "Mother", "Grandfather", "PaternalSister=1"}), PaternalSister,
     "تحجب الأخت من الأب من الميراث", akdariyyaPaternalSister, akdariyyaPaternalSister,
     akdariyyaPaternalSister},
    {"the full brother of the shared case",
     caseOf({"Husband", "Mother", "MaternalBrother=2", "FullBrother=1"}), FullBrother,
     "لا شيء للأخ الشقيق لاستغراق الفروض التركة", fullBrotherInSharedCase, fullBrotherInSharedCase,
     "لا شيء للأخ الشقيق لاستغراق الفروض التركة"},
    {"the grandfather of the Malikiyya",
     caseOf({"Husband", "Mother", "Grandfather", "MaternalBrother=2", "PaternalBrother=1"}),
     Grandfather, "للجد: الباقي تعصيباً", "للجد: الثلث في المالكية", grandfatherSharing,
     grandfatherSharing},
    {"the paternal brother of the Malikiyya",
     caseOf({"Husband", "Mother", "Grandfather", "MaternalBrother=2", "PaternalBrother=1"}),
     PaternalBrother, "يحجب الأخ من أب من الميراث", "لا شيء للأخ لأب في المالكية",
     "يقاسم الأخ لأب الجد للذكر مثل حظ الأنثيين", "يقاسم الأخ لأب الجد للذكر مثل حظ الأنثيين"},
    {"the full brother of its likeness",
     caseOf({"Husband", "Mother", "Grandfather", "MaternalSister=2", "FullBrother=1"}), FullBrother,
     "يحجب الأخ الشقيق من التركة", "لا شيء للأخ الشقيق في شبه المالكية", fullBrotherSharing,
     fullBrotherSharing},
};
// These rows reuse cases from the tables of parts above, so a failure here while those pass points
// to the wording and not to the division.
INSTANTIATE_TEST_SUITE_P(Positions, EachSchoolsSentence, ::testing::ValuesIn(schoolSentenceRows),
                         testing::RowName{});

// --- The grandfather's sentence names the option he took; the siblings' say what is left them.

struct SentenceRow {
    std::string name;
    CaseInput input;  // in one of Zayd's schools
    // The heirs listed are the ones checked. The other heirs of the case go unchecked, so a row
    // can keep to the sentences that its option changes.
    std::vector<std::pair<HeirKind, std::string_view>> verdicts;
};

void PrintTo(const SentenceRow& row, std::ostream* os) {
    *os << row.name;
}

class ZaydsMethod : public ::testing::TestWithParam<SentenceRow> {};

// The school is already in the row's input, set by "--school", so the case is calculated once as
// it stands and not moved through the schools.
TEST_P(ZaydsMethod, SaysWhichOptionTheGrandfatherTook) {
    const SentenceRow& row = GetParam();
    const auto outcome = calculate(row.input);
    ASSERT_FALSE(outcome.message.has_value()) << *outcome.message;
    for (const auto& [kind, verdict] : row.verdicts) {
        // The name of the class is added because one row may hold several sentences, and the row's
        // own name would not tell which of them failed.
        EXPECT_EQ(outcome.heir(kind).verdict, verdict) << catalogueRow(kind).name;
    }
}

// Each of the first rows makes another option win. With three brothers sharing gives 2/8, less
// than the third of the estate. In the third row a third of the rest is 5/18, against 5/24 by
// sharing and 1/6. In the fourth the sixth beats 2/15 and 1/9. The last row is the Malikiyya
// itself: the maternal brothers stay excluded even where the grandfather gets the size of their
// third.
const SentenceRow sentenceRows[] = {
    {"sharing",
     caseOf({"--school", "maliki", "Grandfather", "FullBrother=1"}),
     {{Grandfather, "يقاسم الجد الإخوة كأخٍ منهم للذكر مثل حظ الأنثيين"},
      {FullBrother, "يقاسم الأخ الشقيق الجد للذكر مثل حظ الأنثيين"}}},
    {"a third of the estate",
     caseOf({"--school", "shafii", "Grandfather", "FullBrother=3"}),
     {{Grandfather, "للجد: ثلث التركة، وهو خير له من المقاسمة"},
      {FullBrother, "يرث الإخوة الأشقاء الباقي بعد نصيب الجد تعصيباً"}}},
    {"a third of the rest",
     caseOf({"--school", "hanbali", "Mother", "Grandfather", "FullSister=1", "PaternalBrother=2",
             "PaternalSister=1"}),
     {{Grandfather, "للجد: ثلث الباقي بعد الفروض، وهو خير له من المقاسمة ومن السدس"},
      {FullSister, "للأخت الشقيقة: النصف بعد المعادّة والباقي للإخوة لأب"},
      {PaternalBrother, "يرث الإخوة لأب ما بقي بعد نصف الأخت الشقيقة"}}},
    {"a sixth",
     caseOf({"--school", "maliki", "Husband", "Mother", "Grandfather", "MaternalBrother=2",
             "PaternalBrother=1", "PaternalSister=1"}),
     {{Grandfather, "للجد: السدس، وهو خير له من المقاسمة ومن ثلث الباقي"}}},
    {"only a sixth left",
     caseOf(
         {"--school", "shafii", "Wife=1", "Mother", "Daughter=2", "Grandfather", "FullBrother=1"}),
     {{Grandfather, "للجد: السدس فرضاً، ولم يبق للإخوة شيء"},
      {FullBrother, "لا شيء للأخ الشقيق لاستغراق الفروض التركة"}}},
    {"the paternal brother counted against him",
     caseOf({"--school", "hanbali", "Grandfather", "FullBrother=1", "PaternalBrother=1"}),
     {{PaternalBrother, "يُعدّ الأخ لأب على الجد ولا شيء له (المعادّة)"}}},
    {"the maternal siblings excluded by him",
     caseOf({"--school", "maliki", "Husband", "Mother", "Grandfather", "MaternalBrother=2",
             "PaternalBrother=1"}),
     {{MaternalBrother, "يحجب الإخوة لأم من الميراث"}}},
};
// A parameter suite runs only the rows handed to it here, so a new table needs an instantiation of
// its own.
INSTANTIATE_TEST_SUITE_P(Sentences, ZaydsMethod, ::testing::ValuesIn(sentenceRows),
                         testing::RowName{});

// --- The grandfather's options for what the fixed sharers leave.

struct OptionsRow {
    std::string name;
    // The part of the estate left after the fixed shares, from 1 when there are none down to 0
    // when they use up everything.
    Fraction rest;
    // Given apart from the rest because it decides which options are open to him: a third of the
    // estate without fixed sharers, a third of the rest or a sixth with them.
    bool fixedSharers;
    int brothers;
    int sisters;
    GrandfatherOptions::Option taken;
    // Measured against the whole estate and not against the rest: with a half left and one
    // brother, sharing gives 1/4.
    Fraction value;
    // Defaults to false so that most rows can leave it out. It must stay the last field, as the
    // rows are filled by position.
    bool onlySixthLeft = false;
};

void PrintTo(const OptionsRow& row, std::ostream* os) {
    *os << row.name;
}

class GrandfathersBest : public ::testing::TestWithParam<OptionsRow> {};

// This calls the choice of option directly, without a case or a school, so rests can be tried that
// would be awkward to reach through a set of heirs.
TEST_P(GrandfathersBest, TakesTheBestOfHisOptions) {
    const OptionsRow& row = GetParam();
    const GrandfatherOptions o =
        grandfathersBest(row.rest, row.fixedSharers, row.brothers, row.sisters);
    // The option is checked as well as its value because options can tie. With two brothers and no
    // fixed sharer, sharing and the third both give 1/3, and the value alone would not show which
    // was taken.
    EXPECT_EQ(o.taken, row.taken);
    EXPECT_EQ(o.value, row.value);
    // True as soon as the rest is a sixth or less, not only when it is exactly a sixth. With a
    // quarter left he takes 1/6 as well, but 1/12 remains for the brother, so it is false.
    EXPECT_EQ(o.onlySixthLeft, row.onlySixthLeft);
    EXPECT_EQ(o.rest, row.rest);
    // Sharing as a brother: two shares for him against each brother's two and each sister's one.
    EXPECT_EQ(o.sharing, row.rest * Fraction(2, 2 + 2 * row.brothers + row.sisters));
    // A third of the estate without fixed sharers; a third of the rest or a sixth with them.
    EXPECT_EQ(o.thirdOfEstate, row.fixedSharers ? std::nullopt : std::optional(Fraction(1, 3)));
    // An option that is not open is an empty optional and not zero. A zero is a real value here:
    // when the sharers leave nothing, a third of the rest is open to him and worth 0.
    EXPECT_EQ(o.thirdOfRest, row.fixedSharers ? std::optional(row.rest / 3) : std::nullopt);
    // The sixth is of the whole estate and does not shrink with the rest. With 1/12 left it is
    // still 1/6, more than there is, and the excess is what leads to the awl.
    EXPECT_EQ(o.sixth, row.fixedSharers ? std::optional(Fraction(1, 6)) : std::nullopt);
}

using Option = GrandfatherOptions::Option;

// The rows walk the rest down from 1 to 0 and cover both sides of each change. On a tie sharing
// comes first: with a half left and two brothers, sharing, a third of the rest and the sixth are
// all 1/6. With five sixths left, two brothers and a sister, sharing gives 2/7 of it, 5/21, and
// loses to 5/18.
const OptionsRow optionRows[] = {
    {"no sharer, one brother: sharing a half", 1, false, 1, 0, Option::Sharing, Fraction(1, 2)},
    {"no sharer, one sister: sharing two thirds", 1, false, 0, 1, Option::Sharing, Fraction(2, 3)},
    {"no sharer, two brothers: sharing equals the third and is taken", 1, false, 2, 0,
     Option::Sharing, Fraction(1, 3)},
    {"no sharer, three brothers: a third of the estate", 1, false, 3, 0, Option::ThirdOfEstate,
     Fraction(1, 3)},
    {"sharers leave a half, one brother: sharing", Fraction(1, 2), true, 1, 0, Option::Sharing,
     Fraction(1, 4)},
    {"sharers leave five sixths, two brothers and a sister: a third of the rest", Fraction(5, 6),
     true, 2, 1, Option::ThirdOfRest, Fraction(5, 18)},
    {"sharers leave a half, two brothers: all three a sixth, sharing is taken", Fraction(1, 2),
     true, 2, 0, Option::Sharing, Fraction(1, 6)},
    {"sharers leave a third, two brothers: a sixth", Fraction(1, 3), true, 2, 0, Option::Sixth,
     Fraction(1, 6)},
    {"sharers leave a quarter, one brother: a sixth, the brother the rest", Fraction(1, 4), true, 1,
     0, Option::Sixth, Fraction(1, 6)},
    {"sharers leave exactly a sixth: the sixth, the siblings nothing", Fraction(1, 6), true, 1, 0,
     Option::Sixth, Fraction(1, 6), true},
    {"sharers leave a twelfth: still a sixth, by the awl", Fraction(1, 12), true, 1, 1,
     Option::Sixth, Fraction(1, 6), true},
    {"sharers leave nothing: a sixth, by the awl", 0, true, 3, 0, Option::Sixth, Fraction(1, 6),
     true},
};
// When a new option or tie rule is added, its row belongs in this table first, as a failure here
// is closer to the cause than one in the parts or the sentences.
INSTANTIATE_TEST_SUITE_P(Options, GrandfathersBest, ::testing::ValuesIn(optionRows),
                         testing::RowName{});

}  // namespace
}  // namespace nasibar
