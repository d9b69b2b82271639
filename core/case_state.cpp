#include "core/case_state.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace nasibar {

double digitsValue(std::string_view digits) {
    if (digits.empty()) {
        return std::nan("");
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nan("");
        }
    }
    // Up to 15 digits the number is below 2^53, where a double holds every whole number exactly.
    if (digits.size() <= 15) {
        long long whole = 0;
        for (const char c : digits) {
            whole = whole * 10 + (c - '0');
        }
        return static_cast<double>(whole);
    }
    // Digits alone read the same in every locale; strtod rounds to nearest and gives HUGE_VAL
    // beyond the largest double.
    const std::string text(digits);
    return std::strtod(text.c_str(), nullptr);
}

double estateValue(std::string_view estate) {
    const double value = digitsValue(estate);
    return std::isfinite(value) ? value : 0.0;
}

double countValue(std::string_view count) {
    const double value = digitsValue(count);
    return std::isfinite(value) ? value : 0.0;
}

void resetCaseState(CaseState& state) {
    for (HeirResult& h : state.heirs) {
        h.share = CaseValue::integer(0);
        h.soleHeir = false;
        h.blocked = false;
        h.residuary = false;
        h.nothingLeft = false;
    }
    state.heir(HeirKind::Father).fixedAndResiduary = false;
    state.heir(HeirKind::Father).tookRemainder = false;
    state.heir(HeirKind::Grandfather).tookRemainder = false;

    state.hasDescendant = false;
    state.hasMaleDescendant = false;
    state.hasFemaleDescendant = false;
    state.hasSisters = false;
    state.hasBrothers = false;
    state.sistersPlural = false;
    state.brothersPlural = false;
    state.soleHeirCase = false;

    state.grandmothersShareThird = false;
    state.daughtersWithSon = false;
    state.sonsDaughtersWithSonsSon = false;
    state.fullSisterWithDaughters = false;
    state.fullSistersWithBrother = false;
    state.paternalSisterWithDaughters = false;
    state.paternalSistersWithBrother = false;
    state.maternalSiblingsShareThird = false;
    state.hasMaleResiduary = false;

    state.base = CaseValue::integer(0);
    state.remainder = CaseValue::integer(0);
}

void startCalculation(CaseState& state, const CaseInput& input) {
    for (const HeirKind kind : allHeirKinds) {
        if (!input.isPresent(kind)) {
            state.heir(kind).share = CaseValue::integer(0);
        }
    }
    state.heir(HeirKind::Grandfather).fixedAndResiduary = false;
    state.motherThirdOfRemainder = false;
    state.totalShares = CaseValue{};
}

}  // namespace nasibar
