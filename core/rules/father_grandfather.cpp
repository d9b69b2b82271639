// The father and the paternal grandfather, one person each.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

void fatherSection(CaseState& state, const CaseInput& input) {
    const bool alone = !anyPresent(
        input, {Mother, Daughter, SonsDaughter, Son, SonsSon, MaternalGrandmother, Husband, Wife});
    if (alone) {
        makeSoleHeir(state, Father, "يرث الأب كل التركة");
        return;
    }
    if (state.hasMaleDescendant) {
        giveFraction(state, Father, "للأب: السدس فرضاً", 1, 6);
        return;
    }
    // Two tests made one after the other; at most one of them holds.
    if (!state.hasDescendant) {
        makeResiduary(state, Father, "للأب: الباقي تعصيباً");
    }
    if (state.hasFemaleDescendant) {
        giveFraction(state, Father, "للأب: السدس فرضاً والباقي تعصيباً", 1, 6);
        state.heir(Father).fixedAndResiduary = true;
    }
}

void grandfatherSection(CaseState& state, const CaseInput& input) {
    // "الجد  " with two blanks, and " للجد :" with a blank before it and one before the colon:
    // the sentences as the program has always shown them.
    // The row that made him the only heir beside the paternal grandmother is gone: she is the
    // father's mother and inherits beside him (the README's departures: the paternal grandmother
    // beside the grandfather).
    if (input.isPresent(Father)) {
        exclude(state, Grandfather, "يحجب الجد  من التركة");
    } else if (state.hasMaleDescendant) {
        giveFraction(state, Grandfather, "للجد: السدس فرضاً", 1, 6);
    } else if (!state.hasDescendant) {
        makeResiduary(state, Grandfather, "للجد: الباقي تعصيباً");
    } else if (state.hasFemaleDescendant) {
        giveFraction(state, Grandfather, " للجد : السدس فرضاً والباقي تعصيباً", 1, 6);
        state.heir(Grandfather).fixedAndResiduary = true;
    }
}

}  // namespace nasibar
