// The spouses: the husband, or the wife or wives (one fraction shared among them).
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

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
    if (spouseAlone(input)) {
        makeSoleHeir(state, Husband, "للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين");
    } else if (!state.hasDescendant) {
        giveFraction(state, Husband, "للزوج: النصف فرضاً", 1, 2);
    } else {
        giveFraction(state, Husband, "للزوج: الربع فرضاً", 1, 4);
    }
}

void wifeSection(CaseState& state, const CaseInput& input) {
    if (spouseAlone(input)) {
        makeSoleHeir(state, Wife,
                     byCount(input, Wife,
                             {.one = "للزوجة: الربع فرضاً وباقي التركة لبيت مال المسلمين",
                              .several = "للزوجات: الربع فرضاً توزع بينهن بالتساوي وباقي التركة "
                                         "لبيت مال المسلمين"}));
    } else if (!state.hasDescendant) {
        giveFraction(state, Wife,
                     byCount(input, Wife,
                             {.one = "للزوجة: الربع فرضاً",
                              .several = "للزوجات: الربع فرضاً توزع بينهن بالتساوي"}),
                     1, 4);
    } else {
        giveFraction(
            state, Wife,
            byCount(input, Wife, {.one = "للزوجة: الثمن فرضاً", .several = "للزوجات: الثمن فرضاً"}),
            1, 8);
    }
}

}  // namespace nasibar
