// The mother and the two grandmothers, one person each.
#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

namespace {

// The present classes are exactly these.
bool exactlyPresent(const CaseInput& input, std::initializer_list<HeirKind> kinds) {
    std::array<bool, heirKindCount> listed{};
    for (const HeirKind k : kinds) {
        listed[index(k)] = true;
    }
    return input.present.items == listed;
}

}  // namespace

void motherSection(CaseState& state, const CaseInput& input) {
    HeirResult& mother = state.heir(K::Mother);
    if (noOtherClassPresent(input, K::Mother)) {
        makeSoleHeir(state, K::Mother, "ترث الأم كل التركة");
    } else if (exactlyPresent(input, {K::Mother, K::Father, K::Husband}) ||
               exactlyPresent(input, {K::Mother, K::Father, K::Wife})) {
        // A third of what the spouse and the father leave; the remainder split settles the shares.
        mother.verdict = "للأم: ثلث الباقي من التركة فرضاً ";
        mother.denominator = CaseValue::integer(1);
        state.motherThirdOfRemainder = true;
    } else if (state.hasDescendant || state.sistersPlural || state.brothersPlural) {
        giveFraction(state, K::Mother, "للأم : السدس فرضاً", 1, 6);
    } else {
        giveFraction(state, K::Mother, "للأم: ثلث التركة الكلية فرضاً", 1, 3);
    }
}

void paternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    if (noOtherClassPresent(input, K::PaternalGrandmother)) {
        makeSoleHeir(state, K::PaternalGrandmother, "ترث الجدة  من جهة الأب كل التركة");
    } else if (anyPresent(input, {K::Mother, K::Grandfather, K::Father})) {
        exclude(state, K::PaternalGrandmother, "تُحجب المجدة  من جهة الأب من الميراث");
    } else if (input.isPresent(K::MaternalGrandmother)) {
        // The joint third of both grandmothers stands on the paternal grandmother's result.
        giveFraction(state, K::PaternalGrandmother,
                     "للجدات من جهة الأم ومن جهة الأب الثلث فرضاً يتقاسمنه بينهن بالتساوي", 1, 3);
        state.grandmothersShareThird = true;
    } else {
        giveFraction(state, K::PaternalGrandmother, "للجدة  من جهة الأب: السدس فرضاً", 1, 6);
    }
}

void maternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    HeirResult& grandmother = state.heir(K::MaternalGrandmother);
    if (input.isPresent(K::Mother)) {
        exclude(state, K::MaternalGrandmother, "تُحجب الجدة  من جهة الأم من الميراث");
    } else if (input.isPresent(K::PaternalGrandmother) &&
               !state.heir(K::PaternalGrandmother).blocked) {
        // Her part of the joint third is carried by the paternal grandmother's result.
        grandmother.share = CaseValue::integer(0);
        grandmother.denominator = CaseValue::integer(1);
        state.grandmothersShareThird = true;
    } else {
        giveFraction(state, K::MaternalGrandmother, "للجدة  من جهة الأم: السدس فرضاً", 1, 6);
    }
}

}  // namespace nasibar
