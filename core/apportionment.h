// The apportionment: the base of the problem, the conversion of the fractions into shares, the
// residue and its 2:1 splits, and the awl.
#pragma once

#include <string_view>

#include "core/case_state.h"

namespace nasibar {

// The greatest common divisor of x and y by repeated remainder, left in state.gcdResult.
void asll(CaseState& state, const CaseValue& x, const CaseValue& y);

// The base: from the sole heir, or the least common multiple of the denominators of the classes
// that take part. True when no sole heir decided it, so that the fractions are to be converted.
bool computeBase(CaseState& state, const CaseInput& input);

// Each class's fraction becomes its number of shares of the base (least-common-multiple path).
void convertToShares(CaseState& state, const CaseInput& input);

// totalShares <- the rounded sum of the 21 shares.
void countShares(CaseState& state);

// When the fixed shares of the other classes fill the base exactly, the full siblings get nothing.
void checkFullSiblings(CaseState& state, const CaseInput& input);

// Residuaries receive the remainder or nothing, a sixth-and-residue class the remainder on top,
// a spouse with both parents is settled, the mixed groups split 2:1, and the shares are recounted.
void settleResidue(CaseState& state, const CaseInput& input);

// One 2:1 split of the remainder between a female class and its male counterpart.
void splitTwoToOne(CaseState& state, HeirKind female, HeirKind male, std::string_view femaleCount,
                   std::string_view maleCount);

// The problem has increased (awl): no class takes the whole estate and the recounted shares exceed
// the base. The report then announces it; no number changes.
bool problemIncreased(const CaseState& state);

// Below the base, the remainder for a lone son's son, full brother or paternal brother: one without
// a sister of his own kind.
void giveLoneRemainder(CaseState& state, const CaseInput& input);

}  // namespace nasibar
