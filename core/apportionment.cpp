#include "core/apportionment.h"

#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/checks.h"
#include "report/number_format.h"

namespace nasibar {

using K = HeirKind;

namespace {

CaseValue one() {
    return CaseValue::integer(1);
}

// The order in which the base is built and the shares are added up: the spouses first, then the
// order of the catalogue.
constexpr std::array<HeirKind, heirKindCount> spousesFirst = [] {
    std::array<HeirKind, heirKindCount> order{HeirKind::Husband, HeirKind::Wife};
    std::size_t next = 2;
    for (const HeirKind kind : allHeirKinds) {
        if (kind != HeirKind::Husband && kind != HeirKind::Wife) {
            order[next++] = kind;
        }
    }
    return order;
}();

// The same order without the full siblings.
constexpr auto spousesFirstButFullSiblings = [] {
    std::array<HeirKind, heirKindCount - 2> order{};
    std::size_t next = 0;
    for (const HeirKind kind : spousesFirst) {
        if (kind != HeirKind::FullSister && kind != HeirKind::FullBrother) {
            order[next++] = kind;
        }
    }
    return order;
}();

// The double sum of the shares of the classes of `order`, added one after the other in that order:
// whatever the kind of a share, adding it to a double widens it exactly first. The order is known
// when compiling, so the additions are written out one by one.
template <const auto& order, std::size_t... I>
double sumInOrder(const CaseState& state, std::index_sequence<I...>) {
    double sum = 0.0;
    ((sum += state.heirs.items[index(order[I])].share.toDouble()), ...);
    return sum;
}

template <const auto& order>
CaseValue sumOfShares(const CaseState& state) {
    return CaseValue::real(sumInOrder<order>(state, std::make_index_sequence<std::size(order)>{}));
}

// The classes whose soleHeir flag is looked at, in this order; the first one that holds wins.
constexpr std::array<HeirKind, 17> soleHeirOrder{
    K::Husband,
    K::Wife,
    K::Father,
    K::Mother,
    K::Daughter,
    K::SonsDaughter,
    K::PaternalSister,
    K::Grandfather,
    K::PaternalGrandmother,
    K::Son,
    K::SonsSon,
    K::PaternalBrother,
    K::FullBrother,
    K::FullBrothersSon,
    K::PaternalBrothersSon,
    K::PaternalUncle,
    K::PaternalUnclesSon,
};

// The male classes that can take the remainder.
constexpr std::array<HeirKind, 10> maleResiduaries{
    K::Father,
    K::Grandfather,
    K::Son,
    K::SonsSon,
    K::PaternalBrother,
    K::FullBrother,
    K::FullBrothersSon,
    K::PaternalBrothersSon,
    K::PaternalUncle,
    K::PaternalUnclesSon,
};

// The classes of the least common multiple of the base, in their order (the spouses first, then the
// order of the catalogue), and when a present one takes part: unless it is excluded (the rows that
// say so) and unless its group flag is set (the rows that name one).
struct BaseRow {
    HeirKind kind;
    bool unlessExcluded;
    bool CaseState::*unlessGroup;  // or none
};
constexpr std::array<BaseRow, heirKindCount> baseRows{{
    {K::Husband, false, nullptr},
    {K::Wife, false, nullptr},
    {K::Father, false, nullptr},
    {K::Mother, false, nullptr},
    {K::Daughter, false, &CaseState::daughtersWithSon},
    {K::SonsDaughter, true, &CaseState::sonsDaughtersWithSonsSon},
    {K::FullSister, true, &CaseState::fullSisterWithDaughters},
    {K::PaternalSister, true, &CaseState::paternalSisterWithDaughters},
    {K::MaternalSister, true, &CaseState::maternalSiblingsShareThird},
    {K::Grandfather, true, nullptr},
    {K::PaternalGrandmother, true, nullptr},
    {K::Son, false, &CaseState::daughtersWithSon},
    {K::SonsSon, true, &CaseState::sonsDaughtersWithSonsSon},
    {K::PaternalBrother, true, nullptr},
    {K::FullBrother, true, nullptr},
    {K::MaternalBrother, true, nullptr},
    {K::MaternalGrandmother, true, &CaseState::grandmothersShareThird},
    {K::FullBrothersSon, true, nullptr},
    {K::PaternalBrothersSon, true, nullptr},
    {K::PaternalUncle, true, nullptr},
    {K::PaternalUnclesSon, true, nullptr},
}};
static_assert(
    [] {
        for (std::size_t i = 0; i < heirKindCount; ++i) {
            if (baseRows[i].kind != spousesFirst[i]) {
                return false;
            }
        }
        return true;
    }(),
    "the rows of the base follow the spouses-first order");

// Whether the class of the row takes part in the least common multiple of the base.
bool takesPartInBase(const BaseRow& row, const CaseState& state, const CaseInput& input) {
    const bool present = input.isPresent(row.kind);
    const bool excluded = row.unlessExcluded && state.heir(row.kind).blocked;
    const bool grouped = row.unlessGroup != nullptr && state.*row.unlessGroup;
    return present & !excluded & !grouped;
}

}  // namespace

void asll(CaseState& state, const CaseValue& x, const CaseValue& y) {
    // Whatever x is, x Mod 1 is 0: the first test holds without working it out.
    if (y.toDouble() == 1.0 || modulo(x, y).isZero()) {
        state.gcdResult = y;
    } else if (x.toDouble() == 1.0 || modulo(y, x).isZero()) {  // y Mod 1 is 0 likewise
        state.gcdResult = x;
    } else if (y > x) {
        const CaseValue r = modulo(y, x);
        asll(state, x, r);
    } else {
        const CaseValue r = modulo(x, y);
        asll(state, y, r);
    }
}

bool computeBase(CaseState& state, const CaseInput& input) {
    state.base = one();
    const bool soleHeirFound = anyKind<soleHeirOrder>([&](HeirKind kind) {
        HeirResult& h = state.heir(kind);
        if (!h.soleHeir) {
            return false;
        }
        state.base = h.denominator;
        switch (kind) {
            case K::Husband:
            case K::Wife:
            case K::Father:
            case K::Mother:
            case K::Grandfather:
            case K::PaternalGrandmother:
                h.share = one();
                break;
            default:
                break;
        }
        return true;
    });
    if (soleHeirFound) {
        return false;
    }
    // The classes that take part, in their order, gathered without a branch on each class.
    std::array<HeirKind, heirKindCount> takingPart{};
    std::size_t count = 0;
    forEachKind<baseRows>([&](const BaseRow& row) {
        takingPart[count] = row.kind;
        count += takesPartInBase(row, state, input) ? 1 : 0;
    });
    for (std::size_t i = 0; i < count; ++i) {
        const HeirKind kind = takingPart[i];
        const CaseValue denominator = state.heir(kind).denominator;
        // A class without a denominator cannot enter the least common multiple; the rules give
        // every class that takes part one, so this only guards against a division by zero.
        if (rounded(denominator).isZero() || rounded(state.base).isZero()) {
            continue;
        }
        asll(state, state.base, denominator);
        if (state.gcdResult.isZero()) {
            continue;
        }
        state.base = quotient(state.base * denominator, state.gcdResult);
    }
    return true;
}

void convertToShares(CaseState& state, const CaseInput& input) {
    const CaseValue base = state.base;
    auto times = [&](HeirKind kind) { state.heir(kind).share = state.heir(kind).share * base; };
    auto roundedTimes = [&](HeirKind kind) {
        state.heir(kind).share = rounded(state.heir(kind).share * base);
    };

    // Converted only when the condition holds; the product is picked rather than branched to.
    auto timesWhen = [&](HeirKind kind, bool when) {
        CaseValue& share = state.heir(kind).share;
        const CaseValue choices[2] = {share, share * base};
        share = choices[when ? 1 : 0];
    };

    times(K::Husband);
    times(K::Wife);
    timesWhen(K::Father, input.isPresent(K::Father) && !state.heir(K::Father).residuary);
    roundedTimes(K::Mother);
    roundedTimes(K::Daughter);
    timesWhen(K::Grandfather,
              input.isPresent(K::Grandfather) && !state.heir(K::Grandfather).residuary);
    times(K::PaternalSister);
    times(K::MaternalSister);
    times(K::SonsDaughter);
    times(K::PaternalGrandmother);
    times(K::SonsSon);
    times(K::PaternalBrother);
    roundedTimes(K::MaternalBrother);
    times(K::MaternalGrandmother);
    times(K::FullBrothersSon);
    times(K::PaternalBrothersSon);
    times(K::PaternalUncle);
    times(K::PaternalUnclesSon);
    // The son takes only the remainder.

    state.sumWithoutFullSiblings = sumOfShares<spousesFirstButFullSiblings>(state);

    if (input.isPresent(K::FullSister) && input.isPresent(K::FullBrother) &&
        (input.isPresent(K::MaternalSister) || input.isPresent(K::MaternalBrother))) {
        checkFullSiblings(state, input);
    } else {
        roundedTimes(K::FullSister);
        times(K::FullBrother);
    }
}

void countShares(CaseState& state) {
    state.totalShares = rounded(sumOfShares<spousesFirst>(state));
}

void checkFullSiblings(CaseState& state, const CaseInput& input) {
    if (state.base.toDouble() != state.sumWithoutFullSiblings.toDouble()) {
        return;
    }
    HeirResult& sister = state.heir(K::FullSister);
    HeirResult& brother = state.heir(K::FullBrother);
    sister.share = CaseValue::integer(0);
    brother.share = CaseValue::integer(0);
    sister.verdict = input.isOne(K::FullSister)
                         ? "لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة"
                         : "لا شيء للأخوات الشقيقات";
    sister.nothingLeft = true;
    brother.verdict = input.isOne(K::FullBrother)
                          ? "لا شيء للأخ الشقيق لاستغراق أصحاب الفروض التركة"
                          : "لا شيء للإخوة الأشقاء";
    brother.nothingLeft = true;
}

void splitTwoToOne(CaseState& state, HeirKind female, HeirKind male, std::string_view femaleCount,
                   std::string_view maleCount) {
    const CaseValue f = CaseValue::real(countValue(femaleCount));
    const CaseValue m = CaseValue::real(countValue(maleCount));
    // The checks make both counts at least 1, so the divisor is at least 3.
    const CaseValue unit = quotient(state.remainder, m + m + f);
    state.heir(male).share = unit * CaseValue::integer(2) * m;
    state.heir(female).share = f * unit;
}

void settleResidue(CaseState& state, const CaseInput& input) {
    const CaseValue base = state.base;
    const CaseValue total = state.totalShares;
    const bool belowBase = total < base;
    auto residuary = [&](HeirKind kind) { return state.heir(kind).residuary; };

    // 1. The son's remainder.
    if (residuary(K::Son)) {
        state.heir(K::Son).share = base - total;
    }

    // 2. Lone residuaries, or nothing left for them.
    if (belowBase) {
        for (const HeirKind kind : {K::Grandfather, K::Father}) {
            HeirResult& h = state.heir(kind);
            if (h.residuary) {
                h.share = base - total;
            }
            h.share = rounded(h.share);
        }
        for (const HeirKind kind : {K::FullBrothersSon, K::PaternalBrothersSon, K::PaternalBrother,
                                    K::PaternalUncle, K::PaternalUnclesSon}) {
            if (residuary(kind)) {
                state.heir(kind).share = base - total;
            }
        }
    } else {
        struct NothingLeft {
            HeirKind kind;
            std::string_view verdict;
        };
        static constexpr NothingLeft nothingLeft[] = {
            {K::PaternalBrother, "لا شيء للأخ من أب لاستغراق الفروض التركة"},
            {K::FullBrothersSon, "لا شيء لابن الأخ الشقيق لاستغراق الفروض التركة"},
            {K::PaternalBrothersSon, "لا شيء لابن الأخ لأب لاستغراق الفروض التركة"},
            {K::SonsSon, "لا شيء لابن الابن لاستغراق الفروض التركة"},
            {K::FullBrother, "لا شيء للأخ الشقيق لاستغراق الفروض التركة"},
            {K::PaternalUncle, "لا شيء للعم لاستغراق الفروض التركة"},
            {K::PaternalUnclesSon, "لا شيء لابن العم لاستغراق الفروض التركة"},
        };
        for (const auto& row : nothingLeft) {
            if (residuary(row.kind)) {
                state.heir(row.kind).verdict = row.verdict;
                state.heir(row.kind).nothingLeft = true;
            }
        }
    }

    // 3. A paternal sister beside daughters takes the residue.
    if (state.paternalSisterWithDaughters && belowBase) {
        state.heir(K::PaternalSister).share = base - total;
    }

    // 4. The remainder, when a male class that can take it is present.
    if (anyKind<maleResiduaries>([&](HeirKind kind) { return input.isPresent(kind); })) {
        state.hasMaleResiduary = true;
    }
    if (state.hasMaleResiduary && belowBase) {
        state.remainder = base - total;
    }

    // 5. A sixth and the residue; a full sister beside daughters.
    if (belowBase) {
        for (const HeirKind kind : {K::Father, K::Grandfather}) {
            HeirResult& h = state.heir(kind);
            if (h.fixedAndResiduary) {
                h.share = (base + h.share) - total;
                h.tookRemainder = true;
            }
        }
        if (state.fullSisterWithDaughters) {
            state.heir(K::FullSister).share = base - total;
        }
    }

    // 6. A spouse with both parents: the mother takes a third of what the spouse leaves.
    if (state.motherThirdOfRemainder) {
        if (input.isPresent(K::Husband)) {
            state.base = CaseValue::integer(6);
            state.heir(K::Husband).share = CaseValue::integer(3);
        }
        if (input.isPresent(K::Wife)) {
            state.base = CaseValue::integer(4);
        }
        state.heir(K::Mother).share = CaseValue::integer(1);
        state.heir(K::Father).share = CaseValue::integer(2);
    }

    // 7. The 2:1 splits of the remainder.
    struct Group {
        bool CaseState::*flag;
        HeirKind female;
        HeirKind male;
    };
    static constexpr Group groups[] = {
        {&CaseState::daughtersWithSon, K::Daughter, K::Son},
        {&CaseState::fullSistersWithBrother, K::FullSister, K::FullBrother},
        {&CaseState::paternalSistersWithBrother, K::PaternalSister, K::PaternalBrother},
        {&CaseState::sonsDaughtersWithSonsSon, K::SonsDaughter, K::SonsSon},
    };
    for (const Group& g : groups) {
        if (state.*g.flag) {
            splitTwoToOne(state, g.female, g.male, input.count[g.female], input.count[g.male]);
        }
    }

    // 8. Recount.
    countShares(state);
}

void announceAwl(CaseState& state, const CaseInput& input, ResultsView& view) {
    if (!state.soleHeirCase && state.totalShares > state.base) {
        // The notice and the total after it, written in place.
        constexpr std::string_view increasedTo = " وعالت إلى  ";
        const NumberFormat format;
        char notice[increasedTo.size() + maxDigitsText + 8];
        std::memcpy(notice, increasedTo.data(), increasedTo.size());
        char* const end = writeNumberText(notice + increasedTo.size(), state.totalShares, format);
        view.setAwlBox({notice, static_cast<std::size_t>(end - notice)});
        view.showAwlLabels();
    }
    if (state.totalShares < state.base) {
        struct LoneResiduary {
            HeirKind sister;
            HeirKind brother;
        };
        static constexpr LoneResiduary lone[] = {
            {K::SonsDaughter, K::SonsSon},
            {K::PaternalSister, K::PaternalBrother},
            {K::FullSister, K::FullBrother},
        };
        for (const auto& row : lone) {
            if (!input.isPresent(row.sister) && state.heir(row.brother).residuary) {
                state.heir(row.brother).share = state.remainder;
            }
        }
    }
}

}  // namespace nasibar
