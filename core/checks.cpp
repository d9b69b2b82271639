#include "core/checks.h"

#include <cmath>

namespace nasibar {

namespace {

bool allAsciiDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// One or two ASCII digits, the first of them not 0: the counts 1 to 99.
bool isWellFormedCount(std::string_view text) {
    return (text.size() == 1 || text.size() == 2) && allAsciiDigits(text) && text.front() != '0';
}

bool hasCountBox(HeirKind kind) {
    return catalogueRow(kind).hasCountBox();
}

}  // namespace

std::optional<std::string_view> checkCaseInput(const CaseInput& input) {
    // 1. Nothing chosen: no presence control on and no count typed.
    bool anythingChosen = false;
    for (const HeirKind kind : allHeirKinds) {
        if (input.isPresent(kind) || (hasCountBox(kind) && !input.count[kind].empty())) {
            anythingChosen = true;
        }
    }
    if (!anythingChosen) {
        return messages::nothingChosen;
    }
    // 2. A count typed while its presence control is off.
    for (const HeirKind kind : allHeirKinds) {
        if (hasCountBox(kind) && !input.count[kind].empty() && !input.isPresent(kind)) {
            return messages::tickTheBox;
        }
    }
    // 3. A presence control on while its count box is empty.
    for (const HeirKind kind : allHeirKinds) {
        if (hasCountBox(kind) && input.isPresent(kind) && input.count[kind].empty()) {
            return messages::enterANumber;
        }
    }
    // 4. No estate.
    if (input.estate.empty()) {
        return messages::enterTheEstate;
    }
    // 5. A count, a number of wives, or the estate that did not pass the keystroke filter. The
    //    wives' number decides each wife's part, so it is held to what the box lets be typed.
    for (const HeirKind kind : allHeirKinds) {
        if (kind != HeirKind::Wife && hasCountBox(kind) && input.isPresent(kind) &&
            !isWellFormedCount(input.count[kind])) {
            return messages::enterAWholeNumber;
        }
    }
    if (const std::string& wives = input.count[HeirKind::Wife];
        input.isPresent(HeirKind::Wife) &&
        !(wives.size() == 1 && wives.front() >= '1' && wives.front() <= '4')) {
        return messages::atMostFour;
    }
    if (!allAsciiDigits(input.estate)) {
        return messages::enterAWholeNumber;
    }
    // 6. An estate beyond what a double holds.
    if (!std::isfinite(digitsValue(input.estate))) {
        return messages::estateTooLarge;
    }
    return std::nullopt;
}

}  // namespace nasibar
