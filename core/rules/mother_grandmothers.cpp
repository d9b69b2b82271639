// The mother and the two grandmothers, one person each.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;
using enum School;

namespace {

// The heirs that lower the mother from a third to a sixth: the descendants, and two or more
// siblings of any side, excluded ones too.
HeirSet motherLowerers(const CaseState& state, const CaseInput& input) {
    HeirSet by = presentAmong(input, {Son, SonsSon, Daughter, SonsDaughter});
    if (state.twoOrMoreSiblings) {
        by = by | presentAmong(input, {FullBrother, FullSister, PaternalBrother, PaternalSister,
                                       MaternalBrother, MaternalSister});
    }
    return by;
}

}  // namespace

void motherSection(CaseState& state, const CaseInput& input) {
    if (noOtherClassPresent(input, Mother)) {
        makeSoleHeir(
            state, Mother, "ترث الأم كل التركة",
            {.because = "الثلث فرضاً والباقي رداً، لانفرادها", .evidence = Evidence::Parents});
    } else if (input.isPresent(Father) && anyPresent(input, {Husband, Wife}) &&
               !state.hasDescendant && !state.twoOrMoreSiblings) {
        // The ʿumariyya: a third of what the spouse leaves. Any other class beside them is
        // excluded by the father or the mother, and an excluded relative changes no one's share,
        // save two or more siblings, who lower the mother to a sixth: a mended row (the README's
        // departures: the spouse with both parents).
        HeirResult& mother = state.heir(Mother);
        mother.verdict = "للأم: ثلث الباقي من التركة فرضاً";
        mother.fixedShare = input.isPresent(Husband) ? Fraction(1, 6) : Fraction(1, 4);
        explain(state, Mother,
                {.because = "ثلث ما يبقى بعد فرض الزوجية، لوجود الأب معها (إحدى العُمَريتين)",
                 .evidence = Evidence::Parents});
        state.motherThirdOfRemainder = true;
    } else if (state.hasDescendant || state.twoOrMoreSiblings) {
        giveFraction(
            state, Mother,
            {.verdict = "للأم: السدس فرضاً",
             .withReturn = "للأم: السدس فرضاً ورداً",
             .because = "السدس لا الثلث، لوجود الفرع الوارث أو الجمع من الإخوة:",
             .loweredBy = motherLowerers(state, input),
             .evidence = state.hasDescendant ? Evidence::Parents : Evidence::MotherLowered},
            1, 6);
    } else {
        giveFraction(state, Mother,
                     {.verdict = "للأم: ثلث التركة الكلية فرضاً",
                      .withReturn = "للأم: الثلث فرضاً ورداً",
                      .because = "الثلث لعدم الفرع الوارث والجمع من الإخوة",
                      .evidence = Evidence::Parents},
                     1, 3);
    }
}

void paternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    // The father excludes his mother, but in the Hanbali school, where she inherits beside her
    // son. The grandfather excludes her in no school: she is related through the father, not
    // through him (the README's departures: the paternal grandmother beside the grandfather).
    const bool fatherExcludesHer =
        input.heldBy({Hanafi, Maliki, Shafii}) && input.isPresent(Father);
    const bool besideFather = input.heldBy({Hanbali}) && input.isPresent(Father);
    if (noOtherClassPresent(input, PaternalGrandmother)) {
        // The rules give her no sentence of her own when she is alone; this one is the program's
        // (the README's departures: the paternal grandmother alone).
        makeSoleHeir(
            state, PaternalGrandmother, "ترث الجدة من جهة الأب كل التركة",
            {.because = "السدس فرضاً والباقي رداً، لانفرادها", .evidence = Evidence::Grandmothers});
    } else if (input.isPresent(Mother) || fatherExcludesHer) {
        const bool byFatherAlone = !input.isPresent(Mother);
        exclude(state, PaternalGrandmother,
                presentAmong(input, fatherExcludesHer ? HeirSet{Mother, Father} : HeirSet{Mother}),
                "تُحجب الجدة من جهة الأب من الميراث",
                {.evidence = byFatherAlone ? Evidence::FatherExcludesHisMother : Evidence::None,
                 .bySchool = byFatherAlone});
    } else if (input.isPresent(MaternalGrandmother)) {
        // The grandmothers together share one sixth, as one grandmother takes a sixth alone (the
        // README's departures: two grandmothers); their joint share stands on the paternal
        // grandmother's result.
        giveFraction(
            state, PaternalGrandmother,
            {.verdict = "للجدات من جهة الأم ومن جهة الأب السدس فرضاً يتقاسمنه بينهن بالتساوي",
             .withReturn = "للجدتين من جهة الأم ومن جهة الأب السدس فرضاً ورداً "
                           "يتقاسمنه بينهما بالتساوي",
             .because = "السدس تشترك فيه الجدتان بالتساوي، لعدم الأم",
             .evidence = besideFather ? Evidence::HanbaliGrandmother : Evidence::Grandmothers,
             .bySchool = besideFather},
            1, 6);
        state.grandmothersShareSixth = true;
    } else {
        giveFraction(
            state, PaternalGrandmother,
            {.verdict = "للجدة من جهة الأب: السدس فرضاً",
             .withReturn = "للجدة من جهة الأب: السدس فرضاً ورداً",
             .because = "السدس لعدم الأم",
             .evidence = besideFather ? Evidence::HanbaliGrandmother : Evidence::Grandmothers,
             .bySchool = besideFather},
            1, 6);
    }
}

void maternalGrandmotherSection(CaseState& state, const CaseInput& input) {
    if (input.isPresent(Mother)) {
        exclude(state, MaternalGrandmother, {Mother}, "تُحجب الجدة من جهة الأم من الميراث");
    } else if (state.grandmothersShareSixth) {
        // Her part of the joint sixth is carried by the paternal grandmother's result.
        explain(state, MaternalGrandmother,
                {.because = "السدس تشترك فيه الجدتان بالتساوي، لعدم الأم",
                 .evidence = Evidence::Grandmothers});
    } else {
        giveFraction(state, MaternalGrandmother,
                     {.verdict = "للجدة من جهة الأم: السدس فرضاً",
                      .withReturn = "للجدة من جهة الأم: السدس فرضاً ورداً",
                      .because = "السدس لعدم الأم",
                      .evidence = Evidence::Grandmothers},
                     1, 6);
    }
}

}  // namespace nasibar
