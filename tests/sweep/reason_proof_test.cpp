// The sweep's proof of the reasons and of the working: the sub-cases it checks a reason on, and
// that a reason naming the wrong heir, a part that the named lowerers did not lower, and a working
// whose totals or shares are off are each caught.
#include "tools/sweep/reason_proof.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "report/number_format.h"

namespace nasibar::sweep {
namespace {

using enum HeirKind;

// The case of the space with the check-box classes `classes`, the spouse and the counts.
CaseNumber theCase(std::initializer_list<HeirKind> classes, Spouse spouse, bool countsTwo) {
    // Bit index(kind) marks a class as chosen, so neither the order of the list nor a class named
    // twice changes the case.
    std::uint32_t set = 0;
    for (const HeirKind kind : classes) {
        set |= 1u << index(kind);
    }
    return caseNumber(set, spouse, countsTwo);
}

// The sub-cases are compared as words, so a count that was lost on the way shows up as well as a
// wrong set of heirs: FullBrother=2 must not come out as FullBrother=1.
TEST(ReasonProof, ASubCaseKeepsTheCountsOfTheCase) {
    const CaseNumber wives = theCase({Father, Son, FullBrother}, Spouse::TwoWives, true);
    const CaseNumber husband = theCase({Mother, Daughter}, Spouse::Husband, false);
    // Two rows also name a class the case does not have. Keeping Husband in the wives' case adds
    // no husband, and taking Daughter out of it removes nothing besides the son.
    const struct {
        CaseNumber sub;
        const char* words;
    } cases[] = {
        {onlyHeirs(wives, {Father, FullBrother}), "Father FullBrother=2"},
        {onlyHeirs(wives, {Wife, Son, Husband}), "Wife=2 Son=2"},
        {withoutHeirs(wives, {Wife}), "Father Son=2 FullBrother=2"},
        {withoutHeirs(wives, {Son, Daughter}), "Wife=2 Father FullBrother=2"},
        {onlyHeirs(husband, {Husband, Daughter}), "Husband Daughter=1"},
        {withoutHeirs(husband, {Husband}), "Mother Daughter=1"},
    };
    for (const auto& c : cases) {
        // The estate and the school are the same for each row, so c.words spells the heirs alone,
        // in the order caseWords writes them: the spouse first, then the father before the son.
        EXPECT_EQ(caseWords(c.sub, School::Hanbali),
                  std::string("--estate 1000 --school hanbali ") + c.words);
    }
}

// One calculated case with everything the checks read. It is copied as a whole, so that a test can
// spoil the reasons or the division of a copy and keep the right one.
struct Calculated {
    CaseInput input;
    Calculation calculation;
    Reasons reasons;
};

Calculated calculated(CaseNumber n, School school) {
    Calculated c;
    c.input = caseInput(n, school);
    c.calculation = calculate(c.input, NumberFormat{});
    // The reasons are composed from the state, input and division of this same calculation, so
    // they explain exactly the parts that the checks compare them with.
    c.reasons = composeReasons(c.calculation.state, c.calculation.input, c.calculation.division,
                               Language::Arabic);
    return c;
}

// The right reasons must first pass both groups of checks; then each row spoils a copy in one way,
// and the group named in the row must report it.
TEST(ReasonProof, AReasonNamingTheWrongHeirIsCaught) {
    // The father excludes the two full brothers, who still lower the mother to a sixth.
    const CaseNumber n = theCase({Father, Mother, FullBrother}, Spouse::None, true);
    using Check = std::function<bool(const Calculated&, SubCases&)>;
    // These checks need nothing but the case itself: who is present, the state and the reasons.
    // The unused SubCases parameter is there so that both lambdas fit Check.
    const Check named = [](const Calculated& c, SubCases&) {
        return reasonMissing(c.input, c.reasons) ||
               excludersAmiss(c.input, c.calculation.state, c.reasons) ||
               lowerersAmiss(c.input, c.reasons);
    };
    // These checks also work on smaller cases made from n. The row that names the mother as
    // excluder needs them: she is present, so her name alone does not give the error away.
    const Check onSubCases = [n](const Calculated& c, SubCases& subCases) {
        // The school here must stay the one that `right` is calculated under; otherwise the
        // reasons would be tried on sub-cases of another school.
        return excludersFallShort(n, School::Hanafi, c.reasons, subCases) ||
               loweringUndone(n, School::Hanafi, c.calculation.division, c.reasons, subCases);
    };
    const struct {
        const char* what;
        std::function<void(Reasons&)> wrong;
        // Refers to one of the two Check objects above, which outlive the table, so no row copies
        // a std::function.
        const Check& caughtBy;
    } cases[] = {
        {"the brothers excluded by the mother, who is present",
         [](Reasons& r) { r[FullBrother]->excludedBy = {Mother}; }, onSubCases},
        {"the brothers excluded by the son, who is absent",
         [](Reasons& r) { r[FullBrother]->excludedBy = {Son}; }, named},
        {"the brothers excluded by no one", [](Reasons& r) { r[FullBrother]->excludedBy = {}; },
         named},
        {"the father excluded", [](Reasons& r) { r[Father]->excludedBy = {FullBrother}; }, named},
        {"the father named twice",
         [](Reasons& r) {
             // The father is the true excluder, so only the repetition is wrong here.
             r[FullBrother]->excludedBy = {Father, Father};
         },
         named},
        {"the mother lowered by a wife, who is absent",
         [](Reasons& r) { r[Mother]->loweredBy = {Wife}; }, named},
        {"the mother lowered by herself", [](Reasons& r) { r[Mother]->loweredBy = {Mother}; },
         named},
        {"the mother without a reason", [](Reasons& r) { r[Mother].reset(); }, named},
        {"the mother's reason without a text", [](Reasons& r) { r[Mother]->text.clear(); }, named},
        {"a reason for an absent son", [](Reasons& r) { r[Son] = r[Father]; }, named},
    };
    SubCases subCases;
    const Calculated right = calculated(n, School::Hanafi);
    // The rows overwrite these two lists, so the starting values are pinned first: if the excluder
    // were already the mother, the row that puts her there would change nothing and prove nothing.
    ASSERT_EQ(right.reasons[FullBrother]->excludedBy, std::vector<HeirKind>{Father});
    ASSERT_EQ(right.reasons[Mother]->loweredBy, std::vector<HeirKind>{FullBrother});
    // Without these two expectations, a check that reported a fault in every case would pass the
    // whole table.
    EXPECT_FALSE(named(right, subCases));
    EXPECT_FALSE(onSubCases(right, subCases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh copy. One row resets the mother's reason and the next clears the
        // text of that reason, which would no longer be there if the changes piled up.
        Calculated wrong = right;
        c.wrong(wrong.reasons);
        // Only the group named in the row is asked; that the other group misses the fault is not
        // claimed.
        EXPECT_TRUE(c.caughtBy(wrong, subCases));
    }
}

// Shows that the lowering is tried without the lowerer and also without those he excludes, first
// with the true division, which must pass, then with a false part for the mother, which must not.
TEST(ReasonProof, APartTheLowerersDidNotLowerIsCaught) {
    SubCases subCases;
    // The son's daughters, whom the son excludes, would lower the mother once the son is gone,
    // and with the husband's quarter the mother would have 2 of an awl of 13: they go with him.
    const CaseNumber n = theCase({Mother, SonsDaughter, Son}, Spouse::Husband, true);
    Calculated c = calculated(n, School::Hanafi);
    ASSERT_EQ(c.reasons[Mother]->loweredBy, std::vector<HeirKind>{Son});
    // Of 12 the husband has 3, the mother 2 and the two son's daughters 8, together 13. The
    // mother's 2/13 is less than the sixth she has beside the son, so this sub-case would make the
    // son seem not to lower her at all.
    ASSERT_EQ(subCases.part(withoutHeirs(n, {Son}), School::Hanafi, Mother), Fraction(2, 13));
    EXPECT_EQ(loweringUndone(n, School::Hanafi, c.calculation.division, c.reasons, subCases),
              std::nullopt);

    // A mother's part above the half she has beside the husband alone (her third and the return).
    ASSERT_EQ(subCases.part(withoutHeirs(n, {Son, SonsDaughter}), School::Hanafi, Mother),
              Fraction(1, 2));
    // The reason stays true and the division is falsified instead: with 2/3 beside the son and 1/2
    // without him, the son has lowered nothing.
    c.calculation.division.parts[Mother] = Fraction(2, 3);
    EXPECT_NE(loweringUndone(n, School::Hanafi, c.calculation.division, c.reasons, subCases),
              std::nullopt);
}

// "Father Daughter=3" as the entry window holds it, on an estate of 1000.
CaseInput heirs(const std::string& words, School school) {
    CaseInput input;
    input.estate = "1000";
    input.school = school;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        // For a word without '=' this is npos, and substr(0, npos) gives the whole word, so
        // "Father" and "Daughter=3" are both looked up by their name.
        const std::size_t equals = word.find('=');
        const auto kind = heirKindNamed(word.substr(0, equals));
        // A misspelt class fails the test here, and the word is then skipped, since there is no
        // kind to index with.
        EXPECT_TRUE(kind) << word;
        if (!kind) {
            continue;
        }
        input.present[*kind] = true;
        if (catalogueRow(*kind).hasCountBox()) {
            // The count is kept as text, as typed: "Daughter=3" has its '=' at 8, so substr(9)
            // gives "3", and a bare "Daughter" counts as "1".
            input.count[*kind] = equals == std::string::npos ? "1" : word.substr(equals + 1);
        }
    }
    return input;
}

TEST(ReasonProof, AWorkingWithTheWrongTotalsOrSharesIsCaught) {
    // The totals are worked by hand. In the first, the daughters' 4 of 6 do not divide among 3, so
    // 6 times 3 is 18. In the second, 17 of 24 remain for four sons and a daughter, who count as 9
    // heads, so 24 times 9 is 216.
    const struct {
        const char* words;
        School school;
        Whole corrected;
    } divisions[] = {
        {"Father Daughter=3", School::Hanafi, 18},
        {"Mother Wife=1 Son=4 Daughter=1", School::Hanafi, 216},
        {"Husband Mother FullSister=3", School::Hanafi, 24},            // the awl to 8, by 3
        {"Husband Mother Grandfather FullSister", School::Maliki, 27},  // corrected to 27 of 9
        {"Wife=2", School::Hanafi, 8},                                  // the treasury's 3 of 4
    };
    using Check = std::optional<std::string> (*)(const CaseInput&, const Division&, const Working&);
    const struct {
        const char* what;
        std::function<void(Working&)> wrong;
        Check caughtBy;
    } cases[] = {
        {"corrected twice over",
         [](Working& w) {
             // Everything is doubled together, so the shares still fit the total: 18 becomes 36,
             // and a daughter's 4 become 8. The one thing wrong is that a smaller total would do.
             w.multiplier *= 2;
             w.corrected *= 2;
             for (Whole& shares : w.perPersonShares) {
                 shares *= 2;
             }
             w.treasuryShares *= 2;
         },
         correctionAmiss},
        {"a corrected total not a multiple", [](Working& w) { w.corrected += 1; }, correctionAmiss},
        {"the base for the total", [](Working& w) { w.total = w.base + 1; }, correctionAmiss},
        {"one share too many",
         [](Working& w) {
             for (Whole& shares : w.perPersonShares) {
                 // Entries of zero are passed over so that the change falls on someone who has a
                 // share, and the break leaves the others right: a single wrong entry must be
                 // enough.
                 if (shares != 0) {
                     shares += 1;
                     break;
                 }
             }
         },
         sharesAmiss},
        {"a person with a class's part",
         [](Working& w) {
             for (Fraction& part : w.perPerson) {
                 // With two wives, each has 1/8, and doubling it gives 1/4, which is the part of
                 // the class.
                 if (part != 0) {
                     part *= 2;
                     break;
                 }
             }
         },
         sharesAmiss},
    };
    for (const auto& d : divisions) {
        SCOPED_TRACE(d.words);
        const CaseInput input = heirs(d.words, d.school);
        const Division division = calculate(input, NumberFormat{}).division;
        const Working right = workOut(input, division);
        // Compared with the hand-worked number and not only through correctionAmiss, so that an
        // error common to workOut and the check would still show.
        EXPECT_EQ(right.corrected, d.corrected);
        EXPECT_EQ(correctionAmiss(input, division, right), std::nullopt);
        EXPECT_EQ(sharesAmiss(input, division, right), std::nullopt);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Every fault is tried on every division, each time on a new copy of the right
            // working.
            Working wrong = right;
            c.wrong(wrong);
            EXPECT_NE(c.caughtBy(input, division, wrong), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace nasibar::sweep
