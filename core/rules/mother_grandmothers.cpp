// The mother and the two grandmothers, one person each.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;
using enum School;

void motherSection(CaseState& state, const CaseInput& input) {
    if (noOtherClassPresent(input, Mother)) {
        makeSoleHeir(state, Mother, "ترث الأم كل التركة");
    } else if (input.isPresent(Father) && anyPresent(input, {Husband, Wife}) &&
               !state.hasDescendant && !state.twoOrMoreSiblings) {
        // The ʿumariyya: a third of what the spouse leaves. Any other class beside them is
        // excluded by the father or the mother, and an excluded relative changes no one's share,
        // save two or more siblings, who lower the mother to a sixth: a mended row (the README's
        // departures: the spouse with both parents). The sentence ends in a blank.
        HeirResult& mother = state.heir(Mother);
        mother.verdict = "للأم: ثلث الباقي من التركة فرضاً ";
        mother.fixedShare = input.isPresent(Husband) ? Fraction(1, 6) : Fraction(1, 4);
        state.motherThirdOfRemainder = true;
    } else if (state.hasDescendant || state.twoOrMoreSiblings) {
        giveFraction(state, Mother,
                     {.verdict = "للأم : السدس فرضاً", .withReturn = "للأم: السدس فرضاً ورداً"}, 1, 6);
    } else {
        giveFraction(
            state, Mother,
            {.verdict = "للأم: ثلث التركة الكلية فرضاً", .withReturn = "للأم: الثلث فرضاً ورداً"}, 1,
            3);
    }
}

void paternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    // The father excludes his mother, but in the Hanbali school, where she inherits beside her
    // son. The grandfather excludes her in no school: she is related through the father, not
    // through him (the README's departures: the paternal grandmother beside the grandfather).
    const bool fatherExcludesHer =
        input.heldBy({Hanafi, Maliki, Shafii}) && input.isPresent(Father);
    if (noOtherClassPresent(input, PaternalGrandmother)) {
        // The rules give her no sentence of her own when she is alone; this one is the program's
        // (the README's departures: the paternal grandmother alone).
        makeSoleHeir(state, PaternalGrandmother, "ترث الجدة  من جهة الأب كل التركة");
    } else if (input.isPresent(Mother) || fatherExcludesHer) {
        // "المجدة" is the sentence's own spelling, kept as the program has always shown it.
        exclude(state, PaternalGrandmother, "تُحجب المجدة  من جهة الأب من الميراث");
    } else if (input.isPresent(MaternalGrandmother)) {
        // The grandmothers together share one sixth, as one grandmother takes a sixth alone (the
        // README's departures: two grandmothers); their joint share stands on the paternal
        // grandmother's result.
        giveFraction(
            state, PaternalGrandmother,
            {.verdict = "للجدات من جهة الأم ومن جهة الأب السدس فرضاً يتقاسمنه بينهن بالتساوي",
             .withReturn = "للجدتين من جهة الأم ومن جهة الأب السدس فرضاً ورداً "
                           "يتقاسمنه بينهما بالتساوي"},
            1, 6);
        state.grandmothersShareSixth = true;
    } else {
        giveFraction(state, PaternalGrandmother,
                     {.verdict = "للجدة  من جهة الأب: السدس فرضاً",
                      .withReturn = "للجدة من جهة الأب: السدس فرضاً ورداً"},
                     1, 6);
    }
}

void maternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    if (input.isPresent(Mother)) {
        exclude(state, MaternalGrandmother, "تُحجب الجدة  من جهة الأم من الميراث");
    } else if (state.grandmothersShareSixth) {
        // Her part of the joint sixth is carried by the paternal grandmother's result.
    } else {
        giveFraction(state, MaternalGrandmother,
                     {.verdict = "للجدة  من جهة الأم: السدس فرضاً",
                      .withReturn = "للجدة من جهة الأم: السدس فرضاً ورداً"},
                     1, 6);
    }
}

}  // namespace nasibar
