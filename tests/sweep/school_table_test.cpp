// The sweep's reading of the schools' table: which row a case's heirs call for, which row explains
// a school's difference from the Hanafi one, and that a division which takes another school's
// position in a row is caught.
#include "tools/sweep/school_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calculation/calculation.h"

namespace nasibar::sweep {
namespace {

using enum School;

// "Husband Mother MaternalBrother=2" as the entry window holds it, on an estate of 1000.
CaseInput heirs(const std::string& words, School school) {
    CaseInput input;
    input.estate = "1000";
    input.school = school;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        // npos when the word has no '='; substr(0, npos) then gives the whole word as the name.
        const std::size_t equals = word.find('=');
        const auto kind = heirKindNamed(word.substr(0, equals));
        // Makes a misspelt class fail the test instead of silently leaving an heir out of the
        // case.
        EXPECT_TRUE(kind) << word;
        if (!kind) {
            continue;
        }
        input.present[*kind] = true;
        // Only classes with a count box get a count, "1" unless the word gives another. A number
        // after any other class would be ignored without a message.
        if (catalogueRow(*kind).hasCountBox()) {
            input.count[*kind] = equals == std::string::npos ? "1" : word.substr(equals + 1);
        }
    }
    return input;
}

// Writes the rows that hold in a fixed order, each name with a blank after it, and gives an empty
// text if none holds. A new field of TableRows needs a line here, or the expectations below will
// not see it.
std::string rowsText(const TableRows& r) {
    std::string text;
    const auto add = [&](bool row, const char* name) { text += row ? name : ""; };
    add(r.grandfatherWithSiblings, "grandfather ");
    add(r.akdariyya, "akdariyya ");
    add(r.counting, "counting ");
    add(r.sharedCase, "shared ");
    add(r.fathersMotherBesideFather, "father's-mother ");
    add(r.malikiyya, "malikiyya ");
    return text;
}

TEST(SchoolTable, TheRowsAreReadFromWhoIsPresent) {
    // Many rows are neighbours that differ in one heir, to show where a row ends. The akdariyya
    // holds for a single sister and goes with a second sister or a maternal brother. The shared
    // case needs two maternal siblings, of either sex, and a full brother. The malikiyya goes when
    // a full sister joins the full brother.
    const struct {
        const char* words;
        const char* rows;
    } cases[] = {
        {"Grandfather FullBrother", "grandfather "},
        {"Grandfather FullSister PaternalBrother", "grandfather counting "},
        {"Father Grandfather FullBrother", ""},   // the father excludes him
        {"SonsSon Grandfather FullBrother", ""},  // and a son's son the siblings
        {"Husband Mother Grandfather FullSister", "grandfather akdariyya "},
        {"Husband Mother Grandfather PaternalSister", "grandfather akdariyya "},
        {"Husband Mother Grandfather FullSister=2", "grandfather "},
        {"Husband Mother Grandfather FullSister MaternalBrother", "grandfather "},
        {"Husband Mother MaternalBrother=2 FullBrother", "shared "},
        {"Husband MaternalGrandmother MaternalSister MaternalBrother FullBrother FullSister",
         "shared "},
        {"Husband Mother MaternalBrother FullBrother", ""},        // one maternal sibling
        {"Husband Mother MaternalBrother=2 PaternalBrother", ""},  // paternal brothers never share
        {"Husband Mother Grandfather MaternalBrother=2 PaternalBrother", "grandfather malikiyya "},
        {"Husband Mother Grandfather MaternalSister=2 FullBrother", "grandfather malikiyya "},
        {"Husband Mother Grandfather MaternalBrother=2 FullBrother FullSister", "grandfather "},
        {"Father PaternalGrandmother", "father's-mother "},
        {"Father Mother PaternalGrandmother", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // The whole text is compared, so a row that holds when it should not is caught too. The
        // school is Hanafi throughout, although other schools differ on these rows: the heirs
        // decide the rows, and bucketOf brings in the school.
        EXPECT_EQ(rowsText(tableRows(heirs(c.words, Hanafi))), c.rows);
    }
}

TEST(SchoolTable, ADifferenceIsExplainedOnlyByTheSchoolsOwnRow) {
    // Two rows hold for these heirs, the grandfather's and the malikiyya, so the three answers
    // below show which one is chosen for which school.
    const TableRows malikiyya =
        tableRows(heirs("Husband Mother Grandfather MaternalBrother=2 PaternalBrother", Hanafi));
    // The narrower row wins for the Maliki school. The Shafii one has no position of its own there
    // and falls back to the grandfather's row, and the Hanafi one cannot differ from itself.
    EXPECT_EQ(bucketOf(Maliki, malikiyya), Bucket::Malikiyya);
    EXPECT_EQ(bucketOf(Shafii, malikiyya), Bucket::GrandfatherWithSiblings);
    EXPECT_EQ(bucketOf(Hanafi, malikiyya), Bucket::Unexplained);

    const TableRows shared =
        tableRows(heirs("Husband Mother MaternalBrother=2 FullBrother", Hanafi));
    EXPECT_EQ(bucketOf(Shafii, shared), Bucket::SharedCase);
    // The Hanbali school sides with the Hanafi one in the shared case, so a difference between
    // them here must not be excused by this row, even though the row holds.
    EXPECT_EQ(bucketOf(Hanbali, shared), Bucket::Unexplained);

    const TableRows fathersMother = tableRows(heirs("Father PaternalGrandmother", Hanafi));
    EXPECT_EQ(bucketOf(Hanbali, fathersMother), Bucket::FathersMotherBesideFather);
    EXPECT_EQ(bucketOf(Maliki, fathersMother), Bucket::Unexplained);
}

TEST(SchoolTable, AnotherSchoolsPositionIsCaught) {
    // Each case's division under `school` takes the school's position; the division of the same
    // heirs under `other`, which holds the other position of the row, must be caught.
    const struct {
        const char* words;
        School school;
        // Has to hold the opposite position, because schools that agree would divide alike and
        // there would be nothing to catch. In the first row the Hanafi grandfather takes
        // everything, while the Shafii one shares by halves with the brother.
        School other;
    } cases[] = {
        {"Grandfather FullBrother", Hanafi, Shafii},
        {"Grandfather FullBrother", Hanbali, Hanafi},
        {"Wife Daughter Grandfather FullSister PaternalBrother=2", Maliki, Hanafi},
        {"Husband Mother Grandfather FullSister", Shafii, Hanafi},
        {"Husband Mother MaternalBrother=2 FullBrother", Maliki, Hanbali},
        {"Husband Mother MaternalBrother=2 FullBrother", Hanafi, Shafii},
        {"Father PaternalGrandmother MaternalGrandmother", Hanbali, Maliki},
        {"Father PaternalGrandmother", Shafii, Hanbali},
        {"Husband Mother Grandfather MaternalBrother=2 FullBrother", Maliki, Shafii},
        {"Husband Mother Grandfather MaternalBrother=2 FullBrother", Hanbali, Maliki},
    };
    const NumberFormat format;
    for (const auto& c : cases) {
        // The school is part of the trace because the same heirs come up in more than one row.
        SCOPED_TRACE(std::string(c.words) + " under " + std::string(schoolRow(c.school).name));
        const CaseInput input = heirs(c.words, c.school);
        const TableRows rows = tableRows(input);
        // The school's own division must pass first; otherwise the fault found below could come
        // from a check that accepts nothing.
        EXPECT_EQ(positionFault(c.school, input, calculate(input, format).division, rows),
                  std::nullopt);
        const Division other = calculate(heirs(c.words, c.other), format).division;
        // Only the division is the other school's. The input and the rows are still those of
        // c.school, so the fault can only lie in the parts.
        EXPECT_NE(positionFault(c.school, input, other, rows), std::nullopt);
    }
}

}  // namespace
}  // namespace nasibar::sweep
