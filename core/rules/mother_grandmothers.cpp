// The mother and the two grandmothers, one person each.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

namespace {

// The present classes are exactly these.
bool exactlyPresent(const CaseInput& input, std::initializer_list<HeirKind> kinds) {
    for (const HeirKind kind : allHeirKinds) {
        bool listed = false;
        for (const HeirKind k : kinds) {
            listed = listed || k == kind;
        }
        if (input.isPresent(kind) != listed) {
            return false;
        }
    }
    return true;
}

}  // namespace

void motherSection(CaseState& state, const CaseInput& input) {
    HeirResult& mother = state.heir(Mother);
    if (noOtherClassPresent(input, Mother)) {
        makeSoleHeir(state, Mother, "ترث الأم كل التركة");
    } else if (exactlyPresent(input, {Mother, Father, Husband}) ||
               exactlyPresent(input, {Mother, Father, Wife})) {
        // A third of what the spouse and the father leave; the remainder split settles the shares.
        // The sentence ends in a blank.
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
    } else if (anyPresent(input, {Mother, Grandfather, Father})) {
        // "المجدة" is the sentence's own spelling, kept as the program has always shown it.
        exclude(state, PaternalGrandmother, "تُحجب المجدة  من جهة الأب من الميراث");
    } else if (input.isPresent(MaternalGrandmother)) {
        // The joint third of both grandmothers stands on the paternal grandmother's result.
        giveFraction(state, PaternalGrandmother,
                     "للجدات من جهة الأم ومن جهة الأب الثلث فرضاً يتقاسمنه بينهن بالتساوي", 1, 3);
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
        // Her part of the joint third is carried by the paternal grandmother's result.
        grandmother.share = CaseValue::integer(0);
        grandmother.denominator = CaseValue::integer(1);
        state.grandmothersShareThird = true;
    } else {
        giveFraction(state, MaternalGrandmother, "للجدة  من جهة الأم: السدس فرضاً", 1, 6);
    }
}

}  // namespace nasibar
