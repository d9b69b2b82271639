#include "tools/sweep/case_space.h"

#include <bit>

namespace nasibar::sweep {

int heirCount(CaseNumber n) {
    return std::popcount(classSet(n)) + (spouse(n) == Spouse::None ? 0 : 1);
}

namespace {

// A count box holds `digit`, or nothing when `digit` is 0; only a box that changes is written.
void setCount(std::string& box, char digit) {
    if (digit == 0) {
        if (!box.empty()) {
            box.clear();
        }
    } else if (box.size() != 1 || box[0] != digit) {
        box.assign(1, digit);
    }
}

}  // namespace

CaseInputs::CaseInputs() {
    input_.estate = "1000";
}

void CaseInputs::setClass(int i, bool on, char count) {
    const auto kind = static_cast<HeirKind>(i);
    input_.present[kind] = on;
    setCount(input_.count[kind], on && catalogueRow(kind).hasCountBox() ? count : 0);
}

void CaseInputs::setSpouse(Spouse s) {
    input_.present[HeirKind::Husband] = s == Spouse::Husband;
    input_.present[HeirKind::Wife] = s == Spouse::OneWife || s == Spouse::TwoWives;
    setCount(input_.count[HeirKind::Wife],
             s == Spouse::OneWife ? '1' : (s == Spouse::TwoWives ? '2' : 0));
}

const CaseInput& CaseInputs::show(CaseNumber n) {
    const CaseNumber changed = n ^ current_;
    const std::uint32_t set = classSet(n);
    const char count = countsAreTwo(n) ? '2' : '1';
    // The classes ticked or unticked, and every present class when the counts change.
    std::uint32_t touched = classSet(changed) | (countsAreTwo(changed) ? set : 0u);
    while (touched != 0) {
        const int i = std::countr_zero(touched);
        touched &= touched - 1;
        setClass(i, ((set >> i) & 1u) != 0, count);
    }
    if (spouse(changed) != Spouse::None) {
        setSpouse(spouse(n));
    }
    current_ = n;
    return input_;
}

std::string caseWords(CaseNumber n) {
    CaseInputs inputs;
    const CaseInput& input = inputs.show(n);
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
