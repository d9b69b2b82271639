// The maternal sisters and maternal brothers. Mixed, they share one third, carried by the maternal
// brothers' result.
#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

namespace {

bool maternalSiblingsExcluded(const CaseState& state, const CaseInput& input) {
    return state.hasDescendant || anyPresent(input, {K::Father, K::Grandfather});
}

}  // namespace

void maternalSisterSection(CaseState& state, const CaseInput& input) {
    constexpr auto X = K::MaternalSister;
    if (maternalSiblingsExcluded(state, input)) {
        exclude(state, X,
                byCount(input, X, {"تًحجب الأخت لأم من الميراث", "تحجب الأخوات لأم من التركة"}));
    } else if (input.isPresent(K::MaternalBrother)) {
        state.maternalSiblingsShareThird = true;
    } else if (input.isOne(X)) {
        giveFraction(state, X, "للأخت من أم السدس فرضاً", 1, 6);
    } else {
        giveFraction(state, X, "للأخوات من أم الثلث فرضاً", 1, 3);
    }
}

void maternalBrotherSection(CaseState& state, const CaseInput& input) {
    constexpr auto Y = K::MaternalBrother;
    if (maternalSiblingsExcluded(state, input)) {
        exclude(state, Y,
                byCount(input, Y, {"يحجب الأخ لأم من الميراث", "يحجب الإخوة لأم من الميراث"}));
    } else if (input.isPresent(K::MaternalSister)) {
        giveFraction(state, Y, "للإخوة والأخوات من أم الثلث فرضاً للذكر مثل حظ الأنثى", 1, 3);
        state.maternalSiblingsShareThird = true;
    } else if (input.isOne(Y)) {
        giveFraction(state, Y, "للأخ من أم السدس فرضاً", 1, 6);
    } else {
        giveFraction(state, Y, "للإخوة من أم الثلث فرضاً", 1, 3);
    }
}

}  // namespace nasibar
