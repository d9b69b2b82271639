// The share rules: the derived case flags and one rule section per class of heir.
//
// A rule section is a table of rows tested from the top; the first row that holds decides, and a
// field that its row does not name keeps its value. Rows only ever set flags to true. A row that
// holds for some schools only says so beside it (`input.heldBy({...})`); every other row holds for
// all four.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/case_state.h"

namespace nasibar {

// Sets each derived case flag whose condition holds.
void deriveCaseFlags(CaseState& state, const CaseInput& input);

// Runs the rule section of every present class, in the fixed order of the sections.
void runRuleSections(CaseState& state, const CaseInput& input);

using RuleSection = void (*)(CaseState&, const CaseInput&);

struct RuleStep {
    HeirKind kind;  // the section runs only when this class is present
    RuleSection section;
};

// The order of the sections. Later sections read flags and verdicts that earlier ones wrote.
extern const std::array<RuleStep, heirKindCount> ruleSectionOrder;

// The rule sections, one group of heirs to a file.
void husbandSection(CaseState&, const CaseInput&);  // spouses
void wifeSection(CaseState&, const CaseInput&);
void fatherSection(CaseState&, const CaseInput&);  // father and grandfather
void grandfatherSection(CaseState&, const CaseInput&);
void motherSection(CaseState&, const CaseInput&);  // mother and grandmothers
void paternalGrandmotherSection(CaseState&, const CaseInput&);
void maternalGrandmotherSection(CaseState&, const CaseInput&);
void daughterSection(CaseState&, const CaseInput&);  // daughters, son's daughters
void sonsDaughterSection(CaseState&, const CaseInput&);
void sonSection(CaseState&, const CaseInput&);  // sons and son's sons
void sonsSonSection(CaseState&, const CaseInput&);
void fullSisterSection(CaseState&, const CaseInput&);  // full siblings
void fullBrotherSection(CaseState&, const CaseInput&);
void paternalBrotherSection(CaseState&, const CaseInput&);  // paternal siblings
void paternalSisterSection(CaseState&, const CaseInput&);
void maternalSisterSection(CaseState&, const CaseInput&);  // maternal siblings
void maternalBrotherSection(CaseState&, const CaseInput&);
void fullBrothersSonSection(CaseState&, const CaseInput&);  // nephews, uncles, cousins
void paternalBrothersSonSection(CaseState&, const CaseInput&);
void paternalUncleSection(CaseState&, const CaseInput&);
void paternalUnclesSonSection(CaseState&, const CaseInput&);

// Helpers for the conditions of the rows.

// Some class of the list is present.
bool anyPresent(const CaseInput& input, std::initializer_list<HeirKind> kinds);

// No class other than `self` is present: none of the other check boxes is ticked and neither
// spouse is selected.
bool noOtherClassPresent(const CaseInput& input, HeirKind self);

// The persons of the maternal brothers and sisters together.
int maternalSiblingPersons(const CaseInput& input);

// The schools that follow Zayd's method for the grandfather beside the siblings; the Hanafi
// school follows Abu Bakr's view, that he excludes them as the father does.
inline constexpr Schools zaydsSchools{School::Maliki, School::Shafii, School::Hanbali};

// The sentence for one person or for several, by the class's own count.
struct Sentences {
    std::string_view one;
    std::string_view several;
};
inline std::string_view byCount(const CaseInput& input, HeirKind kind, Sentences s) {
    return input.isOne(kind) ? s.one : s.several;
}

// The male's sentence of a 2:1 group, by the counts of the male and the female class.
struct GroupSentences {
    std::string_view oneWithOne, oneWithSeveral, severalWithOne, severalWithSeveral;
};
inline std::string_view groupSentence(const CaseInput& input, HeirKind male, HeirKind female,
                                      const GroupSentences& s) {
    if (input.isOne(male)) {
        return input.isOne(female) ? s.oneWithOne : s.oneWithSeveral;
    }
    return input.isOne(female) ? s.severalWithOne : s.severalWithSeveral;
}

// The classes of `kinds` that are present.
HeirSet presentAmong(const CaseInput& input, HeirSet kinds);

// A fixed share's sentence, the sentence of the same share when the surplus returns to it, and
// why the class takes that share: the condition, the heirs that lowered it from a larger share,
// the evidence, and whether the school's position decided it.
struct FixedShareSentences {
    std::string_view verdict;
    std::string_view withReturn{};
    std::string_view because{};
    HeirSet loweredBy{};
    Evidence evidence = Evidence::None;
    bool bySchool = false;
};

// Why a class takes the whole estate, the remainder, or nothing.
struct Why {
    std::string_view because{};
    Evidence evidence = Evidence::None;
    bool bySchool = false;
};

// The excluders present of the full and the paternal siblings: the father, a son or a son's son,
// and the grandfather in the Hanafi school only (Abu Bakr's view).
HeirSet siblingsExcluders(const CaseInput& input);

// Why the siblings are excluded: where the grandfather alone excludes them, the Hanafi school's
// position decided.
Why excludedBy(HeirSet by);

// Why a full or paternal sister takes the residue beside daughters or son's daughters:
// "عصبة مع الغير مع البنات".
std::string_view withDaughtersReason(const CaseInput& input);

// Why the female class of a 2:1 group inherits: "عصبة بالغير مع أخيها", by the counts of both.
std::string_view withBrotherReason(const CaseInput& input, HeirKind female, HeirKind male);

// The class takes the whole estate alone.
inline void makeSoleHeir(CaseState& state, HeirKind kind, std::string_view verdict, Why why = {}) {
    HeirResult& h = state.heir(kind);
    h.verdict = verdict;
    h.because = why.because;
    h.evidence = why.evidence;
    h.bySchool = why.bySchool;
    h.soleHeir = true;
    state.soleHeirCase = true;
}

// The class is excluded by the present heirs `by`.
inline void exclude(CaseState& state, HeirKind kind, HeirSet by, std::string_view verdict,
                    Why why = {}) {
    HeirResult& h = state.heir(kind);
    h.verdict = verdict;
    h.blocked = true;
    h.excludedBy = by;
    h.evidence = why.evidence;
    h.bySchool = why.bySchool;
}

// The class takes a fixed fraction of the estate.
void giveFraction(CaseState& state, HeirKind kind, FixedShareSentences sentences, int numerator,
                  int denominator);

// The class takes the remainder after the fixed shares.
inline void makeResiduary(CaseState& state, HeirKind kind, std::string_view verdict, Why why = {}) {
    HeirResult& h = state.heir(kind);
    h.verdict = verdict;
    h.residuary = true;
    h.because = why.because;
    h.evidence = why.evidence;
    h.bySchool = why.bySchool;
}

// Why, for a class whose verdict a row writes without giving it a share of its own (the female
// class of a 2:1 group, a sibling beside the grandfather, a class that the division decides).
inline void explain(CaseState& state, HeirKind kind, Why why) {
    HeirResult& h = state.heir(kind);
    h.because = why.because;
    h.evidence = why.evidence;
    h.bySchool = why.bySchool;
}

}  // namespace nasibar
