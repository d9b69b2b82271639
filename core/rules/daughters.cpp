// The daughters and the son's daughters. Beside their male counterpart they only join the 2:1
// group: the male class's section writes the sentences of both.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

// The son is tested before the count, because beside him the daughters lose their fixed half or
// two thirds and join his 2:1 group.
void daughterSection(CaseState& state, const CaseInput& input) {
    if (noOtherClassPresent(input, Daughter)) {
        // No fixed share is recorded here, as the class takes everything: one daughter has 1/2 by
        // share and 1/2 by return, several have 2/3 and 1/3.
        makeSoleHeir(state, Daughter,
                     byCount(input, Daughter,
                             {.one = "ترث البنت كل التركة",
                              .several = "ترث البنات كل التركة وتقسم بينهن بالتساوي"}),
                     {.because = byCount(input, Daughter,
                                         {.one = "النصف فرضاً والباقي رداً، لانفرادها",
                                          .several = "الثلثان فرضاً والباقي رداً، لانفرادهن"}),
                      .evidence = Evidence::Children});
    } else if (input.isPresent(Son)) {
        state.daughtersWithSon = true;
        // Only the reason is written. The verdict is left to the son's section, which runs later
        // in ruleSectionOrder and can read the flag set above.
        explain(state, Daughter,
                {.because = withBrotherReason(input, Daughter, Son),
                 .evidence = Evidence::ChildrenTogether});
    } else if (input.isOne(Daughter)) {
        // Reached without a son but with some other heir. A son's son does not change this share:
        // one daughter beside him still takes 1/2.
        giveFraction(state, Daughter,
                     {.verdict = "للبنت: النصف فرضاً",
                      .withReturn = "للبنت: النصف فرضاً ورداً",
                      .because = "النصف لانفرادها وعدم المعصِّب",
                      .evidence = Evidence::Children},
                     1, 2);
    } else {
        // The fraction belongs to the class together, not to each person: two daughters or five,
        // the share stays 2/3.
        giveFraction(state, Daughter,
                     {.verdict = "للبنات: الثلثان فرضاً",
                      .withReturn = "للبنات: الثلثان فرضاً ورداً",
                      .because = "الثلثان لتعددهن وعدم المعصِّب",
                      .evidence = Evidence::Children},
                     2, 3);
    }
}

void sonsDaughterSection(CaseState& state, const CaseInput& input) {
    // Two or more daughters exclude the son's daughters, unless a son's son is there: then they
    // inherit with him, two to one. A mended row (the README's departures: son's daughters beside
    // two or more daughters and a son's son).
    const bool severalDaughters = input.isPresent(Daughter) && !input.isOne(Daughter);
    // Two daughters and no son's son: excluded. Two daughters and a son's son: this row fails and
    // the son's son's row below takes her. One daughter never excludes her, but a son does in each
    // of these cases.
    if (input.isPresent(Son) || (severalDaughters && !input.isPresent(SonsSon))) {
        // The daughters are named as excluders only where their number excludes her by itself. A
        // son with two daughters and no son's son gives {Son, Daughter}; a son with one daughter
        // gives {Son}. presentAmong drops the son when he is absent.
        exclude(
            state, SonsDaughter,
            presentAmong(input, severalDaughters && !input.isPresent(SonsSon)
                                    ? HeirSet{Son, Daughter}
                                    : HeirSet{Son}),
            byCount(input, SonsDaughter,
                    {.one = "تُحجب بنت الابن عن الميراث", .several = "تُحجب بنات الابن من الميراث"}));
    } else if (noOtherClassPresent(input, SonsDaughter)) {
        makeSoleHeir(state, SonsDaughter, "ترث بنت الابن كل التركة",
                     {.because = byCount(input, SonsDaughter,
                                         {.one = "النصف فرضاً والباقي رداً، لانفرادها",
                                          .several = "الثلثان فرضاً والباقي رداً، لانفرادهن"}),
                      .evidence = Evidence::Children});
    } else if (input.isPresent(SonsSon)) {
        // No verdict, share or reason is written here, only the flag, which the son's son's
        // section can read because it runs later. This row must stand before the 1/6 row, or one
        // daughter beside a son's son would wrongly give the son's daughters a fixed share.
        state.sonsDaughtersWithSonsSon = true;
    } else if (input.isOne(Daughter)) {
        // The daughters' count box: empty when no daughter is present.
        giveFraction(state, SonsDaughter,
                     {.verdict = "لبنت الابن: السدس فرضاً",
                      .withReturn = byCount(input, SonsDaughter,
                                            {.one = "لبنت الابن: السدس فرضاً ورداً",
                                             .several = "لبنات الابن: السدس فرضاً ورداً"}),
                      .because = "السدس تكملةً للثلثين، لا النصف، لوجود",
                      .loweredBy = {Daughter},
                      .evidence = Evidence::SonsDaughterSixth},
                     1, 6);
    } else if (input.isOne(SonsDaughter)) {
        // No daughter is present from here on: the rows above have taken one daughter, and several
        // daughters with or without a son's son.
        giveFraction(state, SonsDaughter,
                     {.verdict = "ترث بنت الابن النصف فرضاً",
                      .withReturn = "لبنت الابن: النصف فرضاً ورداً",
                      .because = "النصف لانفرادها وعدم المعصِّب والبنت",
                      .evidence = Evidence::Children},
                     1, 2);
    } else {
        giveFraction(state, SonsDaughter,
                     {.verdict = "لبنات الابن: الثلثان فرضاً",
                      .withReturn = "لبنات الابن: الثلثان فرضاً ورداً",
                      .because = "الثلثان لتعددهن وعدم المعصِّب والبنت",
                      .evidence = Evidence::Children},
                     2, 3);
    }
}

}  // namespace nasibar
