// The father and the paternal grandfather, one person each.
#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

void fatherSection(CaseState& state, const CaseInput& input) {
    const bool alone =
        !anyPresent(input, {K::Mother, K::Daughter, K::SonsDaughter, K::Son, K::SonsSon,
                            K::MaternalGrandmother, K::Husband, K::Wife});
    if (alone) {
        makeSoleHeir(state, K::Father, "يرث الأب كل التركة");
        return;
    }
    if (state.hasMaleDescendant) {
        giveFraction(state, K::Father, "للأب: السدس فرضاً", 1, 6);
        return;
    }
    // Two tests made one after the other; at most one of them holds.
    if (!state.hasDescendant) {
        makeResiduary(state, K::Father, "للأب: الباقي تعصيباً");
    }
    if (state.hasFemaleDescendant) {
        giveFraction(state, K::Father, "للأب: السدس فرضاً والباقي تعصيباً", 1, 6);
        state.heir(K::Father).fixedAndResiduary = true;
    }
}

void grandfatherSection(CaseState& state, const CaseInput& input) {
    if (input.isPresent(K::Father)) {
        exclude(state, K::Grandfather, "يحجب الجد  من التركة");
    } else if (!anyPresent(input, {K::Mother, K::Daughter, K::SonsDaughter, K::Son, K::SonsSon,
                                   K::Husband, K::Wife, K::MaternalGrandmother}) &&
               input.isPresent(K::PaternalGrandmother)) {
        // With the paternal grandmother, whom he excludes, and no other heir he takes it all. The
        // maternal grandmother, whom he does not exclude, keeps him from being the only heir.
        makeSoleHeir(state, K::Grandfather, "يرث الجد  كل التركة");
    } else if (state.hasMaleDescendant) {
        giveFraction(state, K::Grandfather, "للجد: السدس فرضاً", 1, 6);
    } else if (!state.hasDescendant) {
        makeResiduary(state, K::Grandfather, "للجد: الباقي تعصيباً");
    } else if (state.hasFemaleDescendant) {
        giveFraction(state, K::Grandfather, " للجد : السدس فرضاً والباقي تعصيباً", 1, 6);
        state.heir(K::Grandfather).fixedAndResiduary = true;
    }
}

}  // namespace nasibar
