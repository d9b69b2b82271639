#include "core/checks.h"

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

}  // namespace

std::optional<std::string_view> checkCaseInput(const CaseInput& input) {
    // One look at every class tells which of the checks its boxes fail; the checks then answer in
    // their order.
    bool anyChosen = false;
    bool countWithoutTick = false;
    bool tickWithoutCount = false;
    bool malformedCount = false;  // read only when every present class has its count typed
    for (const auto& row : heirCatalogue) {
        const bool present = input.isPresent(row.kind);
        anyChosen = anyChosen || present;
        if (!row.hasCountBox()) {
            continue;
        }
        const std::string& count = input.count[row.kind];
        anyChosen = anyChosen || !count.empty();
        countWithoutTick = countWithoutTick || (!present && !count.empty());
        tickWithoutCount = tickWithoutCount || (present && count.empty());
        malformedCount =
            malformedCount || (present && row.kind != HeirKind::Wife && !isWellFormedCount(count));
    }
    if (!anyChosen) {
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
