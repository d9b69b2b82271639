// The division of the estate: what the apportionment makes of the rule sections' decisions, exact.
// Every output (the report lines, the printed document, the JSON, the web page) is written from it.
#pragma once

#include <optional>

#include "core/case_state.h"
#include "core/fraction.h"

namespace nasibar {

// What the notice box announces, in the awl box's place.
enum class Notice {
    None,
    Awl,              // the shares exceed the base: the problem increases to their total
    Return,           // no residuary takes the surplus: it returns to the sharers (radd)
    ReturnCorrected,  // the same beside a spouse, who keeps the spouse's share: the problem is
                      // corrected to a total in which the spouse and the sharers are whole
};

// The grandfather beside the siblings under Zayd's method: his options and the one he took.
struct GrandfatherOptions {
    enum class Option { Sharing, ThirdOfEstate, ThirdOfRest, Sixth };
    Fraction rest{1};     // what the fixed sharers leave
    Fraction sharing{0};  // sharing the rest as a brother (two shares against a sister's one)
    std::optional<Fraction> thirdOfEstate;  // with no fixed sharer
    std::optional<Fraction> thirdOfRest;    // with fixed sharers
    std::optional<Fraction> sixth;          // with fixed sharers
    Option taken = Option::Sharing;
    Fraction value{0};  // what he takes
    bool onlySixthLeft =
        false;  // the sharers leave a sixth or less: he takes a sixth, they nothing
};

struct Division {
    PerHeir<Fraction> parts{};  // each class's part of the whole estate; 0 when it gets nothing
    Fraction treasury{0};       // what goes to the public treasury
    Whole base{1};              // the base of the problem: the common denominator of the shares
    Whole total{1};             // the total of the shares that the notice announces; the base
                                // without a notice
    Notice notice = Notice::None;
    Whole corrected{0};     // the akdariyya and the shared case: the total in which every class's
                            // shares are whole (the correction), 0 when there is none
    bool soleHeir = false;  // one class takes the whole estate: there is no base to show
    std::optional<GrandfatherOptions> grandfather;  // Zayd's method decided his part

    bool awl() const { return notice == Notice::Awl; }
    bool radd() const { return notice == Notice::Return || notice == Notice::ReturnCorrected; }
    // A part as shares of the announced total.
    // The total that the shares are counted against: the corrected total, or the announced one.
    Whole finalTotal() const { return corrected != 0 ? corrected : total; }
    // A part as shares of that total.
    Fraction sharesOf(const Fraction& part) const { return part * Fraction(finalTotal()); }
};

// Divides the estate among the classes as the rule sections decided, and writes the verdicts
// that the division itself decides (nothing left for a residuary, the sixth only, the return,
// the sentences of Zayd's method).
Division divideEstate(CaseState& state, const CaseInput& input);

// The fixed shares as `division.parts` holds them, settled: the base from their denominators; the
// awl when they exceed the whole; nothing for the residuaries when they fill it; else the
// remainder to the residuaries, or its return to the sharers, or, beside a spouse alone, to the
// public treasury.
void settleFixedShares(CaseState& state, const CaseInput& input, Division& division);

// Zayd's method: the grandfather's part and the siblings' (grandfather_with_siblings.cpp). The
// fixed parts of the other heirs are in `division.parts` when it is called.
void divideBesideGrandfather(CaseState& state, const CaseInput& input, Division& division);

// The best of the grandfather's options, for what the fixed sharers leave (`rest`), whether any
// fixed sharer is present, and the siblings that share with him: brothers count two, sisters one.
GrandfatherOptions grandfathersBest(const Fraction& rest, bool fixedSharers, int brothers,
                                    int sisters);

}  // namespace nasibar
