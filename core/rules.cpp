#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

bool anyPresent(const CaseInput& input, std::initializer_list<HeirKind> kinds) {
    for (const HeirKind kind : kinds) {
        if (input.isPresent(kind)) {
            return true;
        }
    }
    return false;
}

bool noOtherClassPresent(const CaseInput& input, HeirKind self) {
    for (const HeirKind kind : allHeirKinds) {
        if (kind != self && input.isPresent(kind)) {
            return false;
        }
    }
    return true;
}

void deriveCaseFlags(CaseState& state, const CaseInput& input) {
    const auto on = [&](HeirKind kind) { return input.isPresent(kind); };
    const auto plural = [&](HeirKind kind) { return on(kind) && !input.isOne(kind); };

    if (anyPresent(input, {Daughter, SonsDaughter, Son, SonsSon})) {
        state.hasDescendant = true;
    }
    if (anyPresent(input, {Son, SonsSon})) {
        state.hasMaleDescendant = true;
    }
    if (anyPresent(input, {Daughter, SonsDaughter})) {
        state.hasFemaleDescendant = true;
    }
    if (anyPresent(input, {FullSister, PaternalSister, MaternalSister})) {
        state.hasSisters = true;
    }
    if (anyPresent(input, {PaternalBrother, FullBrother, MaternalBrother})) {
        state.hasBrothers = true;
    }
    if (state.hasSisters && state.hasBrothers) {
        state.sistersPlural = true;
        state.brothersPlural = true;
    }

    // Two or more siblings, found through the brothers ...
    if (plural(MaternalBrother) ||
        (on(MaternalBrother) && anyPresent(input, {PaternalBrother, FullBrother})) ||
        plural(PaternalBrother) ||
        (on(PaternalBrother) && anyPresent(input, {FullBrother, MaternalBrother})) ||
        plural(FullBrother) ||
        (on(FullBrother) && anyPresent(input, {PaternalBrother, MaternalBrother}))) {
        state.brothersPlural = true;
    }
    // ... and through the sisters.
    if (plural(FullSister) ||
        (on(FullSister) && anyPresent(input, {PaternalSister, MaternalSister})) ||
        plural(PaternalSister) ||
        (on(PaternalSister) && anyPresent(input, {FullSister, MaternalSister})) ||
        plural(MaternalSister) ||
        (on(MaternalSister) && anyPresent(input, {FullSister, PaternalSister}))) {
        state.sistersPlural = true;
    }
}

const std::array<RuleStep, heirKindCount> ruleSectionOrder{{
    {Husband, husbandSection},
    {Wife, wifeSection},
    {Father, fatherSection},
    {Grandfather, grandfatherSection},
    {Mother, motherSection},
    {Daughter, daughterSection},
    {FullSister, fullSisterSection},
    {FullBrother, fullBrotherSection},
    {Son, sonSection},
    {FullBrothersSon, fullBrothersSonSection},
    {PaternalBrother, paternalBrotherSection},
    {PaternalBrothersSon, paternalBrothersSonSection},
    {PaternalUncle, paternalUncleSection},
    {PaternalUnclesSon, paternalUnclesSonSection},
    {SonsDaughter, sonsDaughterSection},
    {SonsSon, sonsSonSection},
    {PaternalSister, paternalSisterSection},
    {MaternalSister, maternalSisterSection},
    {MaternalBrother, maternalBrotherSection},
    {PaternalGrandmother, paternalGrandmotherSection},
    {MaternalGrandmother, maternalGrandmotherSection},
}};

void runRuleSections(CaseState& state, const CaseInput& input) {
    for (const RuleStep& step : ruleSectionOrder) {
        if (input.isPresent(step.kind)) {
            step.section(state, input);
        }
    }
}

}  // namespace nasibar
