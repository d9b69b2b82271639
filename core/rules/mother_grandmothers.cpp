// The mother and the two grandmothers, one person each.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

void motherSection(CaseState& state, const CaseInput& input) {
    HeirResult& mother = state.heir(Mother);
    if (noOtherClassPresent(input, Mother)) {
        makeSoleHeir(state, Mother, "ترث الأم كل التركة");
    } else if (input.isPresent(Father) && anyPresent(input, {Husband, Wife}) &&
               !anyPresent(input, {Son, Daughter, SonsSon, SonsDaughter}) &&
               !state.brothersPlural && !state.sistersPlural) {
        // A third of what the spouse and the father leave; the remainder split settles the shares.
        // Any other class beside them is excluded by the father or the mother, and an excluded
        // relative changes no one's share, save two or more siblings, who lower the mother to a
        // sixth: a mended row (the README's departures: the spouse with both parents). The
        // sentence ends in a blank.
        mother.verdict = "للأم: ثلث الباقي من التركة فرضاً ";
        mother.denominator = CaseValue::integer(1);
        state.motherThirdOfRemainder = true;
    } else if (state.hasDescendant || state.sistersPlural || state.brothersPlural) {
        giveFraction(state, Mother, "للأم : السدس فرضاً", 1, 6);
    } else {
        giveFraction(state, Mother, "للأم: ثلث التركة الكلية فرضاً", 1, 3);
    }
}

void paternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    if (noOtherClassPresent(input, PaternalGrandmother)) {
        // The rules give her no sentence of her own when she is alone; this one is the program's
        // (the README's departures: the paternal grandmother alone).
        makeSoleHeir(state, PaternalGrandmother, "ترث الجدة  من جهة الأب كل التركة");
    } else if (anyPresent(input, {Mother, Father})) {
        // The grandfather does not exclude her: she is the father's mother, related through the
        // father, not through him (the README's departures: the paternal grandmother beside the
        // grandfather). "المجدة" is the sentence's own spelling, kept as the program has always
        // shown it.
        exclude(state, PaternalGrandmother, "تُحجب المجدة  من جهة الأب من الميراث");
    } else if (input.isPresent(MaternalGrandmother)) {
        // The grandmothers together share one sixth, as one grandmother takes a sixth alone (the
        // README's departures: two grandmothers); their joint share stands on the paternal
        // grandmother's result.
        giveFraction(state, PaternalGrandmother,
                     "للجدات من جهة الأم ومن جهة الأب السدس فرضاً يتقاسمنه بينهن بالتساوي", 1, 6);
        state.grandmothersShareThird = true;
    } else {
        giveFraction(state, PaternalGrandmother, "للجدة  من جهة الأب: السدس فرضاً", 1, 6);
    }
}

void maternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    HeirResult& grandmother = state.heir(MaternalGrandmother);
    if (input.isPresent(Mother)) {
        exclude(state, MaternalGrandmother, "تُحجب الجدة  من جهة الأم من الميراث");
    } else if (input.isPresent(PaternalGrandmother) && !state.heir(PaternalGrandmother).blocked) {
        // Her part of the joint sixth is carried by the paternal grandmother's result.
        grandmother.share = CaseValue::integer(0);
        grandmother.denominator = CaseValue::integer(1);
        state.grandmothersShareThird = true;
    } else {
        giveFraction(state, MaternalGrandmother, "للجدة  من جهة الأم: السدس فرضاً", 1, 6);
    }
}

}  // namespace nasibar
