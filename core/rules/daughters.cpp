// The daughters and the son's daughters. Beside their male counterpart they only prepare the 2:1
// group: the male class's section writes the sentences of both.
#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

namespace {

// Both classes of a 2:1 group start from no share and the denominator 1.
void joinTwoToOneGroup(CaseState& state, HeirKind female, HeirKind male) {
    state.heir(female).share = CaseValue::integer(0);
    state.heir(male).share = CaseValue::integer(0);
    state.heir(female).denominator = CaseValue::integer(1);
    state.heir(male).denominator = CaseValue::integer(1);
}

}  // namespace

void daughterSection(CaseState& state, const CaseInput& input) {
    constexpr auto D = K::Daughter;
    if (noOtherClassPresent(input, D)) {
        makeSoleHeir(
            state, D,
            byCount(input, D,
                    {"ترث البنت  كل التركة", "ترث البنات  كل التركة وتقسم بينهن بالتساوي"}));
    } else if (input.isPresent(K::Son)) {
        state.daughtersWithSon = true;
        joinTwoToOneGroup(state, D, K::Son);
    } else if (input.isOne(D)) {
        giveFraction(state, D, "للبنت : النصف فرضاً", 1, 2);
    } else {
        giveFraction(state, D, "للبنات:الثلثان فرضاً", 2, 3);
    }
}

void sonsDaughterSection(CaseState& state, const CaseInput& input) {
    constexpr auto S = K::SonsDaughter;
    // Two or more daughters exclude the son's daughters, unless a son's son is there: then they
    // inherit with him, two to one.
    const bool severalDaughters = input.isPresent(K::Daughter) && !input.isOne(K::Daughter);
    if (input.isPresent(K::Son) || (severalDaughters && !input.isPresent(K::SonsSon))) {
        exclude(state, S,
                byCount(input, S, {"تُحجب بنت الابن عن الميراث", "تُحجب بنات الابن من الميراث"}));
    } else if (noOtherClassPresent(input, S)) {
        makeSoleHeir(state, S, "ترث بنت الابن كل التركة");
    } else if (input.isPresent(K::SonsSon)) {
        state.sonsDaughtersWithSonsSon = true;
        joinTwoToOneGroup(state, S, K::SonsSon);
    } else if (input.count[K::Daughter] == "1") {
        giveFraction(state, S, "لبنت الابن: السدس فرضاً", 1, 6);
    } else if (input.isOne(S)) {
        giveFraction(state, S, "ترث بنت الابن النصف فرضاً", 1, 2);
    } else {
        giveFraction(state, S, "لبنات الابن: الثلثان فرضاً", 2, 3);
    }
}

}  // namespace nasibar
