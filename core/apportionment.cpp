#include <array>
#include <boost/integer/common_factor_rt.hpp>

#include "core/division.h"
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;

namespace {

// The classes whose soleHeir flag is looked at, in this order; the first one that holds wins.
constexpr std::array<HeirKind, 15> soleHeirOrder{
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

bool isSpouse(HeirKind kind) {
    return kind == Husband || kind == Wife;
}

Fraction sumOf(const PerHeir<Fraction>& parts) {
    Fraction sum{0};
    for (const Fraction& part : parts) {
        if (part != 0) {
            sum += part;
        }
    }
    return sum;
}

// The base of the problem: the least common multiple of the denominators of the parts.
Whole commonDenominator(const PerHeir<Fraction>& parts) {
    Whole base{1};
    for (const Fraction& part : parts) {
        if (part != 0) {
            base = leastCommonMultiple(base, part.denominator());
        }
    }
    return base;
}

// A class that takes the remainder, alone, with its sixth, or at the head of a 2:1 group.
bool takesRemainder(const CaseState& state, HeirKind kind) {
    const HeirResult& h = state.heir(kind);
    return h.residuary || h.fixedAndResiduary ||
           (kind == FullSister && state.fullSisterWithDaughters) ||
           (kind == PaternalSister && state.paternalSisterWithDaughters);
}

// The four 2:1 groups: the male class takes the remainder and shares it with the female class,
// a male taking twice a female's part.
struct TwoToOneGroup {
    bool CaseState::*flag;
    HeirKind female;
    HeirKind male;
};
constexpr std::array<TwoToOneGroup, 4> twoToOneGroups{{
    {&CaseState::daughtersWithSon, Daughter, Son},
    {&CaseState::fullSistersWithBrother, FullSister, FullBrother},
    {&CaseState::paternalSistersWithBrother, PaternalSister, PaternalBrother},
    {&CaseState::sonsDaughtersWithSonsSon, SonsDaughter, SonsSon},
}};

void giveRemainder(const CaseState& state, const CaseInput& input, Division& d,
                   const Fraction& rest) {
    for (const HeirKind kind : allHeirKinds) {
        if (takesRemainder(state, kind)) {
            d.parts[kind] += rest;
        }
    }
    for (const TwoToOneGroup& group : twoToOneGroups) {
        if (state.*group.flag) {
            const Fraction portion = d.parts[group.male];
            const int males = 2 * input.persons(group.male);
            const int females = input.persons(group.female);
            d.parts[group.male] = portion * Fraction(males, males + females);
            d.parts[group.female] = portion * Fraction(females, males + females);
        }
    }
}

// The sentences of the residuaries that get nothing when the fixed shares use up the estate.
struct NothingLeft {
    HeirKind kind;
    std::string_view verdict;
};
constexpr std::array<NothingLeft, 7> nothingLeftSentences{{
    {PaternalBrother, "لا شيء للأخ من أب لاستغراق الفروض التركة"},
    {FullBrothersSon, "لا شيء لابن الأخ الشقيق لاستغراق الفروض التركة"},
    {PaternalBrothersSon, "لا شيء لابن الأخ لأب لاستغراق الفروض التركة"},
    {SonsSon, "لا شيء لابن الابن لاستغراق الفروض التركة"},
    {FullBrother, "لا شيء للأخ الشقيق لاستغراق الفروض التركة"},
    {PaternalUncle, "لا شيء للعم لاستغراق الفروض التركة"},
    {PaternalUnclesSon, "لا شيء لابن العم لاستغراق الفروض التركة"},
}};

// The full sisters and brothers beside maternal siblings, when the fixed shares of the others
// fill the estate exactly. Full siblings whom another heir excludes keep the sentence of their
// exclusion (the README's departures: exact parts).
void nothingForFullSiblings(CaseState& state, const CaseInput& input) {
    HeirResult& sister = state.heir(FullSister);
    HeirResult& brother = state.heir(FullBrother);
    sister.verdict = input.isOne(FullSister) ? "لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة"
                                             : "لا شيء للأخوات الشقيقات";
    sister.nothingLeft = true;
    sister.because = {};
    brother.verdict = input.isOne(FullBrother) ? "لا شيء للأخ الشقيق لاستغراق أصحاب الفروض التركة"
                                               : "لا شيء للإخوة الأشقاء";
    brother.nothingLeft = true;
    brother.because = {};
}

// The fixed shares fill the estate or exceed it: whoever takes the remainder gets nothing.
void nothingLeftToResiduaries(CaseState& state, const CaseInput& input, const Fraction& fixed) {
    if (fixed == 1 && !state.sharedCase && anyPresent(input, {MaternalSister, MaternalBrother}) &&
        input.isPresent(FullSister) && input.isPresent(FullBrother) &&
        !state.heir(FullSister).blocked) {
        nothingForFullSiblings(state, input);
    }
    for (const NothingLeft& row : nothingLeftSentences) {
        HeirResult& h = state.heir(row.kind);
        if (h.residuary) {
            h.verdict = row.verdict;
            h.nothingLeft = true;
            h.because = {};
        }
    }
    // Nothing left to the paternal brothers leaves nothing to the sisters who share with them.
    HeirResult& paternalSister = state.heir(PaternalSister);
    if (state.heir(PaternalBrother).nothingLeft && input.isPresent(PaternalSister) &&
        !paternalSister.blocked && !paternalSister.soleHeir) {
        paternalSister.verdict = "لا شيء للأخت من أب لاستغراق الفروض التركة";
        paternalSister.nothingLeft = true;
        paternalSister.because = {};
    }
    // The sixth and the remainder, when nothing remains: the sixth only.
    if (fixed == 1) {
        if (state.heir(Father).fixedAndResiduary) {
            state.heir(Father).verdict = "يرث الأب السدس فرضاً";
        }
        if (state.heir(Grandfather).fixedAndResiduary) {
            state.heir(Grandfather).verdict = "يرث الجد السدس فرضاً";
        }
    }
}

// The awl: every share becomes its part of the increased total.
void increase(Division& d, const Fraction& fixed) {
    for (Fraction& part : d.parts) {
        part /= fixed;
    }
    d.total = (fixed * Fraction(d.base)).numerator();
    d.notice = Notice::Awl;
}

// The return of the surplus to the sharers other than the spouses, in proportion to their
// shares. A spouse keeps the spouse's share; the problem is then corrected: the spouse's problem
// (its denominator) and the sharers' own (the sum of their shares of their common denominator)
// are combined, by the sharers' problem or by its factor that the spouse's remainder lacks.
void returnSurplus(CaseState& state, Division& d) {
    PerHeir<Fraction> sharers{};
    std::optional<HeirKind> spouse;
    for (const HeirKind kind : allHeirKinds) {
        if (isSpouse(kind)) {
            if (d.parts[kind] != 0) {
                spouse = kind;
            }
        } else {
            sharers[kind] = d.parts[kind];
        }
    }
    const Fraction sharersSum = sumOf(sharers);
    const Fraction spousePart = spouse ? d.parts[*spouse] : Fraction(0);
    // The sharers' own problem: their shares of their common denominator, in lowest terms (a
    // single class of sharers is a problem of 1).
    const Whole ownBase = commonDenominator(sharers);
    Whole sharesSum{0};
    Whole sharesGcd{0};
    for (const Fraction& part : sharers) {
        if (part != 0) {
            const Whole shares = (part * Fraction(ownBase)).numerator();
            sharesSum += shares;
            sharesGcd = boost::integer::gcd(sharesGcd, shares);
        }
    }
    const Whole sharersProblem = sharesSum / sharesGcd;
    for (const HeirKind kind : allHeirKinds) {
        if (!isSpouse(kind) && d.parts[kind] != 0) {
            d.parts[kind] = (Fraction(1) - spousePart) * d.parts[kind] / sharersSum;
            state.heir(kind).verdict = state.heir(kind).verdictWithReturn;
        }
    }
    if (!spouse) {
        d.total = sharersProblem;
        d.notice = Notice::Return;
        return;
    }
    const Whole spouseProblem = spousePart.denominator();
    const Whole spouseRemainder = spouseProblem - spousePart.numerator();
    d.total =
        spouseRemainder % sharersProblem == 0
            ? spouseProblem
            : spouseProblem * sharersProblem / boost::integer::gcd(spouseRemainder, sharersProblem);
    d.notice = Notice::ReturnCorrected;
}

// A joint share, carried by one class's result, divided between the classes by heads: the
// maternal brothers and sisters alike, the two grandmothers equally.
void splitJointShares(const CaseState& state, const CaseInput& input, Division& d) {
    if (state.maternalSiblingsShareThird && !state.sharedCase) {
        const Fraction third = d.parts[MaternalBrother];
        const int brothers = input.persons(MaternalBrother);
        const int sisters = input.persons(MaternalSister);
        d.parts[MaternalBrother] = third * Fraction(brothers, brothers + sisters);
        d.parts[MaternalSister] = third * Fraction(sisters, brothers + sisters);
    }
    if (state.grandmothersShareSixth) {
        const Fraction sixth = d.parts[PaternalGrandmother];
        d.parts[PaternalGrandmother] = sixth / 2;
        d.parts[MaternalGrandmother] = sixth / 2;
    }
}

// The shared case: the maternal siblings' third divided by heads among them and the full
// siblings, male and female alike.
void shareTheMaternalThird(const CaseInput& input, Division& d) {
    constexpr std::array<HeirKind, 4> sharing{MaternalBrother, MaternalSister, FullBrother,
                                              FullSister};
    Fraction third{0};
    int heads = 0;
    for (const HeirKind kind : sharing) {
        if (input.isPresent(kind)) {
            third += d.parts[kind];
            heads += input.persons(kind);
        }
    }
    for (const HeirKind kind : sharing) {
        if (input.isPresent(kind)) {
            d.parts[kind] = third * Fraction(input.persons(kind), heads);
        }
    }
}

// The akdariyya: after the awl the grandfather and the sister pool their parts and share them
// two to one.
void poolGrandfatherAndSister(Division& d) {
    const HeirKind sister = d.parts[FullSister] != 0 ? FullSister : PaternalSister;
    const Fraction pool = d.parts[Grandfather] + d.parts[sister];
    d.parts[Grandfather] = pool * Fraction(2, 3);
    d.parts[sister] = pool * Fraction(1, 3);
}

}  // namespace

void settleFixedShares(CaseState& state, const CaseInput& input, Division& d) {
    d.base = commonDenominator(d.parts);
    d.total = d.base;
    const Fraction fixed = sumOf(d.parts);
    if (fixed >= 1) {
        nothingLeftToResiduaries(state, input, fixed);
        if (fixed > 1) {
            increase(d, fixed);
        }
        return;
    }
    const Fraction rest = Fraction(1) - fixed;
    bool residuary = false;
    bool sharer = false;
    for (const HeirKind kind : allHeirKinds) {
        residuary = residuary || takesRemainder(state, kind);
        sharer = sharer || (!isSpouse(kind) && d.parts[kind] != 0);
    }
    if (residuary) {
        giveRemainder(state, input, d, rest);
    } else if (sharer) {
        returnSurplus(state, d);
    } else {
        d.treasury = rest;
    }
}

Division divideEstate(CaseState& state, const CaseInput& input) {
    Division d;
    for (const HeirKind kind : soleHeirOrder) {
        if (state.heir(kind).soleHeir) {
            d.parts[kind] = 1;
            d.soleHeir = true;
            return d;
        }
    }
    for (const HeirKind kind : allHeirKinds) {
        d.parts[kind] = state.heir(kind).fixedShare;
    }
    if (state.grandfatherWithSiblings) {
        divideBesideGrandfather(state, input, d);
    } else {
        settleFixedShares(state, input, d);
    }
    if (state.akdariyya) {
        poolGrandfatherAndSister(d);
    }
    if (state.sharedCase) {
        shareTheMaternalThird(input, d);
    }
    splitJointShares(state, input, d);
    if (state.akdariyya || state.sharedCase) {
        // The science writes both as corrected: the akdariyya from 6, increased to 9, to 27; the
        // shared case from 6 to 18.
        const Whole corrected = commonDenominator(d.parts);
        d.corrected = corrected != d.total ? corrected : Whole{0};
    }
    return d;
}

}  // namespace nasibar
