// The spouses: the husband, or the wife or wives (one fraction shared among them).
#include "core/rules.h"

namespace nasibar {

namespace {

// The spouse is the only heir: none of the 19 check boxes is ticked.
bool spouseAlone(const CaseInput& input) {
    for (const auto& row : heirCatalogue) {
        if (row.controlKind == PresenceControl::CheckBox && input.isPresent(row.kind)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void husbandSection(CaseState& state, const CaseInput& input) {
    constexpr auto K = HeirKind::Husband;
    if (spouseAlone(input)) {
        makeSoleHeir(state, K, "للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين");
    } else if (!state.hasDescendant) {
        giveFraction(state, K, "للزوج: النصف فرضاً", 1, 2);
    } else {
        giveFraction(state, K, "للزوج: الربع فرضاً", 1, 4);
    }
}

void wifeSection(CaseState& state, const CaseInput& input) {
    constexpr auto K = HeirKind::Wife;
    if (spouseAlone(input)) {
        makeSoleHeir(state, K,
                     byCount(input, K,
                             {"للزوجة: الربع فرضاً وباقي التركة لبيت مال المسلمين",
                              "للزوجات: الربع فرضاً توزع بينهن بالتساوي وباقي التركة لبيت مال "
                              "المسلمين"}));
    } else if (!state.hasDescendant) {
        giveFraction(
            state, K,
            byCount(input, K, {"للزوجة: الربع فرضاً", "للزوجات: الربع فرضاً توزع بينهن بالتساوي"}), 1,
            4);
    } else {
        giveFraction(state, K, byCount(input, K, {"للزوجة: الثمن فرضاً", "للزوجات: الثمن فرضاً"}), 1,
                     8);
    }
}

}  // namespace nasibar
