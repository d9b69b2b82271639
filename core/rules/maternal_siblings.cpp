// The maternal sisters and maternal brothers. Mixed, they share one third, carried by the maternal
// brothers' result. In the shared case of the Maliki and Shafiʿi schools the full siblings share
// that third with them (full_siblings.cpp).
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

namespace {

// The excluders present: any descendant, the father and the grandfather.
HeirSet maternalSiblingsExcluders(const CaseInput& input) {
    // An empty set lets the section go on to the shares; otherwise the same set is handed to
    // exclude as the heirs to blame. The mother and the other siblings are not in the list, so
    // they do not exclude a maternal sibling.
    return presentAmong(input, {Son, SonsSon, Daughter, SonsDaughter, Father, Grandfather});
}

// One reason for both sections, so that the brothers and sisters are explained alike in the shared
// case. Where a share is given, its fields are copied one by one, since the verdict there differs
// by section.
constexpr Why shared{.because = "الثلث يشاركهم فيه الأشقاء بالتساوي، فالأم واحدة (المشتركة)",
                     .evidence = Evidence::SharedCase,
                     .bySchool = true};

}  // namespace

// Precondition: a maternal sister is present. The section does not test this, and its last
// branches take "not one" to mean several.
void maternalSisterSection(CaseState& state, const CaseInput& input) {
    if (const HeirSet by = maternalSiblingsExcluders(input); !by.empty()) {
        exclude(
            state, MaternalSister, by,
            byCount(input, MaternalSister,
                    {.one = "تُحجب الأخت لأم من الميراث", .several = "تحجب الأخوات لأم من التركة"}));
    } else if (input.isPresent(MaternalBrother)) {
        // No fraction is written here, because the brothers' section writes the joint third once.
        // With one sister and one brother, a third on both results would add up to two thirds.
        state.maternalSiblingsShareThird = true;
        explain(state, MaternalSister,
                state.sharedCase
                    ? shared
                    : Why{.because = byCount(input, MaternalBrother,
                                             {.one = "الثلث تشترك فيه مع الأخ لأم بالتساوي",
                                              .several = "الثلث تشترك فيه مع الإخوة لأم "
                                                         "بالتساوي"}),
                          .evidence = Evidence::MaternalSiblings});
    } else if (input.isOne(MaternalSister)) {
        // A single sister gets the sixth whatever sharedCase says, since this test comes before
        // it.
        giveFraction(state, MaternalSister,
                     {.verdict = "للأخت من أم السدس فرضاً",
                      .withReturn = "للأخت من أم: السدس فرضاً ورداً",
                      .because = "السدس لانفرادها وعدم الفرع الوارث والأصل الوارث المذكر",
                      .evidence = Evidence::MaternalSiblings},
                     1, 6);
    } else if (state.sharedCase) {
        // The fraction is the same third as in the ordinary case below. The full siblings' part is
        // not taken off here; the shared case changes the verdict, the reason and the school mark,
        // and gives no withReturn sentence.
        giveFraction(state, MaternalSister,
                     {.verdict = "للأخوات من أم الثلث فرضاً يشاركهن فيه الأشقاء بالتساوي (المشتركة)",
                      .because = shared.because,
                      .evidence = shared.evidence,
                      .bySchool = true},
                     1, 3);
    } else {
        giveFraction(state, MaternalSister,
                     {.verdict = "للأخوات من أم الثلث فرضاً",
                      .withReturn = "للأخوات من أم: الثلث فرضاً ورداً",
                      .because = "الثلث لتعددهن، يقتسمنه بالتساوي",
                      .evidence = Evidence::MaternalSiblings},
                     1, 3);
    }
}

// Both branches with a sister come before the test for a single brother: one brother with one
// sister are already two, and carry a third together, not his sixth.
void maternalBrotherSection(CaseState& state, const CaseInput& input) {
    if (const HeirSet by = maternalSiblingsExcluders(input); !by.empty()) {
        exclude(
            state, MaternalBrother, by,
            byCount(input, MaternalBrother,
                    {.one = "يحجب الأخ لأم من الميراث", .several = "يحجب الإخوة لأم من الميراث"}));
    } else if (input.isPresent(MaternalSister) && state.sharedCase) {
        // Tested before the plain mixed case, which would also match and would lose the shared
        // wording.
        giveFraction(
            state, MaternalBrother,
            {.verdict = "للإخوة والأخوات من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)",
             .because = shared.because,
             .evidence = shared.evidence,
             .bySchool = true},
            1, 3);
        state.maternalSiblingsShareThird = true;
    } else if (input.isPresent(MaternalSister)) {
        // Males and females count alike here: one brother with two sisters makes three equal parts
        // of the third, a ninth for each person.
        giveFraction(state, MaternalBrother,
                     {.verdict = "للإخوة والأخوات من أم الثلث فرضاً للذكر مثل حظ الأنثى",
                      .withReturn = "للإخوة والأخوات من أم: الثلث فرضاً ورداً للذكر مثل حظ الأنثى",
                      .because = "الثلث لتعددهم، ذكرهم وأنثاهم فيه سواء",
                      .evidence = Evidence::MaternalSiblings},
                     1, 3);
        state.maternalSiblingsShareThird = true;
    } else if (input.isOne(MaternalBrother)) {
        // No maternal sister is present from here on, so the brothers' own number decides between
        // a sixth and a third.
        giveFraction(state, MaternalBrother,
                     {.verdict = "للأخ من أم السدس فرضاً",
                      .withReturn = "للأخ من أم: السدس فرضاً ورداً",
                      .because = "السدس لانفراده وعدم الفرع الوارث والأصل الوارث المذكر",
                      .evidence = Evidence::MaternalSiblings},
                     1, 6);
    } else if (state.sharedCase) {
        giveFraction(state, MaternalBrother,
                     {.verdict = "للإخوة من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)",
                      .because = shared.because,
                      .evidence = shared.evidence,
                      .bySchool = true},
                     1, 3);
    } else {
        // Two or more brothers: the third is for the class, so four brothers would have a twelfth
        // each.
        giveFraction(state, MaternalBrother,
                     {.verdict = "للإخوة من أم الثلث فرضاً",
                      .withReturn = "للإخوة من أم: الثلث فرضاً ورداً",
                      .because = "الثلث لتعددهم، يقتسمونه بالتساوي",
                      .evidence = Evidence::MaternalSiblings},
                     1, 3);
    }
}

}  // namespace nasibar
