#include "tools/sweep/case_space.h"

#include <bit>

namespace nasibar::sweep {

int heirCount(CaseNumber n) {
    return std::popcount(classSet(n)) + (spouse(n) == Spouse::None ? 0 : 1);
}

void fillInput(CaseNumber n, CaseInput& input) {
    const std::uint32_t set = classSet(n);
    const char* const count = countsAreTwo(n) ? "2" : "1";
    for (int i = 0; i < checkBoxClasses; ++i) {
        const auto kind = static_cast<HeirKind>(i);
        const bool on = ((set >> i) & 1u) != 0;
        input.present[kind] = on;
        if (on && catalogueRow(kind).hasCountBox()) {
            input.count[kind] = count;
        } else {
            input.count[kind].clear();
        }
    }
    const Spouse s = spouse(n);
    input.present[HeirKind::Husband] = s == Spouse::Husband;
    input.count[HeirKind::Husband].clear();
    input.present[HeirKind::Wife] = s == Spouse::OneWife || s == Spouse::TwoWives;
    if (s == Spouse::OneWife) {
        input.count[HeirKind::Wife] = "1";
    } else if (s == Spouse::TwoWives) {
        input.count[HeirKind::Wife] = "2";
    } else {
        input.count[HeirKind::Wife].clear();
    }
    input.estate = "1000";
}

std::string caseWords(CaseNumber n) {
    CaseInput input;
    fillInput(n, input);
    std::string words = "--estate " + input.estate;
    // The spouse first, then the check boxes in the order of the catalogue.
    const auto add = [&](HeirKind kind) {
        if (!input.isPresent(kind)) {
            return;
        }
        words += ' ';
        words += catalogueRow(kind).name;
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
