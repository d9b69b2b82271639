#include "core/checks.h"

#include <bit>
#include <cstdint>

namespace nasibar {

namespace {

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allAsciiDigits(std::string_view text) {
    for (const char c : text) {
        if (!isAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}

// One or two ASCII digits, the first of them not 0: the counts 1 to 99.
bool isWellFormedCount(std::string_view text) {
    return (text.size() == 1 || text.size() == 2) && allAsciiDigits(text) && text.front() != '0';
}

// One bit per class, at its place in the catalogue.
using HeirSet = std::uint32_t;

constexpr HeirSet bit(HeirKind kind) {
    return HeirSet{1} << index(kind);
}

// The classes that have a count box.
constexpr HeirSet withCountBox = [] {
    HeirSet set = 0;
    for (const auto& row : heirCatalogue) {
        if (row.hasCountBox()) {
            set |= bit(row.kind);
        }
    }
    return set;
}();

}  // namespace

std::optional<std::string_view> checkCaseInput(const CaseInput& input) {
    // One look at every class gathers which are present and which have a count typed; the checks
    // then answer in their order.
    HeirSet present = 0;
    HeirSet typed = 0;
    forEachKind<allHeirKinds>([&](HeirKind kind) {
        present |= HeirSet{input.isPresent(kind)} << index(kind);
        if (catalogueRow(kind).hasCountBox()) {
            typed |= HeirSet{!input.count[kind].empty()} << index(kind);
        }
    });
    if (present == 0 && typed == 0) {
        return messages::nothingChosen;
    }
    if ((typed & ~present) != 0) {
        return messages::tickTheBox;
    }
    if ((present & withCountBox & ~typed) != 0) {
        return messages::enterANumber;
    }
    if (input.estate.empty()) {
        return messages::enterTheEstate;
    }
    // The counts of the present classes, the wives' aside.
    for (HeirSet rest = present & withCountBox & ~bit(HeirKind::Wife); rest != 0;
         rest &= rest - 1) {
        if (!isWellFormedCount(
                input.count.items[static_cast<std::size_t>(std::countr_zero(rest))])) {
            return messages::enterAWholeNumber;
        }
    }
    if (!allAsciiDigits(input.estate)) {
        return messages::enterAWholeNumber;
    }
    if (!std::isfinite(digitsValue(input.estate))) {
        return messages::estateTooLarge;
    }
    return std::nullopt;
}

}  // namespace nasibar
