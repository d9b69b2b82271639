// The sons and the son's sons: residuaries, alone or with their female counterpart.
#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

void sonSection(CaseState& state, const CaseInput& input) {
    constexpr auto N = K::Son;
    state.heir(N).denominator = CaseValue::integer(1);
    if (!anyPresent(input, {K::Husband, K::Wife, K::Father, K::Mother, K::Daughter, K::Grandfather,
                            K::PaternalGrandmother, K::MaternalGrandmother})) {
        makeSoleHeir(
            state, N,
            byCount(input, N,
                    {"يرث الابن كل التركة", "يرث الأبناء كل التركة وتقسم بالتساوي بينهم"}));
    } else if (input.isPresent(K::Daughter)) {
        state.heir(K::Daughter).verdict = byCount(input, K::Daughter, {"للبنت ", "للبنات"});
        makeResiduary(state, N,
                      groupSentence(input, N, K::Daughter,
                                    {"يرث الابن مع البنت تعصيباً للذكر مثل حظ الأنثيين",
                                     "يرث الابن مع البنات تعصيباً للذكر مثل حظ الأنثيين",
                                     "يرث الأبناء مع البنت تعصيباً للذكر مثل حظ الأنثيين",
                                     "يرث الأبناء مع البنات تعصيباً للذكر مثل حظ الأنثيين"}));
    } else {
        makeResiduary(
            state, N,
            byCount(input, N,
                    {"يرث الابن الباقي تعصيباً", "يرث الأبناء الباقي تعصيباً وتقسم بالتساوي بينهم"}));
    }
}

void sonsSonSection(CaseState& state, const CaseInput& input) {
    constexpr auto T = K::SonsSon;
    if (input.isPresent(K::Son)) {
        exclude(state, T,
                byCount(input, T, {"يحجب ابن الابن من الميراث", "يحجب  أبناء الابن من التركة"}));
    } else if (input.isPresent(K::SonsDaughter)) {
        state.heir(K::SonsDaughter).verdict =
            byCount(input, K::SonsDaughter, {"لبنت الابن ", "لبنات الابن"});
        makeResiduary(
            state, T,
            groupSentence(input, T, K::SonsDaughter,
                          {"يرث ابن الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث ابن الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث أبناء الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
                           "يرث أبناء الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين"}));
        state.sonsDaughtersWithSonsSon = true;
    } else if (!anyPresent(input,
                           {K::Father, K::Mother, K::Daughter, K::FullSister, K::PaternalSister,
                            K::MaternalSister, K::Grandfather, K::PaternalGrandmother,
                            K::MaternalBrother, K::MaternalGrandmother, K::Husband, K::Wife})) {
        makeSoleHeir(
            state, T,
            byCount(input, T,
                    {"يرث ابن الابن كل التركة", "يرث أبناء الابن كل التركة وتقسم بينهم بالتساوي"}));
    } else {
        makeResiduary(state, T,
                      byCount(input, T,
                              {"يرث ابن الابن باقي التركة تعصيباً",
                               "يرث أبناء الابن باقي التركة تعصيباً وتقسم بينهم بالتساوي"}));
    }
}

}  // namespace nasibar
