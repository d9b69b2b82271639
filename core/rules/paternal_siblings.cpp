// The paternal brothers and paternal sisters. The sister's section runs after the brother's.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

void paternalBrotherSection(CaseState& state, const CaseInput& input) {
    // A full sister who takes the residue beside daughters stands in the place of a full brother,
    // so she excludes the paternal brothers as he would: a mended row (the README's departures:
    // the remainder is handed out once).
    if (anyPresent(input, {SonsSon, Father, FullBrother, Son, Grandfather}) ||
        state.fullSisterWithDaughters) {
        exclude(state, PaternalBrother,
                byCount(input, PaternalBrother,
                        {.one = "يحجب الأخ من أب من الميراث",
                         .several = "يحجب الإخوة من أب من التركة"}));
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
    } else if (anyPresent(input, {FullBrother, Grandfather, Father}) || state.hasMaleDescendant ||
               state.fullSisterWithDaughters) {
        exclude(state, PaternalSister, byCount(input, PaternalSister, excluded));
    } else if (input.isPresent(FullSister) && !input.isOne(FullSister) &&
               !input.isPresent(PaternalBrother)) {
        // Beside their brother the full sisters' two thirds do not exclude them: they share the
        // remainder with him two to one (the README's departures: paternal sisters beside their
        // brother).
        exclude(state, PaternalSister, byCount(input, PaternalSister, excluded));
    } else if (input.isPresent(PaternalBrother)) {
        sister.verdict = "للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين";
        sister.share = CaseValue::integer(0);
        sister.denominator = CaseValue::integer(1);
        state.paternalSistersWithBrother = true;
    } else if (state.hasFemaleDescendant) {
        // The double blanks and the repeated "من أب  من الأب" are the sentences' own.
        sister.verdict = byCount(input, PaternalSister,
                                 {.one = "للأخت  من الأب: الباقي تعصيباً",
                                  .several = "للأخوات من أب  من الأب: الباقي تعصيباً"});
        sister.share = CaseValue::integer(0);
        state.paternalSisterWithDaughters = true;
    } else if (input.isPresent(FullSister)) {
        giveFraction(state, PaternalSister,
                     byCount(input, PaternalSister,
                             {.one = "للأخت  من الأب: السدس", .several = "للأخوات من الأب: السدس"}),
                     1, 6);
    } else if (input.isOne(PaternalSister)) {
        giveFraction(state, PaternalSister, "للأخت من أب: النصف فرضاً", 1, 2);
    } else {
        giveFraction(state, PaternalSister, "للأخوات من الأب: الثلثان فرضاً", 2, 3);
    }
}

}  // namespace nasibar
