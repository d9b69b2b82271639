#include "core/case_state.h"

namespace nasibar {

void resetCaseState(CaseState& state) {
    forEachKind<allHeirKinds>([&](HeirKind kind) {
        HeirResult& h = state.heir(kind);
        h.share = CaseValue::integer(0);
        h.soleHeir = false;
        h.blocked = false;
        h.residuary = false;
        h.nothingLeft = false;
    });
    state.heir(HeirKind::Father).fixedAndResiduary = false;
    state.heir(HeirKind::Father).tookRemainder = false;
    state.heir(HeirKind::Grandfather).tookRemainder = false;

    state.hasDescendant = false;
    state.hasMaleDescendant = false;
    state.hasFemaleDescendant = false;
    state.hasSisters = false;
    state.hasBrothers = false;
    state.sistersPlural = false;
    state.brothersPlural = false;
    state.soleHeirCase = false;

    state.grandmothersShareThird = false;
    state.daughtersWithSon = false;
    state.sonsDaughtersWithSonsSon = false;
    state.fullSisterWithDaughters = false;
    state.fullSistersWithBrother = false;
    state.paternalSisterWithDaughters = false;
    state.paternalSistersWithBrother = false;
    state.maternalSiblingsShareThird = false;
    state.hasMaleResiduary = false;

    state.base = CaseValue::integer(0);
    state.remainder = CaseValue::integer(0);
}

void startCalculation(CaseState& state, const CaseInput& input) {
    // Written for every class, the 0 or the kept share picked by the presence flag, so that
    // nothing waits on a guess at which classes are present.
    forEachKind<allHeirKinds>([&](HeirKind kind) {
        CaseValue& share = state.heir(kind).share;
        const CaseValue choices[2] = {CaseValue::integer(0), share};
        share = choices[input.isPresent(kind) ? 1 : 0];
    });
    state.heir(HeirKind::Grandfather).fixedAndResiduary = false;
    state.motherThirdOfRemainder = false;
    state.totalShares = CaseValue{};
}

}  // namespace nasibar
