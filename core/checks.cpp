#include "core/checks.h"

#include <algorithm>
#include <array>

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

// The classes that have a count box, in the order of the catalogue.
constexpr auto countedKinds = [] {
    std::array<HeirKind, 15> kinds{};
    std::size_t next = 0;
    for (const auto& row : heirCatalogue) {
        if (row.hasCountBox()) {
            kinds[next++] = row.kind;
        }
    }
    return kinds;
}();
static_assert(std::count_if(heirCatalogue.begin(), heirCatalogue.end(),
                            [](const HeirCatalogueRow& row) { return row.hasCountBox(); }) ==
              static_cast<std::ptrdiff_t>(countedKinds.size()));

}  // namespace

std::optional<std::string_view> checkCaseInput(const CaseInput& input) {
    // One look at every class tells which of the checks its boxes fail; the checks then answer in
    // their order.
    bool anyPresent = false;
    for (const bool present : input.present) {
        anyPresent = anyPresent | present;
    }
    bool anyTyped = false;
    bool countWithoutTick = false;
    bool tickWithoutCount = false;
    bool malformedCount = false;  // read only when every present class has its count typed
    for (const HeirKind kind : countedKinds) {
        const bool present = input.isPresent(kind);
        const std::string& count = input.count[kind];
        const bool typed = !count.empty();
        anyTyped = anyTyped | typed;
        countWithoutTick = countWithoutTick | (typed & !present);
        tickWithoutCount = tickWithoutCount | (present & !typed);
        if (present && kind != HeirKind::Wife && !isWellFormedCount(count)) {
            malformedCount = true;
        }
    }
    if (!anyPresent && !anyTyped) {
        return messages::nothingChosen;
    }
    if (countWithoutTick) {
        return messages::tickTheBox;
    }
    if (tickWithoutCount) {
        return messages::enterANumber;
    }
    if (input.estate.empty()) {
        return messages::enterTheEstate;
    }
    if (malformedCount || !allAsciiDigits(input.estate)) {
        return messages::enterAWholeNumber;
    }
    if (!std::isfinite(digitsValue(input.estate))) {
        return messages::estateTooLarge;
    }
    return std::nullopt;
}

}  // namespace nasibar
