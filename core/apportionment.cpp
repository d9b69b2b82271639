#include "core/apportionment.h"

#include <array>
#include <initializer_list>

#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

namespace {

CaseValue one() {
    return CaseValue::integer(1);
}

// The order in which the shares are added up: the spouses first, then the order of the catalogue.
constexpr std::array<HeirKind, heirKindCount> spousesFirst = [] {
    std::array<HeirKind, heirKindCount> order{Husband, Wife};
    std::size_t next = 2;
    for (const HeirKind kind : allHeirKinds) {
        if (kind != Husband && kind != Wife) {
            order[next++] = kind;
        }
    }
    return order;
}();

// The double sum of the shares, added one after the other in the spouses-first order
// (a share of any kind widens exactly to a double first); `skip` returns true for those left out.
template <typename Skip>
CaseValue sumOfShares(const CaseState& state, Skip skip) {
    double sum = 0.0;
    for (const HeirKind kind : spousesFirst) {
        if (!skip(kind)) {
            sum += state.heir(kind).share.toDouble();
        }
    }
    return CaseValue::real(sum);
}

// The classes whose soleHeir flag is looked at, in this order; the first one that holds wins.
constexpr std::array<HeirKind, 17> soleHeirOrder{
    Husband,
    Wife,
    Father,
    Mother,
    Daughter,
    SonsDaughter,
    PaternalSister,
    Grandfather,
    PaternalGrandmother,
    Son,
    SonsSon,
    PaternalBrother,
    FullBrother,
    FullBrothersSon,
    PaternalBrothersSon,
    PaternalUncle,
    PaternalUnclesSon,
};

// A class of the least common multiple of the base, in the order of the rows, and when a present
// one takes part: unless it is excluded (where the row says so) and unless its group flag is set
// (where the row names one).
struct BaseRow {
    HeirKind kind;
    bool unlessExcluded = false;
    bool CaseState::*unlessGroup = nullptr;
};

constexpr std::array<BaseRow, heirKindCount> baseRows{{
    {.kind = Husband},
    {.kind = Wife},
    {.kind = Father},
    {.kind = Mother},
    {.kind = Daughter, .unlessGroup = &CaseState::daughtersWithSon},
    {.kind = SonsDaughter,
     .unlessExcluded = true,
     .unlessGroup = &CaseState::sonsDaughtersWithSonsSon},
    {.kind = FullSister,
     .unlessExcluded = true,
     .unlessGroup = &CaseState::fullSisterWithDaughters},
    {.kind = PaternalSister,
     .unlessExcluded = true,
     .unlessGroup = &CaseState::paternalSisterWithDaughters},
    {.kind = MaternalSister,
     .unlessExcluded = true,
     .unlessGroup = &CaseState::maternalSiblingsShareThird},
    {.kind = Grandfather, .unlessExcluded = true},
    {.kind = PaternalGrandmother, .unlessExcluded = true},
    {.kind = Son, .unlessGroup = &CaseState::daughtersWithSon},
    {.kind = SonsSon, .unlessExcluded = true, .unlessGroup = &CaseState::sonsDaughtersWithSonsSon},
    {.kind = PaternalBrother, .unlessExcluded = true},
    {.kind = FullBrother, .unlessExcluded = true},
    {.kind = MaternalBrother, .unlessExcluded = true},
    {.kind = MaternalGrandmother,
     .unlessExcluded = true,
     .unlessGroup = &CaseState::grandmothersShareThird},
    {.kind = FullBrothersSon, .unlessExcluded = true},
    {.kind = PaternalBrothersSon, .unlessExcluded = true},
    {.kind = PaternalUncle, .unlessExcluded = true},
    {.kind = PaternalUnclesSon, .unlessExcluded = true},
}};

bool takesPartInBase(const BaseRow& row, const CaseState& state, const CaseInput& input) {
    if (!input.isPresent(row.kind)) {
        return false;
    }
    if (row.unlessExcluded && state.heir(row.kind).blocked) {
        return false;
    }
    return row.unlessGroup == nullptr || !(state.*row.unlessGroup);
}

}  // namespace

void asll(CaseState& state, const CaseValue& x, const CaseValue& y) {
    if (modulo(x, y).isZero()) {
        state.gcdResult = y;
    } else if (modulo(y, x).isZero()) {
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
    for (const HeirKind kind : soleHeirOrder) {
        HeirResult& h = state.heir(kind);
        if (!h.soleHeir) {
            continue;
        }
        state.base = h.denominator;
        if (kind == Husband || kind == Wife || kind == Father || kind == Mother ||
            kind == Grandfather || kind == PaternalGrandmother) {
            h.share = one();
        }
        return false;
    }
    for (const BaseRow& row : baseRows) {
        if (!takesPartInBase(row, state, input)) {
            continue;
        }
        const CaseValue denominator = state.heir(row.kind).denominator;
        // A class without a denominator cannot enter the least common multiple; the rules give
        // every class that takes part one, so this only guards against a division by zero (the
        // README's departures: no division by zero).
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
    const auto times = [&](HeirKind kind) {
        state.heir(kind).share = state.heir(kind).share * base;
    };
    const auto roundedTimes = [&](HeirKind kind) {
        state.heir(kind).share = rounded(state.heir(kind).share * base);
    };

    times(Husband);
    times(Wife);
    if (input.isPresent(Father) && !state.heir(Father).residuary) {
        times(Father);
    }
    roundedTimes(Mother);
    roundedTimes(Daughter);
    if (input.isPresent(Grandfather) && !state.heir(Grandfather).residuary) {
        times(Grandfather);
    }
    for (const HeirKind kind : {PaternalSister, MaternalSister, SonsDaughter, PaternalGrandmother,
                                SonsSon, PaternalBrother}) {
        times(kind);
    }
    roundedTimes(MaternalBrother);
    for (const HeirKind kind : {MaternalGrandmother, FullBrothersSon, PaternalBrothersSon,
                                PaternalUncle, PaternalUnclesSon}) {
        times(kind);
    }
    // The son takes only the remainder.

    state.sumWithoutFullSiblings =
        sumOfShares(state, [](HeirKind kind) { return kind == FullSister || kind == FullBrother; });

    if (input.isPresent(FullSister) && input.isPresent(FullBrother) &&
        anyPresent(input, {MaternalSister, MaternalBrother})) {
        checkFullSiblings(state, input);
    } else {
        roundedTimes(FullSister);
        times(FullBrother);
    }
}

void countShares(CaseState& state) {
    state.totalShares = rounded(sumOfShares(state, [](HeirKind) { return false; }));
}

void checkFullSiblings(CaseState& state, const CaseInput& input) {
    if (state.base.toDouble() != state.sumWithoutFullSiblings.toDouble()) {
        return;
    }
    HeirResult& sister = state.heir(FullSister);
    HeirResult& brother = state.heir(FullBrother);
    sister.share = CaseValue::integer(0);
    brother.share = CaseValue::integer(0);
    sister.verdict = input.isOne(FullSister) ? "لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة"
                                             : "لا شيء للأخوات الشقيقات";
    sister.nothingLeft = true;
    brother.verdict = input.isOne(FullBrother) ? "لا شيء للأخ الشقيق لاستغراق أصحاب الفروض التركة"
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

    // 1. The son's remainder.
    if (state.heir(Son).residuary) {
        state.heir(Son).share = base - total;
    }

    // 2. Lone residuaries, or nothing left for them.
    if (belowBase) {
        for (const HeirKind kind : {Grandfather, Father}) {
            HeirResult& h = state.heir(kind);
            if (h.residuary) {
                h.share = base - total;
            }
            h.share = rounded(h.share);
        }
        for (const HeirKind kind : {FullBrothersSon, PaternalBrothersSon, PaternalBrother,
                                    PaternalUncle, PaternalUnclesSon}) {
            if (state.heir(kind).residuary) {
                state.heir(kind).share = base - total;
            }
        }
    } else {
        struct NothingLeft {
            HeirKind kind;
            std::string_view verdict;
        };
        static constexpr NothingLeft nothingLeft[] = {
            {PaternalBrother, "لا شيء للأخ من أب لاستغراق الفروض التركة"},
            {FullBrothersSon, "لا شيء لابن الأخ الشقيق لاستغراق الفروض التركة"},
            {PaternalBrothersSon, "لا شيء لابن الأخ لأب لاستغراق الفروض التركة"},
            {SonsSon, "لا شيء لابن الابن لاستغراق الفروض التركة"},
            {FullBrother, "لا شيء للأخ الشقيق لاستغراق الفروض التركة"},
            {PaternalUncle, "لا شيء للعم لاستغراق الفروض التركة"},
            {PaternalUnclesSon, "لا شيء لابن العم لاستغراق الفروض التركة"},
        };
        for (const NothingLeft& row : nothingLeft) {
            HeirResult& h = state.heir(row.kind);
            if (h.residuary) {
                h.verdict = row.verdict;
                h.nothingLeft = true;
            }
        }
    }

    // 3. A paternal sister beside daughters takes the residue.
    if (state.paternalSisterWithDaughters && belowBase) {
        state.heir(PaternalSister).share = base - total;
    }

    // 4. The remainder, when a male class that can take it is present.
    if (anyPresent(input,
                   {Father, Grandfather, Son, SonsSon, PaternalBrother, FullBrother,
                    FullBrothersSon, PaternalBrothersSon, PaternalUncle, PaternalUnclesSon})) {
        state.hasMaleResiduary = true;
    }
    if (state.hasMaleResiduary && belowBase) {
        state.remainder = base - total;
    }

    // 5. A sixth and the residue; a full sister beside daughters.
    if (belowBase) {
        for (const HeirKind kind : {Father, Grandfather}) {
            HeirResult& h = state.heir(kind);
            if (h.fixedAndResiduary) {
                h.share = (base + h.share) - total;
                h.tookRemainder = true;
            }
        }
        if (state.fullSisterWithDaughters) {
            state.heir(FullSister).share = base - total;
        }
    }

    // 6. A spouse with both parents: the mother takes a third of what the spouse leaves.
    if (state.motherThirdOfRemainder) {
        if (input.isPresent(Husband)) {
            state.base = CaseValue::integer(6);
            state.heir(Husband).share = CaseValue::integer(3);
        }
        if (input.isPresent(Wife)) {
            state.base = CaseValue::integer(4);
        }
        state.heir(Mother).share = CaseValue::integer(1);
        state.heir(Father).share = CaseValue::integer(2);
    }

    // 7. The 2:1 splits of the remainder.
    struct Group {
        bool CaseState::*flag;
        HeirKind female;
        HeirKind male;
    };
    static constexpr Group groups[] = {
        {.flag = &CaseState::daughtersWithSon, .female = Daughter, .male = Son},
        {.flag = &CaseState::fullSistersWithBrother, .female = FullSister, .male = FullBrother},
        {.flag = &CaseState::paternalSistersWithBrother,
         .female = PaternalSister,
         .male = PaternalBrother},
        {.flag = &CaseState::sonsDaughtersWithSonsSon, .female = SonsDaughter, .male = SonsSon},
    };
    for (const Group& g : groups) {
        if (state.*g.flag) {
            splitTwoToOne(state, g.female, g.male, input.count[g.female], input.count[g.male]);
        }
    }

    // 8. Recount.
    countShares(state);
}

bool problemIncreased(const CaseState& state) {
    return !state.soleHeirCase && state.totalShares > state.base;
}

void giveLoneRemainder(CaseState& state, const CaseInput& input) {
    if (!(state.totalShares < state.base)) {
        return;
    }
    struct LoneResiduary {
        HeirKind sister;
        HeirKind brother;
    };
    static constexpr LoneResiduary lone[] = {
        {.sister = SonsDaughter, .brother = SonsSon},
        {.sister = PaternalSister, .brother = PaternalBrother},
        {.sister = FullSister, .brother = FullBrother},
    };
    for (const LoneResiduary& row : lone) {
        if (!input.isPresent(row.sister) && state.heir(row.brother).residuary) {
            state.heir(row.brother).share = state.remainder;
        }
    }
}

}  // namespace nasibar
