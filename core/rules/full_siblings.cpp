// The full sisters and full brothers.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;
using enum School;

namespace {

// The shared case (mushtaraka, ḥimāriyya): the husband, the mother or a grandmother, two or more
// maternal siblings and full brothers, with no grandfather. The fixed shares then use up the
// estate; the Maliki and Shafiʿi schools let the full siblings share the maternal siblings' third
// with them, by heads, as children of the same mother.
bool isSharedCase(const CaseState& state, const CaseInput& input) {
    return input.isPresent(FullBrother) && input.isPresent(Husband) &&
           anyPresent(input, {Mother, PaternalGrandmother, MaternalGrandmother}) &&
           maternalSiblingPersons(input) >= 2 && !state.hasDescendant &&
           !anyPresent(input, {Father, Grandfather});
}

// The excluders of the full siblings: the father, a son or a son's son, and the grandfather in
// the Hanafi school only (Abu Bakr's view).
bool fullSiblingsExcluded(const CaseState& state, const CaseInput& input) {
    return state.hasMaleDescendant || input.isPresent(Father) ||
           (input.heldBy({Hanafi}) && input.isPresent(Grandfather));
}

}  // namespace

void fullSisterSection(CaseState& state, const CaseInput& input) {
    HeirResult& sister = state.heir(FullSister);
    if (fullSiblingsExcluded(state, input)) {
        // "عن عن": the word doubled, as the program has always shown it.
        exclude(state, FullSister,
                byCount(input, FullSister,
                        {.one = "الأخت الشقيقة تُحجب من الميراث",
                         .several = "الأخوات الشقيقات: يُحجبن عن عن الميراث"}));
    } else if (input.heldBy(zaydsSchools) && state.akdariyya) {
        giveFraction(
            state, FullSister,
            {.verdict = "للأخت الشقيقة: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)"},
            1, 2);
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: she shares with the grandfather; the division writes her sentence.
        sister.withGrandfather = true;
    } else if (input.heldBy({Maliki, Shafii}) && isSharedCase(state, input)) {
        sister.verdict =
            byCount(input, FullSister,
                    {.one = "تشارك الأخت الشقيقة الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
                     .several = "تشارك الأخوات الشقيقات الإخوة لأم في ثلثهم بالتساوي (المشتركة)"});
        state.sharedCase = true;
    } else if (input.isPresent(FullBrother)) {
        // The full brother's section writes the sentences of both.
        state.fullSistersWithBrother = true;
    } else if (!state.hasFemaleDescendant && input.isOne(FullSister)) {
        giveFraction(state, FullSister,
                     {.verdict = "للأخت الشقيقة: النصف فرضاً",
                      .withReturn = "للأخت الشقيقة: النصف فرضاً ورداً"},
                     1, 2);
    } else if (!state.hasFemaleDescendant) {
        giveFraction(state, FullSister,
                     {.verdict = "للأخوات الشقيقات: الثلثان فرضاً",
                      .withReturn = "للأخوات الشقيقات: الثلثان فرضاً ورداً"},
                     2, 3);
    } else {
        sister.verdict = "للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض";
        state.fullSisterWithDaughters = true;
    }
}

void fullBrotherSection(CaseState& state, const CaseInput& input) {
    if (fullSiblingsExcluded(state, input)) {
        exclude(state, FullBrother,
                byCount(input, FullBrother,
                        {.one = "يحجب الأخ الشقيق من التركة",
                         .several = "يحجب الإخوة الأشقاء من التركة"}));
    } else if (input.heldBy({Maliki}) && state.malikiyya) {
        // The likeness of the Malikiyya: the grandfather takes the maternal siblings' third.
        HeirResult& brother = state.heir(FullBrother);
        brother.verdict = byCount(input, FullBrother,
                                  {.one = "لا شيء للأخ الشقيق في شبه المالكية",
                                   .several = "لا شيء للإخوة الأشقاء في شبه المالكية"});
        brother.nothingLeft = true;
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: he shares with the grandfather; the division writes his sentence.
        state.heir(FullBrother).withGrandfather = true;
    } else if (input.heldBy({Maliki, Shafii}) && isSharedCase(state, input)) {
        state.heir(FullBrother).verdict =
            byCount(input, FullBrother,
                    {.one = "يشارك الأخ الشقيق الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
                     .several = "يشارك الإخوة الأشقاء الإخوة لأم في ثلثهم بالتساوي (المشتركة)"});
        state.sharedCase = true;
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
