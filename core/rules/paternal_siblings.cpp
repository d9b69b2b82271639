// The paternal brothers and paternal sisters. The sister's section runs after the brother's.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;
using enum School;

namespace {

// The full brothers, or the full sister who takes the residue beside daughters with them.
HeirSet fullSideExcluders(const CaseState& state, const CaseInput& input) {
    // The full brother is enough by himself, so he is named alone even when full sisters or
    // daughters are present too.
    if (input.isPresent(FullBrother)) {
        return {FullBrother};
    }
    // The daughters are named with her because she excludes only through taking the residue beside
    // them. The flag must be settled before either section below runs; without it a full sister
    // yields the empty set here and the paternal siblings go on to their later branches.
    return state.fullSisterWithDaughters ? presentAmong(input, {FullSister, Daughter, SonsDaughter})
                                         : HeirSet{};
}

}  // namespace

// The order of the branches carries the rules. The grandfather's cases must come before the test
// for full siblings: under Zayd's method a paternal brother beside a full one still has to reach
// the division to be counted, though he may end with nothing.
void paternalBrotherSection(CaseState& state, const CaseInput& input) {
    HeirResult& brother = state.heir(PaternalBrother);
    const Sentences excluded{.one = "يحجب الأخ من أب من الميراث",
                             .several = "يحجب الإخوة من أب من التركة"};
    if (const HeirSet by = siblingsExcluders(input); !by.empty()) {
        exclude(state, PaternalBrother, by, byCount(input, PaternalBrother, excluded),
                excludedBy(by));
    } else if (input.heldBy({Maliki}) && state.malikiyya) {
        // The Malikiyya: the grandfather takes the maternal siblings' third.
        brother.verdict = byCount(
            input, PaternalBrother,
            {.one = "لا شيء للأخ لأب في المالكية", .several = "لا شيء للإخوة لأب في المالكية"});
        // He is marked as left with nothing instead of being passed to exclude: the third he might
        // have had goes to the grandfather. This branch precedes the general grandfather case,
        // which would send him to the division.
        brother.nothingLeft = true;
        explain(state, PaternalBrother,
                {.because = "يأخذ الجد ثلث الإخوة لأم الذين حجبهم، فلا يبقى للإخوة لأب شيء "
                            "(المالكية)",
                 .evidence = Evidence::Malikiyya,
                 .bySchool = true});
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: counted against the grandfather beside the full siblings (muʿādda); the
        // division writes his sentence.
        brother.withGrandfather = true;
        // No verdict or fraction is set here. For a grandfather, a full brother and a paternal
        // brother alone, sharing gives the grandfather 2/6, a third; the full brother takes the
        // other two thirds and the paternal one is marked Counted. Had he not been counted, the
        // grandfather would have shared for a half.
        explain(state, PaternalBrother, {.evidence = Evidence::Zayd, .bySchool = true});
    } else if (const HeirSet by = fullSideExcluders(state, input); !by.empty()) {
        // A full sister who takes the residue beside daughters stands in the place of a full
        // brother, so she excludes the paternal brothers as he would: a mended row (the README's
        // departures: the remainder is handed out once).
        exclude(state, PaternalBrother, by, byCount(input, PaternalBrother, excluded));
    } else if (input.isPresent(PaternalSister)) {
        // The brother's result speaks for the mixed group; the sister's section adds her own
        // sentence and a flag, but no fraction.
        makeResiduary(
            state, PaternalBrother,
            groupSentence(
                input, PaternalBrother, PaternalSister,
                {.oneWithOne = "يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
                 .oneWithSeveral = "يرث الأخ لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithOne = "يرث الإخوة لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithSeveral =
                     "يرث الإخوة لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين"}),
            {.because = "عصبة بالنفس، ويعصِّب أخواته", .evidence = Evidence::SiblingsTogether});
    } else if (!anyPresent(input, {Father, Mother, Daughter, SonsDaughter, FullSister,
                                   MaternalSister, Grandfather, PaternalGrandmother, Son, SonsSon,
                                   MaternalBrother, MaternalGrandmother, Husband, Wife})) {
        // The list leaves out the brothers' sons, the uncle and his son, since a paternal brother
        // excludes all four: beside an uncle he is still the sole heir. The full brother and the
        // paternal sister are missing because earlier branches have dealt with them.
        makeSoleHeir(state, PaternalBrother,
                     byCount(input, PaternalBrother,
                             {.one = "يرث الأخ من أب كل التركة",
                              .several = "يرث الإخوة من أب كل التركة وتقسم بينهم بالتساوي"}),
                     {.because = "عصبة بالنفس، ولا وارث معه", .evidence = Evidence::Residuaries});
    } else {
        // The amount is whatever the fixed shares leave: beside the mother alone, who takes a
        // third, one brother has two thirds.
        makeResiduary(state, PaternalBrother,
                      byCount(input, PaternalBrother,
                              {.one = "يرث الأخ من أب باقي التركة تعصيباً",
                               .several = "يرث الإخوة من أب باقي التركة تعصيباً وتقسم بينهم "
                                          "بالتساوي"}),
                      {.because = "عصبة بالنفس", .evidence = Evidence::Residuaries});
    }
}

// Precondition: a paternal sister is present, as the last branch takes "not one" to mean several.
// Her brother is tested before the daughters and the single full sister, because his presence
// turns her share into a part of the remainder.
void paternalSisterSection(CaseState& state, const CaseInput& input) {
    HeirResult& sister = state.heir(PaternalSister);
    const Sentences excluded{.one = "تحجب الأخت من الأب من الميراث",
                             .several = "تحجب الأخوات من الأب من الميراث"};
    // Stricter than the brother's test: any other class stops it, even an uncle. She does not
    // exclude him, so one sister beside an uncle takes her half and he the remainder.
    if (noOtherClassPresent(input, PaternalSister)) {
        makeSoleHeir(state, PaternalSister,
                     byCount(input, PaternalSister,
                             {.one = "ترث الأخت من أب كل التركة",
                              .several = "ترث الأخوات لأب كل التركة وتقسم بينهن بالتساوي"}),
                     {.because = byCount(input, PaternalSister,
                                         {.one = "النصف فرضاً والباقي رداً، لانفرادها",
                                          .several = "الثلثان فرضاً والباقي رداً، لانفرادهن"}),
                      .evidence = Evidence::Sisters});
    } else if (const HeirSet by = siblingsExcluders(input); !by.empty()) {
        exclude(state, PaternalSister, by, byCount(input, PaternalSister, excluded),
                excludedBy(by));
    } else if (input.heldBy(zaydsSchools) && state.akdariyya) {
        // Tested before the general grandfather case, which would leave her without a fixed share.
        // With a husband (3 sixths), the mother (2), the grandfather (1) and her half (3) the
        // total rises from 6 to 9; his and her 4 parts are then joined and split two to one. Only
        // her half is written here.
        giveFraction(
            state, PaternalSister,
            {.verdict = "للأخت من أب: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)",
             .because = "يُفرض لها النصف وللجد السدس فتعول المسألة، ثم يقتسمان ما لهما للذكر مثل "
                        "حظ الأنثيين (الأكدرية)",
             .evidence = Evidence::Akdariyya,
             .bySchool = true},
            1, 2);
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: counted against the grandfather beside the full siblings (muʿādda); the
        // division writes her sentence.
        sister.withGrandfather = true;
        // She counts as one share against his two. For a grandfather, one full sister and two
        // paternal sisters he takes 2/5 by sharing; of the 3/5 left the full sister takes a half,
        // and the remaining tenth is split between the paternal sisters.
        explain(state, PaternalSister, {.evidence = Evidence::Zayd, .bySchool = true});
    } else if (const HeirSet by = fullSideExcluders(state, input); !by.empty()) {
        // This comes before the branch for her brother, so he cannot bring her back in: whoever
        // excludes her here has excluded him too.
        exclude(state, PaternalSister, by, byCount(input, PaternalSister, excluded));
    } else if (input.isPresent(FullSister) && !input.isOne(FullSister) &&
               !input.isPresent(PaternalBrother)) {
        // Beside their brother the full sisters' two thirds do not exclude them: they share the
        // remainder with him two to one (the README's departures: paternal sisters beside their
        // brother).
        exclude(state, PaternalSister, {FullSister}, byCount(input, PaternalSister, excluded));
    } else if (input.isPresent(PaternalBrother)) {
        // Reached also beside full sisters, one or several, so her sixth is not given when her
        // brother is present. After one full sister's half, a brother and a sister split the other
        // half as 1/3 and 1/6.
        sister.verdict = "للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين";
        explain(state, PaternalSister,
                {.because = withBrotherReason(input, PaternalSister, PaternalBrother),
                 .evidence = Evidence::SiblingsTogether});
        state.paternalSistersWithBrother = true;
    } else if (state.hasFemaleDescendant) {
        // No fraction is set, as her part is what the daughters and other sharers leave. The
        // brothers' sons, the uncles and their sons are excluded in the same situation
        // (nephews_uncles_cousins.cpp), so they do not claim that remainder as well.
        sister.verdict = byCount(
            input, PaternalSister,
            {.one = "للأخت من الأب: الباقي تعصيباً", .several = "للأخوات من الأب: الباقي تعصيباً"});
        explain(state, PaternalSister,
                {.because = withDaughtersReason(input), .evidence = Evidence::SonsDaughterSixth});
        state.paternalSisterWithDaughters = true;
    } else if (input.isPresent(FullSister)) {
        // Exactly one full sister is left here, as several were excluded above. Her half and this
        // sixth make up two thirds, and the sixth stays the same for any number of paternal
        // sisters. The reason breaks off before naming the cause, so loweredBy must supply the
        // full sister.
        giveFraction(state, PaternalSister,
                     {.verdict = byCount(
                          input, PaternalSister,
                          {.one = "للأخت من الأب: السدس", .several = "للأخوات من الأب: السدس"}),
                      .withReturn = byCount(input, PaternalSister,
                                            {.one = "للأخت من الأب: السدس فرضاً ورداً",
                                             .several = "للأخوات من الأب: السدس فرضاً ورداً"}),
                      .because = "السدس تكملةً للثلثين، لا النصف، لوجود",
                      .loweredBy = {FullSister},
                      .evidence = Evidence::SonsDaughterSixth},
                     1, 6);
    } else if (input.isOne(PaternalSister)) {
        giveFraction(state, PaternalSister,
                     {.verdict = "للأخت من أب: النصف فرضاً",
                      .withReturn = "للأخت من الأب: النصف فرضاً ورداً",
                      .because = "النصف لانفرادها وعدم المعصِّب والفرع الوارث والأشقاء",
                      .evidence = Evidence::Sisters},
                     1, 2);
    } else {
        // Two thirds for the whole class: three sisters would have 2/9 each.
        giveFraction(state, PaternalSister,
                     {.verdict = "للأخوات من الأب: الثلثان فرضاً",
                      .withReturn = "للأخوات من الأب: الثلثان فرضاً ورداً",
                      .because = "الثلثان لتعددهن وعدم المعصِّب والفرع الوارث والأشقاء",
                      .evidence = Evidence::Sisters},
                     2, 3);
    }
}

}  // namespace nasibar
