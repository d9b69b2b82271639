/*
 * Tests the explanations and figures of one calculated case and reports the first contradiction as
 * text, or nothing. Some checks compare the reasons with the input and the state. Others build a
 * smaller case from the heirs a reason names and calculate it again through SubCases, which
 * remembers answers because the same sub-cases recur. The last two redo the arithmetic of the
 * working against the division in exact fractions: correctionAmiss tests the totals and that the
 * multiplier is no larger than needed, sharesAmiss the shares of persons and treasury.
 */
#include "tools/sweep/reason_proof.h"

#include <vector>

#include "calculation/calculation.h"

namespace nasibar::sweep {

namespace {

std::string name(HeirKind kind) {
    return std::string(catalogueRow(kind).name);
}

std::string names(const std::vector<HeirKind>& kinds) {
    std::string text;
    for (const HeirKind kind : kinds) {
        text += (text.empty() ? "" : ", ") + name(kind);
    }
    return text;
}

// A kind named twice ends up in the set once; misnamed is what reports the repetition.
HeirSet setOf(const std::vector<HeirKind>& kinds) {
    HeirSet set;
    for (const HeirKind kind : kinds) {
        set.add(kind);
    }
    return set;
}

// "Mother «...»": the class and its reason's text.
std::string withReason(HeirKind kind, const Reason& reason) {
    return name(kind) + " \u00ab" + reason.text + "\u00bb";
}

// The heirs of `kinds` that are absent, or the class itself, or named twice: the first of them.
std::optional<std::string> misnamed(const CaseInput& input, HeirKind kind,
                                    const std::vector<HeirKind>& kinds) {
    HeirSet seen;
    for (const HeirKind other : kinds) {
        if (other == kind) {
            return "names the class itself";
        }
        if (!input.isPresent(other)) {
            return "names " + name(other) + ", who is absent";
        }
        if (seen.contains(other)) {
            return "names " + name(other) + " twice";
        }
        seen.add(other);
    }
    return std::nullopt;
}

// The reason names one of `kinds` among the class's excluders.
bool excludedAmong(const Reason& reason, HeirSet kinds) {
    for (const HeirKind kind : reason.excludedBy) {
        if (kinds.contains(kind)) {
            return true;
        }
    }
    return false;
}

// This relies on the fraction being in lowest terms: 6/3 has to be held as 2/1 to count as whole.
bool isWhole(const Fraction& value) {
    return value.denominator() == 1;
}

// Every person's shares and the treasury's are whole in a total of `total`.
bool sharesWholeIn(const CaseInput& input, const Division& division, const Whole& total) {
    const Fraction of{total};
    for (const HeirKind kind : allHeirKinds) {
        // Absent classes are skipped before the division by their number of persons. For two wives
        // with 1/4, a total of 8 gives 1 share each, while 4 gives 1/2 and fails.
        if (input.isPresent(kind) &&
            !isWhole(division.parts[kind] / Fraction(input.persons(kind)) * of)) {
            return false;
        }
    }
    return isWhole(division.treasury * of);
}

}  // namespace

std::optional<std::string> reasonMissing(const CaseInput& input, const Reasons& reasons) {
    for (const HeirKind kind : allHeirKinds) {
        const auto& reason = reasons[kind];
        // Tests for a missing reason before reading its text, so an empty optional is not
        // dereferenced.
        if (input.isPresent(kind) && (!reason || reason->text.empty())) {
            return name(kind) + (reason ? " has a reason without a text" : " has no reason");
        }
        if (!input.isPresent(kind) && reason) {
            return name(kind) + " is absent, yet has the reason \u00ab" + reason->text + "\u00bb";
        }
    }
    return std::nullopt;
}

std::optional<std::string> excludersAmiss(const CaseInput& input, const CaseState& state,
                                          const Reasons& reasons) {
    for (const HeirKind kind : allHeirKinds) {
        // A class without a reason is passed over here, since reasonMissing reports a present one
        // that lacks it.
        if (!reasons[kind]) {
            continue;
        }
        const Reason& reason = *reasons[kind];
        const bool blocked = state.heir(kind).blocked;
        // One comparison catches both contradictions: excluded with an empty list, and not
        // excluded with names in the list.
        if (blocked == reason.excludedBy.empty()) {
            return withReason(kind, reason) +
                   (blocked ? " is excluded, yet names no excluder"
                            : " is not excluded, yet names excluders " + names(reason.excludedBy));
        }
        if (const auto wrong = misnamed(input, kind, reason.excludedBy)) {
            return withReason(kind, reason) + " " + *wrong + " among its excluders";
        }
    }
    return std::nullopt;
}

std::optional<std::string> lowerersAmiss(const CaseInput& input, const Reasons& reasons) {
    for (const HeirKind kind : allHeirKinds) {
        if (!reasons[kind]) {
            continue;
        }
        const Reason& reason = *reasons[kind];
        // An empty list passes, as most shares need not be lowered by anyone; what the named heirs
        // really do to the share is tested in loweringUndone.
        if (const auto wrong = misnamed(input, kind, reason.loweredBy)) {
            return withReason(kind, reason) + " " + *wrong + " among those who lower its share";
        }
    }
    return std::nullopt;
}

// Answers from memory when it can; otherwise it runs the rule sections alone, as exclusion is
// settled before any division.
HeirSet SubCases::excluded(CaseNumber n, School school) {
    // The school takes the low two bits: case 5 with school value 1 gives 5 * 4 + 1 = 21. Case and
    // school determine the input fully, so nothing else belongs in the key.
    const std::uint32_t key = (n << 2) | static_cast<std::uint32_t>(school);
    if (const auto found = excluded_.find(key); found != excluded_.end()) {
        return found->second;
    }
    const CaseState state = decideShares(caseInput(n, school));
    HeirSet blocked;
    for (const HeirKind kind : allHeirKinds) {
        if (state.heir(kind).blocked) {
            blocked.add(kind);
        }
    }
    // Emptied only when a new answer has to be stored, so a lookup that hits does not clear
    // anything. The answer is returned by value and outlives the clearing.
    if (excluded_.size() == remembered) {
        excluded_.clear();
    }
    excluded_.emplace(key, blocked);
    return blocked;
}

Fraction SubCases::part(CaseNumber n, School school, HeirKind kind) {
    // 25 bits of case number, 2 of school and 5 of kind fill the 32 bits of the key exactly. A
    // larger space or catalogue would make keys collide and return another case's part.
    static_assert(caseCount <= 1u << 25 && heirKindCount <= 32, "the key holds all three");
    const std::uint32_t key = (((n << 2) | static_cast<std::uint32_t>(school)) << 5) |
                              static_cast<std::uint32_t>(index(kind));
    if (const auto found = parts_.find(key); found != parts_.end()) {
        return found->second;
    }
    const CaseInput input = caseInput(n, school);
    // The shares must be decided first, because the division works from this state.
    CaseState state = decideShares(input);
    const Fraction part = divideShares(state, input).parts[kind];
    if (parts_.size() == remembered) {
        parts_.clear();
    }
    parts_.emplace(key, part);
    return part;
}

std::optional<std::string> excludersFallShort(CaseNumber n, School school, const Reasons& reasons,
                                              SubCases& subCases) {
    for (const HeirKind kind : allHeirKinds) {
        if (!reasons[kind] || reasons[kind]->excludedBy.empty()) {
            continue;
        }
        // The sub-case holds the class itself and its named excluders. With the other heirs gone,
        // nobody unnamed can be the cause of the exclusion, so a reason that names the wrong heir
        // shows up.
        HeirSet heirs = setOf(reasons[kind]->excludedBy);
        heirs.add(kind);
        const CaseNumber sub = onlyHeirs(n, heirs);
        if (!subCases.excluded(sub, school).contains(kind)) {
            return withReason(kind, *reasons[kind]) + ", yet not excluded in " +
                   caseWords(sub, school);
        }
    }
    return std::nullopt;
}

std::optional<std::string> loweringUndone(CaseNumber n, School school, const Division& division,
                                          const Reasons& reasons, SubCases& subCases) {
    for (const HeirKind kind : allHeirKinds) {
        if (!reasons[kind] || reasons[kind]->loweredBy.empty()) {
            continue;
        }
        // The heirs the lowerers exclude go with them: an excluded heir lowers no one (but the
        // siblings, the mother, and her reason names them), yet once its excluder is gone it
        // inherits and may lower the class itself (the son's daughters beside the husband and the
        // mother, once the son is gone: the mother 2/13 of an awl of 13, against her sixth beside
        // the son).
        const HeirSet lowerers = setOf(reasons[kind]->loweredBy);
        // Starts with the lowerers and grows by the heirs whose reasons name one of them as
        // excluder. The comparison stays with the original lowerers, so heirs excluded by an added
        // heir alone are not removed.
        HeirSet away = lowerers;
        for (const HeirKind other : allHeirKinds) {
            // The class itself must stay in the sub-case, or it would have no part to compare.
            if (other != kind && reasons[other] && excludedAmong(*reasons[other], lowerers)) {
                away.add(other);
            }
        }
        const CaseNumber sub = withoutHeirs(n, away);
        const Fraction without = subCases.part(sub, school, kind);
        // An equal part passes; only a smaller one contradicts the claim that these heirs lower
        // the share.
        if (without < division.parts[kind]) {
            return withReason(kind, *reasons[kind]) + " has " + fractionText(division.parts[kind]) +
                   ", and only " + fractionText(without) + " without " +
                   names(reasons[kind]->loweredBy) + " and those they exclude, in " +
                   caseWords(sub, school);
        }
    }
    return std::nullopt;
}

std::optional<std::string> correctionAmiss(const CaseInput& input, const Division& division,
                                           const Working& w) {
    const auto totals = [&] {
        return "base " + wholeText(w.base) + ", total " + wholeText(w.total) + ", multiplier " +
               wholeText(w.multiplier) + ", corrected " + wholeText(w.corrected);
    };
    // For a sole heir the total is not compared with the division's, here or against finalTotal
    // below; the base is compared in both cases.
    if (w.base != division.base || (!division.soleHeir && w.total != division.total)) {
        return "the working has " + totals() + "; the division the base " +
               wholeText(division.base) + " and the total " + wholeText(division.total);
    }
    // This has to come before the search below: it guarantees a multiplier of at least 1 and that
    // the multiplier divides the corrected total.
    if (w.total < 1 || w.multiplier < 1 || w.corrected != w.total * w.multiplier) {
        return "the corrected total is not a whole multiple of the total: " + totals();
    }
    if (!division.soleHeir && w.corrected % division.finalTotal() != 0) {
        return "the corrected total is not a multiple of the total the shares count against, " +
               wholeText(division.finalTotal()) + ": " + totals();
    }
    // The smallest: no prime factor of the multiplier can be left out. (That every person's shares
    // are whole in the corrected total is the next check's.)
    Whole rest = w.multiplier;
    // Trial division visits each prime factor once. A multiplier of 12 tests 2 and leaves 3; then
    // 3 * 3 > 3, so p becomes 3, is tested, and leaves 1. A multiplier of 1 has nothing to leave
    // out and skips the loop.
    for (Whole p = 2; rest > 1; ++p) {
        if (p * p > rest) {
            p = rest;  // what is left is prime
        }
        if (rest % p != 0) {
            continue;
        }
        // Testing single primes is enough: if a total smaller by a composite factor worked, so
        // would its multiple that is smaller by just one prime of that factor. The division by p
        // is exact, since p divides the multiplier.
        if (sharesWholeIn(input, division, w.corrected / p)) {
            return "every person's shares are whole already in " + wholeText(w.corrected / p) +
                   ": " + totals();
        }
        // Removes the repeated factor, so that p is not tested again and what remains has no
        // factor up to p.
        while (rest % p == 0) {
            rest /= p;
        }
    }
    return std::nullopt;
}

std::optional<std::string> sharesAmiss(const CaseInput& input, const Division& division,
                                       const Working& w) {
    const Fraction corrected{w.corrected};
    // Starts with the treasury's shares, so that the final sum covers the whole corrected total.
    Whole sum = w.treasuryShares;
    for (const HeirKind kind : allHeirKinds) {
        if (!input.isPresent(kind)) {
            continue;
        }
        const int persons = input.persons(kind);
        // A class with no part must show 0 per person; otherwise the person's part times the
        // persons must give back the class's part, as 1/8 * 2 = 1/4 for two wives.
        if (division.parts[kind] == 0 ? w.perPerson[kind] != 0
                                      : w.perPerson[kind] * persons != division.parts[kind]) {
            return name(kind) + ": each person's part " + fractionText(w.perPerson[kind]) +
                   " is not the class's " + fractionText(division.parts[kind]) + " over " +
                   std::to_string(persons);
        }
        if (w.perPerson[kind] == 0) {
            if (w.perPersonShares[kind] != 0) {
                return name(kind) + " has no part, yet " + wholeText(w.perPersonShares[kind]) +
                       " shares";
            }
            continue;
        }
        // The shares are a whole number, so equality also proves that the person's part of the
        // corrected total is whole: 1/8 of 8 is 1 share.
        if (Fraction(w.perPersonShares[kind]) != w.perPerson[kind] * corrected) {
            return name(kind) + ": each person's " + wholeText(w.perPersonShares[kind]) +
                   " shares of " + wholeText(w.corrected) + " are not the person's part, " +
                   fractionText(w.perPerson[kind] * corrected);
        }
        // Counts the shares of the whole class: two wives with 1 share each add 2.
        sum += w.perPersonShares[kind] * persons;
    }
    if (Fraction(w.treasuryShares) != division.treasury * corrected) {
        return "the treasury's " + wholeText(w.treasuryShares) + " shares of " +
               wholeText(w.corrected) + " are not its part, " +
               fractionText(division.treasury * corrected);
    }
    // Each line may be right by itself while the parts do not make up the estate; the sum catches
    // that.
    if (sum != w.corrected) {
        return "the persons' shares and the treasury's add up to " + wholeText(sum) + " of " +
               wholeText(w.corrected);
    }
    return std::nullopt;
}

}  // namespace nasibar::sweep
