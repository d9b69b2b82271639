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
    bool anyCount = false;
    bool anyPresence = false;
    for (const auto& row : heirCatalogue) {
        anyPresence = anyPresence || input.isPresent(row.kind);
        anyCount = anyCount || (row.hasCountBox() && !input.count[row.kind].empty());
    }
    if (!anyCount && !anyPresence) {
        return messages::nothingChosen;
    }
    for (const auto& row : heirCatalogue) {
        if (row.hasCountBox() && !input.count[row.kind].empty() && !input.isPresent(row.kind)) {
            return messages::tickTheBox;
        }
    }
    for (const auto& row : heirCatalogue) {
        if (row.hasCountBox() && input.isPresent(row.kind) && input.count[row.kind].empty()) {
            return messages::enterANumber;
        }
    }
    if (input.estate.empty()) {
        return messages::enterTheEstate;
    }
    for (const auto& row : heirCatalogue) {
        if (row.hasCountBox() && row.kind != HeirKind::Wife && input.isPresent(row.kind) &&
            !isWellFormedCount(input.count[row.kind])) {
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
