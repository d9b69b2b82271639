#include "core/rules.h"

namespace nasibar {

using K = HeirKind;

void deriveCaseFlags(CaseState& state, const CaseInput& input) {
    auto on = [&](HeirKind kind) { return input.isPresent(kind); };
    auto plural = [&](HeirKind kind) { return on(kind) && !input.isOne(kind); };

    if (anyPresent(input, {K::Daughter, K::SonsDaughter, K::Son, K::SonsSon})) {
        state.hasDescendant = true;
    }
    if (anyPresent(input, {K::Son, K::SonsSon})) {
        state.hasMaleDescendant = true;
    }
    if (anyPresent(input, {K::Daughter, K::SonsDaughter})) {
        state.hasFemaleDescendant = true;
    }
    if (anyPresent(input, {K::FullSister, K::PaternalSister, K::MaternalSister})) {
        state.hasSisters = true;
    }
    if (anyPresent(input, {K::PaternalBrother, K::FullBrother, K::MaternalBrother})) {
        state.hasBrothers = true;
    }
    if (state.hasSisters && state.hasBrothers) {
        state.sistersPlural = true;
        state.brothersPlural = true;
    }

    // Two or more siblings, found through the brothers ...
    if (plural(K::MaternalBrother) ||
        (on(K::MaternalBrother) && anyPresent(input, {K::PaternalBrother, K::FullBrother})) ||
        plural(K::PaternalBrother) ||
        (on(K::PaternalBrother) && anyPresent(input, {K::FullBrother, K::MaternalBrother})) ||
        plural(K::FullBrother) ||
        (on(K::FullBrother) && anyPresent(input, {K::PaternalBrother, K::MaternalBrother}))) {
        state.brothersPlural = true;
    }
    // ... and through the sisters.
    if (plural(K::FullSister) ||
        (on(K::FullSister) && anyPresent(input, {K::PaternalSister, K::MaternalSister})) ||
        plural(K::PaternalSister) ||
        (on(K::PaternalSister) && anyPresent(input, {K::FullSister, K::MaternalSister})) ||
        plural(K::MaternalSister) ||
        (on(K::MaternalSister) && anyPresent(input, {K::FullSister, K::PaternalSister}))) {
        state.sistersPlural = true;
    }
}

const std::array<RuleStep, heirKindCount> ruleSectionOrder{{
    {K::Husband, husbandSection},
    {K::Wife, wifeSection},
    {K::Father, fatherSection},
    {K::Grandfather, grandfatherSection},
    {K::Mother, motherSection},
    {K::Daughter, daughterSection},
    {K::FullSister, fullSisterSection},
    {K::FullBrother, fullBrotherSection},
    {K::Son, sonSection},
    {K::FullBrothersSon, fullBrothersSonSection},
    {K::PaternalBrother, paternalBrotherSection},
    {K::PaternalBrothersSon, paternalBrothersSonSection},
    {K::PaternalUncle, paternalUncleSection},
    {K::PaternalUnclesSon, paternalUnclesSonSection},
    {K::SonsDaughter, sonsDaughterSection},
    {K::SonsSon, sonsSonSection},
    {K::PaternalSister, paternalSisterSection},
    {K::MaternalSister, maternalSisterSection},
    {K::MaternalBrother, maternalBrotherSection},
    {K::PaternalGrandmother, paternalGrandmotherSection},
    {K::MaternalGrandmother, maternalGrandmotherSection},
}};

void runRuleSections(CaseState& state, const CaseInput& input) {
    // The sections of the present classes, in their order, gathered without a branch on each.
    std::array<RuleSection, heirKindCount> present{};
    std::size_t count = 0;
    for (const RuleStep& step : ruleSectionOrder) {
        present[count] = step.section;
        count += input.isPresent(step.kind) ? 1 : 0;
    }
    for (std::size_t i = 0; i < count; ++i) {
        present[i](state, input);
    }
}

}  // namespace nasibar
