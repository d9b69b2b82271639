// The grandfather beside full or paternal siblings under Zayd's method (the Maliki, Shafiʿi and
// Hanbali schools). He takes the best of his options:
//   - with no fixed sharer: sharing as a brother (two shares against a sister's one), or a third
//     of the estate;
//   - with fixed sharers: sharing what they leave, a third of what they leave, or a sixth of the
//     whole;
//   - when they leave a sixth or less: a sixth, with the awl if needed, and the siblings nothing.
// The maternal siblings are excluded by him in every school (maternal_siblings.cpp).
//
// Counting (muʿādda): the paternal siblings are counted against him beside the full ones, then
// the full siblings take the paternal ones' portion. Full brothers take everything left to the
// siblings; full sisters without a brother take no more than their fixed share (a half for one,
// two thirds for more), and any rest goes to the paternal siblings, a male taking twice a female.
#include "core/division.h"
#include "core/rules.h"

namespace nasibar {

using enum HeirKind;
using Option = GrandfatherOptions::Option;

namespace {

// What a sibling class gets beside the grandfather, and the sentence that says so.
enum class Outcome {
    Sharing,              // shares with him (he took sharing)
    Rest,                 // takes what he leaves of the rest (he took a third or a sixth)
    FixedShare,           // full sisters: their half or two thirds, the rest to the paternal ones
    RestAfterFullSister,  // paternal siblings: what the full sister's half leaves
    Counted,              // paternal siblings: counted against him, then nothing
    NothingLeft,          // the fixed sharers left him a sixth or less
};

struct OutcomeSentences {
    Outcome outcome;
    Sentences fullBrother, fullSister, paternalBrother, paternalSister;
};

constexpr OutcomeSentences outcomeSentences[] = {
    {Outcome::Sharing,
     {"يقاسم الأخ الشقيق الجد للذكر مثل حظ الأنثيين",
      "يقاسم الإخوة الأشقاء الجد للذكر مثل حظ الأنثيين"},
     {"تقاسم الأخت الشقيقة الجد للذكر مثل حظ الأنثيين",
      "تقاسم الأخوات الشقيقات الجد للذكر مثل حظ الأنثيين"},
     {"يقاسم الأخ لأب الجد للذكر مثل حظ الأنثيين", "يقاسم الإخوة لأب الجد للذكر مثل حظ الأنثيين"},
     {"تقاسم الأخت لأب الجد للذكر مثل حظ الأنثيين",
      "تقاسم الأخوات لأب الجد للذكر مثل حظ الأنثيين"}},
    {Outcome::Rest,
     {"يرث الأخ الشقيق الباقي بعد نصيب الجد تعصيباً",
      "يرث الإخوة الأشقاء الباقي بعد نصيب الجد تعصيباً"},
     {"ترث الأخت الشقيقة الباقي بعد نصيب الجد تعصيباً",
      "ترث الأخوات الشقيقات الباقي بعد نصيب الجد تعصيباً"},
     {"يرث الأخ لأب الباقي بعد نصيب الجد تعصيباً", "يرث الإخوة لأب الباقي بعد نصيب الجد تعصيباً"},
     {"ترث الأخت لأب الباقي بعد نصيب الجد تعصيباً", "ترث الأخوات لأب الباقي بعد نصيب الجد تعصيباً"}},
    {Outcome::FixedShare,
     {},
     {"للأخت الشقيقة: النصف بعد المعادّة والباقي للإخوة لأب",
      "للأخوات الشقيقات: الثلثان بعد المعادّة والباقي للإخوة لأب"},
     {},
     {}},
    {Outcome::RestAfterFullSister,
     {},
     {},
     {"يرث الأخ لأب ما بقي بعد نصف الأخت الشقيقة", "يرث الإخوة لأب ما بقي بعد نصف الأخت الشقيقة"},
     {"ترث الأخت لأب ما بقي بعد نصف الأخت الشقيقة",
      "ترث الأخوات لأب ما بقي بعد نصف الأخت الشقيقة"}},
    {Outcome::Counted,
     {},
     {},
     {"يُعدّ الأخ لأب على الجد ولا شيء له (المعادّة)",
      "يُعدّ الإخوة لأب على الجد ولا شيء لهم (المعادّة)"},
     {"تُعدّ الأخت لأب على الجد ولا شيء لها (المعادّة)",
      "تُعدّ الأخوات لأب على الجد ولا شيء لهن (المعادّة)"}},
    {Outcome::NothingLeft,
     {"لا شيء للأخ الشقيق لاستغراق الفروض التركة", "لا شيء للإخوة الأشقاء لاستغراق الفروض التركة"},
     {"لا شيء للأخت الشقيقة لاستغراق الفروض التركة",
      "لا شيء للأخوات الشقيقات لاستغراق الفروض التركة"},
     {"لا شيء للأخ من أب لاستغراق الفروض التركة", "لا شيء للإخوة لأب لاستغراق الفروض التركة"},
     {"لا شيء للأخت من أب لاستغراق الفروض التركة", "لا شيء للأخوات لأب لاستغراق الفروض التركة"}},
};

// The grandfather's sentence for the option he took.
struct OptionSentence {
    Option option;
    std::string_view verdict;
};
constexpr OptionSentence optionSentences[] = {
    {Option::Sharing, "يقاسم الجد الإخوة كأخٍ منهم للذكر مثل حظ الأنثيين"},
    {Option::ThirdOfEstate, "للجد: ثلث التركة، وهو خير له من المقاسمة"},
    {Option::ThirdOfRest, "للجد: ثلث الباقي بعد الفروض، وهو خير له من المقاسمة ومن السدس"},
    {Option::Sixth, "للجد: السدس، وهو خير له من المقاسمة ومن ثلث الباقي"},
};
constexpr std::string_view sixthOnlyLeft = "للجد: السدس فرضاً، ولم يبق للإخوة شيء";

void setOutcome(CaseState& state, const CaseInput& input, HeirKind kind, Outcome outcome) {
    if (!input.isPresent(kind)) {
        return;
    }
    for (const OutcomeSentences& row : outcomeSentences) {
        if (row.outcome != outcome) {
            continue;
        }
        const Sentences& sentences = kind == FullBrother       ? row.fullBrother
                                     : kind == FullSister      ? row.fullSister
                                     : kind == PaternalBrother ? row.paternalBrother
                                                               : row.paternalSister;
        HeirResult& h = state.heir(kind);
        h.verdict = byCount(input, kind, sentences);
        h.nothingLeft = outcome == Outcome::Counted || outcome == Outcome::NothingLeft;
    }
}

int personsIfPresent(const CaseInput& input, HeirKind kind) {
    return input.isPresent(kind) ? input.persons(kind) : 0;
}

// A portion shared among two classes of siblings, a male taking twice a female.
void shareTwoToOne(const CaseInput& input, Division& d, const Fraction& portion, HeirKind male,
                   HeirKind female) {
    const int males = 2 * personsIfPresent(input, male);
    const int females = personsIfPresent(input, female);
    d.parts[male] = portion * Fraction(males, males + females);
    d.parts[female] = portion * Fraction(females, males + females);
}

// The siblings' portion among them, by the counting.
void divideSiblingsPortion(CaseState& state, const CaseInput& input, Division& d,
                           const Fraction& portion, Outcome shared) {
    const auto present = [&](HeirKind kind) { return input.isPresent(kind); };
    if (present(FullBrother) || (!present(FullSister))) {
        // The full brothers take everything left to the siblings, or there are only paternal ones.
        const bool full = present(FullBrother);
        shareTwoToOne(input, d, portion, full ? FullBrother : PaternalBrother,
                      full ? FullSister : PaternalSister);
        for (const HeirKind kind : {FullBrother, FullSister, PaternalBrother, PaternalSister}) {
            setOutcome(state, input, kind, shared);
        }
        if (full) {
            setOutcome(state, input, PaternalBrother, Outcome::Counted);
            setOutcome(state, input, PaternalSister, Outcome::Counted);
        }
        return;
    }
    const Fraction cap = input.isOne(FullSister) ? Fraction(1, 2) : Fraction(2, 3);
    const bool paternal = present(PaternalBrother) || present(PaternalSister);
    if (paternal && portion > cap) {
        d.parts[FullSister] = cap;
        shareTwoToOne(input, d, portion - cap, PaternalBrother, PaternalSister);
        setOutcome(state, input, FullSister, Outcome::FixedShare);
        setOutcome(state, input, PaternalBrother, Outcome::RestAfterFullSister);
        setOutcome(state, input, PaternalSister, Outcome::RestAfterFullSister);
    } else {
        d.parts[FullSister] = portion;
        setOutcome(state, input, FullSister, shared);
        setOutcome(state, input, PaternalBrother, Outcome::Counted);
        setOutcome(state, input, PaternalSister, Outcome::Counted);
    }
}

}  // namespace

GrandfatherOptions grandfathersBest(const Fraction& rest, bool fixedSharers, int brothers,
                                    int sisters) {
    GrandfatherOptions o;
    o.rest = rest;
    o.sharing = rest * Fraction(2, 2 + 2 * brothers + sisters);
    if (!fixedSharers) {
        o.thirdOfEstate = Fraction(1, 3);
    } else {
        o.thirdOfRest = rest / 3;
        o.sixth = Fraction(1, 6);
    }
    if (fixedSharers && rest <= Fraction(1, 6)) {
        o.onlySixthLeft = true;
        o.taken = Option::Sixth;
        o.value = Fraction(1, 6);
        return o;
    }
    // On equal values the first option is taken: sharing, then the third, then the sixth.
    o.taken = Option::Sharing;
    o.value = o.sharing;
    const auto consider = [&](const std::optional<Fraction>& value, Option option) {
        if (value && *value > o.value) {
            o.taken = option;
            o.value = *value;
        }
    };
    consider(o.thirdOfEstate, Option::ThirdOfEstate);
    consider(o.thirdOfRest, Option::ThirdOfRest);
    consider(o.sixth, Option::Sixth);
    return o;
}

void divideBesideGrandfather(CaseState& state, const CaseInput& input, Division& d) {
    Fraction fixed{0};
    for (const Fraction& part : d.parts) {
        fixed += part;
    }
    const int brothers =
        personsIfPresent(input, FullBrother) + personsIfPresent(input, PaternalBrother);
    const int sisters =
        personsIfPresent(input, FullSister) + personsIfPresent(input, PaternalSister);
    const GrandfatherOptions options =
        grandfathersBest(Fraction(1) - fixed, fixed != 0, brothers, sisters);
    d.grandfather = options;

    if (options.onlySixthLeft) {
        d.parts[Grandfather] = options.value;
        state.heir(Grandfather).verdict = sixthOnlyLeft;
        for (const HeirKind kind : {FullBrother, FullSister, PaternalBrother, PaternalSister}) {
            setOutcome(state, input, kind, Outcome::NothingLeft);
        }
        settleFixedShares(state, input, d);
        return;
    }

    d.parts[Grandfather] = options.value;
    for (const OptionSentence& row : optionSentences) {
        if (row.option == options.taken) {
            state.heir(Grandfather).verdict = row.verdict;
        }
    }
    // The base: the fixed shares' denominators, and his own when he takes a third or a sixth
    // rather than a share of the rest.
    PerHeir<Fraction> fixedParts = d.parts;
    if (options.taken == Option::Sharing) {
        fixedParts[Grandfather] = 0;
    }
    Whole base{1};
    for (const Fraction& part : fixedParts) {
        if (part != 0) {
            base = leastCommonMultiple(base, part.denominator());
        }
    }
    d.base = base;
    d.total = base;
    divideSiblingsPortion(state, input, d, options.rest - options.value,
                          options.taken == Option::Sharing ? Outcome::Sharing : Outcome::Rest);
}

}  // namespace nasibar
