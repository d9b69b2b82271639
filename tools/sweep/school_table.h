// The schools' table as the sweep reads it: which of its rows the heirs of a case call for, read
// from who is present and not from the engine's own flags, so that a difference between the
// schools that the table does not explain shows; and what each school's position gives in a case
// of such a row.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/case_state.h"
#include "core/division.h"
#include "core/school.h"

namespace nasibar::sweep {

// Which rows of the schools' table the heirs of a case call for, read from who is present alone.
struct TableRows {
    bool grandfatherWithSiblings = false;
    bool akdariyya = false;
    bool counting = false;
    bool sharedCase = false;
    bool fathersMotherBesideFather = false;
    bool malikiyya = false;
};

TableRows tableRows(const CaseInput& input);

// The rows of the schools' table that explain a difference from the Hanafi parts, bucketed by the
// heirs present. The akdariyya and the counting are cases of the first row, counted apart too.
enum class Bucket : std::size_t {
    GrandfatherWithSiblings,
    Akdariyya,
    Counting,
    SharedCase,
    FathersMotherBesideFather,
    Malikiyya,
    Unexplained,
};
inline constexpr std::size_t bucketCount = 7;

inline constexpr std::array<std::string_view, bucketCount> bucketNames{
    "grandfather with full or paternal siblings",
    "  of them the akdariyya",
    "  of them counting (mu'adda)",
    "the shared case (mushtaraka)",
    "the father's mother beside the father",
    "the Malikiyya",
    "outside every row",
};

// Whether a row of the table explains a school's difference from the Hanafi school at all.
bool bucketHolds(Bucket bucket, School school);

// The row that explains a difference of `school` from the Hanafi school in a case with `rows`
// (the akdariyya and the counting are told as the grandfather's row), or Unexplained.
Bucket bucketOf(School school, const TableRows& rows);

// What is wrong with the division of a case with `rows` under `school`, by the school's positions
// in the table; nothing when the division takes them.
std::optional<std::string> positionFault(School school, const CaseInput& input,
                                         const Division& division, const TableRows& rows);

// A class and its part, "Father 1/6", for the sweep's findings.
std::string partText(HeirKind kind, const Fraction& part);

}  // namespace nasibar::sweep
