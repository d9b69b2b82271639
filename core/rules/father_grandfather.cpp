// The father and the paternal grandfather, one person each. Beside full or paternal siblings the
// schools part: the Hanafi school lets the grandfather exclude them as the father does (Abu Bakr's
// view); the Maliki, Shafiʿi and Hanbali schools let him share with them (Zayd's method, whose
// division is in grandfather_with_siblings.cpp).
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;
using enum School;

namespace {

// The Malikiyya: the husband, the mother, two or more maternal siblings and paternal (or full)
// brothers without sisters beside them. Without the grandfather the maternal siblings would take
// the third and the brothers nothing; so he takes that third, and the brothers fall.
bool isMalikiyya(const CaseState& state, const CaseInput& input) {
    return input.isPresent(Husband) && input.isPresent(Mother) && !state.hasDescendant &&
           maternalSiblingPersons(input) >= 2 &&
           anyPresent(input, {FullBrother, PaternalBrother}) &&
           !anyPresent(input, {FullSister, PaternalSister});
}

// The akdariyya: the husband, the mother taking a third, and one full or paternal sister, with no
// other heir (a second sibling, even one whom the grandfather excludes, lowers the mother).
bool isAkdariyya(const CaseState& state, const CaseInput& input) {
    return input.isPresent(Husband) && input.isPresent(Mother) && !state.hasDescendant &&
           !state.twoOrMoreSiblings && anyPresent(input, {FullSister, PaternalSister}) &&
           !anyPresent(input, {FullBrother, PaternalBrother});
}

}  // namespace

void fatherSection(CaseState& state, const CaseInput& input) {
    // His mother inherits beside him in the Hanbali school only: there she is one of the heirs
    // beside whom he does not take the whole estate. Every other class left out of the list is
    // excluded by him.
    const bool alone = !anyPresent(input, {Mother, Daughter, SonsDaughter, Son, SonsSon,
                                           MaternalGrandmother, Husband, Wife}) &&
                       !(input.heldBy({Hanbali}) && input.isPresent(PaternalGrandmother));
    if (alone) {
        makeSoleHeir(state, Father, "يرث الأب كل التركة");
    } else if (state.hasMaleDescendant) {
        giveFraction(state, Father, {.verdict = "للأب: السدس فرضاً"}, 1, 6);
    } else if (!state.hasDescendant) {
        makeResiduary(state, Father, "للأب: الباقي تعصيباً");
    } else {
        giveFraction(state, Father, {.verdict = "للأب: السدس فرضاً والباقي تعصيباً"}, 1, 6);
        state.heir(Father).fixedAndResiduary = true;
    }
}

void grandfatherSection(CaseState& state, const CaseInput& input) {
    HeirResult& grandfather = state.heir(Grandfather);
    // "الجد  " with two blanks, and " للجد :" with a blank before it and one before the colon:
    // the sentences as the program has always shown them.
    // The row that made him the only heir beside the paternal grandmother is gone: she is the
    // father's mother and inherits beside him (the README's departures: the paternal grandmother
    // beside the grandfather).
    if (input.isPresent(Father)) {
        exclude(state, Grandfather, "يحجب الجد  من التركة");
    } else if (state.hasMaleDescendant) {
        giveFraction(state, Grandfather, {.verdict = "للجد: السدس فرضاً"}, 1, 6);
    } else if (input.heldBy({Maliki}) && isMalikiyya(state, input)) {
        giveFraction(state, Grandfather, {.verdict = "للجد: الثلث في المالكية"}, 1, 3);
        state.malikiyya = true;
    } else if (input.heldBy(zaydsSchools) && isAkdariyya(state, input)) {
        // His sixth and the sister's half, then the two pool them and share two to one.
        giveFraction(
            state, Grandfather,
            {.verdict = "للجد: السدس فرضاً ثم يقاسم الأخت للذكر مثل حظ الأنثيين (الأكدرية)"}, 1, 6);
        state.akdariyya = true;
    } else if (input.heldBy(zaydsSchools) &&
               anyPresent(input, {FullBrother, FullSister, PaternalBrother, PaternalSister})) {
        // Zayd's method: the division gives him the best of his options and writes his sentence.
        state.grandfatherWithSiblings = true;
    } else if (!state.hasDescendant) {
        makeResiduary(state, Grandfather, "للجد: الباقي تعصيباً");
    } else {
        giveFraction(state, Grandfather, {.verdict = " للجد : السدس فرضاً والباقي تعصيباً"}, 1, 6);
        grandfather.fixedAndResiduary = true;
    }
}

}  // namespace nasibar
