// The paternal brothers and paternal sisters. The sister's section runs after the brother's.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;
using enum School;

namespace {

// The excluders that every school names: the father, a son or a son's son; and the grandfather in
// the Hanafi school only (Abu Bakr's view).
bool excludedInEverySchool(const CaseState& state, const CaseInput& input) {
    return state.hasMaleDescendant || input.isPresent(Father) ||
           (input.heldBy({Hanafi}) && input.isPresent(Grandfather));
}

}  // namespace

void paternalBrotherSection(CaseState& state, const CaseInput& input) {
    HeirResult& brother = state.heir(PaternalBrother);
    const Sentences excluded{.one = "يحجب الأخ من أب من الميراث",
                             .several = "يحجب الإخوة من أب من التركة"};
    if (excludedInEverySchool(state, input)) {
        exclude(state, PaternalBrother, byCount(input, PaternalBrother, excluded));
    } else if (input.heldBy({Maliki}) && state.malikiyya) {
        // The Malikiyya: the grandfather takes the maternal siblings' third.
        brother.verdict = byCount(
            input, PaternalBrother,
            {.one = "لا شيء للأخ لأب في المالكية", .several = "لا شيء للإخوة لأب في المالكية"});
        brother.nothingLeft = true;
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: counted against the grandfather beside the full siblings (muʿādda); the
        // division writes his sentence.
        brother.withGrandfather = true;
    } else if (input.isPresent(FullBrother) || state.fullSisterWithDaughters) {
        // A full sister who takes the residue beside daughters stands in the place of a full
        // brother, so she excludes the paternal brothers as he would: a mended row (the README's
        // departures: the remainder is handed out once).
        exclude(state, PaternalBrother, byCount(input, PaternalBrother, excluded));
    } else if (input.isPresent(PaternalSister)) {
        makeResiduary(
            state, PaternalBrother,
            groupSentence(
                input, PaternalBrother, PaternalSister,
                {.oneWithOne = "يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
                 .oneWithSeveral = "يرث الأخ لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithOne = "يرث الإخوة لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithSeveral =
                     "يرث الإخوة لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين"}));
    } else if (!anyPresent(input, {Father, Mother, Daughter, SonsDaughter, FullSister,
                                   MaternalSister, Grandfather, PaternalGrandmother, Son, SonsSon,
                                   MaternalBrother, MaternalGrandmother, Husband, Wife})) {
        makeSoleHeir(state, PaternalBrother,
                     byCount(input, PaternalBrother,
                             {.one = "يرث الأخ من أب كل التركة",
                              .several = "يرث الإخوة من أب كل التركة وتقسم بينهم بالتساوي"}));
    } else {
        makeResiduary(state, PaternalBrother,
                      byCount(input, PaternalBrother,
                              {.one = "يرث الأخ من أب باقي التركة تعصيباً",
                               .several = "يرث الإخوة من أب باقي التركة تعصيباً وتقسم بينهم "
                                          "بالتساوي"}));
    }
}

void paternalSisterSection(CaseState& state, const CaseInput& input) {
    HeirResult& sister = state.heir(PaternalSister);
    const Sentences excluded{.one = "تحجب الأخت من الأب من الميراث",
                             .several = "تحجب الأخوات من الأب من الميراث"};
    if (noOtherClassPresent(input, PaternalSister)) {
        makeSoleHeir(state, PaternalSister,
                     byCount(input, PaternalSister,
                             {.one = "ترث الأخت من أب كل التركة",
                              .several = "ترث الأخوات لأب كل التركة وتقسم بينهن بالتساوي"}));
    } else if (excludedInEverySchool(state, input)) {
        exclude(state, PaternalSister, byCount(input, PaternalSister, excluded));
    } else if (input.heldBy(zaydsSchools) && state.akdariyya) {
        giveFraction(
            state, PaternalSister,
            {.verdict = "للأخت من أب: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)"},
            1, 2);
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: counted against the grandfather beside the full siblings (muʿādda); the
        // division writes her sentence.
        sister.withGrandfather = true;
    } else if (input.isPresent(FullBrother) || state.fullSisterWithDaughters) {
        exclude(state, PaternalSister, byCount(input, PaternalSister, excluded));
    } else if (input.isPresent(FullSister) && !input.isOne(FullSister) &&
               !input.isPresent(PaternalBrother)) {
        // Beside their brother the full sisters' two thirds do not exclude them: they share the
        // remainder with him two to one (the README's departures: paternal sisters beside their
        // brother).
        exclude(state, PaternalSister, byCount(input, PaternalSister, excluded));
    } else if (input.isPresent(PaternalBrother)) {
        sister.verdict = "للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين";
        state.paternalSistersWithBrother = true;
    } else if (state.hasFemaleDescendant) {
        // The double blanks and the repeated "من أب  من الأب" are the sentences' own.
        sister.verdict = byCount(input, PaternalSister,
                                 {.one = "للأخت  من الأب: الباقي تعصيباً",
                                  .several = "للأخوات من أب  من الأب: الباقي تعصيباً"});
        state.paternalSisterWithDaughters = true;
    } else if (input.isPresent(FullSister)) {
        giveFraction(state, PaternalSister,
                     {.verdict = byCount(
                          input, PaternalSister,
                          {.one = "للأخت  من الأب: السدس", .several = "للأخوات من الأب: السدس"}),
                      .withReturn = byCount(input, PaternalSister,
                                            {.one = "للأخت من الأب: السدس فرضاً ورداً",
                                             .several = "للأخوات من الأب: السدس فرضاً ورداً"})},
                     1, 6);
    } else if (input.isOne(PaternalSister)) {
        giveFraction(
            state, PaternalSister,
            {.verdict = "للأخت من أب: النصف فرضاً", .withReturn = "للأخت من الأب: النصف فرضاً ورداً"},
            1, 2);
    } else {
        giveFraction(state, PaternalSister,
                     {.verdict = "للأخوات من الأب: الثلثان فرضاً",
                      .withReturn = "للأخوات من الأب: الثلثان فرضاً ورداً"},
                     2, 3);
    }
}

}  // namespace nasibar
