// The paternal brothers and paternal sisters. The sister's section runs after the brother's.
#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

void paternalBrotherSection(CaseState& state, const CaseInput& input) {
    constexpr auto Q = K::PaternalBrother;
    // A full sister who takes the residue beside daughters stands in the place of a full brother,
    // so she excludes the paternal brothers as he would.
    if (anyPresent(input, {K::SonsSon, K::Father, K::FullBrother, K::Son, K::Grandfather}) ||
        state.fullSisterWithDaughters) {
        exclude(state, Q,
                byCount(input, Q, {"يحجب الأخ من أب من الميراث", "يحجب الإخوة من أب من التركة"}));
    } else if (input.isPresent(K::PaternalSister)) {
        makeResiduary(
            state, Q,
            groupSentence(input, Q, K::PaternalSister,
                          {"يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث الأخ لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث الإخوة لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث الإخوة لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين"}));
    } else if (!anyPresent(input, {K::Father, K::Mother, K::Daughter, K::SonsDaughter,
                                   K::FullSister, K::MaternalSister, K::Grandfather,
                                   K::PaternalGrandmother, K::Son, K::SonsSon, K::MaternalBrother,
                                   K::MaternalGrandmother, K::Husband, K::Wife})) {
        makeSoleHeir(state, Q,
                     byCount(input, Q,
                             {"يرث الأخ من أب كل التركة",
                              "يرث الإخوة من أب كل التركة وتقسم بينهم بالتساوي"}));
    } else {
        makeResiduary(state, Q,
                      byCount(input, Q,
                              {"يرث الأخ من أب باقي التركة تعصيباً",
                               "يرث الإخوة من أب باقي التركة تعصيباً وتقسم بينهم بالتساوي"}));
    }
}

void paternalSisterSection(CaseState& state, const CaseInput& input) {
    constexpr auto P = K::PaternalSister;
    HeirResult& sister = state.heir(P);
    const Sentences excluded{"تحجب الأخت من الأب من الميراث", "تحجب الأخوات من الأب من الميراث"};
    if (noOtherClassPresent(input, P)) {
        makeSoleHeir(state, P,
                     byCount(input, P,
                             {"ترث الأخت من أب كل التركة",
                              "ترث الأخوات لأب كل التركة وتقسم بينهن بالتساوي"}));
    } else if (anyPresent(input, {K::FullBrother, K::Grandfather, K::Father}) ||
               state.hasMaleDescendant || state.fullSisterWithDaughters) {
        exclude(state, P, byCount(input, P, excluded));
    } else if (input.isPresent(K::FullSister) && !input.isOne(K::FullSister)) {
        exclude(state, P, byCount(input, P, excluded));
    } else if (input.isPresent(K::PaternalBrother)) {
        sister.verdict = "للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين";
        sister.share = CaseValue::integer(0);
        sister.denominator = CaseValue::integer(1);
        state.paternalSistersWithBrother = true;
    } else if (state.hasFemaleDescendant) {
        sister.verdict = byCount(
            input, P, {"للأخت  من الأب: الباقي تعصيباً", "للأخوات من أب  من الأب: الباقي تعصيباً"});
        sister.share = CaseValue::integer(0);
        state.paternalSisterWithDaughters = true;
    } else if (input.isPresent(K::FullSister)) {
        giveFraction(state, P,
                     byCount(input, P, {"للأخت  من الأب: السدس", "للأخوات من الأب: السدس"}), 1, 6);
    } else if (input.isOne(P)) {
        giveFraction(state, P, "للأخت من أب: النصف فرضاً", 1, 2);
    } else {
        giveFraction(state, P, "للأخوات من الأب: الثلثان فرضاً", 2, 3);
    }
}

}  // namespace nasibar
