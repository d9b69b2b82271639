#include "core/working.h"

namespace nasibar {

Working workOut(const CaseInput& input, const Division& division) {
    Working w;
    w.base = division.base;
    w.total = division.soleHeir ? Whole{1} : division.total;
    const Fraction total{w.total};
    // The multiplier: the least common multiple of the denominators of every person's shares of
    // the total (and of the treasury's), so that all become whole.
    for (const HeirKind kind : allHeirKinds) {
        if (!input.isPresent(kind)) {
            continue;
        }
        w.classShares[kind] = division.parts[kind] * total;
        w.perPerson[kind] = division.parts[kind] / Fraction(input.persons(kind));
        w.multiplier = leastCommonMultiple(w.multiplier, (w.perPerson[kind] * total).denominator());
    }
    w.multiplier = leastCommonMultiple(w.multiplier, (division.treasury * total).denominator());
    w.corrected = w.total * w.multiplier;
    const Fraction corrected{w.corrected};
    for (const HeirKind kind : allHeirKinds) {
        if (input.isPresent(kind)) {
            w.perPersonShares[kind] = (w.perPerson[kind] * corrected).numerator();
        }
    }
    w.treasuryShares = (division.treasury * corrected).numerator();
    return w;
}

}  // namespace nasibar
