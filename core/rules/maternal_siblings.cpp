// The maternal sisters and maternal brothers. Mixed, they share one third, carried by the maternal
// brothers' result.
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
        giveFraction(state, MaternalSister, "للأخت من أم السدس فرضاً", 1, 6);
    } else {
        giveFraction(state, MaternalSister, "للأخوات من أم الثلث فرضاً", 1, 3);
    }
}

void maternalBrotherSection(CaseState& state, const CaseInput& input) {
    if (maternalSiblingsExcluded(state, input)) {
        exclude(
            state, MaternalBrother,
            byCount(input, MaternalBrother,
                    {.one = "يحجب الأخ لأم من الميراث", .several = "يحجب الإخوة لأم من الميراث"}));
    } else if (input.isPresent(MaternalSister)) {
        giveFraction(state, MaternalBrother, "للإخوة والأخوات من أم الثلث فرضاً للذكر مثل حظ الأنثى",
                     1, 3);
        state.maternalSiblingsShareThird = true;
    } else if (input.isOne(MaternalBrother)) {
        giveFraction(state, MaternalBrother, "للأخ من أم السدس فرضاً", 1, 6);
    } else {
        giveFraction(state, MaternalBrother, "للإخوة من أم الثلث فرضاً", 1, 3);
    }
}

}  // namespace nasibar
