// The full sisters and full brothers.
#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

void fullSisterSection(CaseState& state, const CaseInput& input) {
    constexpr auto F = K::FullSister;
    if (state.hasMaleDescendant || anyPresent(input, {K::Father, K::Grandfather})) {
        exclude(
            state, F,
            byCount(input, F,
                    {"الأخت الشقيقة تُحجب من الميراث", "الأخوات الشقيقات: يُحجبن عن عن الميراث"}));
    } else if (input.isPresent(K::FullBrother)) {
        // The full brother's section writes the sentences of both.
        state.fullSistersWithBrother = true;
        state.heir(F).denominator = CaseValue::integer(1);
    } else if (!state.hasFemaleDescendant && input.isOne(F)) {
        giveFraction(state, F, "للأخت الشقيقة: النصف فرضاً", 1, 2);
    } else if (!state.hasFemaleDescendant) {
        giveFraction(state, F, "للأخوات الشقيقات: الثلثان فرضاً", 2, 3);
    } else {
        state.heir(F).verdict = "للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض";
        state.fullSisterWithDaughters = true;
    }
}

void fullBrotherSection(CaseState& state, const CaseInput& input) {
    constexpr auto B = K::FullBrother;
    if (anyPresent(input, {K::Father, K::Grandfather, K::Son, K::SonsSon})) {
        exclude(state, B,
                byCount(input, B, {"يحجب الأخ الشقيق من التركة", "يحجب الإخوة الأشقاء من التركة"}));
    } else if (input.isPresent(K::FullSister)) {
        state.heir(K::FullSister).verdict =
            byCount(input, K::FullSister, {"للأخت الشقيقة ", "للأخوات الشقيقات"});
        makeResiduary(
            state, B,
            groupSentence(input, B, K::FullSister,
                          {"يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث الأخ الشقيق نع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث الإخوة الأشقاء مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث الإخوة الأشقاء مع الأخوات الشقيقات تعصيباً للذكر مثل حظ "
                           "الأنثيين"}));
    } else if (!anyPresent(input, {K::Mother, K::Daughter, K::SonsDaughter, K::PaternalSister,
                                   K::MaternalSister, K::MaternalBrother, K::PaternalGrandmother,
                                   K::MaternalGrandmother, K::Husband, K::Wife})) {
        makeSoleHeir(state, B,
                     byCount(input, B,
                             {"يرث الأخ الشقيق كل التركة",
                              "يرث الإخوة الأشقاء كل التركة وتقسم بينهم بالتساوي"}));
    } else {
        makeResiduary(state, B,
                      byCount(input, B,
                              {"يرث الأخ الشقيق باقي التركة تعصيباً",
                               "يرث الإخوة الأشقاء باقي التركة تعصيباًوتقسم بينهم بالتساوي"}));
    }
}

}  // namespace nasibar
