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
        makeSoleHeir(state, Father, "يرث الأب كل التركة",
                     {.because = "عصبة بالنفس، ولا وارث معه", .evidence = Evidence::Residuaries});
    } else if (state.hasMaleDescendant) {
        giveFraction(state, Father,
                     {.verdict = "للأب: السدس فرضاً",
                      .because = "السدس فرضاً، ولا يرث بالتعصيب مع الفرع الوارث المذكر",
                      .evidence = Evidence::Parents},
                     1, 6);
    } else if (!state.hasDescendant) {
        makeResiduary(
            state, Father, "للأب: الباقي تعصيباً",
            {.because = "عصبة بالنفس لعدم الفرع الوارث", .evidence = Evidence::Residuaries});
    } else {
        giveFraction(state, Father,
                     {.verdict = "للأب: السدس فرضاً والباقي تعصيباً",
                      .because = "السدس فرضاً لوجود الفرع الوارث المؤنث، والباقي تعصيباً",
                      .evidence = Evidence::Parents},
                     1, 6);
        state.heir(Father).fixedAndResiduary = true;
    }
}

void grandfatherSection(CaseState& state, const CaseInput& input) {
    HeirResult& grandfather = state.heir(Grandfather);
    // The row that made him the only heir beside the paternal grandmother is gone: she is the
    // father's mother and inherits beside him (the README's departures: the paternal grandmother
    // beside the grandfather).
    if (input.isPresent(Father)) {
        exclude(state, Grandfather, {Father}, "يحجب الجد من التركة");
    } else if (state.hasMaleDescendant) {
        giveFraction(state, Grandfather,
                     {.verdict = "للجد: السدس فرضاً",
                      .because = "السدس فرضاً، ولا يرث بالتعصيب مع الفرع الوارث المذكر",
                      .evidence = Evidence::GrandfatherSixth},
                     1, 6);
    } else if (input.heldBy({Maliki}) && isMalikiyya(state, input)) {
        giveFraction(state, Grandfather,
                     {.verdict = "للجد: الثلث في المالكية",
                      .because = "يأخذ الثلث الذي كان للإخوة لأم لأنه حجبهم، ويسقط الإخوة "
                                 "(المالكية)",
                      .evidence = Evidence::Malikiyya,
                      .bySchool = true},
                     1, 3);
        state.malikiyya = true;
    } else if (input.heldBy(zaydsSchools) && isAkdariyya(state, input)) {
        // His sixth and the sister's half, then the two pool them and share two to one.
        giveFraction(state, Grandfather,
                     {.verdict = "للجد: السدس فرضاً ثم يقاسم الأخت للذكر مثل حظ الأنثيين (الأكدرية)",
                      .because = "يُفرض له السدس وللأخت النصف فتعول المسألة، ثم يقتسمان ما لهما "
                                 "للذكر مثل حظ الأنثيين (الأكدرية)",
                      .evidence = Evidence::Akdariyya,
                      .bySchool = true},
                     1, 6);
        state.akdariyya = true;
    } else if (input.heldBy(zaydsSchools) &&
               anyPresent(input, {FullBrother, FullSister, PaternalBrother, PaternalSister})) {
        // Zayd's method: the division gives him the best of his options and writes his sentence.
        state.grandfatherWithSiblings = true;
        explain(state, Grandfather, {.evidence = Evidence::Zayd, .bySchool = true});
    } else if (!state.hasDescendant) {
        // In the Hanafi school he excludes the full and paternal siblings and takes their part.
        const bool beforeSiblings =
            anyPresent(input, {FullBrother, FullSister, PaternalBrother, PaternalSister});
        makeResiduary(
            state, Grandfather, "للجد: الباقي تعصيباً",
            {.because = "عصبة بالنفس لعدم الفرع الوارث والأب",
             .evidence = beforeSiblings ? Evidence::HanafiGrandfather : Evidence::Residuaries,
             .bySchool = beforeSiblings});
    } else {
        giveFraction(state, Grandfather,
                     {.verdict = "للجد: السدس فرضاً والباقي تعصيباً",
                      .because = "السدس فرضاً لوجود الفرع الوارث المؤنث، والباقي تعصيباً",
                      .evidence = Evidence::GrandfatherSixth},
                     1, 6);
        grandfather.fixedAndResiduary = true;
    }
}

}  // namespace nasibar
