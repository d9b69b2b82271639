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
    // The fixed shares use up the estate: the husband's 1/2, the mother's or grandmother's 1/6 and
    // the maternal siblings' 1/3 add up to 1. One maternal brother with one maternal sister
    // already counts as two persons. A full brother is required, since full sisters without him
    // would have a fixed share of their own.
    return input.isPresent(FullBrother) && input.isPresent(Husband) &&
           anyPresent(input, {Mother, PaternalGrandmother, MaternalGrandmother}) &&
           maternalSiblingPersons(input) >= 2 && !state.hasDescendant &&
           !anyPresent(input, {Father, Grandfather});
}

// Where the shared case falls to a school that does not let them share, the full siblings get
// nothing because of the school's position.
Why residuaryWhy(const CaseState& state, const CaseInput& input, std::string_view because,
                 Evidence evidence) {
    // Both sections test the Maliki and Shafiʿi row before they call this, so a shared case found
    // here belongs to another school. The caller's reason is kept, and only its evidence is
    // replaced.
    if (isSharedCase(state, input)) {
        return {.because = because, .evidence = Evidence::SharedCaseDeclined, .bySchool = true};
    }
    return {.because = because, .evidence = evidence};
}

}  // namespace

// The rows run from the strongest claim down: exclusion, the grandfather's special cases, the
// shared case, a brother beside her, her own fixed share, and last the residue beside daughters.
// The grandfather's section must have run already, as two rows depend on flags that it sets.
void fullSisterSection(CaseState& state, const CaseInput& input) {
    HeirResult& sister = state.heir(FullSister);
    // A grandfather is among the excluders for the Hanafi school only; in the other schools he
    // leaves this set empty and the next rows deal with him.
    if (const HeirSet by = siblingsExcluders(input); !by.empty()) {
        exclude(state, FullSister, by,
                byCount(input, FullSister,
                        {.one = "الأخت الشقيقة تُحجب من الميراث",
                         .several = "الأخوات الشقيقات: يُحجبن عن الميراث"}),
                excludedBy(by));
    } else if (input.heldBy(zaydsSchools) && state.akdariyya) {
        // In sixths, the husband has 3, the mother 2, the grandfather 1 and the sister 3, which
        // makes 9 sixths. The base therefore rises from 6 to 9, and the grandfather and the sister
        // pool 1 + 3 = 4 parts to share two to one.
        giveFraction(
            state, FullSister,
            {.verdict = "للأخت الشقيقة: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)",
             .because = "يُفرض لها النصف وللجد السدس فتعول المسألة، ثم يقتسمان ما لهما للذكر مثل "
                        "حظ الأنثيين (الأكدرية)",
             .evidence = Evidence::Akdariyya,
             .bySchool = true},
            1, 2);
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: she shares with the grandfather; the division writes her sentence.
        sister.withGrandfather = true;
        // This row comes before the full brother's, so fullSistersWithBrother stays unset when the
        // grandfather shares with both.
        explain(state, FullSister, {.evidence = Evidence::Zayd, .bySchool = true});
    } else if (input.heldBy({Maliki, Shafii}) && isSharedCase(state, input)) {
        // isSharedCase requires a full brother, so she shares the third beside him. The row must
        // precede the one for the brother, which would put her in a 2:1 group instead of equal
        // shares.
        sister.verdict =
            byCount(input, FullSister,
                    {.one = "تشارك الأخت الشقيقة الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
                     .several = "تشارك الأخوات الشقيقات الإخوة لأم في ثلثهم بالتساوي (المشتركة)"});
        explain(state, FullSister,
                {.because = "تشارك الإخوة لأم في ثلثهم بالتساوي، فالأم واحدة (المشتركة)",
                 .evidence = Evidence::SharedCase,
                 .bySchool = true});
        state.sharedCase = true;
    } else if (input.isPresent(FullBrother)) {
        // The full brother's section writes the sentences of both.
        state.fullSistersWithBrother = true;
        // Her reason is settled here; the brother's section later writes her verdict and leaves
        // the reason alone.
        explain(state, FullSister,
                residuaryWhy(state, input, withBrotherReason(input, FullSister, FullBrother),
                             Evidence::SiblingsTogether));
    } else if (!state.hasFemaleDescendant && input.isOne(FullSister)) {
        // Testing female descendants is enough, because a son or a son's son has already excluded
        // her in the first row. With a daughter or son's daughter she has no fixed share and falls
        // through to the residue.
        giveFraction(state, FullSister,
                     {.verdict = "للأخت الشقيقة: النصف فرضاً",
                      .withReturn = "للأخت الشقيقة: النصف فرضاً ورداً",
                      .because = "النصف لانفرادها وعدم المعصِّب والفرع الوارث",
                      .evidence = Evidence::Sisters},
                     1, 2);
    } else if (!state.hasFemaleDescendant) {
        giveFraction(state, FullSister,
                     {.verdict = "للأخوات الشقيقات: الثلثان فرضاً",
                      .withReturn = "للأخوات الشقيقات: الثلثان فرضاً ورداً",
                      .because = "الثلثان لتعددهن وعدم المعصِّب والفرع الوارث",
                      .evidence = Evidence::Sisters},
                     2, 3);
    } else {
        sister.verdict = "للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض";
        // She gets no fraction, and the case flag below records that she takes what is left:
        // beside one daughter alone, who has 1/2, that is the other 1/2.
        explain(state, FullSister,
                {.because = withDaughtersReason(input), .evidence = Evidence::SonsDaughterSixth});
        state.fullSisterWithDaughters = true;
    }
}

// Mirrors the sister's section with two differences. The akdariyya has no row, since it requires
// that no brother be present; the Malikiyya has one here and not there, since it requires that no
// sister be present.
void fullBrotherSection(CaseState& state, const CaseInput& input) {
    if (const HeirSet by = siblingsExcluders(input); !by.empty()) {
        exclude(state, FullBrother, by,
                byCount(input, FullBrother,
                        {.one = "يحجب الأخ الشقيق من التركة",
                         .several = "يحجب الإخوة الأشقاء من التركة"}),
                excludedBy(by));
    } else if (input.heldBy({Maliki}) && state.malikiyya) {
        // The likeness of the Malikiyya: the grandfather takes the maternal siblings' third.
        HeirResult& brother = state.heir(FullBrother);
        brother.verdict = byCount(input, FullBrother,
                                  {.one = "لا شيء للأخ الشقيق في شبه المالكية",
                                   .several = "لا شيء للإخوة الأشقاء في شبه المالكية"});
        // He is not marked as blocked and excludedBy is not filled: he remains an heir for whom
        // nothing is left, unlike a brother whom the father excludes.
        brother.nothingLeft = true;
        explain(state, FullBrother,
                {.because = "يأخذ الجد ثلث الإخوة لأم الذين حجبهم، فلا يبقى للأشقاء شيء (شبه "
                            "المالكية)",
                 .evidence = Evidence::Malikiyya,
                 .bySchool = true});
    } else if (input.heldBy(zaydsSchools) && state.grandfatherWithSiblings) {
        // Zayd's method: he shares with the grandfather; the division writes his sentence.
        state.heir(FullBrother).withGrandfather = true;
        explain(state, FullBrother, {.evidence = Evidence::Zayd, .bySchool = true});
    } else if (input.heldBy({Maliki, Shafii}) && isSharedCase(state, input)) {
        // The third is divided by heads: two maternal siblings and one full brother make three
        // heads, so each takes 1/9 of the estate.
        state.heir(FullBrother).verdict =
            byCount(input, FullBrother,
                    {.one = "يشارك الأخ الشقيق الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
                     .several = "يشارك الإخوة الأشقاء الإخوة لأم في ثلثهم بالتساوي (المشتركة)"});
        explain(state, FullBrother,
                {.because = "يشارك الإخوة لأم في ثلثهم بالتساوي، فالأم واحدة (المشتركة)",
                 .evidence = Evidence::SharedCase,
                 .bySchool = true});
        state.sharedCase = true;
    } else if (input.isPresent(FullSister)) {
        // The sister's section ran first and left her verdict unwritten in this case. She gets
        // only a label, while the sentence that explains the 2:1 division goes to the brother: one
        // brother with one sister take 2 and 1 of 3 parts.
        state.heir(FullSister).verdict =
            byCount(input, FullSister, {.one = "للأخت الشقيقة", .several = "للأخوات الشقيقات"});
        makeResiduary(
            state, FullBrother,
            groupSentence(
                input, FullBrother, FullSister,
                {.oneWithOne = "يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
                 .oneWithSeveral =
                     "يرث الأخ الشقيق مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithOne =
                     "يرث الإخوة الأشقاء مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithSeveral =
                     "يرث الإخوة الأشقاء مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين"}),
            residuaryWhy(state, input, "عصبة بالنفس، ويعصِّب أخواته", Evidence::SiblingsTogether));
    } else if (!anyPresent(input, {Mother, Daughter, SonsDaughter, PaternalSister, MaternalSister,
                                   MaternalBrother, PaternalGrandmother, MaternalGrandmother,
                                   Husband, Wife})) {
        // The list above can leave out the father, the son and the son's son, who were dealt with
        // in the first row, and the full sister, who was dealt with in the row before. A
        // grandfather cannot reach this point either: he excludes the brother, shares with him or
        // leaves him nothing.
        makeSoleHeir(state, FullBrother,
                     byCount(input, FullBrother,
                             {.one = "يرث الأخ الشقيق كل التركة",
                              .several = "يرث الإخوة الأشقاء كل التركة وتقسم بينهم بالتساوي"}),
                     {.because = "عصبة بالنفس، ولا وارث معه", .evidence = Evidence::Residuaries});
    } else {
        // The remainder can be zero. In a shared case under the Hanafi or Hanbali school the fixed
        // shares add up to 1, and residuaryWhy then gives the school's position as the evidence.
        makeResiduary(state, FullBrother,
                      byCount(input, FullBrother,
                              {.one = "يرث الأخ الشقيق باقي التركة تعصيباً",
                               .several = "يرث الإخوة الأشقاء باقي التركة تعصيباً وتقسم بينهم "
                                          "بالتساوي"}),
                      residuaryWhy(state, input, "عصبة بالنفس", Evidence::Residuaries));
    }
}

}  // namespace nasibar
