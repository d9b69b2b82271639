// The spouses: the husband, or the wife or wives (one fraction shared among them). The surplus
// never returns to a spouse: a spouse with no other heir keeps the spouse's share, and the rest
// goes to the public treasury.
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
        giveFraction(state, Husband,
                     {.verdict = "للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين"}, 1, 2);
    } else if (!state.hasDescendant) {
        giveFraction(state, Husband, {.verdict = "للزوج: النصف فرضاً"}, 1, 2);
    } else {
        giveFraction(state, Husband, {.verdict = "للزوج: الربع فرضاً"}, 1, 4);
    }
}

void wifeSection(CaseState& state, const CaseInput& input) {
    if (spouseAlone(input)) {
        giveFraction(
            state, Wife,
            {.verdict = byCount(input, Wife,
                                {.one = "للزوجة: الربع فرضاً وباقي التركة لبيت مال المسلمين",
                                 .several = "للزوجات: الربع فرضاً توزع بينهن بالتساوي "
                                            "وباقي التركة لبيت مال المسلمين"})},
            1, 4);
    } else if (!state.hasDescendant) {
        giveFraction(state, Wife,
                     {.verdict = byCount(input, Wife,
                                         {.one = "للزوجة: الربع فرضاً",
                                          .several = "للزوجات: الربع فرضاً توزع بينهن بالتساوي"})},
                     1, 4);
    } else {
        giveFraction(
            state, Wife,
            {.verdict = byCount(input, Wife,
                                {.one = "للزوجة: الثمن فرضاً", .several = "للزوجات: الثمن فرضاً"})},
            1, 8);
    }
}

}  // namespace nasibar
