// The input of one case and the record that the rule sections write for it.
#pragma once

#include <string>
#include <string_view>

#include "core/fraction.h"
#include "core/heir_catalogue.h"
#include "core/school.h"

namespace nasibar {

// The snapshot of the entry window that one calculation works from.
struct CaseInput {
    PerHeir<bool> present{};       // the presence control is on
    PerHeir<std::string> count{};  // the text of the class's count box; empty without one
    std::string estate;            // the text of the estate box, as typed
    School school = School::Hanafi;

    bool isPresent(HeirKind kind) const { return present[kind]; }
    // A class is one person exactly when its count text is "1"; any other text means several.
    bool isOne(HeirKind kind) const { return count[kind] == "1"; }
    // A row marked for these schools holds for the case's school.
    bool heldBy(Schools schools) const { return schools.contains(school); }
    // How many persons a class is: the number in its count box (the checks let only 1 to 99
    // through, and 1 to 4 wives), or 1 for a class without a count box.
    int persons(HeirKind kind) const;
};

// Decimal digits as a double, rounded to nearest; an infinity when they exceed a double, NaN when
// the text is empty or not digits only.
double digitsValue(std::string_view digits);

// The estate text as a double; the checks make sure it is digits only and finite.
double estateValue(std::string_view estate);

// What the rule sections decide for one class of heir.
struct HeirResult {
    std::string_view verdict;            // the verdict sentence; the empty text while unset
    std::string_view verdictWithReturn;  // a fixed share's sentence when the surplus returns to it
    Fraction fixedShare{0};    // the fixed fraction of the estate, 0 when the class takes none
    bool soleHeir = false;     // takes the whole estate alone
    bool blocked = false;      // excluded by another heir
    bool residuary = false;    // takes the remainder after the fixed shares
    bool nothingLeft = false;  // gets nothing: the fixed shares use up the estate
    bool fixedAndResiduary = false;  // takes 1/6 and the remainder as well
    bool withGrandfather = false;    // a full or paternal sibling beside the grandfather (Zayd)
};

// The record of the whole case.
struct CaseState {
    PerHeir<HeirResult> heirs{};

    HeirResult& heir(HeirKind kind) { return heirs[kind]; }
    const HeirResult& heir(HeirKind kind) const { return heirs[kind]; }

    // Derived case flags.
    bool hasDescendant = false;
    bool hasMaleDescendant = false;
    bool hasFemaleDescendant = false;
    bool twoOrMoreSiblings = false;  // of any side, excluded ones included
    bool soleHeirCase = false;

    // Working flags of the rule sections.
    bool motherThirdOfRemainder = false;  // a spouse with both parents
    bool grandmothersShareSixth = false;  // carried by the paternal grandmother's result
    bool daughtersWithSon = false;
    bool sonsDaughtersWithSonsSon = false;
    bool fullSisterWithDaughters = false;
    bool fullSistersWithBrother = false;
    bool paternalSisterWithDaughters = false;
    bool paternalSistersWithBrother = false;
    bool maternalSiblingsShareThird = false;  // carried by the maternal brothers' result

    // The positions of the schools.
    bool grandfatherWithSiblings = false;  // Zayd's method: he shares with the siblings
    bool akdariyya = false;                // the husband, the mother, the grandfather, a sister
    bool malikiyya = false;                // the grandfather takes the maternal siblings' third
    bool sharedCase = false;  // the mushtaraka: the full siblings share the maternal third
};

}  // namespace nasibar
