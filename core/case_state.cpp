#include "core/case_state.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace nasibar {

int CaseInput::persons(HeirKind kind) const {
    if (!catalogueRow(kind).hasCountBox()) {
        return 1;
    }
    const double value = digitsValue(count[kind]);
    return value >= 1 && value <= 99 ? static_cast<int>(value) : 1;
}

double digitsValue(std::string_view digits) {
    if (digits.empty()) {
        return std::nan("");
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nan("");
        }
    }
    // Up to 15 digits the number is below 2^53, where a double holds every whole number exactly.
    if (digits.size() <= 15) {
        long long whole = 0;
        for (const char c : digits) {
            whole = whole * 10 + (c - '0');
        }
        return static_cast<double>(whole);
    }
    // Digits alone read the same in every locale; strtod rounds to nearest and gives HUGE_VAL
    // beyond the largest double.
    const std::string text(digits);
    return std::strtod(text.c_str(), nullptr);
}

double estateValue(std::string_view estate) {
    const double value = digitsValue(estate);
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace nasibar
