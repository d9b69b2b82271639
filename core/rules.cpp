/*
 * Supplies the common steps of the share rules and the loop that applies them. The condition
 * helpers read the CaseInput alone, while giveFraction and the rule sections write their results
 * into the CaseState. deriveCaseFlags has to run before runRuleSections, because sections branch
 * on flags such as hasDescendant. Sections then hand facts to later ones through the same state,
 * which makes the order of ruleSectionOrder part of the rules.
 */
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

// `self` is not tested, so a case with no heir at all also gives true; the sections that ask run
// only when their own class is present.
bool noOtherClassPresent(const CaseInput& input, HeirKind self) {
    for (const HeirKind kind : allHeirKinds) {
        if (kind != self && input.isPresent(kind)) {
            return false;
        }
    }
    return true;
}

int maternalSiblingPersons(const CaseInput& input) {
    int persons = 0;
    for (const HeirKind kind : {MaternalBrother, MaternalSister}) {
        if (input.isPresent(kind)) {
            persons += input.persons(kind);
        }
    }
    return persons;
}

HeirSet presentAmong(const CaseInput& input, HeirSet kinds) {
    HeirSet present;
    for (const HeirKind kind : allHeirKinds) {
        if (kinds.contains(kind) && input.isPresent(kind)) {
            present.add(kind);
        }
    }
    return present;
}

HeirSet siblingsExcluders(const CaseInput& input) {
    // The grandfather joins the candidates in the Hanafi school only. An empty result means that
    // nobody excludes the siblings, which is what callers test.
    return presentAmong(input, input.heldBy({School::Hanafi})
                                   ? HeirSet{Son, SonsSon, Father, Grandfather}
                                   : HeirSet{Son, SonsSon, Father});
}

Why excludedBy(HeirSet by) {
    // The match is exact: with {Father, Grandfather} the father would exclude the siblings in
    // every school, so the school decided nothing.
    const bool grandfatherAlone = by == HeirSet{Grandfather};
    return {.evidence = grandfatherAlone ? Evidence::HanafiGrandfather : Evidence::None,
            .bySchool = grandfatherAlone};
}

std::string_view withDaughtersReason(const CaseInput& input) {
    // Expects a daughter or a son's daughter to be present; when both are, the daughters are
    // named.
    if (input.isPresent(Daughter)) {
        return input.isOne(Daughter) ? "عصبة مع الغير مع البنت" : "عصبة مع الغير مع البنات";
    }
    return input.isOne(SonsDaughter) ? "عصبة مع الغير مع بنت الابن" : "عصبة مع الغير مع بنات الابن";
}

std::string_view withBrotherReason(const CaseInput& input, HeirKind female, HeirKind male) {
    if (input.isOne(female)) {
        return input.isOne(male) ? "عصبة بالغير مع أخيها" : "عصبة بالغير مع إخوتها";
    }
    return input.isOne(male) ? "عصبة بالغير مع أخيهن" : "عصبة بالغير مع إخوتهن";
}

void giveFraction(CaseState& state, HeirKind kind, FixedShareSentences sentences, int numerator,
                  int denominator) {
    HeirResult& h = state.heir(kind);
    h.verdict = sentences.verdict;
    h.verdictWithReturn = sentences.withReturn;
    // Fields that the caller left out of `sentences` are written too, with their defaults, so a
    // reason set earlier by explain would be lost. fixedAndResiduary is not touched; a section
    // that needs it sets it afterwards.
    h.fixedShare = Fraction(numerator, denominator);
    h.because = sentences.because;
    h.loweredBy = sentences.loweredBy;
    h.evidence = sentences.evidence;
    h.bySchool = sentences.bySchool;
}

void deriveCaseFlags(CaseState& state, const CaseInput& input) {
    state.hasDescendant = anyPresent(input, {Daughter, SonsDaughter, Son, SonsSon});
    state.hasMaleDescendant = anyPresent(input, {Son, SonsSon});
    state.hasFemaleDescendant = anyPresent(input, {Daughter, SonsDaughter});

    // Two or more siblings of any side: a class of several, or two classes of siblings. Those
    // whom another heir excludes count too.
    int siblingClasses = 0;
    bool severalInOneClass = false;
    for (const HeirKind kind : {FullBrother, FullSister, PaternalBrother, PaternalSister,
                                MaternalBrother, MaternalSister}) {
        if (input.isPresent(kind)) {
            ++siblingClasses;
            severalInOneClass = severalInOneClass || !input.isOne(kind);
        }
    }
    // Two maternal brothers make one class with several persons: true. One full sister and one
    // maternal brother make two classes: true. One full sister alone: false.
    state.twoOrMoreSiblings = siblingClasses >= 2 || severalInOneClass;
}

// The grandfather must come before the full siblings, who read akdariyya, malikiyya and
// grandfatherWithSiblings. A std::array accepts too few rows and fills the rest with null
// sections, so a new class needs its row here.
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
