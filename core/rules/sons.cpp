// The sons and the son's sons: residuaries, alone or with their female counterpart.
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

namespace {

// The son's daughters beside the son's son: her brother or her cousin makes her a residuary.
std::string_view withSonsSonReason(const CaseInput& input) {
    // Exactly one son's son takes the singular wording and any other count the plural; the ground
    // of inheritance is the same in both.
    return input.isOne(SonsSon) ? "عصبة بالغير مع ابن الابن" : "عصبة بالغير مع أبناء الابن";
}

}  // namespace

// Settles the sons' verdict by who stands beside them: nobody who shares with them, daughters, or
// other heirs only. The daughters' label is written here too, so their verdict depends on this
// section when a son is present.
void sonSection(CaseState& state, const CaseInput& input) {
    // A son's son is left out of this list on purpose: sonsSonSection excludes him beside a son,
    // so his presence must not stop the son from taking everything. Daughter has to stay in it, or
    // the branch for sons with daughters would be skipped.
    if (!anyPresent(input, {Husband, Wife, Father, Mother, Daughter, Grandfather,
                            PaternalGrandmother, MaternalGrandmother})) {
        makeSoleHeir(state, Son,
                     byCount(input, Son,
                             {.one = "يرث الابن كل التركة",
                              .several = "يرث الأبناء كل التركة وتقسم بالتساوي بينهم"}),
                     {.because = "عصبة بالنفس، ولا وارث معه", .evidence = Evidence::Residuaries});
    } else if (input.isPresent(Daughter)) {
        // Only a short label for the daughters; the sentence that covers both classes goes to the
        // son below.
        state.heir(Daughter).verdict =
            byCount(input, Daughter, {.one = "للبنت", .several = "للبنات"});
        // The wording follows both counts: two sons with one daughter take severalWithOne, and the
        // remainder then falls into five parts, two for each son and one for her.
        makeResiduary(
            state, Son,
            groupSentence(
                input, Son, Daughter,
                {.oneWithOne = "يرث الابن مع البنت تعصيباً للذكر مثل حظ الأنثيين",
                 .oneWithSeveral = "يرث الابن مع البنات تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithOne = "يرث الأبناء مع البنت تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithSeveral = "يرث الأبناء مع البنات تعصيباً للذكر مثل حظ الأنثيين"}),
            {.because = "عصبة بالنفس، ويعصِّب أخواته", .evidence = Evidence::ChildrenTogether});
    } else {
        // Beside a husband, for example, whose share is 1/4 once hasDescendant is set, the sons
        // have 3/4 left to divide.
        makeResiduary(state, Son,
                      byCount(input, Son,
                              {.one = "يرث الابن الباقي تعصيباً",
                               .several = "يرث الأبناء الباقي تعصيباً وتقسم بالتساوي بينهم"}),
                      {.because = "عصبة بالنفس", .evidence = Evidence::Residuaries});
    }
}

void sonsSonSection(CaseState& state, const CaseInput& input) {
    // This test comes first because the branches below take for granted that there is no son; the
    // sole-heir list does not name him.
    if (input.isPresent(Son)) {
        exclude(
            state, SonsSon, {Son},
            byCount(input, SonsSon,
                    {.one = "يحجب ابن الابن من الميراث", .several = "يحجب أبناء الابن من التركة"}));
    } else if (input.isPresent(SonsDaughter)) {
        // Son's daughters must be caught before the sole-heir test, whose list does not name them
        // either.
        state.heir(SonsDaughter).verdict =
            byCount(input, SonsDaughter, {.one = "لبنت الابن", .several = "لبنات الابن"});
        makeResiduary(
            state, SonsSon,
            groupSentence(
                input, SonsSon, SonsDaughter,
                {.oneWithOne = "يرث ابن الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
                 .oneWithSeveral = "يرث ابن الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithOne = "يرث أبناء الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
                 .severalWithSeveral =
                     "يرث أبناء الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين"}),
            {.because = "عصبة بالنفس، ويعصِّب بنات الابن", .evidence = Evidence::ChildrenTogether});
        // The reason passed above is the son's son's own; she inherits through him, so hers is
        // recorded separately.
        explain(state, SonsDaughter,
                {.because = withSonsSonReason(input), .evidence = Evidence::ChildrenTogether});
        // Set in this branch alone: when a son excludes the son's sons, the flag is left untouched
        // even if son's daughters are present.
        state.sonsDaughtersWithSonsSon = true;
    } else if (!anyPresent(input, {Father, Mother, Daughter, FullSister, PaternalSister,
                                   MaternalSister, Grandfather, PaternalGrandmother,
                                   MaternalBrother, MaternalGrandmother, Husband, Wife})) {
        makeSoleHeir(state, SonsSon,
                     byCount(input, SonsSon,
                             {.one = "يرث ابن الابن كل التركة",
                              .several = "يرث أبناء الابن كل التركة وتقسم بينهم بالتساوي"}),
                     {.because = "عصبة بالنفس، ولا وارث معه", .evidence = Evidence::Residuaries});
    } else {
        // Beside a wife, for example, whose share is 1/8 once hasDescendant is set, 7/8 remains.
        makeResiduary(state, SonsSon,
                      byCount(input, SonsSon,
                              {.one = "يرث ابن الابن باقي التركة تعصيباً",
                               .several = "يرث أبناء الابن باقي التركة تعصيباً وتقسم بينهم "
                                          "بالتساوي"}),
                      {.because = "عصبة بالنفس", .evidence = Evidence::Residuaries});
    }
}

}  // namespace nasibar
