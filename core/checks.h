// The checks made before a calculation, in their fixed order.
#pragma once

#include <optional>
#include <string_view>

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

// The estate text as a double; only called once the checks have passed.
double estateValue(std::string_view estate);

// A count text that passed the checks, as a decimal number.
double countValue(std::string_view count);

}  // namespace nasibar
