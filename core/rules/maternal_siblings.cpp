// The maternal sisters and maternal brothers. Mixed, they share one third, carried by the maternal
// brothers' result. In the shared case of the Maliki and Shafiʿi schools the full siblings share
// that third with them (full_siblings.cpp).
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

namespace {

bool maternalSiblingsExcluded(const CaseState& state, const CaseInput& input) {
    return state.hasDescendant || anyPresent(input, {Father, Grandfather});
}

}  // namespace

void maternalSisterSection(CaseState& state, const CaseInput& input) {
    if (maternalSiblingsExcluded(state, input)) {
        // "تًحجب" with a tanween on the first letter is the sentence's own spelling.
        exclude(
            state, MaternalSister,
            byCount(input, MaternalSister,
                    {.one = "تًحجب الأخت لأم من الميراث", .several = "تحجب الأخوات لأم من التركة"}));
    } else if (input.isPresent(MaternalBrother)) {
        state.maternalSiblingsShareThird = true;
    } else if (input.isOne(MaternalSister)) {
        giveFraction(
            state, MaternalSister,
            {.verdict = "للأخت من أم السدس فرضاً", .withReturn = "للأخت من أم: السدس فرضاً ورداً"}, 1,
            6);
    } else if (state.sharedCase) {
        giveFraction(
            state, MaternalSister,
            {.verdict = "للأخوات من أم الثلث فرضاً يشاركهن فيه الأشقاء بالتساوي (المشتركة)"}, 1, 3);
    } else {
        giveFraction(
            state, MaternalSister,
            {.verdict = "للأخوات من أم الثلث فرضاً", .withReturn = "للأخوات من أم: الثلث فرضاً ورداً"},
            1, 3);
    }
}

void maternalBrotherSection(CaseState& state, const CaseInput& input) {
    if (maternalSiblingsExcluded(state, input)) {
        exclude(
            state, MaternalBrother,
            byCount(input, MaternalBrother,
                    {.one = "يحجب الأخ لأم من الميراث", .several = "يحجب الإخوة لأم من الميراث"}));
    } else if (input.isPresent(MaternalSister) && state.sharedCase) {
        giveFraction(
            state, MaternalBrother,
            {.verdict = "للإخوة والأخوات من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)"},
            1, 3);
        state.maternalSiblingsShareThird = true;
    } else if (input.isPresent(MaternalSister)) {
        giveFraction(state, MaternalBrother,
                     {.verdict = "للإخوة والأخوات من أم الثلث فرضاً للذكر مثل حظ الأنثى",
                      .withReturn = "للإخوة والأخوات من أم: الثلث فرضاً ورداً للذكر مثل حظ الأنثى"},
                     1, 3);
        state.maternalSiblingsShareThird = true;
    } else if (input.isOne(MaternalBrother)) {
        giveFraction(
            state, MaternalBrother,
            {.verdict = "للأخ من أم السدس فرضاً", .withReturn = "للأخ من أم: السدس فرضاً ورداً"}, 1,
            6);
    } else if (state.sharedCase) {
        giveFraction(state, MaternalBrother,
                     {.verdict = "للإخوة من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)"},
                     1, 3);
    } else {
        giveFraction(
            state, MaternalBrother,
            {.verdict = "للإخوة من أم الثلث فرضاً", .withReturn = "للإخوة من أم: الثلث فرضاً ورداً"},
            1, 3);
    }
}

}  // namespace nasibar
