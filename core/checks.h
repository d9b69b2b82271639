// The checks made before a calculation, in their fixed order.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/case_state.h"

namespace nasibar {

namespace messages {
inline constexpr std::string_view nothingChosen = " لم تقم باختيار أي شيء";
inline constexpr std::string_view tickTheBox = "ضع إشارة في الصندوق";
inline constexpr std::string_view enterANumber = "أدخل رقماً";
inline constexpr std::string_view enterTheEstate = "أدخل مقدار التركة";
inline constexpr std::string_view enterAWholeNumber = "أدخل رقماً صحيحاً";
inline constexpr std::string_view estateTooLarge = "مقدار التركة كبير جداً";
inline constexpr std::string_view atMostFour = "أدخل رقماً لا يتجاوز الأربعة";
}  // namespace messages

// Nothing when the case may be calculated, else the message of the first check that fails:
//  1. nothing chosen at all (no count typed, no box ticked, no spouse selected);
//  2. a count typed for a class whose presence control is off;
//  3. a class present with its count box empty;
//  4. the estate box empty;
//  5. a count of a present class (the wives' aside) that is not one or two digits without a
//     leading 0, or an estate that is not digits only: text pasted or dropped into a box never
//     passed the keystroke filter;
//  6. an estate too large for a double.
std::optional<std::string_view> checkCaseInput(const CaseInput& input);

// Decimal digits as a double, rounded to nearest; an infinity when they exceed a double, NaN when
// the text is not digits.
inline double digitsValue(std::string_view digits) {
    // Up to 15 digits the number is below 2^53, where a double holds every whole number exactly.
    if (!digits.empty() && digits.size() <= 15) {
        std::uint64_t whole = 0;
        bool allDigits = true;
        for (const char c : digits) {
            allDigits = allDigits && c >= '0' && c <= '9';
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (allDigits) {
            return static_cast<double>(whole);
        }
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        return HUGE_VAL;
    }
    if (ec != std::errc() || ptr != digits.data() + digits.size()) {
        return std::nan("");
    }
    return value;
}

// The estate text as a double; the checks make sure it is digits only and finite.
inline double estateValue(std::string_view estate) {
    const double value = digitsValue(estate);
    return std::isfinite(value) ? value : 0.0;
}

// A count text that passed the checks ("1" to "99"), as a decimal number.
inline double countValue(std::string_view count) {
    const double value = digitsValue(count);
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace nasibar
