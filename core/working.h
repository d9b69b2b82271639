// The working of a division as the science writes it: the base from the denominators, each
// class's shares, the awl or the return with the new total, and the correction (taṣḥīḥ) to the
// smallest total in which every person gets a whole number of shares.
#pragma once

#include "core/case_state.h"
#include "core/division.h"

namespace nasibar {

struct Working {
    Whole base{1};        // the base of the problem
    Whole total{1};       // the total that the notice announces (the awl's or the return's); the
                          // base without one
    Whole multiplier{1};  // what the total is multiplied by in the correction
    Whole corrected{1};   // total × multiplier: every person's shares are whole in it
    PerHeir<Fraction> classShares{};   // each class's shares of the total
    PerHeir<Fraction> perPerson{};     // each person's part of the whole estate
    PerHeir<Whole> perPersonShares{};  // each person's shares of the corrected total
    Whole treasuryShares{0};           // the public treasury's shares of the corrected total
};

Working workOut(const CaseInput& input, const Division& division);

}  // namespace nasibar
