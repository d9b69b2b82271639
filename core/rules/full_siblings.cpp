// The full sisters and full brothers.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

void fullSisterSection(CaseState& state, const CaseInput& input) {
    if (state.hasMaleDescendant || anyPresent(input, {Father, Grandfather})) {
        // "عن عن": the word doubled, as the program has always shown it.
        exclude(state, FullSister,
                byCount(input, FullSister,
                        {.one = "الأخت الشقيقة تُحجب من الميراث",
                         .several = "الأخوات الشقيقات: يُحجبن عن عن الميراث"}));
    } else if (input.isPresent(FullBrother)) {
        // The full brother's section writes the sentences of both.
        state.fullSistersWithBrother = true;
        state.heir(FullSister).denominator = CaseValue::integer(1);
    } else if (!state.hasFemaleDescendant && input.isOne(FullSister)) {
        giveFraction(state, FullSister, "للأخت الشقيقة: النصف فرضاً", 1, 2);
    } else if (!state.hasFemaleDescendant) {
        giveFraction(state, FullSister, "للأخوات الشقيقات: الثلثان فرضاً", 2, 3);
    } else {
        state.heir(FullSister).verdict =
            "للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض";
        state.fullSisterWithDaughters = true;
    }
}

void fullBrotherSection(CaseState& state, const CaseInput& input) {
    if (anyPresent(input, {Father, Grandfather, Son, SonsSon})) {
        exclude(state, FullBrother,
                byCount(input, FullBrother,
                        {.one = "يحجب الأخ الشقيق من التركة",
                         .several = "يحجب الإخوة الأشقاء من التركة"}));
    } else if (input.isPresent(FullSister)) {
        // "للأخت الشقيقة " ends in a blank; "نع" in place of "مع" is the sentence's own spelling.
        state.heir(FullSister).verdict =
            byCount(input, FullSister, {.one = "للأخت الشقيقة ", .several = "للأخوات الشقيقات"});
        makeResiduary(
            state, FullBrother,
            groupSentence(
                input, FullBrother, FullSister,
                {.oneWithOne = "يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
                 .oneWithSeveral =
                     "يرث الأخ الشقيق نع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithOne =
                     "يرث الإخوة الأشقاء مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithSeveral =
                     "يرث الإخوة الأشقاء مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين"}));
    } else if (!anyPresent(input, {Mother, Daughter, SonsDaughter, PaternalSister, MaternalSister,
                                   MaternalBrother, PaternalGrandmother, MaternalGrandmother,
                                   Husband, Wife})) {
        makeSoleHeir(state, FullBrother,
                     byCount(input, FullBrother,
                             {.one = "يرث الأخ الشقيق كل التركة",
                              .several = "يرث الإخوة الأشقاء كل التركة وتقسم بينهم بالتساوي"}));
    } else {
        // No blank between "تعصيباً" and "وتقسم" in the plural: the sentence as it has always been.
        makeResiduary(state, FullBrother,
                      byCount(input, FullBrother,
                              {.one = "يرث الأخ الشقيق باقي التركة تعصيباً",
                               .several = "يرث الإخوة الأشقاء باقي التركة تعصيباًوتقسم بينهم "
                                          "بالتساوي"}));
    }
}

}  // namespace nasibar
