/*
 * Turns a packed case number into the forms the sweep works with: a smaller case number, the input
 * of the entry window, or a line of words. Sub-cases are made by clearing bits, so the result is
 * again a number of the space and can go back into these functions. caseWords reads the input that
 * caseInput builds instead of the bits, so the words and the input agree on heirs and counts.
 */
#include "tools/sweep/case_space.h"

#include <bit>
#include <string_view>

namespace nasibar::sweep {

// Two wives are one class: 3145733 (boxes 0 and 2, one wife, counts "2") gives 2 + 1 = 3.
int heirCount(CaseNumber n) {
    return std::popcount(classSet(n)) + (spouse(n) == Spouse::None ? 0 : 1);
}

CaseNumber onlyHeirs(CaseNumber n, HeirSet kinds) {
    std::uint32_t classes = 0;
    for (int i = 0; i < checkBoxClasses; ++i) {
        if (kinds.contains(static_cast<HeirKind>(i))) {
            classes |= 1u << i;
        }
    }
    const Spouse s = spouse(n);
    // Without a spouse the wife's branch is taken, which does no harm: s is None, so both outcomes
    // below give None.
    const bool keepsSpouse =
        s == Spouse::Husband ? kinds.contains(HeirKind::Husband) : kinds.contains(HeirKind::Wife);
    // The count bit stays as it was even if no class with a count box is left.
    return caseNumber(classSet(n) & classes, keepsSpouse ? s : Spouse::None, countsAreTwo(n));
}

CaseNumber withoutHeirs(CaseNumber n, HeirSet kinds) {
    HeirSet kept;
    for (const HeirKind kind : allHeirKinds) {
        if (!kinds.contains(kind)) {
            kept.add(kind);
        }
    }
    return onlyHeirs(n, kept);
}

CaseInput caseInput(CaseNumber n, School school) {
    CaseInput input;
    input.estate = "1000";
    input.school = school;
    const std::string_view count = countsAreTwo(n) ? "2" : "1";
    for (int i = 0; i < checkBoxClasses; ++i) {
        const auto kind = static_cast<HeirKind>(i);
        input.present[kind] = ((classSet(n) >> i) & 1u) != 0;
        if (input.present[kind] && catalogueRow(kind).hasCountBox()) {
            input.count[kind] = count;
        }
    }
    switch (spouse(n)) {
        case Spouse::None:
            break;
        case Spouse::Husband:
            input.present[HeirKind::Husband] = true;
            break;
        case Spouse::OneWife:
            input.present[HeirKind::Wife] = true;
            input.count[HeirKind::Wife] = "1";
            break;
        case Spouse::TwoWives:
            input.present[HeirKind::Wife] = true;
            input.count[HeirKind::Wife] = "2";
            break;
    }
    return input;
}

std::string caseWords(CaseNumber n, School school) {
    const CaseInput input = caseInput(n, school);
    std::string words = "--estate " + input.estate + " --school ";
    words += schoolRow(school).name;
    // The spouse first, then the check boxes in the order of the catalogue.
    const auto add = [&](HeirKind kind) {
        if (!input.isPresent(kind)) {
            return;
        }
        words += ' ';
        words += catalogueRow(kind).name;
        // A class whose count was left empty, such as the husband, is written as its bare name.
        if (!input.count[kind].empty()) {
            words += '=';
            words += input.count[kind];
        }
    };
    add(HeirKind::Husband);
    add(HeirKind::Wife);
    for (int i = 0; i < checkBoxClasses; ++i) {
        add(static_cast<HeirKind>(i));
    }
    return words;
}

}  // namespace nasibar::sweep
