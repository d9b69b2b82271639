// Every case the entry window can produce with the counts "1" or "2": every set of the 19 check-box
// classes, with no spouse, the husband, one wife or two wives, once with every count "1" and once
// with every count "2", on an estate of 1000, under each of the four schools.
#pragma once

#include <cstdint>
#include <string>

#include "core/case_state.h"
#include "core/heir_set.h"

namespace nasibar::sweep {

// The 19 classes of the check boxes are the first 19 of the catalogue.
inline constexpr int checkBoxClasses = 19;
inline constexpr std::uint32_t classSets = 1u << checkBoxClasses;

enum class Spouse : std::uint32_t { None, Husband, OneWife, TwoWives };

// A case's number: the set of ticked check boxes in the low 19 bits (bit i for the class of
// catalogue index i), then the spouse, then whether the counts are "2".
using CaseNumber = std::uint32_t;
inline constexpr CaseNumber caseCount = classSets * 4 * 2;

constexpr CaseNumber caseNumber(std::uint32_t classes, Spouse spouse, bool countsTwo) {
    return (classes & (classSets - 1)) | (static_cast<std::uint32_t>(spouse) << checkBoxClasses) |
           (countsTwo ? 1u << (checkBoxClasses + 2) : 0u);
}
constexpr std::uint32_t classSet(CaseNumber n) {
    return n & (classSets - 1);
}
constexpr Spouse spouse(CaseNumber n) {
    return static_cast<Spouse>((n >> checkBoxClasses) & 3u);
}
constexpr bool countsAreTwo(CaseNumber n) {
    return ((n >> (checkBoxClasses + 2)) & 1u) != 0;
}

// The case of the space with only those heirs of case `n` that are in `kinds`, their counts as in
// `n`: a sub-case, itself a case of the space.
CaseNumber onlyHeirs(CaseNumber n, HeirSet kinds);

// The case of the space with the heirs of case `n` but those in `kinds`, the counts as in `n`.
CaseNumber withoutHeirs(CaseNumber n, HeirSet kinds);

// How many classes are present: the ticked check boxes and the spouse.
int heirCount(CaseNumber n);

// The input that the entry window holds for the case under `school`: the presence controls, the
// count boxes of the present classes ("1" or "2"; the wives' box holds the number of wives) and the
// estate "1000".
CaseInput caseInput(CaseNumber n, School school);

// The case in the words of nasibar-report, for instance "--estate 1000 --school maliki Husband
// Mother FullSister=2".
std::string caseWords(CaseNumber n, School school);

}  // namespace nasibar::sweep
