// The input of one case and the record of the whole case that the calculation writes.
#pragma once

#include <string>
#include <string_view>

#include "core/case_value.h"
#include "core/heir_catalogue.h"

namespace nasibar {

// The snapshot of the entry window that one calculation works from.
struct CaseInput {
    PerHeir<bool> present{};       // the presence control is on
    PerHeir<std::string> count{};  // the text of the class's count box; empty without one
    std::string estate;            // the text of the estate box, as typed

    bool isPresent(HeirKind kind) const { return present[kind]; }
    // A class is one person exactly when its count text is "1"; any other text means several.
    bool isOne(HeirKind kind) const { return count[kind] == "1"; }
};

// Decimal digits as a double, rounded to nearest; an infinity when they exceed a double, NaN when
// the text is empty or not digits only.
double digitsValue(std::string_view digits);

// The estate text as a double; the checks make sure it is digits only and finite.
double estateValue(std::string_view estate);

// A count text that passed the checks ("1" to "99"), as a decimal number.
double countValue(std::string_view count);

// The result record of one class of heir.
struct HeirResult {
    std::string_view verdict;  // the verdict sentence; the empty text while unset
    CaseValue share;           // the fixed fraction, later the number of shares out of the base
    CaseValue denominator;     // the denominator of the fixed fraction, or 1
    bool soleHeir = false;     // takes the whole estate alone
    bool blocked = false;      // excluded by another heir
    bool residuary = false;    // takes the remainder after the fixed shares
    bool nothingLeft = false;  // takes the remainder, but the fixed shares fill the base
    bool fixedAndResiduary = false;  // takes 1/6 and the remainder as well
    bool tookRemainder = false;      // with fixedAndResiduary: did receive a remainder
};

// The record of the whole case. Flags hold the boolean kind: an unset flag and a false one test
// alike everywhere, so both are false here.
struct CaseState {
    PerHeir<HeirResult> heirs{};

    HeirResult& heir(HeirKind kind) { return heirs[kind]; }
    const HeirResult& heir(HeirKind kind) const { return heirs[kind]; }

    // Derived case flags.
    bool hasDescendant = false;
    bool hasMaleDescendant = false;
    bool hasFemaleDescendant = false;
    bool hasSisters = false;
    bool hasBrothers = false;
    bool sistersPlural = false;
    bool brothersPlural = false;
    bool soleHeirCase = false;

    // Working flags of the rule sections.
    bool motherThirdOfRemainder = false;  // belongs to one calculation
    bool grandmothersShareThird =
        false;  // the grandmothers share one joint sixth (the name is the rules')
    bool daughtersWithSon = false;
    bool sonsDaughtersWithSonsSon = false;
    bool fullSisterWithDaughters = false;
    bool fullSistersWithBrother = false;
    bool paternalSisterWithDaughters = false;
    bool paternalSistersWithBrother = false;
    bool maternalSiblingsShareThird = false;

    // The apportionment's values.
    CaseValue base;
    CaseValue gcdResult;
    CaseValue sumWithoutFullSiblings;
    CaseValue totalShares;  // belongs to one calculation
    CaseValue remainder;
    bool hasMaleResiduary = false;
};

// Brings the record to its values after the reset command: every share, the base and the
// remainder become the integer 0 and every flag false; verdicts, denominators, gcdResult and
// sumWithoutFullSiblings keep their values, and so do the values that belong to one calculation.
void resetCaseState(CaseState& state);

// The start of a calculation: the share of every absent class becomes the integer 0, and the values
// that belong to one calculation only become unset.
void startCalculation(CaseState& state, const CaseInput& input);

}  // namespace nasibar
